#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window before and after: builds each git revision given in a tree of
# its own (the revision's files, exported from git; a build folder beside
# them, with only what tools/digestos-estados needs, this tree's copy of it
# added), runs the tool there and in this build over the same table of
# states (tests/antes_depois/estados.txt), and compares the two state by
# state (scripts/compara_digestos.py): both views, the whole window, the
# texts. The differences named in tests/antes_depois/diferencas.txt are
# printed with their reasons; any other fails.
#
#   scripts/antes_depois.sh [--pasta PASTA] REVISION...
#
# PASTA (build/antes-depois by default) keeps each revision's tree and build
# for the next run, and the digests and texts of every run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

pasta=$PASTA_BUILD/antes-depois
if [ "${1:-}" = --pasta ]; then
    pasta=$2
    shift 2
fi
if [ $# -eq 0 ]; then
    echo "usage: $0 [--pasta PASTA] REVISION..." >&2
    exit 2
fi
instala_pacotes "${PACOTES_PROGRAMA[@]}" "${PACOTES_TELA[@]}" python3 git
mkdir -p "$pasta"
pasta=$(realpath "$pasta")
estados=$PWD/tests/antes_depois/estados.txt
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# digestos <program> <name>: the tool's run, on a virtual X server of its own.
digestos() {
    DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
        em_tela_virtual "$1" "$estados" "$pasta/$2.txt" "$pasta/$2-textos.txt"
}

compila digestos-estados
digestos "$PASTA_BUILD/tools/digestos-estados" atual

status=0
for revisao in "$@"; do
    commit=$(git rev-parse --short "$revisao^{commit}")
    arvore=$pasta/$commit/fonte
    if [ ! -f "$arvore/CMakeLists.txt" ]; then
        mkdir -p "$arvore"
        git archive "$commit" | tar -x -C "$arvore"
    fi
    # This tree's tool, built against that revision's window.
    cp tools/digestos-estados.cpp "$arvore/tools/"
    if ! grep -q digestos-estados "$arvore/tools/CMakeLists.txt"; then
        printf '%s\n' 'qt_add_executable(digestos-estados digestos-estados.cpp)' \
            'target_link_libraries(digestos-estados PRIVATE remocao Qt6::Test)' >> "$arvore/tools/CMakeLists.txt"
    fi
    if ! configurada "$pasta/$commit/build"; then
        cmake -S "$arvore" -B "$pasta/$commit/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
            > "$pasta/$commit/configura.log" 2>&1
    fi
    echo "Building $commit's window and the tool ($pasta/$commit/build)..."
    cmake --build "$pasta/$commit/build" --parallel "$(nproc)" --target digestos-estados > "$pasta/$commit/compila.log"
    digestos "$pasta/$commit/build/tools/digestos-estados" "$commit"
    echo "== $commit ($(git log -1 --format=%s "$commit" | cut -c1-70)) against this build"
    python3 scripts/compara_digestos.py "$pasta/$commit.txt" "$pasta/atual.txt" \
        --esperadas tests/antes_depois/diferencas.txt \
        --textos "$pasta/$commit-textos.txt" "$pasta/atual-textos.txt" || status=1
done
exit $status
