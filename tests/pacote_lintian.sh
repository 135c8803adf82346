#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as Debian's own quality tool sees it: packs the build
# with CPack (as scripts/pacote.sh does, into a scratch folder) and runs
# lintian on the .deb with its informational and pedantic tags shown. Fails
# on any error or warning, and on any other tag that the list of lintian
# tags left (with why each is left), the section "## Lintian tags left" of
# docs/pacote.md, does not name in backquotes.
#
#   pacote_lintian.sh <build folder> <docs/pacote.md>
#
# Exit status 77 (a skipped test for CTest) when lintian is not installed.
set -euo pipefail

build=$(realpath "$1")
notas=$2

# The allowed tags: that section alone, up to the next heading of its level.
if ! grep -qx '## Lintian tags left' "$notas"; then
    echo "FAIL: $notas has no section '## Lintian tags left', where the allowed tags are listed."
    exit 1
fi
permitidas=$(awk '/^## / { dentro = ($0 == "## Lintian tags left"); next } dentro' "$notas")

if ! command -v lintian >/dev/null; then
    echo "SKIPPED: lintian is not installed (Debian package lintian)."
    exit 77
fi

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$pasta" >"$pasta/cpack.log" 2>&1; then
    cat "$pasta/cpack.log"
    echo "FAIL: CPack could not build the package."
    exit 1
fi
deb=$(find "$pasta" -maxdepth 1 -name '*.deb' | head -n1)

echo "== lintian --pedantic --display-info --display-experimental $(basename "$deb")"
status=0
lintian --pedantic --display-info --display-experimental --fail-on error,warning "$deb" \
    >"$pasta/lintian.txt" 2>"$pasta/lintian.err" || status=$?
cat "$pasta/lintian.txt"
# As root lintian says that it would rather not be; anything else it says on
# standard error is shown.
grep -v 'running with root privileges is not recommended' "$pasta/lintian.err" || true

falhas=0
while read -r nivel _ etiqueta _; do
    case $nivel in
        E: | W:) falhas=$((falhas + 1)) ;;
        *) grep -qF -- "\`$etiqueta\`" <<<"$permitidas" || {
               echo "FAIL: lintian's tag $etiqueta is not in the list of tags left, with why ($notas)."
               falhas=$((falhas + 1))
           } ;;
    esac
done < <(grep -E '^[EWIPX]: ' "$pasta/lintian.txt" || true)

if [ $status -ne 0 ] || [ $falhas -ne 0 ]; then
    echo "FAIL: lintian: exit status $status, $falhas tag(s) not allowed."
    exit 1
fi
echo "lintian: no error and no warning on $(basename "$deb") ($(grep -cE '^[IPX]: ' "$pasta/lintian.txt" || true) other tags, each in $notas)."
