#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares two runs of tools/digestos-estados, state by state.

    compara_digestos.py ANTES DEPOIS [--esperadas ARQUIVO] [--exatas]
                        [--textos TEXTOS_ANTES TEXTOS_DEPOIS]
                        [--outra-plataforma-pula | --outra-plataforma-textos]

Prints every state whose scene view (GL1), observer view (GL2), whole
window or texts differ, with the texts that differ when both runs wrote
them. A difference named in the file of expected ones (lines "state
components why", components as GL1,janela,textos) is printed with its
reason; any other fails. With --exatas, an expected difference that does
not show fails too. Runs made on different platforms (the first line of
each: Qt, the OpenGL renderer, the font) cannot be compared picture for
picture: that fails, or, with --outra-plataforma-pula, is a skip (77);
with --outra-plataforma-textos only their texts are compared (the status
line, the tips, the names screen readers get: the same on any platform).
"""
import argparse
import sys

PARTES = ("GL1", "GL2", "janela", "textos")


def le_digestos(caminho):
    plataforma, estados, ordem = "", {}, []
    with open(caminho, encoding="utf-8") as arquivo:
        for linha in arquivo:
            linha = linha.rstrip("\n")
            if linha.startswith("# plataforma:"):
                plataforma = linha[len("# plataforma:"):].strip()
            elif linha and not linha.startswith("#"):
                nome, *partes = linha.split(" ")
                estados[nome] = dict(p.split("=", 1) for p in partes)
                ordem.append(nome)
    return plataforma, estados, ordem


def le_textos(caminho):
    textos = {}
    with open(caminho, encoding="utf-8") as arquivo:
        for linha in arquivo:
            nome, _, texto = linha.rstrip("\n").partition(" | ")
            textos.setdefault(nome, []).append(texto)
    return textos


def le_esperadas(caminho):
    esperadas = {}
    with open(caminho, encoding="utf-8") as arquivo:
        for linha in arquivo:
            if linha.strip() and not linha.startswith("#"):
                nome, partes, motivo = linha.rstrip("\n").split(" ", 2)
                esperadas[nome] = (set(partes.split(",")), motivo)
    return esperadas


def main():
    leitor = argparse.ArgumentParser()
    leitor.add_argument("antes")
    leitor.add_argument("depois")
    leitor.add_argument("--esperadas")
    leitor.add_argument("--exatas", action="store_true")
    leitor.add_argument("--textos", nargs=2)
    leitor.add_argument("--outra-plataforma-pula", action="store_true")
    leitor.add_argument("--outra-plataforma-textos", action="store_true")
    args = leitor.parse_args()

    plataforma_antes, antes, ordem = le_digestos(args.antes)
    plataforma_depois, depois, ordem_depois = le_digestos(args.depois)
    partes = PARTES
    if plataforma_antes != plataforma_depois:
        print(f"the runs were made on different platforms, whose pictures may differ:\n"
              f"  before: {plataforma_antes}\n  after:  {plataforma_depois}")
        if not args.outra_plataforma_textos:
            return 77 if args.outra_plataforma_pula else 1
        print("so only the texts are compared")
        partes = ("textos",)
    esperadas = le_esperadas(args.esperadas) if args.esperadas else {}
    esperadas = {n: (c & set(partes), m) for n, (c, m) in esperadas.items() if c & set(partes)}
    textos = [le_textos(t) for t in args.textos] if args.textos else None

    ordem += [n for n in ordem_depois if n not in antes]
    inesperadas = faltaram = 0
    for nome in ordem:
        if nome not in antes or nome not in depois:
            print(f"{nome}: only in the run {'after' if nome not in antes else 'before'}")
            inesperadas += 1
            continue
        diferentes = {p for p in partes if antes[nome].get(p) != depois[nome].get(p)}
        esperada = esperadas.get(nome)
        if not diferentes:
            if esperada and args.exatas:
                print(f"{nome}: the same before and after, where {', '.join(sorted(esperada[0]))} "
                      f"should differ: {esperada[1]}")
                faltaram += 1
            continue
        if esperada and diferentes == esperada[0]:
            print(f"{nome}: {', '.join(p for p in partes if p in diferentes)} differ, as expected: {esperada[1]}")
        else:
            print(f"{nome}: {', '.join(p for p in partes if p in diferentes)} differ, UNEXPECTED")
            inesperadas += 1
        if textos and "textos" in diferentes:
            linhas_antes, linhas_depois = (t.get(nome, []) for t in textos)
            for linha in linhas_antes:
                if linha not in linhas_depois:
                    print(f"    before: {linha}")
            for linha in linhas_depois:
                if linha not in linhas_antes:
                    print(f"    after:  {linha}")
    iguais = sum(1 for n in ordem if n in antes and n in depois
                 and all(antes[n].get(p) == depois[n].get(p) for p in partes))
    print(f"{len(ordem)} states: {iguais} identical, {len(ordem) - iguais} different "
          f"({inesperadas} unexpected{f', {faltaram} expected differences missing' if args.exatas else ''})")
    return 1 if inesperadas or faltaram else 0


if __name__ == "__main__":
    sys.exit(main())
