#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's language as the desktop's environment sets it, read from
# what the command line says: --help (no display needed), the line that says
# there is no display, and an unknown option refused (on the display in
# DISPLAY). Portuguese under pt*, C, POSIX, nothing set and any language
# without a translation; English under en*, wherever LANGUAGE, LC_ALL,
# LC_MESSAGES or LANG puts it first; LANGUAGE=pt forces Portuguese.
#
#   idioma.sh <program>
set -uo pipefail

programa=$1
falhas=0
casos=0

falha() {
    echo "FAIL: $*"
    falhas=$((falhas + 1))
}

# roda <environment...> -- <arguments...>: the program with only these of
# the language's variables set; what it wrote in $saida, its status in $status.
roda() {
    local ambiente=()
    while [ "$1" != -- ]; do
        ambiente+=("$1")
        shift
    done
    shift
    saida=$(timeout 60 env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${ambiente[@]}" "$programa" "$@" 2>&1)
    status=$?
}

# ajuda <language> <environment...>: --help is in that language, Qt's words
# and the program's alike.
ajuda() {
    local idioma=$1
    shift
    casos=$((casos + 1))
    roda -u DISPLAY -u WAYLAND_DISPLAY "$@" -- --help
    local uso opcao
    if [ "$idioma" = en ]; then
        uso='^Usage: ' opcao='Shows this help and ends.'
    else
        uso='^Uso: ' opcao='Mostra esta ajuda e termina.'
    fi
    [ "$status" -eq 0 ] || falha "${*:-nothing set}: --help ended with status $status"
    { grep -q "$uso" <<<"$saida" && grep -qF -- "$opcao" <<<"$saida"; } ||
        falha "${*:-nothing set}: --help is not in $idioma: $(head -n 3 <<<"$saida")"
}

ajuda en LANG=en_US.UTF-8
ajuda en LANG=en_GB.UTF-8
ajuda en LC_MESSAGES=en_US.UTF-8 LANG=pt_BR.UTF-8
ajuda en LC_ALL=en_US.UTF-8 LANG=pt_BR.UTF-8
ajuda en LANGUAGE=de:en LANG=de_DE.UTF-8
ajuda en LANGUAGE=en LANG=pt_BR.UTF-8
ajuda pt LANGUAGE=pt LANG=en_US.UTF-8
ajuda pt LANGUAGE=pt:en LANG=en_US.UTF-8
ajuda pt LANGUAGE=pt_BR LC_ALL=en_US.UTF-8
ajuda pt LANG=pt_BR.UTF-8
ajuda pt LANG=de_DE.UTF-8
ajuda pt LANG=C
ajuda pt LANG=C.UTF-8
ajuda pt LANG=POSIX
ajuda pt

# What is said before the window exists, in English too.
casos=$((casos + 1))
roda -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=en_US.UTF-8 --
[ "$status" -eq 1 ] || falha "no display, in English: status $status"
grep -qx "remocao-faces-traseiras: a graphical display is needed to open the window, and none was found (DISPLAY is not set)." \
    <<<"$saida" || falha "no display, in English: $saida"
if [ -z "${DISPLAY:-}" ]; then
    falha "no DISPLAY for the unknown option"
else
    casos=$((casos + 1))
    roda LANG=en_US.UTF-8 -- --nada
    [ "$status" -eq 2 ] || falha "an unknown option, in English: status $status"
    grep -qx -- "remocao-faces-traseiras: unknown option: --nada (--help lists the options)." <<<"$saida" ||
        falha "an unknown option, in English: $saida"
    # The options and their values are the same in every language; what is
    # said of a wrong one follows the language.
    casos=$((casos + 1))
    roda LANG=en_US.UTF-8 -- --face=roxa
    [ "$status" -eq 2 ] || falha "an unknown face, in English: status $status"
    grep -qx -- 'remocao-faces-traseiras: invalid value for --face: "roxa": no face has that name; the faces are Yellow, Blue, Green, Red, Pink and Grey (--help lists the options).' \
        <<<"$saida" || falha "an unknown face, in English: $saida"
fi

[ $falhas -eq 0 ] || exit 1
echo "The language follows the environment: $casos cases."
