#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says while a user works the program with the
keyboard, 2.5 s apart as a person would press them: a by-hand transcript. The
test suite's tst_orca.py asserts on what Orca says, each action sent as soon as
Orca has finished the one before.

    xvfb-run -a -s "-screen 0 1280x1024x24" tests/atspi/ouve_orca.py build/desktop/remocao-faces-traseiras

Brings up the accessibility stack (pilha.py), starts Orca with a debug log and
no speech synthesiser (it logs every line it would speak), gives the window the
focus and types: Shift+Tab and Tab (onto X), Up, then in Y a verdict change
by typing and one by Down, then opens the face list (Alt+Down), takes the
entry above with Up and Return, and asks for the status bar (Orca+KP_Enter
twice). Prints each action with what Orca said after it, and how long after
the action each line came. Needs orca, speech-dispatcher, espeak-ng, xdotool.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pilha import Pilha, espera, transcreve_orca  # noqa: E402

ACOES = [
    ("Shift+Tab (to Ângulo da Cena)", ["key", "shift+Tab"]),
    ("Tab onto X", ["key", "Tab"]),
    ("Up in X", ["key", "Up"]),
    ("Tab, Tab (to Y)", ["key", "Tab", "Tab"]),
    ("Ctrl+A, then type 1 (Y = 1: Face Rosa no longer seen)", ["key", "ctrl+a", "1"]),
    ("type 0 (Y = 10: seen again)", ["key", "0"]),
    ("Down (Y = 9: not seen)", ["key", "Down"]),
    ("Tab (to the face list)", ["key", "Tab"]),
    ("Alt+Down (open the face list)", ["key", "alt+Down"]),
    ("Up (to Face Vermelha)", ["key", "Up"]),
    ("Return (take Face Vermelha: seen from X = 21)", ["key", "Return"]),
    ("Orca+KP_Enter twice (read the status bar)",
     ["keydown", "Insert", "key", "--delay", "80", "KP_Enter", "KP_Enter", "keyup", "Insert"]),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    programa = os.path.abspath(sys.argv[1])
    pasta = tempfile.mkdtemp(prefix="ouve-orca-")
    registro = os.path.join(pasta, "orca.log")
    with Pilha() as pilha:
        pilha.abre(programa)

        def xdotool(*args):
            return subprocess.run(["xdotool", *args], env=pilha.ambiente, capture_output=True, text=True)

        janela = espera(lambda: xdotool("search", "--pid", str(pilha.processo.pid), "--name",
                                        "Remoção de Faces Traseiras").stdout.split(), 20, "the window")[0]
        orca = pilha.inicia(["orca", "-u", pasta, "--debug-file", registro],
                            ambiente={"SPEECHD_CMD": "/bin/false"},
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        espera(lambda: os.path.exists(registro) and os.path.getsize(registro) > 0, 30, "Orca's log")
        time.sleep(6)  # Orca reads the desktop before it listens
        marcas = [("the window takes the focus", time.time())]
        xdotool("windowfocus", "--sync", janela)
        time.sleep(3)
        for nome, comando in ACOES:
            marcas.append((nome, time.time()))
            xdotool(*comando)
            time.sleep(2.5)
        time.sleep(1)
        orca.kill()
    transcreve_orca(registro, marcas)
    print(f"(Orca's whole log: {registro})")


if __name__ == "__main__":
    main()
