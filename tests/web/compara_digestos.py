#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares two runs of tests/web/digestos.cjs, state by state, line by line.

    compara_digestos.py ANTES DEPOIS [--esperadas ARQUIVO]

Every state of ANTES must be in DEPOIS with the same lines (a canvas's
pixels, a text), but for the differences named in the file of expected ones,
one a line: "state key why", the key being a line's name ("GL2.pixels",
"StatusBar1"); a state written "*" stands for every state. An expected
difference that shows nowhere fails too: the list says what changed, no more.
Prints each difference, before and after. Runs made by another browser (the
first line of each, "# plataforma: ...") may draw other pixels for reasons
of their own: there only the texts are compared, saying so.
"""
import argparse
import fnmatch
import sys


def le(caminho):
    estados, atual, plataforma = {}, None, ""
    with open(caminho, encoding="utf-8") as arquivo:
        for linha in arquivo:
            linha = linha.rstrip("\n")
            if linha.startswith("# plataforma:"):
                plataforma = linha[len("# plataforma:"):].strip()
            elif linha.startswith("#"):
                continue
            elif linha.startswith("== "):
                atual = estados.setdefault(linha[3:], {})
            elif atual is not None and linha:
                chave, _, valor = linha.partition(": ")
                atual[chave] = valor
    return plataforma, estados


def le_esperadas(caminho):
    esperadas = []
    if not caminho:
        return esperadas
    with open(caminho, encoding="utf-8") as arquivo:
        for linha in arquivo:
            if linha.strip() and not linha.startswith("#"):
                estado, chave, motivo = linha.rstrip("\n").split(" ", 2)
                esperadas.append([estado, chave, motivo, False])
    return esperadas


def main():
    argumentos = argparse.ArgumentParser()
    argumentos.add_argument("antes")
    argumentos.add_argument("depois")
    argumentos.add_argument("--esperadas")
    a = argumentos.parse_args()
    (plataforma_antes, antes), (plataforma_depois, depois) = le(a.antes), le(a.depois)
    esperadas = le_esperadas(a.esperadas)
    so_textos = plataforma_antes != plataforma_depois
    if so_textos:
        print(f"the runs were made by different browsers, whose pictures may differ:\n"
              f"    before: {plataforma_antes}\n    after:  {plataforma_depois}\n"
              f"comparing the texts alone")
    falhas = 0
    for estado, linhas in antes.items():
        if estado not in depois:
            print(f"FAIL {estado}: missing")
            falhas += 1
            continue
        for chave in sorted(set(linhas) | set(depois[estado])):
            de, para = linhas.get(chave), depois[estado].get(chave)
            if de == para or (so_textos and chave.endswith(".pixels")):
                continue
            motivo = None
            for esperada in esperadas:
                if fnmatch.fnmatchcase(estado, esperada[0]) and esperada[1] == chave:
                    esperada[3] = True
                    motivo = esperada[2]
                    break
            print(f"{'expected' if motivo else 'FAIL'} {estado} {chave}" + (f" ({motivo})" if motivo else ""))
            print(f"    before: {de}\n    after:  {para}")
            falhas += motivo is None
    for estado, chave, motivo, vista in esperadas:
        if not vista and not (so_textos and chave.endswith(".pixels")):
            print(f"FAIL expected difference not seen: {estado} {chave} ({motivo})")
            falhas += 1
    print(f"{len(antes)} states compared, {falhas} unexpected difference(s)")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
