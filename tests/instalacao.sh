#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder, as `cmake --install` would into
# /usr, and checks that a desktop finds everything where it looks: the program,
# the menu entry, the icon (scalable and 32 x 32) and the software-centre
# description, and that the freedesktop validators accept the files.
#
#   instalacao.sh <build folder> <application id> <version>
#
# Exit status 77 (a skipped test for CTest) when a validator is not installed.
set -euo pipefail

build=$1
id=$2
versao=$3

for ferramenta in desktop-file-validate appstreamcli; do
    if ! command -v "$ferramenta" >/dev/null; then
        echo "SKIPPED: $ferramenta is not installed (Debian packages desktop-file-utils, appstream)."
        exit 77
    fi
done

raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
DESTDIR=$raiz cmake --install "$build" --prefix /usr >/dev/null
usr=$raiz/usr

falhas=0
falha() {
    echo "FAIL: $*"
    falhas=$((falhas + 1))
}

entrada=$usr/share/applications/$id.desktop
descricao=$usr/share/metainfo/$id.metainfo.xml
for arquivo in "$entrada" "$descricao"; do
    [ -f "$arquivo" ] || falha "not installed: ${arquivo#"$raiz"}"
done
[ $falhas -eq 0 ] || exit 1

# The menu entry starts a program that is installed, and names an icon that is.
valor() { sed -n "s/^$1=//p" "$entrada"; }
programa=$(valor Exec)
programa=${programa%% *}
[ -x "$usr/bin/$programa" ] || falha "Exec=$programa, but /usr/bin/$programa is not installed"
[ "$(valor Icon)" = "$id" ] || falha "Icon=$(valor Icon), expected the application id $id"
[ -f "$usr/share/icons/hicolor/scalable/apps/$id.svg" ] || falha "no scalable icon"
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/$id.svg" || falha "the scalable icon is not SVG"
png=$usr/share/icons/hicolor/32x32/apps/$id.png
if [ -f "$png" ]; then
    # A PNG's signature, then its header chunk: width and height, 4 bytes each.
    assinatura=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    tamanho=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$assinatura" = 89504e470d0a1a0a ] || falha "the 32x32 icon is not PNG"
    [ "$tamanho" = 32x32 ] || falha "the 32x32 icon is $tamanho"
else
    falha "no 32x32 icon"
fi

# The description speaks of this version and links the menu entry.
grep -q "<release version=\"$versao\"" "$descricao" || falha "the description has no release $versao"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$descricao" \
    || falha "the description does not launch $id.desktop"

echo "== desktop-file-validate ${entrada#"$raiz"}"
desktop-file-validate "$entrada" || falha "desktop-file-validate"
echo "== appstreamcli validate --no-net --strict ${descricao#"$raiz"}"
appstreamcli validate --no-net --strict --pedantic --explain "$descricao" || falha "appstreamcli validate"
echo "== appstreamcli validate-tree --no-net (the installed tree)"
appstreamcli validate-tree --no-net --strict --explain "$raiz" || falha "appstreamcli validate-tree"

[ $falhas -eq 0 ] || exit 1
echo "Installed and valid: $id $versao"
