#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A new user's first steps on a fresh machine. Makes a fresh minimal Debian
# root with debootstrap, puts the committed tree in it (git archive HEAD) and
# there, as root with nothing else installed, runs the README's commands in
# the order a newcomer might:
#
#   ./run.sh             installs, builds and opens the window (photographed)
#   scripts/web.sh       builds the browser edition's one file
#   scripts/pacote.sh    builds the Debian package
#   ./bench.sh --curto   the benchmark's smoke run
#   ./test.sh            the whole suite, to CTest's "100% tests passed"
#   ./run.sh             once more: installs nothing and opens the window
#
# Each command installs only what it adds to the ones before, so a package
# that one of them fails to install makes that command fail, with the
# compiler's or the script's own words in the log. Inside the root the
# package's own clean-machine check skips itself (it runs on the machine
# outside); any other test that does not run is a failure.
#
#   scripts/maquina-nova.sh [release]   (bookworm, trixie; this machine's by default)
#
# Needs root (debootstrap, chroot and mounts), the Debian mirror (ESPELHO_DEBIAN,
# ESPELHO_SEGURANCA) and a git checkout. Logs and screenshots are kept in
# $PASTA_BUILD/maquina-nova-<release>/. Exit status: 0 passed, 1 failed.
set -euo pipefail

ESTE=$(realpath "$0")
source "$(dirname "$ESTE")/raiz.sh"
TITULO="Remoção de Faces Traseiras"
PROJETO=/root/projeto
PROGRAMA=$PROJETO/build/desktop/remocao-faces-traseiras

etapa() {
    echo "== $* ($(date +%T))"
}

minutos() {
    printf '%d min %02d s' $(($1 / 60)) $(($1 % 60))
}

# comando_raiz: in COMANDO, how a command runs in the root, as its root user
# with a new login's environment.
comando_raiz() {
    COMANDO=(chroot "$RAIZ" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
        ${DISPLAY_RAIZ:+DISPLAY=$DISPLAY_RAIZ})
}

# na_raiz <log> <command...>: runs a command in the root, into the log.
na_raiz() {
    local registro=$1
    shift
    comando_raiz
    "${COMANDO[@]}" "$@" >"$registro" 2>&1
}

# passo <name> <command...>: one of the newcomer's commands, timed; on
# failure the end of its log and the verdict.
declare -a TEMPOS=()
passo() {
    local nome=$1 inicio=$SECONDS antes
    shift
    etapa "$nome"
    antes=$(instalados)
    if ! na_raiz "$PASTA/$nome.log" "$@"; then
        tail -n 80 "$PASTA/$nome.log"
        echo "FAIL: '$*' failed in the fresh root (log: $PASTA/$nome.log)."
        return 1
    fi
    TEMPOS+=("$nome: $(minutos $((SECONDS - inicio)))$(instalou "$antes")")
}

# instalados: how many packages the root holds.
instalados() {
    chroot "$RAIZ" dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii'
}

# instalou <packages before>: what a step added, for the summary.
instalou() {
    local depois
    depois=$(instalados)
    [ "$depois" -gt "$1" ] && echo ", installed $((depois - $1)) packages"
    return 0
}

# abre_janela <name>: ./run.sh in the root with the virtual display; waits for
# the program, photographs its window, and stops it.
abre_janela() {
    local nome=$1 inicio=$SECONDS pid status=0 antes
    etapa "$nome"
    antes=$(instalados)
    comando_raiz
    # Started straight from here, so that $! is the process that run.sh turns
    # into the program when it is built.
    "${COMANDO[@]}" "$PROJETO/run.sh" >"$PASTA/$nome.log" 2>&1 &
    pid=$!
    espera_programa "$pid" "$RAIZ$PROGRAMA" 1800 "$PASTA/$nome.log" || status=1
    if [ $status -eq 0 ]; then
        DISPLAY=$DISPLAY_RAIZ DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$PASTA/runtime QT_QPA_PLATFORM=xcb \
            "$CONFERE_JANELA" "$TITULO" "$PASTA/$nome.png" 60 || status=1
        kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program is no longer running."; status=1; }
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ $status -ne 0 ]; then
        tail -n 40 "$PASTA/$nome.log"
        echo "FAIL: ./run.sh did not open the window in the fresh root (log: $PASTA/$nome.log)."
        return 1
    fi
    TEMPOS+=("$nome: $(minutos $((SECONDS - inicio))) to the window$(instalou "$antes")")
}

# dentro <release>: the steps, in the mount namespace of their own.
dentro() {
    trap "desmonta_raiz '$RAIZ'" EXIT
    monta_raiz "$RAIZ"

    install -d -m 0700 "$PASTA/runtime"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$PASTA/display" 2>"$PASTA/xvfb.log" &
    local xvfb=$! espera=0
    until [ -s "$PASTA/display" ]; do
        sleep 0.1
        espera=$((espera + 1))
        [ $espera -le 300 ] || { cat "$PASTA/xvfb.log"; echo "FAIL: Xvfb did not start"; return 1; }
    done
    DISPLAY_RAIZ=:$(head -n1 "$PASTA/display")

    local status=0
    {
        abre_janela run &&
            DISPLAY_RAIZ= passo web "$PROJETO/scripts/web.sh" &&
            confere_pagina "$PASTA/web.log" &&
            DISPLAY_RAIZ= passo pacote "$PROJETO/scripts/pacote.sh" &&
            DISPLAY_RAIZ= passo bancada "$PROJETO/bench.sh" --curto &&
            DISPLAY_RAIZ= passo test "$PROJETO/test.sh" &&
            confere_suite "$PASTA/test.log" &&
            abre_janela run-de-novo &&
            confere_nada_instalado "$PASTA/run-de-novo.log"
    } || status=1
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true

    echo "-- $(nome_do_lancamento "$LANCAMENTO"), a fresh root, step by step:"
    printf '   %s\n' "${TEMPOS[@]}"
    return $status
}

# confere_pagina <log>: scripts/web.sh made the one file where its last
# line says, within the size the browser edition is held to.
confere_pagina() {
    local arquivo
    arquivo=$(sed -n 's/^Open \(.*\.html\) in a browser.*/\1/p' "$1" | tail -n1)
    if [ -z "$arquivo" ] || [ ! -s "$RAIZ$arquivo" ]; then
        echo "FAIL: scripts/web.sh did not say where the page is, or did not make it (log: $1)."
        return 1
    fi
    local bytes
    bytes=$(stat -c %s "$RAIZ$arquivo")
    echo "The page: $arquivo, $bytes bytes"
    [ "$bytes" -le 400000 ] || { echo "FAIL: the page is over 400 KB."; return 1; }
}

# confere_suite <log>: CTest's own summary says all passed, and the only test
# that did not run is the package's clean-machine check, which says why.
confere_suite() {
    local registro=$1
    sed -n '/tests passed, /,$p' "$registro"
    if ! grep -q '^100% tests passed' "$registro"; then
        echo "FAIL: ./test.sh in the fresh root did not end with '100% tests passed'."
        return 1
    fi
    local nao_rodaram
    nao_rodaram=$(sed -n '/^The following tests did not run:/,/^$/p' "$registro" | grep -E '^\s+[0-9]+ - ' || true)
    if [ -n "$(grep -v ' - pacote_maquina_limpa (Skipped)' <<<"$nao_rodaram" || true)" ]; then
        echo "FAIL: tests that did not run in the fresh root:"
        echo "$nao_rodaram"
        return 1
    fi
    # Why the package check skipped itself, in its own words.
    na_raiz "$PASTA/pacote-aninhado.log" bash "$PROJETO/scripts/maquina-limpa.sh" --so-se-pedido || true
    cat "$PASTA/pacote-aninhado.log"
}

# confere_nada_instalado <log>: a second ./run.sh finds every package there.
confere_nada_instalado() {
    if grep -q '^Installing the missing Debian packages:' "$1"; then
        grep '^Installing the missing Debian packages:' "$1"
        echo "FAIL: the second ./run.sh installed packages again."
        return 1
    fi
}

# principal [release]: the whole check, from this machine.
principal() {
cd "$(dirname "$ESTE")/.."
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        exec sudo -n env PASTA_BUILD="${PASTA_BUILD:-}" ESPELHO_DEBIAN="$ESPELHO_DEBIAN" \
            ESPELHO_SEGURANCA="$ESPELHO_SEGURANCA" "$ESTE" "$@"
    fi
    echo "FAIL: the fresh-machine check needs root (debootstrap, chroot, mount), and this is user $(id -un) without password-less sudo."
    exit 1
fi
source scripts/comum.sh
LANCAMENTO=${1:-$(lancamento_do_sistema)}
[ -n "$LANCAMENTO" ] || { echo "FAIL: name a Debian release (bookworm, trixie)."; exit 1; }
instala_pacotes "${PACOTES_PROGRAMA[@]}" "${PACOTES_TESTES[@]}" git
compila confere-janela
PASTA_BUILD=$(realpath "$PASTA_BUILD")
CONFERE_JANELA=$PASTA_BUILD/tools/confere-janela
[ -x "$CONFERE_JANELA" ] || { echo "FAIL: $CONFERE_JANELA was not built (it needs the X11/xcb headers)."; exit 1; }

PASTA=$PASTA_BUILD/maquina-nova-$LANCAMENTO
rm -rf "$PASTA"
mkdir -p "$PASTA"
trabalho=$(realpath "$(mktemp -d /var/tmp/maquina-nova.XXXXXX)")
trap 'rm -rf --one-file-system "$trabalho"' EXIT

total=$SECONDS

etapa "a fresh $(nome_do_lancamento "$LANCAMENTO") root, with debootstrap"
cria_raiz "$LANCAMENTO" "$trabalho/raiz" "$PASTA/debootstrap.log" || exit 1
echo "debootstrap: $(minutos $((SECONDS - total)))"
mkdir -p "$trabalho/raiz$PROJETO"
git archive HEAD | tar -x -C "$trabalho/raiz$PROJETO"
echo "The committed tree: $(git rev-parse --short HEAD)$(git diff --quiet HEAD || echo ', without the changes not committed')"

status=0
em_namespace_proprio bash "$ESTE" --dentro "$PASTA" "$trabalho/raiz" "$LANCAMENTO" "$CONFERE_JANELA" || status=$?
echo "Fresh-machine check on $(nome_do_lancamento "$LANCAMENTO"): $(minutos $((SECONDS - total))) in all."
for png in "$PASTA"/*.png; do
    [ -f "$png" ] && echo "Screenshot: $png"
done
if [ $status -ne 0 ]; then
    echo "FAIL: the README's commands did not all work on a fresh $(nome_do_lancamento "$LANCAMENTO")."
    exit 1
fi
echo "PASS: on a fresh $(nome_do_lancamento "$LANCAMENTO"), ./run.sh opened the window, scripts/web.sh, scripts/pacote.sh, ./bench.sh --curto and ./test.sh passed, and a second ./run.sh installed nothing."
}

# Read whole before it runs, so that an edit of this file during a run (it
# takes a while) cannot change what the run does.
if [ "${1:-}" = --dentro ]; then
    PASTA=$2 RAIZ=$3 LANCAMENTO=$4 CONFERE_JANELA=$5
    dentro
    exit
fi
principal "$@"; exit
