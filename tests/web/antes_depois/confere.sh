#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The test pagina_antes_depois: this build's page, state by state (both
# canvases and every text it shows or gives to screen readers), against the
# same states as recorded from 90d8f4f, the last commit before the two
# editions shared one presenter (tests/web/digestos.cjs made the recording).
# Only the differences named in diferencas.txt may show, and each must. Made
# by another browser, the pictures may differ for reasons of their own: then
# only the texts are compared, saying so.
#
#   confere.sh PAGINA PYTHON3
set -euo pipefail
pagina=$1
python3=$2
aqui=$(cd "$(dirname "$0")" && pwd)
atual=$(mktemp)
trap 'rm -f "$atual"' EXIT
node "$aqui/../digestos.cjs" "$pagina" "$atual"
"$python3" -B "$aqui/../compara_digestos.py" "$aqui/90d8f4f.txt" "$atual" --esperadas "$aqui/diferencas.txt"
