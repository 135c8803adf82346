#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether every text the program shows has its translation in every
language: lupdate reads the sources as the build's atualiza-traducoes target
does, into a copy of each .ts file, and this fails on any text that is new
(unfinished), any entry whose text left the sources (vanished or obsolete),
any translation left empty, and any whose %1, %2, ... differ from its
source's. The .ts files themselves are not touched.

    confere_traducoes.py LUPDATE 'LUPDATE OPTIONS' --fontes DIR... --ts FILE.ts...
"""
import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MARCADORES = re.compile(r"%L?(\d+)")


def marcadores(texto):
    return sorted(set(MARCADORES.findall(texto or "")))


def confere(lupdate, opcoes, fontes, ts):
    problemas = []
    with tempfile.TemporaryDirectory() as pasta:
        copia = os.path.join(pasta, os.path.basename(ts))
        shutil.copyfile(ts, copia)
        saida = subprocess.run([lupdate, *opcoes, *fontes, "-ts", copia], capture_output=True, text=True)
        relato = (saida.stdout + saida.stderr).strip()
        if saida.returncode != 0:
            return [f"lupdate failed ({saida.returncode}): {relato}"], 0
        # lupdate's warnings (a tr() it cannot place, a class without Q_OBJECT)
        # are texts that would not be translated as meant.
        for linha in relato.splitlines():
            if "warning" in linha.lower() or "error" in linha.lower():
                problemas.append(f"lupdate: {linha.strip()}")
        raiz = ET.parse(copia).getroot()
    contadas = 0
    for contexto in raiz.iter("context"):
        nome = contexto.findtext("name")
        for mensagem in contexto.iter("message"):
            fonte = mensagem.findtext("source") or ""
            traducao = mensagem.find("translation")
            tipo = traducao.get("type", "") if traducao is not None else "unfinished"
            onde = f"{nome}: {fonte!r}"
            if tipo in ("vanished", "obsolete"):
                problemas.append(f"no longer in the sources (run the target atualiza-traducoes): {onde}")
                continue
            contadas += 1
            formas = [f.text or "" for f in traducao.iter("numerusform")] if traducao is not None else []
            textos = formas if mensagem.get("numerus") == "yes" else [traducao.text or "" if traducao is not None else ""]
            if tipo == "unfinished":
                problemas.append(f"not translated: {onde}")
            elif any(not t.strip() for t in textos):
                problemas.append(f"translated as nothing: {onde}")
            elif any(marcadores(t) != marcadores(fonte) for t in textos):
                problemas.append(f"%-markers differ from the source's: {onde} -> {textos!r}")
    return problemas, contadas


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("lupdate")
    argumentos.add_argument("opcoes")
    argumentos.add_argument("--fontes", nargs="+", required=True)
    argumentos.add_argument("--ts", nargs="*", default=[])
    a = argumentos.parse_args()
    if not a.ts:
        print("FAIL: no .ts file in translations/")
        return 1
    falhas = 0
    for ts in a.ts:
        problemas, contadas = confere(a.lupdate, shlex.split(a.opcoes), a.fontes, ts)
        for problema in problemas:
            print(f"FAIL: {os.path.basename(ts)}: {problema}")
        falhas += len(problemas)
        if not problemas:
            print(f"{os.path.basename(ts)}: all {contadas} texts translated")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
