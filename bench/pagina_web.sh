#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's benchmark (bench/pagina_web.cjs), against its floor
# page (bench/piso-web): installs what is missing (emscripten, node, npm,
# Chromium; no Qt), builds both pages in the browser edition's own folder
# (as scripts/web.sh does), installs the tests' pinned npm packages there,
# and prints the figures. Arguments: how many openings and keystrokes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

instala_pacotes cmake ninja-build "${PACOTES_WEB[@]}" "${PACOTES_TESTES_WEB[@]}"
PASTA_WEB=${PASTA_WEB:-build-web}
export PASTA_WEB
scripts/web.sh >&2
NODE_PATH=/usr/share/nodejs cmake --build "$PASTA_WEB" --target piso >&2
bash tests/web/instala.sh tests/web "$PASTA_WEB/npm" >&2
NODE_PATH="$PASTA_WEB/npm/node_modules" node bench/pagina_web.cjs \
    "$PASTA_WEB/remocao-faces-traseiras.html" "$PASTA_WEB/piso.html" "$@"
