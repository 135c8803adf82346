#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The core's tests run natively and, built by emscripten, under node: each
# pair must pass, and write the same answers, byte for byte.
#
#   compara_alvos.sh NODE NATIVE1 WASM1.js [NATIVE2 WASM2.js ...]
set -uo pipefail
node=$1
shift
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
falhas=0
while [ $# -ge 2 ]; do
    nativo=$1 wasm=$2
    shift 2
    nome=$(basename "$nativo")
    if ! "$nativo" > "$pasta/$nome.nativo" 2> "$pasta/$nome.erros-nativo"; then
        echo "FAIL $nome: the native run failed:"; cat "$pasta/$nome.erros-nativo"; falhas=1; continue
    fi
    if ! "$node" "$wasm" > "$pasta/$nome.wasm" 2> "$pasta/$nome.erros-wasm"; then
        echo "FAIL $nome: the WebAssembly run under node failed:"; head -20 "$pasta/$nome.erros-wasm"; falhas=1; continue
    fi
    if cmp -s "$pasta/$nome.nativo" "$pasta/$nome.wasm"; then
        echo "$nome: $(wc -l < "$pasta/$nome.nativo") lines, the same on both ($(tail -1 "$pasta/$nome.erros-wasm"))"
    else
        echo "FAIL $nome: the answers differ (native -, WebAssembly +; run either with --inteiras for every line of a sweep):"
        diff -u "$pasta/$nome.nativo" "$pasta/$nome.wasm" | head -40
        falhas=1
    fi
done
exit $falhas
