#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Orca screen reader says while a user works the program with the
# keyboard (tests/atspi/ouve_orca.py), on a virtual X server: installs what is
# missing (Orca and its speech too), builds the program, and prints each key
# with what Orca said after it, at a person's pace. A by-hand check; the test
# tst_orca holds the program to what Orca says, at the pace of the events.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

instala_pacotes "${PACOTES_PROGRAMA[@]}" "${PACOTES_TELA[@]}" "${PACOTES_ACESSIBILIDADE[@]}" "${PACOTES_ORCA[@]}"
compila remocao-faces-traseiras
em_tela_virtual /usr/bin/python3 -B tests/atspi/ouve_orca.py "$PASTA_BUILD/desktop/remocao-faces-traseiras"
