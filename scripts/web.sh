#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition, one HTML file that opens by double-click with
# no network and that any static web host serves as it is, and says where it
# is. Installs what is missing (emscripten, node, CMake); needs no Qt.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

instala_pacotes cmake ninja-build "${PACOTES_WEB[@]}"
PASTA_WEB=${PASTA_WEB:-build-web}
# emscripten's own tools run on node and need Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if ! configurada "$PASTA_WEB"; then
    emcmake cmake -S web -B "$PASTA_WEB" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel
fi
cmake --build "$PASTA_WEB"
echo "Open $(cd "$PASTA_WEB" && pwd)/remocao-faces-traseiras.html in a browser, or put it on any web host."
