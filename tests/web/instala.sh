#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser tests' npm packages, exactly as package-lock.json pins them,
# installed by `npm ci` into a folder of the build (never the source tree);
# again only when the lock file has changed since.
#
#   instala.sh <folder with package.json and package-lock.json> <destination>
set -euo pipefail
origem=$1
destino=$2
mkdir -p "$destino"
if [ -d "$destino/node_modules" ] && cmp -s "$origem/package-lock.json" "$destino/instalado.lock"; then
    echo "The browser tests' packages are installed as package-lock.json pins them."
    exit 0
fi
cp "$origem/package.json" "$origem/package-lock.json" "$destino/"
rm -f "$destino/instalado.lock"
(cd "$destino" && npm ci --no-audit --no-fund)
cp "$origem/package-lock.json" "$destino/instalado.lock"
