#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""CHANGELOG.md in the form of a Debian changelog, which is what a native
package carries as usr/share/doc/<package>/changelog.gz.

    changelog.py <CHANGELOG.md> <package> <maintainer> <version> <output>

Each release of CHANGELOG.md is a heading "## <version> (<YYYY-MM-DD>)", then
paragraphs and "- " lists; each paragraph and each list item becomes one
entry. The latest release must be <version>, the one being built.
"""
import datetime
import email.utils
import re
import sys
import textwrap

CABECALHO = re.compile(r"^## (\S+) \((\d{4}-\d{2}-\d{2})\)$")


def falha(mensagem):
    print(f"changelog.py: {mensagem}", file=sys.stderr)
    sys.exit(1)


def lancamentos(texto):
    """(version, date, entries) for each release, newest first."""
    resultado = []
    for linha in texto.splitlines():
        if linha.startswith("## "):
            cabecalho = CABECALHO.match(linha)
            if not cabecalho:
                falha(f"'{linha}' is not '## <version> (<YYYY-MM-DD>)'")
            versao, data = cabecalho.groups()
            resultado.append((versao, datetime.date.fromisoformat(data), [[]]))
        elif resultado:
            entradas = resultado[-1][2]
            if not linha.strip():
                entradas.append([])
            elif linha.startswith("- "):
                entradas.append([linha[2:]])
            else:
                entradas[-1].append(linha.strip())
    return [(versao, data, [" ".join(e) for e in entradas if e]) for versao, data, entradas in resultado]


def texto_simples(markdown):
    """Inline Markdown as plain text: `code`, *emphasis* and **strong**."""
    return re.sub(r"(\*\*|\*|`)(.+?)\1", r"\2", markdown)


def principal(argumentos):
    if len(argumentos) != 5:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    origem, pacote, mantenedor, versao_atual, saida = argumentos
    with open(origem, encoding="utf-8") as arquivo:
        todos = lancamentos(arquivo.read())
    if not todos:
        falha(f"{origem} has no release")
    if todos[0][0] != versao_atual:
        falha(f"the latest release in {origem} is {todos[0][0]}, but this is {versao_atual}")
    blocos = []
    for versao, data, entradas in todos:
        if not entradas:
            falha(f"release {versao} says nothing")
        linhas = [f"{pacote} ({versao}) unstable; urgency=medium", ""]
        for entrada in entradas:
            linhas += textwrap.wrap(texto_simples(entrada), 78, initial_indent="  * ",
                                    subsequent_indent="    ", break_on_hyphens=False)
        meio_dia = datetime.datetime.combine(data, datetime.time(12), datetime.timezone.utc)
        linhas += ["", f" -- {mantenedor}  {email.utils.format_datetime(meio_dia)}"]
        blocos.append("\n".join(linhas) + "\n")
    with open(saida, "w", encoding="utf-8") as arquivo:
        arquivo.write("\n".join(blocos))
    return 0


if __name__ == "__main__":
    sys.exit(principal(sys.argv[1:]))
