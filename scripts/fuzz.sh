#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each libFuzzer target for a bounded time and prints its figures:
#   scripts/fuzz.sh [seconds per target, default 60] [target...]
# Builds the sanitizer build first (see test.sh). Each target keeps its corpus
# in the build folder, so a later run goes on from where this one stopped; a
# crash leaves its input beside the corpus and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

segundos=${1:-60}
shift || true
alvos=("$@")
[ ${#alvos[@]} -eq 0 ] && alvos=(fuzz_leinteiro fuzz_real48 fuzz_analise fuzz_orbita fuzz_conjunto)

instala_pacotes "${PACOTES_PROGRAMA[@]}" "${PACOTES_SANITIZADORES[@]}"
compila_sanitizadores "${alvos[@]}"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
simbolizador=$(command -v llvm-symbolizer || echo /usr/lib/llvm-14/bin/llvm-symbolizer)
[ -x "$simbolizador" ] && export ASAN_SYMBOLIZER_PATH=$simbolizador

falhas=0
resumo=()
for alvo in "${alvos[@]}"; do
    pasta="$PASTA_SANITIZADORES/fuzz/corpus-$alvo"
    mkdir -p "$pasta"
    extras=()
    [ "$alvo" = fuzz_leinteiro ] && extras=(-dict=fuzz/leinteiro.dict)
    [ "$alvo" = fuzz_conjunto ] && extras=(-dict=fuzz/conjunto.dict -seed_inputs=desktop/exercicio/exemplo.txt)
    registro="$PASTA_SANITIZADORES/fuzz/$alvo.log"
    echo "== $alvo: $segundos s"
    estado=0
    "$PASTA_SANITIZADORES/fuzz/$alvo" -max_total_time="$segundos" -print_final_stats=1 \
        -artifact_prefix="$PASTA_SANITIZADORES/fuzz/$alvo-" "${extras[@]}" "$pasta" > "$registro" 2>&1 || estado=$?
    execucoes=$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro" | tail -1)
    tempo=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$registro" | tail -1)
    entradas=$(find "$pasta" -type f | wc -l)
    if [ "$estado" -ne 0 ]; then
        falhas=$((falhas + 1))
        resumo+=("$alvo: CRASH after ${execucoes:-?} executions; see $registro")
        grep -m1 -A3 -E 'ERROR|runtime error|expected|differ|out of range|does not' "$registro" || true
    else
        resumo+=("$alvo: ${execucoes:-?} executions in ${tempo:-$segundos} s, corpus $entradas inputs, 0 crashes")
    fi
done

echo
printf '%s\n' "${resumo[@]}"
[ "$falhas" -eq 0 ]
