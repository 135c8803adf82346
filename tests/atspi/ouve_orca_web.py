#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says while a user works the browser edition
with the keyboard in Chromium, 2.5 s apart as a person would press them: a
by-hand transcript, as ouve_orca.py makes one for the desktop's window.

    xvfb-run -a -s "-screen 0 1280x1024x24" tests/atspi/ouve_orca_web.py build/web/remocao-faces-traseiras.html

Brings up the accessibility stack (pilha.py), opens the page from the disk in
Debian's Chromium (not headless: a window on the X display, its renderer's
accessibility forced on, Portuguese, a fresh profile, offline), starts Orca
with a debug log and no speech synthesiser, gives the window the focus and
types: Tab onto X, Up, Tab twice onto Y, a verdict change by typing and one by
Down, Tab onto the face list and Down, then Tab onto the angle, and on to the
removal's check box and Space. With --exercicio, the exercise mode instead:
Ctrl+E, random rounds, answers by V and I (and a number where N·V is asked),
the next round, and Ctrl+E to leave. Prints each action with what Orca said
after it. Needs orca, speech-dispatcher, espeak-ng, xdotool, chromium.

    xvfb-run -a -s "-screen 0 1280x1024x24" tests/atspi/ouve_orca_web.py [--exercicio] PAGINA
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pilha import Pilha, espera, transcreve_orca  # noqa: E402

ACOES = [
    ("Tab onto X", ["key", "Tab"]),
    ("Up in X (21)", ["key", "Up"]),
    ("Tab, Tab (to Y)", ["key", "Tab", "Tab"]),
    ("Ctrl+A, then type 1 (Y = 1: Face Rosa no longer seen)", ["key", "ctrl+a", "1"]),
    ("type 0 (Y = 10: seen again)", ["key", "0"]),
    ("Down (Y = 9: not seen)", ["key", "Down"]),
    ("Tab (to the face list)", ["key", "Tab"]),
    ("Down (Face Cinza: not seen either: nothing to say)", ["key", "Down"]),
    ("Up, Up (Face Vermelha: seen from X = 21)", ["key", "Up", "Up"]),
    ("Tab (to Ângulo da Cena)", ["key", "Tab"]),
    ("Tab (to Mostrar a remoção)", ["key", "Tab"]),
    ("Space (the removal shown)", ["key", "space"]),
    ("Tab, Tab (to Os números do veredito)", ["key", "Tab", "Tab"]),
    ("Return (the numbers open)", ["key", "Return"]),
]

ACOES_DO_EXERCICIO = [
    ("Ctrl+E (the exercise's choice)", ["key", "ctrl+e"]),
    ("Return (random rounds)", ["key", "Return"]),
    ("V (visible)", ["key", "v"]),
    ("type 10, Return (where N·V is asked)", ["type", "10\n"]),
    ("N (the next round)", ["key", "n"]),
    ("I (invisible)", ["key", "i"]),
    ("type 10, Return (where N·V is asked)", ["type", "10\n"]),
    ("N (the next round)", ["key", "n"]),
    ("Ctrl+E (leaving: the window as it was)", ["key", "ctrl+e"]),
]


def main():
    argumentos = sys.argv[1:]
    acoes = ACOES
    if argumentos[:1] == ["--exercicio"]:
        acoes = ACOES_DO_EXERCICIO
        argumentos = argumentos[1:]
    if len(argumentos) != 1:
        sys.exit(__doc__)
    pagina = "file://" + os.path.abspath(argumentos[0])
    pasta = tempfile.mkdtemp(prefix="ouve-orca-web-")
    perfil = os.path.join(pasta, "perfil")
    registro = os.path.join(pasta, "orca.log")
    with Pilha() as pilha:
        def xdotool(*args):
            return subprocess.run(["xdotool", *args], env=pilha.ambiente, capture_output=True, text=True)

        navegador = pilha.inicia(
            ["chromium", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--force-renderer-accessibility", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--lang=pt-BR", "--accept-lang=pt-BR",
             f"--user-data-dir={perfil}",
             "--window-size=700,700", "--window-position=0,0", pagina],
            ambiente={"LANGUAGE": "pt", "GTK_MODULES": "", "ACCESSIBILITY_ENABLED": "1"},
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        janela = espera(lambda: xdotool("search", "--pid", str(navegador.pid), "--onlyvisible",
                                        "--name", "Remoção").stdout.split(), 60, "Chromium's window")[0]
        orca = pilha.inicia(["orca", "-u", pasta, "--debug-file", registro],
                            ambiente={"SPEECHD_CMD": "/bin/false"},
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        espera(lambda: os.path.exists(registro) and os.path.getsize(registro) > 0, 30, "Orca's log")
        time.sleep(6)  # Orca reads the desktop before it listens
        marcas = [("the window takes the focus", time.time())]
        xdotool("windowfocus", "--sync", janela)
        time.sleep(4)
        for nome, comando in acoes:
            marcas.append((nome, time.time()))
            xdotool(*comando)
            time.sleep(2.5)
        time.sleep(1)
        orca.kill()
    transcreve_orca(registro, marcas)
    shutil.rmtree(perfil, ignore_errors=True)
    print(f"(Orca's whole log: {registro})")


if __name__ == "__main__":
    main()
