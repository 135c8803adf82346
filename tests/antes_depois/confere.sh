#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The test antes_depois: this build's window, state by state (both views, the
# whole window, the texts), against the same table as recorded from 33ca03b,
# the last commit before the core landed, on this kind of machine
# (scripts/antes_depois.sh made the recording). Only the differences named
# in diferencas.txt may show, and each of them must. On another platform
# (another Qt, OpenGL renderer or font) the pictures may differ for reasons
# of their own: there only the texts are compared, saying so.
#
#   confere.sh DIGESTOS_ESTADOS PYTHON3 RAIZ
set -euo pipefail
ferramenta=$1
python3=$2
raiz=$3
aqui=$raiz/tests/antes_depois
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
"$ferramenta" "$aqui/estados.txt" "$pasta/atual.txt"
"$python3" -B "$raiz/scripts/compara_digestos.py" "$aqui/33ca03b.txt" "$pasta/atual.txt" \
    --esperadas "$aqui/diferencas.txt" --exatas --outra-plataforma-textos
