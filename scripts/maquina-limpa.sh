#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package on a clean machine. Builds the package, makes a fresh
# root of this machine's Debian release with debootstrap (the package is built
# for it), installs the package there with apt (its declared dependencies only,
# nothing recommended), starts the program from its installed path as an
# ordinary user on a virtual X server, photographs the screen, and checks that
# the window is there and drawn and that the program is still running. Before
# that, as that user, `man remocao-faces-traseiras` shows the package's manual
# page (with man-db, which a minimal root lacks and the package rightly does
# not depend on, installed for the check), and the copyright file and the
# changelog are where Debian keeps them.
#
#   scripts/maquina-limpa.sh [--so-se-pedido]
#
# Needs root (debootstrap, chroot and mounts) and the Debian mirror
# (ESPELHO_DEBIAN, ESPELHO_SEGURANCA to use others). The screenshot is kept as
# $PASTA_BUILD/maquina-limpa.png. With --so-se-pedido (how CTest runs it) it
# runs only when CI=true or REMOCAO_MAQUINA_LIMPA=1: it takes a few minutes
# and downloads about 110 MB.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
set -euo pipefail

ESTE=$(realpath "$0")
source "$(dirname "$ESTE")/raiz.sh"
TITULO="Remoção de Faces Traseiras"
PROGRAMA=/usr/bin/remocao-faces-traseiras

pula() {
    echo "SKIPPED: the clean-machine package check did not run: $*"
    exit 77
}

etapa() {
    echo "== $* ($(date +%T))"
}

# Inside a mount namespace of its own (em_namespace_proprio), so the root's
# mounts vanish with it; they are undone on the way out too.
dentro() {
    local pasta=$1 raiz=$1/raiz
    trap "desmonta_raiz '$raiz'" EXIT
    monta_raiz "$raiz"

    etapa "apt installs the package and what it depends on"
    local inicio=$SECONDS
    if ! chroot "$raiz" apt-get -q update >"$pasta/apt.log" 2>&1; then
        cat "$pasta/apt.log"
        echo "FAIL: apt in the clean root could not read the package lists from $ESPELHO_DEBIAN."
        return 2
    fi
    if ! chroot "$raiz" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -q --no-install-recommends /tmp/pacote.deb >>"$pasta/apt.log" 2>&1; then
        cat "$pasta/apt.log"
        echo "FAIL: apt could not install the package on a clean $(nome_do_lancamento "$LANCAMENTO") (see apt's words above)."
        return 2
    fi
    grep -E 'newly installed|Need to get|additional disk space' "$pasta/apt.log" || true
    echo "apt: $((SECONDS - inicio)) s"
    local caminho
    caminho=$(chroot "$raiz" sh -c 'command -v remocao-faces-traseiras' || true)
    if [ "$caminho" != "$PROGRAMA" ]; then
        echo "FAIL: the menu entry's command resolves to '$caminho', not $PROGRAMA"
        return 2
    fi

    # An ordinary user, as a student would be.
    chroot "$raiz" useradd --create-home --uid 1000 --shell /bin/sh aluno
    install -d -m 0700 -o 1000 -g 1000 "$raiz/run/user/1000"

    confere_documentos "$pasta" "$raiz" || return 2

    etapa "Xvfb, and $PROGRAMA started in the clean root"
    install -d -m 0700 "$pasta/runtime"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$pasta/display" 2>"$pasta/xvfb.log" &
    local xvfb=$!
    local espera=0
    until [ -s "$pasta/display" ]; do
        sleep 0.1
        espera=$((espera + 1))
        if [ $espera -gt 100 ]; then
            echo "FAIL: Xvfb did not start"
            cat "$pasta/xvfb.log"
            return 1
        fi
    done
    local display=:$(head -n1 "$pasta/display")

    chroot --userspec=1000:1000 "$raiz" env -i HOME=/home/aluno USER=aluno LANG=C.UTF-8 \
        PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$display" XDG_RUNTIME_DIR=/run/user/1000 \
        "$PROGRAMA" >"$pasta/programa.log" 2>&1 &
    local programa=$!

    local resultado=0
    DISPLAY=$display DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$pasta/runtime QT_QPA_PLATFORM=xcb \
        "$CONFERE_JANELA" "$TITULO" "$pasta/tela.png" 60 || resultado=1
    if kill -0 "$programa" 2>/dev/null; then
        echo "The program is still running (pid $programa)."
        kill "$programa"
    else
        echo "FAIL: the program is no longer running."
        resultado=1
    fi
    wait "$programa" 2>/dev/null || true
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    if [ -s "$pasta/programa.log" ]; then
        echo "-- what the program wrote:"
        cat "$pasta/programa.log"
    fi
    return $resultado
}

# confere_documentos <folder> <root>: the manual page through man, as the
# ordinary user, and the copyright file and changelog where Debian keeps them.
confere_documentos() {
    local pasta=$1 raiz=$2 doc=/usr/share/doc/remocao-faces-traseiras
    etapa "man remocao-faces-traseiras (man-db installed for the check)"
    if ! chroot "$raiz" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -q --no-install-recommends man-db >"$pasta/man-db.log" 2>&1; then
        cat "$pasta/man-db.log"
        echo "FAIL: apt could not install man-db in the clean root."
        return 1
    fi
    local status=0
    chroot --userspec=1000:1000 "$raiz" env -i HOME=/home/aluno USER=aluno LANG=C.UTF-8 MANWIDTH=80 \
        PATH=/usr/local/bin:/usr/bin:/bin sh -c 'man -w remocao-faces-traseiras && man remocao-faces-traseiras' \
        >"$pasta/man.txt" 2>"$pasta/man.err" || status=$?
    sed -n '1,12p' "$pasta/man.txt"
    echo "   ... ($(wc -l <"$pasta/man.txt") lines)"
    local falhas=0
    [ $status -eq 0 ] || { echo "FAIL: man ended with status $status: $(cat "$pasta/man.err")"; falhas=1; }
    [ ! -s "$pasta/man.err" ] || { echo "FAIL: man wrote on standard error: $(cat "$pasta/man.err")"; falhas=1; }
    [ "$(head -n1 "$pasta/man.txt")" = /usr/share/man/man1/remocao-faces-traseiras.1.gz ] \
        || { echo "FAIL: man found the page elsewhere than /usr/share/man/man1/remocao-faces-traseiras.1.gz"; falhas=1; }
    local secao
    for secao in NAME SYNOPSIS DESCRIPTION CONTROLS OPTIONS 'EXIT STATUS' SCREENSHOTS; do
        grep -qx "$secao" "$pasta/man.txt" || { echo "FAIL: the manual page shows no section $secao"; falhas=1; }
    done
    grep -q 'remocao-faces-traseiras - teaching program for back-face removal' "$pasta/man.txt" \
        || { echo "FAIL: the manual page's NAME line is not the program's"; falhas=1; }
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$raiz$doc/copyright" \
        || { echo "FAIL: no machine-readable $doc/copyright"; falhas=1; }
    gzip -dc "$raiz$doc/changelog.gz" | head -n1 | grep -q "^remocao-faces-traseiras (" \
        || { echo "FAIL: no Debian changelog in $doc/changelog.gz"; falhas=1; }
    [ $falhas -eq 0 ] && echo "man shows the page as user aluno; $doc holds copyright and changelog.gz."
    return $falhas
}

if [ "${1:-}" = --dentro ]; then
    CONFERE_JANELA=$3
    LANCAMENTO=$4
    dentro "$2"
    exit
fi

cd "$(dirname "$0")/.."
if [ "${1:-}" = --so-se-pedido ] && [ "${CI:-}" != true ] && [ -z "${REMOCAO_MAQUINA_LIMPA:-}" ]; then
    pula "it runs in CI (CI=true) or with REMOCAO_MAQUINA_LIMPA=1, or run scripts/maquina-limpa.sh (a few minutes, root, the Debian mirror)."
fi
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        exec sudo -n env PASTA_BUILD="${PASTA_BUILD:-}" CI="${CI:-}" REMOCAO_MAQUINA_LIMPA="${REMOCAO_MAQUINA_LIMPA:-}" \
            ESPELHO_DEBIAN="$ESPELHO_DEBIAN" ESPELHO_SEGURANCA="$ESPELHO_SEGURANCA" "$ESTE" "$@"
    fi
    pula "it needs root (debootstrap, chroot and mount), and this is user $(id -un) without password-less sudo."
fi

source scripts/comum.sh
LANCAMENTO=$(lancamento_do_sistema)
[ -n "$LANCAMENTO" ] || pula "this system's /etc/os-release names no Debian release to make a clean root of."
instala_pacotes "${PACOTES_PROGRAMA[@]}" "${PACOTES_TESTES[@]}"
compila conteudo-pacote confere-janela
PASTA_BUILD=$(realpath "$PASTA_BUILD")
CONFERE_JANELA=$PASTA_BUILD/tools/confere-janela
[ -x "$CONFERE_JANELA" ] || { echo "FAIL: $CONFERE_JANELA was not built (it needs the X11/xcb headers)."; exit 1; }

pasta=$(mktemp -d /var/tmp/maquina-limpa.XXXXXX)
trap 'rm -rf --one-file-system "$pasta"' EXIT
total=$SECONDS

etapa "the Debian package, with CPack"
cpack -G DEB --config "$PASTA_BUILD/CPackConfig.cmake" -B "$pasta/cpack" >"$pasta/cpack.log" 2>&1 \
    || { cat "$pasta/cpack.log"; exit 1; }
deb=$(find "$pasta/cpack" -maxdepth 1 -name '*.deb' | head -n1)
echo "$(basename "$deb"): Depends: $(dpkg-deb -f "$deb" Depends)"

etapa "a clean $(nome_do_lancamento "$LANCAMENTO") root, with debootstrap"
inicio=$SECONDS
cria_raiz "$LANCAMENTO" "$pasta/raiz" "$pasta/debootstrap.log" || exit 1
echo "debootstrap: $((SECONDS - inicio)) s"
cp "$deb" "$pasta/raiz/tmp/pacote.deb"

resultado=0
em_namespace_proprio bash "$ESTE" --dentro "$pasta" "$CONFERE_JANELA" "$LANCAMENTO" || resultado=$?
if [ -f "$pasta/tela.png" ]; then
    cp "$pasta/tela.png" "$PASTA_BUILD/maquina-limpa.png"
    chown --reference="$PASTA_BUILD" "$PASTA_BUILD/maquina-limpa.png"
    echo "Screenshot: $PASTA_BUILD/maquina-limpa.png"
fi
echo "Clean-machine check: $((SECONDS - total)) s in all."
case $resultado in
    0) echo "PASS: installed with apt on a clean $(nome_do_lancamento "$LANCAMENTO"), its manual page read with man, started from $PROGRAMA, window shown and drawn." ;;
    2) exit 1 ;;  # what went wrong is said above
    *) echo "FAIL: the installed program did not show its window."; exit 1 ;;
esac
