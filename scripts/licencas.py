#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tree's licence data, as the REUSE tool reads them: the SPDX lines at the
top of each file, .reuse/dep5 for files that cannot carry them, and the texts
in LICENSES/.

    licencas.py lint                  reuse lint on the tree (77 without reuse)
    licencas.py copyright <output> [<depfile>]
                                      the Debian copyright file, made from them

The lint sees the tree as git would commit it: inside a git work tree, the
files git sees (new files not yet added among them, so a file about to be
added without its licence is caught). Elsewhere (a tree exported with git
archive, with build folders inside it) it is run on a copy of the tree
without what .gitignore names and without any build folder (a folder with a
CMakeCache.txt).

The copyright file is made from the project's files only: those git tracks
(git ls-files) inside a git work tree, the exported tree's (as above) where
there is no git. Untracked files (an editor's note, a log) never reach it,
so they cannot make the build fail. An exported tree cannot tell its own
files from ones put there later, so there a file without licence data is
left out of the copyright file, named in a warning, and left for the lint to
judge; in a git work tree a tracked file without them is an error. reuse
reads a copy holding just those files. The file is in Debian's
machine-readable format (DEP-5): a header taken from .reuse/dep5's, one
Files paragraph for each distinct pair of copyright holders and licence
("Files: *" for the most common pair), and one License paragraph for each
licence used.

With a depfile, the build's dependencies are written to it: every project
file, and what says which files the project has (git's index, or each folder
of the exported tree). When none of the files' names and contents changed
since the last run, reuse is not run again and the output is only touched.
"""
import fnmatch
import hashlib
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


def ignorados(raiz, padroes, pasta, nomes):
    """Which of these names in this folder a copy without git leaves out:
    .git, build folders, and what .gitignore names."""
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


def copia_sem_ignorados(raiz, destino):
    padroes = padroes_ignorados(raiz)
    shutil.copytree(raiz, destino, symlinks=True,
                    ignore=lambda pasta, nomes: ignorados(raiz, padroes, pasta, nomes))


def pastas_e_arquivos_sem_ignorados(raiz):
    """The folders and files of a tree without git, as copia_sem_ignorados
    keeps them: (folders, files), relative paths."""
    padroes = padroes_ignorados(raiz)
    pastas, arquivos = [Path(".")], []
    for pasta, subpastas, nomes in os.walk(raiz):
        relativa = Path(pasta).relative_to(raiz)
        fora = ignorados(raiz, padroes, pasta, subpastas + nomes)
        subpastas[:] = sorted(n for n in subpastas if n not in fora)
        pastas += [relativa / n for n in subpastas]
        arquivos += [relativa / n for n in sorted(nomes) if n not in fora]
    return pastas, arquivos


def arquivos_do_projeto():
    """The project's files, relative to the root, the paths whose change can
    change that list, and whether git tracks the files: in a git work tree,
    the files git tracks (that are there) and git's index; elsewhere, the
    tree's files without what .gitignore names and without build folders,
    and each folder of it."""
    if e_arvore_git(RAIZ):
        saida = subprocess.run(["git", "-C", str(RAIZ), "ls-files", "-z"],
                               capture_output=True, check=True).stdout
        arquivos = [Path(os.fsdecode(n)) for n in saida.split(b"\0") if n]
        arquivos = [a for a in arquivos if (RAIZ / a).is_file() or (RAIZ / a).is_symlink()]
        indice = subprocess.run(["git", "-C", str(RAIZ), "rev-parse", "--path-format=absolute",
                                 "--git-path", "index"],
                                capture_output=True, text=True, check=True).stdout.strip()
        return arquivos, [Path(indice)], True
    pastas, arquivos = pastas_e_arquivos_sem_ignorados(RAIZ)
    return arquivos, [RAIZ / p for p in pastas], False


def copia_arquivos(arquivos, destino):
    """Just these files of the tree, at their paths under destino."""
    for relativo in arquivos:
        alvo = destino / relativo
        alvo.parent.mkdir(parents=True, exist_ok=True)
        origem = RAIZ / relativo
        if origem.is_symlink():
            alvo.symlink_to(os.readlink(origem))
        else:
            shutil.copy2(origem, alvo)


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
    """Each file of reuse's SPDX document: (path, licences, copyright lines)
    for those with both, and the paths of those without."""
    arquivos, sem_dados = [], []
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
            sem_dados.append(nome.group(1))
            continue
        arquivos.append((nome.group(1), licencas, titulares))
    return arquivos, sem_dados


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


def copyright_debian(arquivos, rastreados):
    """The copyright file's text, from reuse's reading of just these files;
    rastreados: whether git tracks them (see above for files without data)."""
    if shutil.which("reuse") is None:
        falha("reuse is not installed (Debian package reuse)")
    with tempfile.TemporaryDirectory() as temporaria:
        arvore = Path(temporaria) / RAIZ.name
        copia_arquivos(arquivos, arvore)
        resultado = subprocess.run(["reuse", "--root", str(arvore), "spdx"],
                                   capture_output=True, text=True)
    if resultado.returncode != 0:
        falha(f"reuse spdx failed:\n{resultado.stderr}")
    com_dados, sem_dados = arquivos_spdx(resultado.stdout)
    if sem_dados and rastreados:
        falha(f"{', '.join(sorted(sem_dados))}: no licence or no copyright (reuse lint says more)")
    if sem_dados:
        print("licencas.py: warning: left out of the copyright file, without licence data "
              f"(the test licencas_reuse judges them): {', '.join(sorted(sem_dados))}", file=sys.stderr)
    if not com_dados:
        falha("reuse's SPDX document names no file with licence data")
    grupos = {}
    for caminho, licencas, titulares in com_dados:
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


def impressao(arquivos):
    """One hash of the files' names and contents, and of this script."""
    soma = hashlib.sha256(Path(__file__).read_bytes())
    for relativo in sorted(arquivos):
        caminho = RAIZ / relativo
        soma.update(os.fsencode(relativo.as_posix()) + b"\0")
        soma.update(os.fsencode(os.readlink(caminho)) if caminho.is_symlink() else caminho.read_bytes())
        soma.update(b"\0")
    return soma.hexdigest()


def escreve_depfile(depfile, saida, dependencias):
    """A depfile, in the make syntax that CMake reads: saida depends on these."""
    def escapa(caminho):
        return str(caminho).replace("$", "$$").replace("#", "\\#").replace(" ", "\\ ")
    linhas = [escapa(saida) + ":"] + [" " + escapa(d) for d in dependencias]
    depfile.write_text(" \\\n".join(linhas) + "\n", encoding="utf-8")


def principal(argumentos):
    if argumentos[:1] == ["lint"] and len(argumentos) == 1:
        if shutil.which("reuse") is None:
            print("SKIPPED: reuse is not installed (Debian package reuse).")
            return 77  # a skipped test, for CTest
        return roda_reuse(["lint"], capturar=False).returncode
    if argumentos[:1] == ["copyright"] and len(argumentos) in (2, 3):
        saida = Path(argumentos[1]).resolve()
        arquivos, listas, rastreados = arquivos_do_projeto()
        marca = impressao(arquivos)
        registro = saida.with_name(saida.name + ".entradas")
        if (saida.exists() and registro.exists()
                and registro.read_text(encoding="utf-8").strip() == marca):
            saida.touch()  # nothing it is made from changed
        else:
            saida.write_text(copyright_debian(arquivos, rastreados), encoding="utf-8")
            registro.write_text(marca + "\n", encoding="utf-8")
        if len(argumentos) == 3:
            escreve_depfile(Path(argumentos[2]), saida,
                            [Path(__file__).resolve(), *listas, *(RAIZ / a for a in arquivos)])
        return 0
    print(__doc__.split("\n\n")[1], file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(principal(sys.argv[1:]))
