#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tree's licence data, as the REUSE tool reads them: the SPDX lines at the
top of each file, .reuse/dep5 for files that cannot carry them, and the texts
in LICENSES/.

    licencas.py lint                  reuse lint on the tree (77 without reuse)
    licencas.py copyright <output>    the Debian copyright file, made from them

Inside a git work tree reuse sees the files git sees. Elsewhere (a tree
exported with git archive, with build folders inside it) it is run on a copy
of the tree without what .gitignore names and without any build folder (a
folder with a CMakeCache.txt).

The copyright file is in Debian's machine-readable format (DEP-5): a header
taken from .reuse/dep5's, one Files paragraph for each distinct pair of
copyright holders and licence ("Files: *" for the most common pair), and one
License paragraph for each licence used. It is written only when it changes.
"""
import fnmatch
import os
import re
import shutil
import subprocess
import sys
import tempfile
import textwrap
from collections import Counter
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent
LICENCAS_COMUNS = Path("/usr/share/common-licenses")
FORMATO_DEP5 = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def falha(mensagem):
    print(f"licencas.py: {mensagem}", file=sys.stderr)
    sys.exit(1)


def e_arvore_git(raiz):
    if shutil.which("git") is None:
        return False
    topo = subprocess.run(["git", "-C", str(raiz), "rev-parse", "--show-toplevel"],
                          capture_output=True, text=True)
    return topo.returncode == 0 and Path(topo.stdout.strip()).resolve() == raiz


def padroes_ignorados(raiz):
    """The .gitignore's patterns, as (pattern, anchored, folders only)."""
    arquivo = raiz / ".gitignore"
    padroes = []
    if not arquivo.exists():
        return padroes
    for linha in arquivo.read_text(encoding="utf-8").splitlines():
        linha = linha.strip()
        if not linha or linha.startswith("#"):
            continue
        if linha.startswith("!") or "**" in linha:
            falha(f".gitignore's pattern '{linha}' is beyond what the copy without git follows")
        so_pastas = linha.endswith("/")
        miolo = linha.strip("/")
        padroes.append((miolo, linha.startswith("/") or "/" in miolo, so_pastas))
    return padroes


def copia_sem_ignorados(raiz, destino):
    padroes = padroes_ignorados(raiz)

    def ignora(pasta, nomes):
        relativa = Path(pasta).relative_to(raiz)
        fora = set()
        for nome in nomes:
            caminho = Path(pasta) / nome
            e_pasta = caminho.is_dir() and not caminho.is_symlink()
            if nome == ".git" or (e_pasta and (caminho / "CMakeCache.txt").exists()):
                fora.add(nome)
                continue
            for padrao, ancorado, so_pastas in padroes:
                if so_pastas and not e_pasta:
                    continue
                alvo = (relativa / nome).as_posix() if ancorado else nome
                if fnmatch.fnmatchcase(alvo, padrao):
                    fora.add(nome)
                    break
        return fora

    shutil.copytree(raiz, destino, symlinks=True, ignore=ignora)


def roda_reuse(argumentos, capturar):
    """reuse with these arguments on the tree (or on a copy of it, see above)."""
    if shutil.which("reuse") is None:
        falha("reuse is not installed (Debian package reuse)")
    with tempfile.TemporaryDirectory() as temporaria:
        arvore = RAIZ
        if not e_arvore_git(RAIZ):
            arvore = Path(temporaria) / RAIZ.name
            copia_sem_ignorados(RAIZ, arvore)
        return subprocess.run(["reuse", "--root", str(arvore), *argumentos],
                              capture_output=capturar, text=True)


def arquivos_spdx(documento):
    """Each file of reuse's SPDX document: (path, licences, copyright lines)."""
    arquivos = []
    for bloco in re.split(r"\n\s*\n", documento):
        nome = re.search(r"^FileName: \./(.*)$", bloco, re.M)
        if not nome:
            continue
        licencas = re.findall(r"^LicenseInfoInFile: (.*)$", bloco, re.M)
        texto = re.search(r"^FileCopyrightText: <text>(.*?)</text>", bloco, re.M | re.S)
        titulares = []
        if texto:
            for linha in texto.group(1).splitlines():
                linha = re.sub(r"^\s*SPDX-FileCopyrightText:\s*", "", linha).strip()
                if linha:
                    titulares.append(linha)
        licencas = [l for l in licencas if l not in ("NONE", "NOASSERTION")]
        if not licencas or not titulares:
            falha(f"{nome.group(1)} has no licence or no copyright (reuse lint says more)")
        arquivos.append((nome.group(1), licencas, titulares))
    if not arquivos:
        falha("reuse's SPDX document names no file")
    return arquivos


def expressao_dep5(licencas):
    """The file's SPDX expressions as one DEP-5 licence: operators in lower
    case, an exception as "with <name> exception"."""
    partes = []
    for expressao in sorted(set(licencas)):
        if "(" in expressao:
            falha(f"'{expressao}': DEP-5 has no parentheses; write it out in the file")
        expressao = re.sub(r" WITH (\S+)", r" with \1 exception", expressao)
        partes.append(expressao.replace(" OR ", " or ").replace(" AND ", " and "))
    return " and ".join(partes)


def nomes_de_licenca(expressao):
    nomes = []
    for termo in re.split(r" (?:or|and) ", expressao):
        nome = termo.split(" with ")[0].strip()
        if nome not in nomes:
            nomes.append(nome)
    return nomes


GNU = {"GPL": "GNU General Public License", "LGPL": "GNU Lesser General Public License"}


def texto_da_licenca(nome):
    """A License paragraph's lines: for the GNU licences their usual grant,
    wrapped, and where Debian's base-files carries the licence a pointer to
    its copy; otherwise the whole text from LICENSES/, as it is written."""
    gnu = re.fullmatch(r"(L?GPL)-(\d\.\d)-(only|or-later)", nome)
    if gnu:
        familia, versao, alcance = gnu.groups()
        versao = versao.removesuffix(".0")
        licenca = GNU[familia]
        quais = (f"either version {versao} of the License, or (at your option) any later version"
                 if alcance == "or-later" else f"version {versao} of the License")
        paragrafos = [
            f"This program is free software: you can redistribute it and/or modify it under the "
            f"terms of the {licenca} as published by the Free Software Foundation, {quais}.",
            f"This program is distributed in the hope that it will be useful, but WITHOUT ANY "
            f"WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
            f"PARTICULAR PURPOSE. See the {licenca} for more details.",
            f"On Debian systems, the complete text of the {licenca} version {versao} can be "
            f"found in \"{LICENCAS_COMUNS / f'{familia}-{versao}'}\".",
        ]
    elif (LICENCAS_COMUNS / nome).is_file():
        paragrafos = [f"On Debian systems, the complete text of {nome} can be found in "
                      f"\"{LICENCAS_COMUNS / nome}\"."]
    else:
        arquivo = RAIZ / "LICENSES" / f"{nome}.txt"
        if not arquivo.is_file():
            falha(f"no text for the licence {nome} in LICENSES/")
        return arquivo.read_text(encoding="utf-8").strip("\n").splitlines()
    linhas = []
    for paragrafo in paragrafos:
        linhas += ([""] if linhas else []) + textwrap.wrap(paragrafo, 78, break_on_hyphens=False)
    return linhas


def cabecalho_dep5():
    """The header paragraph of .reuse/dep5, less its Format."""
    texto = (RAIZ / ".reuse" / "dep5").read_text(encoding="utf-8")
    cabecalho = re.split(r"\n\s*\n", texto.lstrip(), maxsplit=1)[0]
    return [linha for linha in cabecalho.splitlines()
            if not linha.startswith("#") and not linha.startswith("Format:")]


def copyright_debian():
    resultado = roda_reuse(["spdx"], capturar=True)
    if resultado.returncode != 0:
        falha(f"reuse spdx failed:\n{resultado.stderr}")
    grupos = {}
    for caminho, licencas, titulares in arquivos_spdx(resultado.stdout):
        chave = (tuple(sorted(set(titulares))), expressao_dep5(licencas))
        grupos.setdefault(chave, []).append(caminho)
    contagem = Counter({chave: len(caminhos) for chave, caminhos in grupos.items()})
    principal = contagem.most_common(1)[0][0]

    linhas = [f"Format: {FORMATO_DEP5}", *cabecalho_dep5(), ""]
    licencas_usadas = []
    for chave in [principal] + sorted(k for k in grupos if k != principal):
        titulares, expressao = chave
        arquivos = ["*"] if chave == principal else sorted(grupos[chave])
        linhas.append("Files: " + arquivos[0])
        linhas += [" " + a for a in arquivos[1:]]
        linhas.append("Copyright: " + titulares[0])
        linhas += [" " + t for t in titulares[1:]]
        linhas += [f"License: {expressao}", ""]
        for nome in nomes_de_licenca(expressao):
            if nome not in licencas_usadas:
                licencas_usadas.append(nome)
    for nome in licencas_usadas:
        linhas.append(f"License: {nome}")
        # A field's continuation lines: indented by one space, a blank line as ".".
        linhas += [" " + linha.rstrip() if linha.strip() else " ." for linha in texto_da_licenca(nome)]
        linhas.append("")
    return "\n".join(linhas).rstrip("\n") + "\n"


def principal(argumentos):
    if argumentos[:1] == ["lint"] and len(argumentos) == 1:
        if shutil.which("reuse") is None:
            print("SKIPPED: reuse is not installed (Debian package reuse).")
            return 77  # a skipped test, for CTest
        return roda_reuse(["lint"], capturar=False).returncode
    if argumentos[:1] == ["copyright"] and len(argumentos) == 2:
        saida = Path(argumentos[1])
        texto = copyright_debian()
        if not saida.exists() or saida.read_text(encoding="utf-8") != texto:
            saida.write_text(texto, encoding="utf-8")
        return 0
    print(__doc__.split("\n\n")[1], file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(principal(sys.argv[1:]))
