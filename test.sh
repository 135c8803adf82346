#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless
# under a virtual X server (the same on a desktop and on CI).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/comum.sh

instala_pacotes "${PACOTES_PROGRAMA[@]}" "${PACOTES_TESTES[@]}"
compila

xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$PASTA_BUILD" --output-on-failure
