#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the running program, under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

instala_pacotes "${PACOTES_PROGRAMA[@]}" "${PACOTES_TELA[@]}"
compila captura

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# In Portuguese unless a picture asks for another language (IDIOMA_CAPTURA=en).
captura() {
    DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$runtime" LANGUAGE=${IDIOMA_CAPTURA:-pt} \
        em_tela_virtual "$PASTA_BUILD/tools/captura" "$@"
}

mkdir -p docs
captura docs/janela-inicial.png
captura docs/janela-face-verde.png -30 15 25 "Face Verde" 30
# The same, with the mouse resting on the status bar: the tip with every face.
captura --dica docs/dica-todas-as-faces.png -30 15 25 "Face Verde" 30
# The same state on a screen of twice the density.
QT_SCALE_FACTOR=2 captura docs/janela-escala2.png -30 15 25 "Face Verde" 30
# The removal shown (Ctrl+R): the inside seen through the removed faces, and
# the observer's view's tip counting the faces drawn.
captura --remocao docs/remocao-visivel.png 30 -15 -25 "Face Azul" -30
captura --remocao --dica=GL2 docs/remocao-dica.png 30 -15 -25 "Face Azul" -30
# The exercise mode: a round of a teacher's set, asked, then answered wrong.
conjunto="$runtime/aula.txt"
printf '%s\n' '-30 15 25 verde 30 produto' '30 -15 -25 azul' >"$conjunto"
captura --exercicio="$conjunto" docs/exercicio-rodada.png
captura --exercicio="$conjunto" --resposta=-20 docs/exercicio-revelada.png
# The same state as janela-face-verde.png on an English desktop.
IDIOMA_CAPTURA=en captura docs/janela-ingles.png -30 15 25 "Green Face" 30
echo "Wrote docs/janela-inicial.png, docs/janela-face-verde.png, docs/dica-todas-as-faces.png," \
    "docs/janela-escala2.png, docs/remocao-visivel.png, docs/remocao-dica.png," \
    "docs/exercicio-rodada.png, docs/exercicio-revelada.png and docs/janela-ingles.png"
