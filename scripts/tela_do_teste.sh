#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tela_do_teste.sh <command...>: runs one test that opens windows. Where
# REMOCAO_TELA_POR_TESTE is set (test.sh sets it and runs the tests side by
# side), the test gets a virtual X server of its own: no other test's window
# covers its windows, takes its keyboard focus or is photographed in their
# place. Otherwise it runs on the display it was given, as under a plain
# `ctest`. REMOCAO_PRELOAD, where set, is preloaded into the test alone, never
# into the X server.
set -uo pipefail
precarga=${REMOCAO_PRELOAD:-}
unset REMOCAO_PRELOAD

roda() {
    if [ -n "$precarga" ]; then
        LD_PRELOAD=$precarga "$@"
    else
        "$@"
    fi
}

if [ -n "${REMOCAO_TELA_POR_TESTE:-}" ]; then
    source "$(dirname "$0")/comum.sh"
    em_tela_virtual roda "$@"
else
    roda "$@"
fi
