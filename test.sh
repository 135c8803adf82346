#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite headless,
# each test that opens windows under a virtual X server of its own (the same
# on a desktop and on CI): once as built normally, once under the sanitizers,
# with the fuzzers' short runs.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/comum.sh

instala_pacotes_da_suite
compila
compila_sanitizadores

# One CTest run holds both suites: the normal build's tests, then the sanitizer
# build's (named *_san, with the fuzzers' short fixed-seed runs), so the summary
# at the end counts them all and fails if any of them fails.
sanitizada=$(cd "$PASTA_SANITIZADORES" && pwd)
if ! grep -qx "REMOCAO_SUITE_SANITIZADA:PATH=$sanitizada" "$PASTA_BUILD/CMakeCache.txt"; then
    cmake -S . -B "$PASTA_BUILD" -DREMOCAO_SUITE_SANITIZADA="$sanitizada" > /dev/null
fi

# The tests run side by side, as many at once as the machine has cores: each
# that opens windows does so on an X server of its own (REMOCAO_TELA_POR_TESTE,
# scripts/tela_do_teste.sh). The rest need none, and get none: a test that
# opened windows without its own server would fail here, not share one.
env -u DISPLAY -u WAYLAND_DISPLAY REMOCAO_TELA_POR_TESTE=1 \
    ctest --test-dir "$PASTA_BUILD" --output-on-failure --parallel "$(nproc)"
