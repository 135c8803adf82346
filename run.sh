#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Remoção de Faces Traseiras.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/comum.sh

instala_pacotes "${PACOTES_PROGRAMA[@]}"
compila remocao-faces-traseiras

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Built $PASTA_BUILD/desktop/remocao-faces-traseiras, but there is no graphical display to open it on." >&2
    exit 1
fi
exec "$PASTA_BUILD/desktop/remocao-faces-traseiras" "$@"
