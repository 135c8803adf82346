#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the benchmark headless: our
# program against a bare Qt baseline, side by side. Pass --curto for a quick
# smoke run. The last line printed is one JSON object with every figure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/comum.sh

instala_pacotes "${PACOTES_PROGRAMA[@]}" "${PACOTES_TELA[@]}" "${PACOTES_BANCADA[@]}"
compila bancada >&2

# A fixed shader cache, warmed by the benchmark's first runs, for both programs alike.
cache="$PASTA_BUILD/bench-cache"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
mkdir -p "$cache"
DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$runtime" XDG_CACHE_HOME="$(realpath "$cache")" \
    em_tela_virtual "$PASTA_BUILD/bench/bancada" "$@"
