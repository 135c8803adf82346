#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder, as `cmake --install` would into
# /usr, and checks that a desktop finds everything where it looks: the program,
# the menu entry, the icon (scalable and 32 x 32) and the software-centre
# description, and that the freedesktop validators accept the files; and that
# the manual page, the copyright file and the changelog are where Debian
# wants them, compressed as Debian compresses, the page naming every option
# the program's --help lists; and that the example set of exercises is among
# the package's examples, as UTF-8 text; and that the browser edition is
# there, one HTML file whose policy lets nothing in from elsewhere.
#
#   instalacao.sh <build folder> <application id> <version> <release date>
#
# Exit status 77 (a skipped test for CTest) when a validator is not installed.
set -euo pipefail

build=$1
id=$2
versao=$3
data=$4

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

# The description speaks of this version, dated as CHANGELOG.md dates it, and
# links the menu entry.
grep -q "<release version=\"$versao\" date=\"$data\"" "$descricao" \
    || falha "the description has no release $versao of $data (CHANGELOG.md's date)"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$descricao" \
    || falha "the description does not launch $id.desktop"
# An English desktop names the program in English, in its menu and its software centre.
grep -qx 'Name\[en\]=Back-Face Removal' "$entrada" || falha "the menu entry has no English name"
grep -q 'Comment\[en\]=.' "$entrada" || falha "the menu entry has no English comment"
grep -q '<name xml:lang="en">Back-Face Removal</name>' "$descricao" || falha "the description has no English name"
grep -q '<summary xml:lang="en">.' "$descricao" || falha "the description has no English summary"

# gzip -9n: no file name and no time stamp in the header, so that the same
# sources give the same package.
comprimido() {
    local arquivo=$1 cabecalho
    [ -f "$arquivo" ] || { falha "not installed: ${arquivo#"$raiz"}"; return 1; }
    gzip -t "$arquivo" || { falha "not gzip: ${arquivo#"$raiz"}"; return 1; }
    # Bytes 3 to 7: the flags (8 = a file name follows) and the time stamp.
    cabecalho=$(od -An -tx1 -j3 -N5 "$arquivo" | tr -d ' \n')
    [ "$cabecalho" = 0000000000 ] || falha "${arquivo#"$raiz"} keeps a name or time stamp (gzip header bytes $cabecalho)"
}
doc=$usr/share/doc/$programa
pagina=$usr/share/man/man1/$programa.1.gz
comprimido "$doc/changelog.gz"
[ -s "$doc/copyright" ] || falha "not installed: ${doc#"$raiz"}/copyright"
exemplo=$doc/examples/exercicios.txt
if [ -s "$exemplo" ]; then
    iconv -f UTF-8 -t UTF-8 "$exemplo" >/dev/null 2>&1 || falha "${exemplo#"$raiz"} is not UTF-8 text"
else
    falha "not installed: ${exemplo#"$raiz"}"
fi
head -n1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || falha "the copyright file is not in Debian's machine-readable format"
web=$usr/share/$programa/$programa.html
if [ -s "$web" ]; then
    head -c 15 "$web" | grep -qx '<!DOCTYPE html>' || falha "${web#"$raiz"} is not an HTML page"
    grep -q "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; " "$web" \
        || falha "${web#"$raiz"} has no policy that forbids what comes from elsewhere"
    ! grep -qE '<(script|link|img)[^>]* (src|href)=' "$web" || falha "${web#"$raiz"} loads a file of its own"
else
    falha "not installed: ${web#"$raiz"}"
fi
if comprimido "$pagina"; then
    # The options in the program's own help, each as written there (-h,
    # --help, -?), against the page's text without its troff escapes.
    opcoes=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/$programa" --help |
        sed -n '/^Opções:/,$p' | grep -oE '(^|[ ,])--?[A-Za-z?][-A-Za-z]*' | tr -d ' ,' || true)
    [ -n "$opcoes" ] || falha "no option found in $programa --help"
    texto=$(gzip -dc "$pagina" | sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' -e 's/\\&//g' -e 's/\\(aq/'"'"'/g')
    grep -q '^\.SH "\?NAME' <<<"$texto" || falha "the manual page has no NAME section"
    for opcao in $opcoes; do
        grep -qwF -- "$opcao" <<<"$texto" || falha "the manual page does not name $programa's option $opcao"
    done
    if command -v man >/dev/null; then
        echo "== man --warnings -l ${pagina#"$raiz"}"
        avisos=$(MANWIDTH=80 man --warnings -l "$pagina" 2>&1 >/dev/null)
        [ -z "$avisos" ] || falha "man warns about the page: $avisos"
    else
        falha "man is not installed (Debian package man-db): the page's rendering cannot be checked"
    fi
fi

echo "== desktop-file-validate ${entrada#"$raiz"}"
desktop-file-validate "$entrada" || falha "desktop-file-validate"
echo "== appstreamcli validate --no-net --strict ${descricao#"$raiz"}"
appstreamcli validate --no-net --strict --pedantic --explain "$descricao" || falha "appstreamcli validate"
echo "== appstreamcli validate-tree --no-net (the installed tree)"
appstreamcli validate-tree --no-net --strict --explain "$raiz" || falha "appstreamcli validate-tree"

[ $falhas -eq 0 ] || exit 1
echo "Installed and valid: $id $versao"
