#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, run as a user runs it: --help and --version
# without a display, one clear line and status 1 without a display, status 2
# for what neither the program nor Qt knows and for a malformed value of the
# state options (--observador, --face, --angulo), one line naming the option
# and the value; Qt's own options, good state options and the exercise's
# options still open the window.
#
#   linha_de_comando.sh <program> <confere-janela> <version>
#
# Needs an X display in DISPLAY for the cases that open the window.
set -uo pipefail

programa=$1
confere_janela=$2
versao=$3
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
falhas=0

falha() {
    echo "FAIL: $*"
    falhas=$((falhas + 1))
}

# roda <name> <env...> -- <arguments...>: runs the program; its status in
# $status, what it wrote in $pasta/<name>.out and .err.
roda() {
    local nome=$1
    shift
    local ambiente=()
    while [ "$1" != -- ]; do
        ambiente+=("$1")
        shift
    done
    shift
    timeout 60 env "${ambiente[@]}" "$programa" "$@" >"$pasta/$nome.out" 2>"$pasta/$nome.err"
    status=$?
}

# espera <name> <status> <stream> <lines> <text>: the status, and that the
# stream holds exactly that many lines, one of them with the text.
espera() {
    local nome=$1 esperado=$2 fluxo=$3 linhas=$4 texto=$5
    [ "$status" -eq "$esperado" ] || falha "$nome: exit status $status, expected $esperado ($(head -c 300 "$pasta/$nome.err"))"
    local n
    n=$(wc -l <"$pasta/$nome.$fluxo")
    [ "$linhas" = any ] || [ "$n" -eq "$linhas" ] || falha "$nome: $n lines on std$fluxo, expected $linhas: $(cat "$pasta/$nome.$fluxo")"
    grep -qF -- "$texto" "$pasta/$nome.$fluxo" || falha "$nome: std$fluxo does not say '$texto': $(cat "$pasta/$nome.$fluxo")"
}

sem_tela=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# Answered without any display.
for opcao in --help -h; do
    roda ajuda${opcao} "${sem_tela[@]}" -- "$opcao"
    espera ajuda${opcao} 0 out any "--version"
    grep -q '^Uso: ' "$pasta/ajuda${opcao}.out" || falha "$opcao: no 'Uso:' line"
    grep -q 'Estado de saída' "$pasta/ajuda${opcao}.out" || falha "$opcao: the exit statuses are not told"
    for estado in --observador=X,Y,Z --face=NOME --angulo=GRAUS --exercicio=ARQUIVO --registro=ARQUIVO; do
        grep -qF -- "${estado%%=*} <${estado#*=}>" "$pasta/ajuda${opcao}.out" || falha "$opcao: $estado is not listed"
    done
done
for opcao in --version -v; do
    roda versao${opcao} "${sem_tela[@]}" -- "$opcao"
    espera versao${opcao} 0 out 1 "remocao-faces-traseiras $versao"
done

# No display at all, and a display that is not there: one line, status 1, no core.
roda sem_tela "${sem_tela[@]}" --
espera sem_tela 1 err 1 "é preciso uma tela gráfica"
grep -q 'DISPLAY não está definida' "$pasta/sem_tela.err" || falha "sem_tela: the reason is not given"
roda tela_ausente -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999 --
espera tela_ausente 1 err 1 "não foi possível abrir a tela :9999"

# With a display: what nobody knows is refused before the window opens.
if [ -z "${DISPLAY:-}" ]; then
    falha "no DISPLAY for the cases that need one"
else
    roda desconhecida -- --desconhecida
    espera desconhecida 2 err 1 "opção desconhecida: --desconhecida"
    roda curta -- -x
    espera curta 2 err 1 "opção desconhecida: -x"
    roda argumento -- arquivo.txt
    espera argumento 2 err 1 "argumento inesperado: arquivo.txt"
    # Qt takes its own options (and their values) first: only ours is left.
    roda qt_e_desconhecida -- -style Fusion -reverse --nada
    espera qt_e_desconhecida 2 err 1 "opção desconhecida: --nada"

    # Malformed values of the state options: refused before the window opens,
    # in one line that names the option and the value.
    while IFS='|' read -r nome argumento esperado; do
        roda "$nome" -- "$argumento"
        espera "$nome" 2 err 1 "$esperado"
    done <<'EOF'
dois_numeros|--observador=1,2|valor inválido para --observador: "1,2"
numero_com_ponto|--observador=1,2.5,3|valor inválido para --observador: "1,2.5,3": "2.5" não é um número inteiro de 32 bits
alem_dos_32_bits|--observador=2147483648,0,0|valor inválido para --observador: "2147483648,0,0"
observador_vazio|--observador=|valor inválido para --observador: "": está vazio
face_desconhecida|--face=roxa|valor inválido para --face: "roxa"
face_vazia|--face=|valor inválido para --face: "": está vazio
angulo_exponencial|--angulo=1e3|valor inválido para --angulo: "1e3"
angulo_aquem_dos_32_bits|-angulo=-2147483649|valor inválido para --angulo: "-2147483649"
sem_valor|--face|falta o valor de --face
registro_vazio|--registro=|valor inválido para --registro: "": está vazio
EOF
    # A set's file goes after an equals sign: a bare --exercicio is random rounds.
    roda exercicio_e_palavra -- --exercicio conjunto.txt
    espera exercicio_e_palavra 2 err 1 "argumento inesperado: conjunto.txt"

    # Good state options, among Qt's: the window opens.
    env "$programa" -style Fusion --observador=-30,15,25 --face=verde --angulo=30 \
        >"$pasta/estado.out" 2>"$pasta/estado.err" &
    pid=$!
    "$confere_janela" "Remoção de Faces Traseiras" "$pasta/estado.png" 60 >"$pasta/confere.out" 2>&1 \
        || falha "with the state options the window did not open: $(cat "$pasta/confere.out")"
    kill -0 "$pid" 2>/dev/null || falha "with the state options the program ended: $(cat "$pasta/estado.err")"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null

    # A teacher's set and a results file: the window opens in the mode.
    printf '30 25 40 verde\n' >"$pasta/conjunto.txt"
    env "$programa" --exercicio="$pasta/conjunto.txt" --registro="$pasta/respostas.csv" \
        >"$pasta/exercicio.out" 2>"$pasta/exercicio.err" &
    pid=$!
    "$confere_janela" "Remoção de Faces Traseiras" "$pasta/exercicio.png" 60 >"$pasta/confere.out" 2>&1 \
        || falha "with --exercicio the window did not open: $(cat "$pasta/confere.out")"
    kill -0 "$pid" 2>/dev/null || falha "with --exercicio the program ended: $(cat "$pasta/exercicio.err")"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null

    # Qt's options alone: the window opens as usual.
    env "$programa" -style Fusion -reverse >"$pasta/qt.out" 2>"$pasta/qt.err" &
    pid=$!
    "$confere_janela" "Remoção de Faces Traseiras" "$pasta/qt.png" 60 >"$pasta/confere.out" 2>&1 \
        || falha "with -style Fusion -reverse the window did not open: $(cat "$pasta/confere.out")"
    kill -0 "$pid" 2>/dev/null || falha "with -style Fusion -reverse the program ended: $(cat "$pasta/qt.err")"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
fi

[ $falhas -eq 0 ] || exit 1
echo "The command line works: help, version, no display, unknown options, malformed values, the state options, Qt's options."
