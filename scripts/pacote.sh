#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Remoção de Faces Traseiras (into build/pacotes/).
# Its dependencies are read from the program's own libraries by dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

instala_pacotes "${PACOTES_PROGRAMA[@]}" "${PACOTES_PACOTE[@]}"
compila conteudo-pacote
rm -f "$PASTA_BUILD"/pacotes/*.deb
(cd "$PASTA_BUILD" && cpack -G DEB >/dev/null)
deb=$(find "$PASTA_BUILD/pacotes" -maxdepth 1 -name '*.deb' | head -n1)
echo "Built $deb"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Install it with: sudo apt install ./$deb"
