#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program started in a state from its command line, read back over
the desktop's accessibility bus as a screen reader reads the window.

    tst_atspi_estado.py PROGRAM     (on an X display: under CTest, in Xvfb)

For each row of a table of options, on a Portuguese or an English desktop:
X, Y, Z and the scene angle hold the values given (the others as the window
starts), the face list names the face given, in the desktop's language, and
the status bar says the verdict for that face and observer. The options are
the same in both languages, and so is the lesson they start.
Waits are for conditions, with time limits; every process is ended at the end.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pilha import Pilha, descendentes  # noqa: E402

VISIVEL = "A face é visível!"
INVISIVEL = "A face é invisível!"
LIMITE = 10  # seconds to wait for anything the program does

# The desktop's language; the options; then X, Y, Z, the face list's text,
# the scene angle, the verdict.
CASOS = [
    ("pt", ["--observador=-30,15,25", "--face=verde", "--angulo=30"], (-30, 15, 25, "Face Verde", 30, VISIVEL)),
    ("pt", ["-face", "AMARÊLA"], (20, 20, -20, "Face Amarela", 0, INVISIVEL)),
    ("pt", ["--angulo=-45", "--observador=0,-40,0"], (0, -40, 0, "Face Rosa", -45, INVISIVEL)),
    ("pt", [], (20, 20, -20, "Face Rosa", 0, VISIVEL)),
    ("pt", ["--observador=30,-15,-25", "--face=azul", "--angulo=-30"], (30, -15, -25, "Face Azul", -30, VISIVEL)),
    # A lesson's line on an English desktop: the face by any of its names.
    ("en", ["--observador=30,-15,-25", "--face=azul", "--angulo=-30"],
     (30, -15, -25, "Blue Face", -30, "The face is visible!")),
    ("en", ["--face=Face Amarela"], (20, 20, -20, "Yellow Face", 0, "The face is invisible!")),
    ("en", ["--observador=-30,15,25", "--face=Green Face"], (-30, 15, 25, "Green Face", 0, "The face is visible!")),
]
# The fields' names in each language.
CAMPOS = {
    "pt": ("Posição do Observador: X", "Posição do Observador: Y", "Posição do Observador: Z", "Ângulo da Cena"),
    "en": ("Observer's Position: X", "Observer's Position: Y", "Observer's Position: Z", "Scene Angle"),
}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    programa = os.path.abspath(sys.argv[1])
    falhas = []
    with Pilha() as pilha:
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = pilha.ambiente["DBUS_SESSION_BUS_ADDRESS"]
        import pyatspi

        for idioma, opcoes, esperado in CASOS:
            processo = pilha.inicia([programa, *opcoes], ambiente={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                                                                   "QT_QPA_PLATFORM": "xcb", "LANGUAGE": idioma})
            lido = le_janela(pyatspi, processo.pid, CAMPOS[idioma])
            if lido != esperado:
                falhas.append(f"LANGUAGE={idioma} {' '.join(opcoes) or '(no options)'}: "
                              f"the window shows {lido}, expected {esperado}")
                print(f"FAIL: {falhas[-1]}", flush=True)
            processo.terminate()
            processo.wait(timeout=LIMITE)
    if falhas:
        print(f"{len(falhas)} check(s) failed")
        return 1
    print(f"all {len(CASOS)} starts passed")
    return 0


def le_janela(pyatspi, pid, campos):
    """(X, Y, Z, the face list's text, the scene angle, the status text) of
    the window of the process pid, its fields found by these names, once it
    shows a verdict; None if it never does."""
    fim = time.monotonic() + LIMITE
    while time.monotonic() < fim:
        try:
            lido = tenta_ler(pyatspi, pid, campos)
        except Exception:  # the tree is still being built
            lido = None
        if lido:
            return lido
        time.sleep(0.05)
    return None


def tenta_ler(pyatspi, pid, campos):
    quadro = None
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            quadro = next((f for f in app if f is not None and f.getRole() == pyatspi.ROLE_FRAME), None)
    if quadro is None:
        return None
    todos = descendentes(quadro)

    def valor(nome):
        campo = next(o for o in todos if o.getRole() == pyatspi.ROLE_SPIN_BUTTON and o.name == nome)
        return int(campo.queryValue().currentValue)

    lista = next(o for o in todos if o.getRole() == pyatspi.ROLE_COMBO_BOX)
    texto = next(o for o in lista if o is not None and o.getRole() == pyatspi.ROLE_TEXT)
    barra = next(o for o in todos if o.getRole() == pyatspi.ROLE_STATUS_BAR)
    veredito = next(o for o in barra if o is not None)
    x, y, z, angulo = campos
    return (valor(x), valor(y), valor(z), texto.queryText().getText(0, -1), valor(angulo), veredito.name)


if __name__ == "__main__":
    sys.exit(main())
