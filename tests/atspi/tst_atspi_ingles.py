#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in English as a screen reader meets it, over the desktop's
accessibility bus (AT-SPI), the same stack as tst_atspi.py's (pilha.py).

    tst_atspi_ingles.py PROGRAM QT_VERSION     (on an X display: under CTest, in Xvfb)

Started with LANGUAGE=en, as an English desktop starts it: the window, every
control and the face list's entries go by their English names, nothing is
unnamed; a value set through AT-SPI changes the verdict, and the new verdict
is what screen readers are told to speak, in English. Waits are for events
and conditions, with time limits; the stack's processes are all ended.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pilha import Pilha, descendentes  # noqa: E402

LIMITE = 10  # seconds to wait for anything the program does
NOMES = {  # role → the English names the window must hold, one object each
    "ROLE_SPIN_BUTTON": ["Observer's Position: X", "Observer's Position: Y", "Observer's Position: Z",
                         "Scene Angle"],
    "ROLE_IMAGE": ["Scene View", "Observer's View"],
    "ROLE_STATUS_BAR": ["Result of the analysis"],
    "ROLE_PUSH_BUTTON": ["Help"],
}
FACES = ["Yellow Face", "Blue Face", "Green Face", "Red Face", "Pink Face", "Grey Face"]

falhas = []


def confere(condicao, mensagem):
    if not condicao:
        falhas.append(mensagem)
        print(f"FAIL: {mensagem}", flush=True)
    return condicao


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    programa = os.path.abspath(sys.argv[1])
    anuncio_do_qt = tuple(int(parte) for parte in sys.argv[2].split(".")[:2]) >= (6, 8)
    with Pilha() as pilha:
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = pilha.ambiente["DBUS_SESSION_BUS_ADDRESS"]
        roda(pilha, programa, anuncio_do_qt)
    if falhas:
        print(f"{len(falhas)} check(s) failed")
        return 1
    print("all checks passed: the window in English over AT-SPI")
    return 0


def roda(pilha, programa, anuncio_do_qt):
    import pyatspi
    from gi.repository import GLib

    contexto = GLib.MainContext.default()
    anuncios = []

    def anuncio(evento):
        if anuncio_do_qt:
            anuncios.append(str(evento.any_data))
        elif evento.detail1 and evento.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            anuncios.append(evento.source.name)

    # Listening before the program starts: Qt asks at start what is listened to.
    pyatspi.Registry.registerEventListener(anuncio, "object:announcement" if anuncio_do_qt
                                           else "object:state-changed:showing")

    def bombeia(condicao, o_que):
        fim = time.monotonic() + LIMITE
        while True:
            while contexto.pending():
                contexto.iteration(False)
            resultado = condicao()
            if resultado or time.monotonic() > fim:
                confere(resultado, f"waited {LIMITE} s for {o_que}")
                return resultado
            time.sleep(0.02)

    processo = pilha.abre(programa, idioma="en")

    def janela():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == processo.pid:
                for filho in app:
                    if filho is not None and filho.getRole() == pyatspi.ROLE_FRAME:
                        return filho
        return None

    quadro = bombeia(janela, "the program's window on the accessibility bus")
    if not quadro:
        return
    confere(quadro.name == "Back-Face Removal", f"the window is named {quadro.name!r}")
    todos = descendentes(quadro)
    semNome = [f"{o.getRoleName()} in {o.parent.name!r}" for o in todos if not o.name.strip()]
    confere(not semNome, f"objects without a name: {semNome}")
    achados = {}
    for papel, nomes in NOMES.items():
        for nome in nomes:
            objetos = [o for o in todos if o.getRole() == getattr(pyatspi, papel) and o.name == nome]
            confere(len(objetos) == 1, f"{len(objetos)} objects of {papel} named {nome!r}, expected one")
            achados[nome] = objetos[0] if objetos else None
    listas = [o for o in todos if o.getRole() == pyatspi.ROLE_COMBO_BOX]
    if not confere(len(listas) == 1, "no face list"):
        return
    texto = [o for o in listas[0] if o is not None and o.getRole() == pyatspi.ROLE_TEXT]
    entradas = [o for o in listas[0] if o is not None and o.getRole() == pyatspi.ROLE_LIST]
    confere([o.name for o in texto] == ["Analyse"], f"the face list's field is named {[o.name for o in texto]}")
    if confere(len(entradas) == 1, "the face list has no list"):
        nomes = [entrada.name for entrada in entradas[0]]
        confere(nomes == FACES, f"the face list's entries are {nomes}")
    if texto:
        lido = texto[0].queryText().getText(0, -1)
        confere(lido == "Pink Face", f"the face list's field reads {lido!r}")

    barra = achados.get("Result of the analysis")
    veredito = [o for o in barra if o is not None] if barra else []
    if not confere(len(veredito) == 1, "the status bar holds no text of its own"):
        return
    veredito = veredito[0]
    confere(veredito.name == "The face is visible!", f"the status text reads {veredito.name!r}")
    # Pink Face from y = 5 is not seen: the verdict changes, and is spoken in English.
    y = achados.get("Observer's Position: Y")
    if y is None:
        return
    y.queryValue().currentValue = 5
    bombeia(lambda: veredito.name == "The face is invisible!", "the verdict for y = 5")
    bombeia(lambda: anuncios, "the announcement of the new verdict")
    confere(anuncios == ["The face is invisible!"], f"announced {anuncios}")


if __name__ == "__main__":
    sys.exit(main())
