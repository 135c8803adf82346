#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader meets it: over the desktop's accessibility
bus (AT-SPI), with a client that listens and acts as one does.

    tst_atspi.py PROGRAM QT_VERSION     (on an X display: xvfb-run under CTest)

Checks, against the real stack (pilha.py):
- the tree: every object has a name; the fields are editable spin buttons
  with their values and the 32-bit range; the views and the fields have nothing inside;
  the status bar is named apart from its text; no object of unknown role;
- the keyboard: the window's focus lands on a field itself, and Up there
  changes the value of the focused object (what a screen reader speaks);
- a value set through AT-SPI drives the analysis, and one beyond the range is
  clamped, never wrapped;
- the face list's text set through AT-SPI, and an entry toggled (and, where
  Qt has it, selected) in its list, choose that face for the analysis;
- each new verdict emits, once, the event that screen readers speak (a
  notification that shows, before Qt 6.8; an announcement from Qt 6.8 on),
  and a change of the numbers alone emits none;
- a whole small teacher's set in the exercise mode, by keyboard alone:
  Ctrl+E, the chooser and the file dialog; each question read in the status
  bar and said once; V, I, a typed product refused and one taken; each
  "Certo!"/"Errado: ..." result (a label of its own over the scene view)
  and the score read and said once; Enter and N to go on; the summary; Esc
  back to the window as it was.
Waits are for events and conditions, with time limits; the stack's processes
are all ended at the end.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pilha import Pilha, descendentes, espera  # noqa: E402

VISIVEL = "A face é visível!"
INVISIVEL = "A face é invisível!"
MAXIMO, MINIMO = 2147483647, -2147483648
LIMITE = 10  # seconds to wait for anything the program does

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
    versao_qt = tuple(int(parte) for parte in sys.argv[2].split(".")[:2])
    with Pilha() as pilha:
        # The client finds the buses where the program will.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = pilha.ambiente["DBUS_SESSION_BUS_ADDRESS"]
        Cliente(pilha, programa, versao_qt).roda()
    if falhas:
        print(f"{len(falhas)} check(s) failed")
        return 1
    print("all checks passed")
    return 0


class Cliente:
    def __init__(self, pilha, programa, versao_qt):
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.contexto = GLib.MainContext.default()
        self.pilha = pilha
        self.programa = programa
        self.versao_qt = versao_qt
        self.anuncio_do_qt = versao_qt >= (6, 8)
        self.anuncios = []      # the texts screen readers were told to speak
        self.valores = []       # (source, focused?, value) of every value change
        # Listening before the program starts: Qt asks at start what is listened to.
        pyatspi.Registry.registerEventListener(self._anuncio, "object:announcement"
                                               if self.anuncio_do_qt else "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self._valor, "object:property-change:accessible-value")
        pyatspi.Registry.registerEventListener(lambda evento: None, "object:state-changed:focused")

    # Events arrive while the client's main loop turns.
    def bombeia(self, condicao, o_que, limite=LIMITE):
        fim = time.monotonic() + limite
        while True:
            while self.contexto.pending():
                self.contexto.iteration(False)
            resultado = condicao()
            if resultado:
                return resultado
            if time.monotonic() > fim:
                confere(False, f"waited {limite} s for {o_que}")
                return resultado
            time.sleep(0.02)

    def _anuncio(self, evento):
        if self.anuncio_do_qt:
            # Polite (1), never assertive: it must not cut into the user's typing.
            self.anuncios.append((str(evento.any_data), evento.detail1))
        elif evento.detail1 and evento.source.getRole() == self.pyatspi.ROLE_NOTIFICATION:
            self.anuncios.append((evento.source.name, 1))

    def _valor(self, evento):
        fonte = evento.source
        focado = fonte.getState().contains(self.pyatspi.STATE_FOCUSED)
        self.valores.append((fonte.name, focado, fonte.queryValue().currentValue))

    def espera_anuncios(self, esperados):
        esperados = [(texto, 1) for texto in esperados]
        self.bombeia(lambda: len(self.anuncios) >= len(esperados), f"the announcements {esperados}")
        confere(self.anuncios == esperados, f"announced {self.anuncios}, expected {esperados}")

    def xdotool(self, *argumentos):
        return subprocess.run(["xdotool", *argumentos], env=self.pilha.ambiente, capture_output=True, text=True,
                              timeout=LIMITE)

    def roda(self):
        pyatspi = self.pyatspi
        processo = self.pilha.abre(self.programa)

        def janela():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == processo.pid:
                    for filho in app:
                        if filho is not None and filho.getRole() == pyatspi.ROLE_FRAME:
                            return filho
            return None

        quadro = self.bombeia(janela, "the program's window on the accessibility bus")
        if not quadro:
            return
        confere(quadro.name == "Remoção de Faces Traseiras", f"the window is named {quadro.name!r}")

        todos = descendentes(quadro)
        semNome = [f"{o.getRoleName()} in {o.parent.name!r}" for o in todos if not o.name.strip()]
        confere(not semNome, f"objects without a name: {semNome}")
        desconhecidos = [o.name for o in todos if o.getRole() == pyatspi.ROLE_UNKNOWN]
        confere(not desconhecidos, f"objects of unknown role: {desconhecidos}")

        def acha(papel, nome):
            achados = [o for o in todos if o.getRole() == papel and o.name == nome]
            confere(len(achados) == 1, f"{len(achados)} objects of role {papel} named {nome!r}, expected one")
            return achados[0] if achados else None

        campos = {}
        for eixo, valor in (("X", 20), ("Y", 20), ("Z", -20)):
            campos[eixo] = acha(pyatspi.ROLE_SPIN_BUTTON, f"Posição do Observador: {eixo}")
        campos["A"] = acha(pyatspi.ROLE_SPIN_BUTTON, "Ângulo da Cena")
        if None in campos.values():
            return
        for eixo, valor in (("X", 20), ("Y", 20), ("Z", -20), ("A", 0)):
            numero = campos[eixo].queryValue()
            confere((numero.currentValue, numero.minimumValue, numero.maximumValue) == (valor, MINIMO, MAXIMO),
                    f"{campos[eixo].name}: value {numero.currentValue} in {numero.minimumValue} … {numero.maximumValue}")
            confere(campos[eixo].childCount == 0, f"{campos[eixo].name} has {campos[eixo].childCount} children")
            # Editable: screen readers read its text afresh after a change (tst_orca hears why).
            confere(campos[eixo].getState().contains(pyatspi.STATE_EDITABLE), f"{campos[eixo].name} is not editable")
        for nome in ("Visão da Cena", "Visão do Observador"):
            vista = acha(pyatspi.ROLE_IMAGE, nome)
            confere(vista is not None and vista.childCount == 0, f"the view {nome} has something inside")
        barra = acha(pyatspi.ROLE_STATUS_BAR, "Resultado da análise")
        lista = [o for o in todos if o.getRole() == pyatspi.ROLE_COMBO_BOX]
        if not (barra and confere(len(lista) == 1, "no face list")):
            return
        combo = lista[0]
        veredito = [o for o in barra if o is not None]
        if not confere(len(veredito) == 1 and veredito[0].getRole() == pyatspi.ROLE_LABEL,
                       "the status bar holds something besides its text"):
            return
        veredito = veredito[0]
        confere(veredito.name == VISIVEL, f"the status text reads {veredito.name!r}")
        texto = [o for o in combo if o is not None and o.getRole() == pyatspi.ROLE_TEXT]
        entradas = [o for o in combo if o is not None and o.getRole() == pyatspi.ROLE_LIST]
        if not (confere(len(texto) == 1, "the face list has no text field")
                and confere(len(entradas) == 1 and entradas[0].childCount == 6, "the face list has no list of six")):
            return
        texto, entradas = texto[0], entradas[0]

        # The keyboard. The window opens with the focus in X; the field itself
        # holds it, and Up changes the value of the object that has the focus.
        ids = self.bombeia(lambda: self.xdotool("search", "--pid", str(processo.pid), "--name",
                                                "Remoção de Faces Traseiras").stdout.split(), "the window on X")
        if not ids:
            return
        self.xdotool("windowfocus", "--sync", ids[0])
        focado = lambda objeto: objeto.getState().contains(pyatspi.STATE_FOCUSED)
        self.bombeia(lambda: focado(campos["X"]), "the focus in X")
        self.xdotool("key", "Tab")
        self.bombeia(lambda: focado(campos["Z"]), "Tab to Z")
        self.xdotool("key", "shift+Tab")
        self.bombeia(lambda: focado(campos["X"]), "Shift+Tab back onto X")
        self.valores.clear()
        self.xdotool("key", "Up")
        self.bombeia(lambda: self.valores, "a value change after Up")
        confere(self.valores[:1] == [("Posição do Observador: X", True, 21)],
                f"Up in X changed {self.valores[:1]}, expected the focused X to 21")

        # Values set by the screen reader: the analysis follows, the range holds.
        y = campos["Y"].queryValue()
        y.currentValue = 5      # Face Rosa, the start's face, from y = 5: not seen
        self.bombeia(lambda: veredito.name == INVISIVEL, "the verdict for y = 5")
        y.currentValue = 6      # the numbers change, the verdict does not: nothing is said
        self.bombeia(lambda: campos["Y"].queryValue().currentValue == 6, "y = 6")
        y.currentValue = 20
        self.bombeia(lambda: veredito.name == VISIVEL, "the verdict for y = 20")
        self.espera_anuncios([INVISIVEL, VISIVEL])
        x = campos["X"].queryValue()
        for pedido, esperado in ((1e10, MAXIMO), (-3e9, MINIMO)):
            x.currentValue = pedido
            self.bombeia(lambda: x.currentValue == esperado, f"x = {esperado} from {pedido:g}")
            lido = campos["X"].queryText().getText(0, -1)
            confere(lido == str(esperado), f"a value of {pedido:g} reads {lido!r}, expected {esperado}")

        # The face list's text, as assistive tools and voice control set it.
        # From x = -2147483648, y = 20, z = -20: Vermelha is not seen, Verde is.
        edicao = texto.queryEditableText()
        escrito = lambda: texto.queryText().getText(0, -1)
        edicao.setTextContents("Face Vermelha")
        self.bombeia(lambda: veredito.name == INVISIVEL, "the analysis of Face Vermelha set as text")
        edicao.setTextContents("Face Verde")
        self.bombeia(lambda: veredito.name == VISIVEL, "the analysis of Face Verde set as text")
        edicao.setTextContents("face amarela")  # names no entry: no face, the verdict stands
        self.bombeia(lambda: escrito() == "face amarela", "the list's text set to a name of no entry")

        # An entry of the closed list toggled, as assistive tools choose one:
        # Face Amarela (z = 10 and over) is not seen from z = -20.
        amarela = entradas[0]
        acao = amarela.queryAction()
        nomes = [acao.getName(i) for i in range(acao.nActions)]
        if confere("Toggle" in nomes, f"a list entry's actions are {nomes}"):
            acao.doAction(nomes.index("Toggle"))
            self.bombeia(lambda: escrito() == "Face Amarela" and veredito.name == INVISIVEL,
                         "Face Amarela toggled in the list, and analysed")
        esperados = [INVISIVEL, VISIVEL, INVISIVEL, VISIVEL, INVISIVEL]
        if "Selection" in entradas.get_interfaces():
            # Where Qt has it (6.5 on), the list's selection chooses too: Face Rosa, seen.
            entradas.querySelection().selectChild(4)
            self.bombeia(lambda: escrito() == "Face Rosa" and veredito.name == VISIVEL,
                         "Face Rosa selected in the list, and analysed")
            esperados.append(VISIVEL)
        else:
            confere(self.versao_qt < (6, 5), "Qt 6.5 and later give the list a Selection")
        self.espera_anuncios(esperados)

        self.conjunto(quadro, processo, ids[0], veredito, campos)

    def conjunto(self, quadro, processo, janela_x, veredito, campos):
        """A teacher's set of three rounds, done as a screen reader user does
        it: keys only, everything read back over AT-SPI."""
        pasta = tempfile.mkdtemp(prefix="conjunto-atspi-")
        try:
            caminho = os.path.join(pasta, "aula.txt")
            with open(caminho, "w", encoding="utf-8") as arquivo:
                arquivo.write(CONJUNTO)
            self._conjunto(quadro, processo, janela_x, veredito, campos, caminho)
        finally:
            shutil.rmtree(pasta, ignore_errors=True)

    def _conjunto(self, quadro, processo, janela_x, veredito, campos, caminho):
        pyatspi = self.pyatspi
        focado = lambda objeto: objeto.getState().contains(pyatspi.STATE_FOCUSED)
        mostrado = lambda objeto: objeto.getState().contains(pyatspi.STATE_SHOWING)

        def aplicacao():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == processo.pid:
                    return app
            return None

        def acha(raiz, papel, nome=None, prefixo=None):
            """The objects below raiz of that role, named nome (or starting so)."""
            achados = []

            def percorre(objeto):
                for filho in objeto:
                    if filho is None:
                        continue
                    if filho.getRole() == papel and (nome is None or filho.name == nome) \
                            and (prefixo is None or filho.name.startswith(prefixo)):
                        achados.append(filho)
                    percorre(filho)

            if raiz is not None:
                percorre(raiz)
            return achados

        def dialogo(nome):
            app = aplicacao()
            for filho in (app or []):
                if filho is not None and filho.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_FRAME) \
                        and filho.name == nome and mostrado(filho):
                    return filho
            return None

        antes = veredito.name
        self.anuncios.clear()

        # Ctrl+E asks how to begin: its text and buttons are there to read.
        self.xdotool("windowfocus", "--sync", janela_x)
        self.bombeia(lambda: any(focado(campo) for campo in campos.values()), "the focus in a field")
        self.xdotool("key", "ctrl+e")
        escolha = self.bombeia(lambda: dialogo("Exercício"), "the chooser")
        if not escolha:
            return
        textos = [o.name for o in acha(escolha, pyatspi.ROLE_LABEL)]
        confere(any(t.startswith("Em cada rodada o programa põe o observador") for t in textos),
                f"the chooser's text reads {textos}")
        botoes = {o.name: o for o in acha(escolha, pyatspi.ROLE_PUSH_BUTTON)}
        if not confere({"Rodadas aleatórias", "Abrir um conjunto…"} <= set(botoes), f"the chooser's buttons: {list(botoes)}"):
            return
        # Random rounds are the default, with the focus; Tab goes on to the file.
        self.bombeia(lambda: focado(botoes["Rodadas aleatórias"]), "the focus on Rodadas aleatórias")
        for _ in range(len(botoes)):
            if focado(botoes["Abrir um conjunto…"]):
                break
            self.xdotool("key", "Tab")
            self.bombeia(lambda: any(focado(b) for b in botoes.values() if b is not botoes["Rodadas aleatórias"]),
                         "Tab in the chooser")
        if not confere(focado(botoes["Abrir um conjunto…"]), "Tab never reached Abrir um conjunto…"):
            return
        self.xdotool("key", "space")
        arquivo = self.bombeia(lambda: dialogo("Abrir um conjunto de exercícios"), "the file dialog")
        if not arquivo:
            return
        # The file's name is typed where the focus already is, and Enter.
        nome = self.bombeia(lambda: [o for o in acha(arquivo, pyatspi.ROLE_TEXT) if focado(o)],
                            "the focus in the file dialog's name field")
        if not nome:
            return
        self.xdotool("type", "--delay", "5", caminho)
        self.bombeia(lambda: nome[0].queryText().getText(0, -1) == caminho, "the set's path typed")
        self.xdotool("key", "Return")

        # The band of the mode, and the status bar, as they are read.
        def banda():
            paineis = [o for o in acha(quadro, pyatspi.ROLE_FILLER, "Exercício") if mostrado(o)]
            return paineis[0] if paineis else None

        painel = self.bombeia(banda, "the exercise's band")
        if not painel:
            return

        def rotulos():
            return [o.name for o in acha(painel, pyatspi.ROLE_LABEL) if mostrado(o)]

        def botoes_da_banda():
            return [o.name for o in acha(painel, pyatspi.ROLE_PUSH_BUTTON) if mostrado(o)]

        # The result, the summary and a refused answer are the one label over
        # the scene view: beside the band in the window's contents, and none
        # of the form's own labels or the cover.
        cliente = painel.parent
        fixos = {"Visão da Cena:", "Visão do Observador:", "Analisar:", "Ângulo da Cena:",
                 "Visão do Observador, coberta até a resposta"}

        def resultado():
            lidos = [o.name for o in cliente if o is not None and o.getRole() == pyatspi.ROLE_LABEL
                     and mostrado(o) and o.name not in fixos]
            return lidos[0] if len(lidos) == 1 else (lidos or None)

        def le(esperado, o_que):
            """The status bar, the band's labels and buttons, and the result, once they read as expected."""
            agora = lambda: (veredito.name, rotulos(), botoes_da_banda(), resultado())
            self.bombeia(lambda: agora() == esperado, o_que)
            confere(agora() == esperado, f"{o_que}: read {agora()}, expected {esperado}")

        def ouve(esperados, o_que):
            self.bombeia(lambda: len(self.anuncios) >= len(esperados), f"what is said {o_que}")
            confere(self.anuncios == [(texto, 1) for texto in esperados],
                    f"{o_que}: said {self.anuncios}, expected {esperados}")
            self.anuncios.clear()

        capa = acha(quadro, pyatspi.ROLE_LABEL, "Visão do Observador, coberta até a resposta")
        coberta = lambda: bool(capa) and mostrado(capa[0])

        for passo, (teclas, status, lidos, botoes_lidos, lido, ditos, cobre) in enumerate(RODADAS):
            for tecla in teclas:
                if tecla.startswith("type:"):
                    self.xdotool("type", "--delay", "5", tecla[5:])
                else:
                    self.xdotool("key", tecla)
            le((status, lidos, botoes_lidos, lido), f"step {passo + 1} ({' '.join(teclas)})")
            ouve(ditos, f"at step {passo + 1}")
            confere(coberta() == cobre, f"step {passo + 1}: the observer's view is "
                    f"{'covered' if coberta() else 'shown'}")
            if passo == 2:
                # The typed product is where the focus is, under its name.
                resposta = [o for o in acha(painel, pyatspi.ROLE_TEXT, "Resposta: N·V") if focado(o)]
                confere(resposta and resposta[0].queryText().getText(0, -1) == "5-",
                        "the refused answer stays in the focused answer field")
            if passo == 0:
                # While a round is open the fields are read-only and the list is out of reach.
                confere(not any(c.getState().contains(pyatspi.STATE_EDITABLE) for c in campos.values()),
                        "a field is editable during a round")

        # Esc: the window as it was, the fields open again, the band gone.
        self.xdotool("key", "Escape")
        self.bombeia(lambda: banda() is None and veredito.name == antes, "the window back after Esc")
        confere(veredito.name == antes, f"after Esc the status bar reads {veredito.name!r}, expected {antes!r}")
        confere(all(c.getState().contains(pyatspi.STATE_EDITABLE) for c in campos.values()),
                "a field is still read-only after the mode")
        ouve([] if antes == VISIVEL else [antes], "after Esc")


# A teacher's set, and what each step makes the window show and say, worked
# out by hand: N·V is the normal against the sight from the face's measured
# corner, term by term.
CONJUNTO = """# Três rodadas, feitas pelo teclado
0 0 30 amarela            # N = (0, 0, 1), V = (10, 10, 20): 20, visível
-30 15 25 verde produto   # N = (-1, 0, 0), V = (-20, 5, 15): 20
12 35 -8 Face Vermelha    # N = (1, 0, 0), V = (2, 45, 2): 2, visível
"""
P1 = "Rodada 1 de 3: do observador em (0, 0, 30), a Face Amarela é visível?"
P2 = "Rodada 2 de 3: do observador em (-30, 15, 25), quanto vale N·V da Face Verde?"
P3 = "Rodada 3 de 3: do observador em (12, 35, -8), a Face Vermelha é visível?"
C1 = "Certo! N·V = 0 × 10 + 0 × 10 + 1 × 20 = 20 ≥ 0: a face é visível."
E2 = "Errado: N·V = (-1) × (-20) + 0 × 5 + 0 × 15 = 20, não 21."
E3 = "Errado: a face é visível, pois N·V = 1 × 2 + 0 × 45 + 0 × 2 = 2 ≥ 0."
RECUSA = "N·V é um número inteiro: digite os algarismos, com o sinal se for negativo."
FIM = "Fim: 1 de 3 certas. Erradas: as rodadas 2 e 3."
VI = ["Visível (V)", "Invisível (I)"]
NV = ["Responder"]
VV = "Visível (V) ou invisível (I)?"
# (keys, status bar, the band's labels, the band's buttons, the result over
# the scene view, what is said, covered?)
RODADAS = [
    ([], P1, ["Rodada 1 de 3", VV, "0 de 0 certas"], VI, None, [P1], True),
    (["v"], VISIVEL, ["Rodada 1 de 3", "1 de 1 certas"], ["Próxima (N)"], C1, [VISIVEL, f"{C1} 1 de 1 certas."], False),
    (["n", "type:5-", "Return"], P2, ["Rodada 2 de 3", "Digite N·V e tecle Enter.", "N·V =", "1 de 1 certas"], NV,
     RECUSA, [P2, RECUSA], True),
    (["ctrl+a", "type:21", "KP_Enter"], VISIVEL, ["Rodada 2 de 3", "1 de 2 certas"], ["Próxima (N)"], E2,
     [VISIVEL, f"{E2} 1 de 2 certas."], False),
    (["Return"], P3, ["Rodada 3 de 3", VV, "1 de 2 certas"], VI, None, [P3], True),
    (["i"], VISIVEL, ["Rodada 3 de 3", "1 de 3 certas"], ["Resumo (N)"], E3, [VISIVEL, f"{E3} 1 de 3 certas."], False),
    (["n"], VISIVEL, ["Fim do conjunto", "1 de 3 certas"], ["Outro conjunto (N)"], FIM,
     [f"{FIM} N começa outro conjunto aleatório; Esc volta à janela."], False),
]

if __name__ == "__main__":
    sys.exit(main())
