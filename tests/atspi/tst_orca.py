#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says while a user works the program with the
keyboard, heard from Orca itself.

    tst_orca.py PROGRAM     (on an X display: xvfb-run, or test.sh, under CTest)

Brings up the accessibility stack (pilha.py) and the program, starts Orca on
it with no speech synthesiser and its debug log written line by line
(orca_por_linha.py), gives the window the focus and works the form: steps X
with Up, Up, Down, its up arrow and a value set over AT-SPI; Tabs to Y, types
new verdicts in and steps one with Down; chooses a face from the opened list;
then sets two new verdicts at once over AT-SPI. What Orca spoke after each
action ("SPEECH OUTPUT" in its log, from the moment the action was sent to the
moment the next one was) is checked:
- the focus landing on a field: its name and value;
- a step: the new value, no other number, and never the one before it;
- a new verdict: spoken once, and no verdict that is not new; of two at once,
  the last is spoken, and the first may be skipped;
- a face chosen from the list: its name, then its verdict;
- the utterances of FALAS, in order among whatever else Orca says (it echoes
  the keys), for the Orca of Debian 12 (43) and of Debian 13 (48). For another
  Orca the test fails and says so.

REMOCAO_REGISTRO_ORCA=FILE in the environment keeps a copy of Orca's whole log.

Each action is sent as soon as Orca has finished the one before, which is how
a user who knows the form works it, and is the pace at which Orca 48 would
speak the number before a step if the field let it keep the text it had read.
Nothing is waited for by time: each action waits for the program's side (seen
over AT-SPI) and for the lines it means in Orca's log, with a time limit that
is only there to fail. Every process is ended at the end.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pilha import Pilha, descendentes, processos, vivo  # noqa: E402

AQUI = os.path.dirname(os.path.abspath(__file__))
VISIVEL = "A face é visível!"
INVISIVEL = "A face é invisível!"
VEREDITOS = (VISIVEL, INVISIVEL)
LIMITE = 20  # seconds: only for failing; each wait ends on its condition

# What Orca says after each action, by Orca's major version: utterances that
# must come, in this order, among whatever else it says (the keys it echoes).
# docs/acessibilidade.md quotes this table.
FALAS = {
    43: {
        "foco em X": ["Remoção de Faces Traseiras frame.", "X Posição do Observador: X 20 spin button."],
        "Up": ["21"],
        "Up de novo": ["22"],
        "Down": ["21"],
        "seta de cima": ["22"],
        "valor por AT-SPI": ["30"],
        "Tab, Tab até Y": ["Y Posição do Observador: Y 20 spin button."],
        "Ctrl+A, 1 em Y": ["1", INVISIVEL],
        "0 em Y": ["10", VISIVEL],
        "Down em Y": ["9", INVISIVEL],
        "Tab até a lista": ["Analisar: editable combo box.", "Face Rosa."],
        "Alt+Down": ["Analisar.", "List with 6 items."],
        "Up na lista": ["Face Vermelha."],
        "Return": ["Analisar: editable combo box.", "Face Vermelha.", VISIVEL],
        "X a 5 e a 30 por AT-SPI": [VISIVEL],
        "Shift+Tab até Y": ["Y Posição do Observador: Y 9 spin button."],
    },
    48: {
        "foco em X": ["Remoção de Faces Traseiras frame", "X Posição do Observador: X spin button 20."],
        "Up": ["21"],
        "Up de novo": ["22"],
        "Down": ["21"],
        "seta de cima": ["22"],
        "valor por AT-SPI": ["30"],
        "Tab, Tab até Y": ["Y Posição do Observador: Y spin button 20."],
        "Ctrl+A, 1 em Y": ["1", INVISIVEL],
        "0 em Y": ["10", VISIVEL],
        "Down em Y": ["9", INVISIVEL],
        "Tab até a lista": ["Analisar: Face Rosa editable combo box Face Rosa."],
        "Alt+Down": ["Face Rosa."],
        "Up na lista": ["Face Vermelha."],
        "Return": ["Analisar: Face Vermelha editable combo box Face Vermelha.", VISIVEL],
        "X a 5 e a 30 por AT-SPI": [INVISIVEL, VISIVEL],
        "Shift+Tab até Y": ["Y Posição do Observador: Y spin button 9."],
    },
}

# The steps: the field's number before and after each.
PASSOS = {"Up": (20, 21), "Up de novo": (21, 22), "Down": (22, 21), "seta de cima": (21, 22),
          "valor por AT-SPI": (22, 30), "Down em Y": (10, 9)}
NUMERO = re.compile(r"^-?\d+$")
# The new verdicts each action brings, in order.
NOVOS_VEREDITOS = {"Ctrl+A, 1 em Y": [INVISIVEL], "0 em Y": [VISIVEL], "Down em Y": [INVISIVEL],
                   "Return": [VISIVEL], "X a 5 e a 30 por AT-SPI": [INVISIVEL, VISIVEL]}

falhas = []


def confere(condicao, mensagem):
    if not condicao:
        falhas.append(mensagem)
        print(f"FAIL: {mensagem}", flush=True)
    return condicao


class Desistiu(Exception):
    """A wait reached its time limit: the rest of the run would mean nothing."""


def versao_do_orca():
    saida = subprocess.run(["orca", "--version"], capture_output=True, text=True, timeout=60).stdout
    achada = re.search(r"(\d+)\.(\d+)", saida)
    return (int(achada.group(1)), int(achada.group(2))) if achada else None


def outros_orcas():
    """Orca refuses to start while another Orca of the same user runs."""
    uid = os.getuid()
    achados = []
    for pid, _pai, _grupo in processos():
        try:
            with open(f"/proc/{pid}/comm") as arquivo:
                nome = arquivo.read().strip()
            dono = os.stat(f"/proc/{pid}").st_uid
        except OSError:
            continue
        if nome == "orca" and dono == uid:
            achados.append(pid)
    return achados


class Registro:
    """Orca's debug log, read as Orca writes it (line by line). Each entry is
    (offset of its line in the file, kind, text): kind "fala" for what Orca
    speaks, "fim" for an accessibility event it has finished handling (the
    event's type), "pronto" once it listens to the desktop."""

    FALA = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{[^{}]*\}|\[[^\[\]]*\])?$")
    FIM = re.compile(r"^\^{5} (?:PROCESS|FINISHED PRIORITY-\d+) OBJECT EVENT (\S+) \^{5}$")
    PRONTO = re.compile(r"ORCA: Starting (?:Atspi main event loop|registry)")

    def __init__(self, caminho):
        self.caminho = caminho
        self.arquivo = None
        self.lidos = 0          # bytes of whole lines read
        self.resto = b""        # the line being written
        self.entradas = []

    def le(self):
        if self.arquivo is None:
            if not os.path.exists(self.caminho):
                return
            self.arquivo = open(self.caminho, "rb")
        novo = self.arquivo.read()
        if not novo:
            return
        dados = self.resto + novo
        linhas = dados.split(b"\n")
        self.resto = linhas.pop()
        for linha in linhas:
            inicio = self.lidos
            self.lidos += len(linha) + 1
            texto = linha.decode("utf-8", "replace")
            if (achada := self.FALA.search(texto)):
                self.entradas.append((inicio, "fala", achada.group(1).strip()))
            elif (achada := self.FIM.match(texto)):
                self.entradas.append((inicio, "fim", achada.group(1).lower()))
            elif self.PRONTO.search(texto):
                self.entradas.append((inicio, "pronto", ""))

    def marca(self):
        """Where the log ends now: what Orca writes from here on comes after."""
        self.le()
        return self.lidos + len(self.resto)

    def entre(self, inicio, fim=None, tipo=None):
        return [texto for posicao, k, texto in self.entradas
                if posicao >= inicio and (fim is None or posicao < fim) and (tipo is None or k == tipo)]

    def fecha(self):
        if self.arquivo:
            self.le()
            self.arquivo.close()


def em_ordem(esperadas, ditas):
    """True if the utterances esperadas come in ditas in this order (others between them allowed)."""
    restantes = iter(ditas)
    return all(any(dita == esperada for dita in restantes) for esperada in esperadas)


def numeros(texto):
    return [int(n) for n in re.findall(r"-?\d+", texto)]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    programa = os.path.abspath(sys.argv[1])
    versao = versao_do_orca()
    if not confere(versao is not None, "orca --version gives no version (is Orca installed?)"):
        return 1
    if not confere(versao[0] in FALAS, f"no table of what Orca {versao[0]}.{versao[1]} says: hear the program "
                   "with scripts/ouve_orca.sh and add one to FALAS"):
        return 1
    outros = outros_orcas()
    if outros:
        # A user's own screen reader: Orca cannot run a second time beside it.
        print(f"another Orca of this user is running (pid {outros}); Orca does not start a second one")
        return 1 if os.environ.get("CI") else 77
    print(f"Orca {versao[0]}.{versao[1]}", flush=True)
    with tempfile.TemporaryDirectory(prefix="tst-orca-") as pasta, Pilha() as pilha:
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = pilha.ambiente["DBUS_SESSION_BUS_ADDRESS"]
        ouvinte = Ouvinte(pilha, programa, pasta, FALAS[versao[0]])
        try:
            ouvinte.roda()
        except Desistiu:
            pass
        finally:
            ouvinte.encerra()
        ouvinte.confere_tudo()
    if falhas:
        print(f"{len(falhas)} check(s) failed")
        return 1
    print("all checks passed")
    return 0


class Ouvinte:
    def __init__(self, pilha, programa, pasta, falas):
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.contexto = GLib.MainContext.default()
        self.pilha = pilha
        self.programa = programa
        self.pasta = pasta
        self.falas = falas
        self.registro = Registro(os.path.join(pasta, "orca.log"))
        self.saida_do_orca = os.path.join(pasta, "orca.out")
        self.orca = None
        self.saida = None
        self.acoes = []         # (name, where its window opens in the log)

    # Waiting: the client's main loop turns (libatspi keeps its caches up to
    # date from the events it sees) and Orca's log is read, until the
    # condition holds.
    def espera(self, condicao, o_que):
        fim = time.monotonic() + LIMITE
        while True:
            while self.contexto.pending():
                self.contexto.iteration(False)
            self.registro.le()
            resultado = condicao()
            if resultado:
                return resultado
            if time.monotonic() > fim:
                confere(False, f"waited {LIMITE} s for {o_que}")
                raise Desistiu()
            time.sleep(0.02)

    def xdotool(self, *argumentos):
        resposta = subprocess.run(["xdotool", *argumentos], env=self.pilha.ambiente, capture_output=True,
                                  text=True, timeout=LIMITE)
        return resposta.stdout

    def estado(self, objeto, qual):
        objeto.clear_cache()
        return objeto.getState().contains(qual)

    def nome(self, objeto):
        objeto.clear_cache()
        return objeto.name

    def valor(self, campo):
        return round(campo.queryValue().currentValue)

    # One action: where the log stands before it, what it does, and the wait
    # for its effect in the program and for Orca's words.
    def acao(self, nome, faz, programa=lambda: True):
        inicio = self.registro.marca()
        self.acoes.append((nome, inicio))
        faz()
        self.espera(programa, f"the program's side of {nome!r}")
        if nome in PASSOS:
            # A step: Orca speaks a number when it handles the change, right or wrong.
            self.espera(lambda: any(NUMERO.match(d) for d in self.registro.entre(inicio, tipo="fala")),
                        f"Orca to speak a number after {nome!r}")
        else:
            esperadas = self.falas[nome]
            self.espera(lambda: em_ordem(esperadas, self.registro.entre(inicio, tipo="fala")),
                        f"Orca to say {esperadas} after {nome!r}")

    def roda(self):
        pyatspi = self.pyatspi
        largura, altura = (int(n) for n in self.xdotool("getdisplaygeometry").split())
        # The pointer away from the window: Orca would read what it hovers.
        canto = (str(largura - 1), str(altura - 1))
        self.xdotool("mousemove", "--sync", *canto)
        processo = self.pilha.abre(self.programa)

        def janela():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == processo.pid:
                    for filho in app:
                        if filho is not None and filho.getRole() == pyatspi.ROLE_FRAME:
                            return filho
            return None

        quadro = self.espera(janela, "the program's window on the accessibility bus")
        todos = descendentes(quadro)

        def acha(papel, nome):
            achados = [o for o in todos if o.getRole() == papel and o.name == nome]
            if not confere(len(achados) == 1, f"{len(achados)} objects of role {papel} named {nome!r}"):
                raise Desistiu()
            return achados[0]

        x = acha(pyatspi.ROLE_SPIN_BUTTON, "Posição do Observador: X")
        y = acha(pyatspi.ROLE_SPIN_BUTTON, "Posição do Observador: Y")
        combo = [o for o in todos if o.getRole() == pyatspi.ROLE_COMBO_BOX][0]
        texto_da_lista = [o for o in combo if o is not None and o.getRole() == pyatspi.ROLE_TEXT][0]
        lista = [o for o in combo if o is not None and o.getRole() == pyatspi.ROLE_LIST][0]
        barra = acha(pyatspi.ROLE_STATUS_BAR, "Resultado da análise")
        veredito = [o for o in barra if o is not None][0]
        extensao = quadro.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        confere(extensao.x + extensao.width < largura and extensao.y + extensao.height < altura,
                f"the window {extensao} covers the screen's corner")
        ids = self.espera(lambda: self.xdotool("search", "--pid", str(processo.pid), "--name",
                                               "Remoção de Faces Traseiras").split(), "the window on X")

        # Orca, once the program is on the bus; it reads the desktop, then listens.
        self.saida = open(self.saida_do_orca, "w")
        self.orca = self.pilha.inicia(
            ["/usr/bin/python3", "-B", os.path.join(AQUI, "orca_por_linha.py"),
             "-u", os.path.join(self.pasta, "preferencias"), "--debug-file", self.registro.caminho],
            ambiente={"SPEECHD_CMD": "/bin/false"},
            stdout=self.saida, stderr=subprocess.STDOUT)
        self.espera(lambda: self.registro.entre(0, tipo="pronto") or self.orca.poll() is not None,
                    "Orca to listen")
        if not confere(self.orca.poll() is None, f"Orca ended at start (status {self.orca.returncode})"):
            raise Desistiu()

        tecla = lambda *teclas: lambda: self.xdotool("key", *teclas)  # noqa: E731
        focado = lambda objeto: lambda: self.estado(objeto, pyatspi.STATE_FOCUSED)  # noqa: E731
        vale = lambda campo, numero: lambda: self.valor(campo) == numero  # noqa: E731
        diz = lambda texto: lambda: self.nome(veredito) == texto  # noqa: E731

        # The focus lands on X (where the window keeps it) as the window takes it.
        self.acao("foco em X", lambda: self.xdotool("windowfocus", "--sync", ids[0]), focado(x))
        # Steps of X, each sent as soon as Orca has spoken the one before.
        self.acao("Up", tecla("Up"), vale(x, 21))
        self.acao("Up de novo", tecla("Up"), vale(x, 22))
        self.acao("Down", tecla("Down"), vale(x, 21))

        def seta_de_cima():
            caixa = x.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            # The arrows stand at the field's right end, the up one above.
            self.xdotool("mousemove", "--sync", str(caixa.x + caixa.width - 6), str(caixa.y + caixa.height // 4),
                         "click", "1", "mousemove", "--sync", *canto)

        self.acao("seta de cima", seta_de_cima, vale(x, 22))

        def por_atspi():
            x.queryValue().currentValue = 30

        self.acao("valor por AT-SPI", por_atspi, vale(x, 30))

        # Y, and new verdicts: Face Rosa is seen from y = 10 on, not below.
        self.acao("Tab, Tab até Y", tecla("Tab", "Tab"), focado(y))
        self.acao("Ctrl+A, 1 em Y", tecla("ctrl+a", "1"), lambda: self.valor(y) == 1 and diz(INVISIVEL)())
        self.acao("0 em Y", tecla("0"), lambda: self.valor(y) == 10 and diz(VISIVEL)())
        self.acao("Down em Y", tecla("Down"), lambda: self.valor(y) == 9 and diz(INVISIVEL)())
        self.espera(lambda: INVISIVEL in self.registro.entre(self.acoes[-1][1], tipo="fala"),
                    "Orca to speak the verdict after Down in Y")

        # A face from the list: Face Vermelha, seen from x = 30.
        self.acao("Tab até a lista", tecla("Tab"), focado(combo))
        self.acao("Alt+Down", tecla("alt+Down"), lambda: self.estado(lista, pyatspi.STATE_SHOWING))
        self.acao("Up na lista", tecla("Up"))
        self.acao("Return", tecla("Return"),
                  lambda: texto_da_lista.queryText().getText(0, -1) == "Face Vermelha" and diz(VISIVEL)())
        # Two new verdicts at once, as an assistive tool that sets X twice
        # makes them (a fast typist's two keys come nearly as close): Face
        # Vermelha is not seen from x = 5.
        def dois_valores():
            x.queryValue().currentValue = 5
            x.queryValue().currentValue = 30

        self.acao("X a 5 e a 30 por AT-SPI", dois_valores, lambda: self.valor(x) == 30 and diz(VISIVEL)())
        # Back to Y: the focus lands there again, and what came before is closed.
        self.acao("Shift+Tab até Y", tecla("shift+Tab"), focado(y))

    def encerra(self):
        # Orca does not end on SIGTERM; it has nothing to save here.
        if self.orca and vivo(self.orca.pid):
            os.kill(self.orca.pid, signal.SIGKILL)
            self.orca.wait(timeout=LIMITE)
        if self.saida:
            self.saida.close()
        self.registro.fecha()
        copia = os.environ.get("REMOCAO_REGISTRO_ORCA")
        if copia and os.path.exists(self.registro.caminho):
            shutil.copyfile(self.registro.caminho, copia)

    def confere_tudo(self):
        registro = self.registro
        janelas = []
        for i, (nome, inicio) in enumerate(self.acoes):
            fim = self.acoes[i + 1][1] if i + 1 < len(self.acoes) else None
            janelas.append((nome, registro.entre(inicio, fim, tipo="fala")))
        for nome, ditas in janelas:
            print(f"== {nome}: {ditas}")

        for nome, ditas in janelas:
            esperadas = self.falas[nome]
            confere(em_ordem(esperadas, ditas), f"after {nome!r} Orca said {ditas}, expected {esperadas} among it")
            if nome in PASSOS:
                # The step: the new number is spoken, and no other number; the
                # one before it, nowhere.
                antes, depois = PASSOS[nome]
                ditos = [int(d) for d in ditas if NUMERO.match(d)]
                confere(ditos and set(ditos) == {depois}, f"after {nome!r} Orca spoke the numbers {ditos}, "
                        f"expected {depois}")
                velhas = [d for d in ditas if antes in numeros(d)]
                confere(not velhas, f"after {nome!r} Orca said the number before the step: {velhas}")
            # Each new verdict once, none that is not new. Where two came at
            # once, the first may go unsaid (Orca 43 reads a notification when
            # it handles it, and by then the second has come); the last never.
            novos = NOVOS_VEREDITOS.get(nome, [])
            ditos = [d for d in ditas if d in VEREDITOS]
            aceitos = [novos[i:] for i in range(len(novos))] or [[]]
            confere(ditos in aceitos, f"after {nome!r} Orca said the verdicts {ditos}, expected {novos}")
        if falhas:
            print(f"(Orca's log: {len(registro.entradas)} entries; its output follows)")
            with open(self.saida_do_orca, errors="replace") as arquivo:
                print(arquivo.read()[-3000:])


if __name__ == "__main__":
    sys.exit(main())
