#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The copyright file is made from the project's files alone: a file lying in
# the tree that is not the project's (an editor's note, a build log, neither
# with licence data) neither fails the build step nor changes what it makes.
#
#   licencas_copyright.sh <python3> <source folder> exportada
#       a tree exported without git: the two stray files are left out, named
#       in a warning, and the file is the one made without them;
#   licencas_copyright.sh <python3> <source folder> git
#       a git work tree: untracked, they change nothing and go unnamed; once
#       added to git, one of them is an error that names it.
#
# Each case works on a small project of its own, made of this one's licence
# data, two of its files and the script. Exit status: 0 passed, 1 failed,
# 77 skipped (the git case without git).
set -euo pipefail

python=$1 fonte=$2 caso=$3
falha() { echo "FAIL: $*"; exit 1; }

if [ "$caso" = git ] && ! command -v git >/dev/null; then
    echo "SKIPPED: git is not installed (Debian package git)."
    exit 77
fi

trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
copia=$trabalho/projeto
mkdir "$copia"
# The project: its licence data and the script, a file with its own SPDX
# lines and one that .reuse/dep5 covers; whatever else lies in the source tree
# is left behind, so that its state cannot change the outcome.
for arquivo in .gitignore .reuse/dep5 LICENSES scripts/licencas.py CMakeLists.txt README.md; do
    mkdir -p "$copia/$(dirname "$arquivo")"
    cp -R "$fonte/$arquivo" "$copia/$arquivo"
done

# copyright <name>: makes the copyright file from the copy, into
# $trabalho/<name>, its messages into $trabalho/<name>.err; the status is
# the script's.
copyright() {
    (cd "$trabalho" && "$python" "$copia/scripts/licencas.py" copyright "$trabalho/$1" 2>"$trabalho/$1.err")
}

# Made before the stray files are there: what they must not change.
copyright limpo || { cat "$trabalho/limpo.err"; falha "the copyright file of the project's files alone failed"; }
[ ! -s "$trabalho/limpo.err" ] || { cat "$trabalho/limpo.err"; falha "the project's files alone gave a warning"; }

if [ "$caso" = git ]; then
    export GIT_CONFIG_NOSYSTEM=1 HOME=$trabalho
    git -C "$copia" init -q
    git -C "$copia" add -A
fi
echo nota >"$copia/nota-solta.txt"
echo "[1/1] Linking" >"$copia/build.log"

copyright com-soltos || { cat "$trabalho/com-soltos.err"; falha "stray files made the copyright file fail ($caso)"; }
cmp -s "$trabalho/limpo" "$trabalho/com-soltos" ||
    { diff "$trabalho/limpo" "$trabalho/com-soltos" || true; falha "stray files changed the copyright file ($caso)"; }
grep -q 'nota-solta\|build\.log' "$trabalho/com-soltos" && falha "a stray file is named in the copyright file ($caso)"

case $caso in
    exportada)
        grep -q 'warning: left out of the copyright file.*build\.log, nota-solta\.txt' "$trabalho/com-soltos.err" || {
            cat "$trabalho/com-soltos.err"
            falha "the warning does not name the two files left out"
        }
        ;;
    git)
        [ ! -s "$trabalho/com-soltos.err" ] ||
            { cat "$trabalho/com-soltos.err"; falha "untracked files gave a message"; }
        git -C "$copia" add nota-solta.txt
        if copyright rastreado; then
            falha "a tracked file without licence data was let through"
        fi
        grep -q 'nota-solta\.txt.*no licence' "$trabalho/rastreado.err" ||
            { cat "$trabalho/rastreado.err"; falha "the error does not name the tracked file"; }
        ;;
    *) falha "unknown case '$caso' (exportada, git)" ;;
esac
echo "PASS: the copyright file in a tree $caso: stray files neither fail it nor change it."
