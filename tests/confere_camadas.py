#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the #include lines of our C++ sources and fails where the code's
structure is not what docs/ARQUITETURA.md draws.

    confere_camadas.py RAIZ

The rule, written once here and in docs/ARQUITETURA.md: the folders stand in
layers, and a file includes files of its own folder and of folders on lower
layers only, never of a folder beside or above its own. Between units (a
header and its .cpp are one unit) there is no cycle. A window's generated
form (ui_Name.h, from Name.ui) is included by Name.cpp alone. An include
this script cannot find among our files, other than a generated one (Qt's,
and a build's own, named ...Gerada.h), fails too, so that no arrow goes
unchecked.
"""
import os
import re
import sys

# From the bottom up. A folder is named from the root; a file belongs to the
# deepest folder of this list that holds it.
CAMADAS = [
    ("core",),                                # what the program knows: standard C++ alone
    ("desktop/controles", "desktop/desenho", "desktop/idioma", "web/cpp"),
                                              # on the core: the desktop's controls, its OpenGL,
                                              # its languages; the page's C++
    ("desktop/exercicio",),                   # the desktop's exercise panel and its files
    ("desktop/janela",),                      # the desktop's window and the program
    ("tools", "tests", "bench"),              # what drives, measures and checks the program
    ("fuzz",),                                # the fuzzers, judged by the tests' oracles (tests/oraculos.h)
]
CAMADA = {pasta: n for n, pastas in enumerate(CAMADAS) for pasta in pastas}
EXTENSOES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# Made at build time: Qt's forms and meta-objects, the page's line to its
# script (Ponte.h, from web/ponte.txt), and a build's own tables (...Gerada.h).
GERADOS = re.compile(r"^(ui_.+\.h|.+\.moc|moc_.+\.cpp|Ponte\.h|.+Gerada\.h)$")


def pasta_de(caminho):
    """The folder of CAMADAS a file (relative to the root) belongs to."""
    partes = caminho.split(os.sep)
    for n in range(len(partes) - 1, 0, -1):
        pasta = "/".join(partes[:n])
        if pasta in CAMADA:
            return pasta
    raise KeyError(caminho)


def fontes(raiz):
    for pasta in CAMADA:
        for dirpath, dirnames, arquivos in os.walk(os.path.join(raiz, pasta)):
            dirnames[:] = [d for d in dirnames if d not in ("node_modules",)]
            for arquivo in arquivos:
                if arquivo.endswith(EXTENSOES):
                    yield os.path.relpath(os.path.join(dirpath, arquivo), raiz)


def main():
    raiz = sys.argv[1]
    todos = sorted(fontes(raiz))
    por_nome = {}
    for caminho in todos:
        por_nome.setdefault(os.path.basename(caminho), []).append(caminho)

    erros = []
    unidades = {}  # unit -> the units it includes
    for caminho in todos:
        pasta = pasta_de(caminho)
        unidade = os.path.splitext(caminho)[0]
        unidades.setdefault(unidade, set())
        texto = open(os.path.join(raiz, caminho), encoding="utf-8").read()
        for nome in INCLUDE.findall(texto):
            ao_lado = os.path.normpath(os.path.join(os.path.dirname(caminho), nome))
            if ao_lado in todos:
                incluido = ao_lado
            elif len(por_nome.get(os.path.basename(nome), [])) == 1:
                incluido = por_nome[os.path.basename(nome)][0]
            elif GERADOS.match(nome):
                if nome.startswith("ui_") and os.path.basename(caminho) != nome[3:-2] + ".cpp":
                    erros.append(f"{caminho}: includes the generated form {nome}, which only "
                                 f"{nome[3:-2]}.cpp may include")
                continue
            else:
                quantos = len(por_nome.get(os.path.basename(nome), []))
                erros.append(f"{caminho}: includes \"{nome}\", which is "
                             + ("none of our files" if quantos == 0 else f"{quantos} of our files"))
                continue
            destino = pasta_de(incluido)
            if destino != pasta and CAMADA[destino] >= CAMADA[pasta]:
                lado = "beside" if CAMADA[destino] == CAMADA[pasta] else "above"
                erros.append(f"{caminho}: includes {incluido}, from {destino}/, a folder {lado} {pasta}/")
            outra = os.path.splitext(incluido)[0]
            if outra != unidade:
                unidades[unidade].add(outra)

    # Cycles between units: a depth-first walk that meets a unit on its own path.
    estado, caminho_atual = {}, []

    def visita(unidade):
        estado[unidade] = "no caminho"
        caminho_atual.append(unidade)
        for outra in sorted(unidades[unidade]):
            if estado.get(outra) == "no caminho":
                ciclo = caminho_atual[caminho_atual.index(outra):] + [outra]
                erros.append("a cycle between units: " + " -> ".join(ciclo))
            elif outra not in estado:
                visita(outra)
        caminho_atual.pop()
        estado[unidade] = "visto"

    sys.setrecursionlimit(10000)
    for unidade in sorted(unidades):
        if unidade not in estado:
            visita(unidade)

    for erro in erros:
        print(erro)
    arestas = sum(len(v) for v in unidades.values())
    print(f"{len(todos)} files, {len(unidades)} units, {arestas} includes between units: "
          + (f"{len(erros)} wrong" if erros else "every include goes down or stays in its folder, no cycle"))
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())
