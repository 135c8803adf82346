# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's accessibility stack, brought up around the program as a
screen reader user's session has it: a D-Bus session bus (dbus-launch), the
accessibility bus and its registry (at-spi-bus-launcher), and the program with
Qt's bridge to it. Runs on the X display in DISPLAY (Xvfb under test.sh).

    with Pilha() as pilha:
        ...                     # pilha.ambiente: where clients find the buses
        pilha.abre(programa)    # the program, once the clients listen

Every process started here, and every process those start, is ended on leaving
the block, and checked to be gone. Waits are for conditions, with time limits.
"""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

LANCADOR = "/usr/libexec/at-spi-bus-launcher"


class ErroDaPilha(Exception):
    pass


def espera(condicao, limite, o_que):
    """Polls condicao() until it gives something true, for at most limite seconds."""
    fim = time.monotonic() + limite
    while True:
        resultado = condicao()
        if resultado:
            return resultado
        if time.monotonic() > fim:
            raise ErroDaPilha(f"waited {limite} s for {o_que}")
        time.sleep(0.05)


def descendentes(objeto):
    """Every object below objeto on the accessibility bus, depth first."""
    todos = []
    for filho in objeto:
        if filho is not None:
            todos.append(filho)
            todos.extend(descendentes(filho))
    return todos


def processos():
    """(pid, parent, process group) of every process, from /proc."""
    lista = []
    for nome in os.listdir("/proc"):
        if not nome.isdigit():
            continue
        try:
            with open(f"/proc/{nome}/stat") as arquivo:
                campos = arquivo.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        lista.append((int(nome), int(campos[1]), int(campos[2])))
    return lista


def da_familia(pids):
    """pids, the processes below them, and the rest of their process groups
    (each was started in a group of its own: what a bus starts on demand and
    then leaves to init stays in the group of the bus)."""
    todos = processos()
    achados = list(pids)
    grupos = set(pids)
    mudou = True
    while mudou:
        mudou = False
        for pid, pai, grupo in todos:
            if pid not in achados and (pai in achados or grupo in grupos):
                achados.append(pid)
                mudou = True
    return achados


def vivo(pid):
    """True while pid runs (a zombie has finished)."""
    try:
        with open(f"/proc/{pid}/stat") as arquivo:
            return arquivo.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def transcreve_orca(registro, marcas):
    """Prints what Orca said (its debug log's speech) after each of the marks
    (name, wall-clock time), each until the next; exits if it said nothing."""
    falas = []
    with open(registro, errors="replace") as arquivo:
        for linha in arquivo:
            achada = re.match(r"^(\d\d):(\d\d):(\d\d)\.(\d+) - SPEECH OUTPUT: (.*)$", linha.rstrip("\n"))
            if achada:
                h, m, s, frac, texto = achada.groups()
                falas.append((int(h) * 3600 + int(m) * 60 + int(s) + float("0." + frac), texto))
    if not falas:
        raise SystemExit(f"Orca said nothing (log: {registro})")

    # The log's times are the wall clock's time of day.
    def do_dia(instante):
        t = time.localtime(instante)
        return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec + (instante % 1)

    limites = [(nome, do_dia(t)) for nome, t in marcas]
    for i, (nome, inicio) in enumerate(limites):
        fim = limites[i + 1][1] if i + 1 < len(limites) else float("inf")
        print(f"== {nome}")
        for quando, texto in falas:
            if inicio <= quando < fim:
                print(f"   +{quando - inicio:.2f} s  {texto}")


class Pilha:
    def __init__(self):
        self.ambiente = dict(os.environ)
        self.pasta = None
        self.filhos = []        # those of them that are this process's children
        self.pids = []          # every process started here (and their groups)
        self.processo = None    # the program

    def __enter__(self):
        try:
            self._sobe()
        except BaseException:
            self.encerra()
            raise
        return self

    def __exit__(self, *erro):
        self.encerra()

    def _sobe(self):
        if not os.environ.get("DISPLAY"):
            raise ErroDaPilha("no X display: run under xvfb-run")
        # The session bus. dbus-launch prints where it is and the daemon's pid.
        saida = subprocess.run(["dbus-launch", "--sh-syntax"], capture_output=True, text=True, check=True,
                               timeout=30).stdout
        endereco = re.search(r"DBUS_SESSION_BUS_ADDRESS='([^']*)'", saida)
        pid = re.search(r"DBUS_SESSION_BUS_PID=(\d+)", saida)
        if not endereco or not pid:
            raise ErroDaPilha(f"dbus-launch said: {saida!r}")
        self.pids.append(int(pid.group(1)))
        self.ambiente["DBUS_SESSION_BUS_ADDRESS"] = endereco.group(1)
        self.ambiente.pop("AT_SPI_BUS_ADDRESS", None)
        # A runtime folder of the stack's own (mode 0700, as Qt wants it), where
        # the accessibility bus keeps its socket; removed with the stack.
        self.pasta = tempfile.mkdtemp(prefix="pilha-acessibilidade-")
        self.ambiente["XDG_RUNTIME_DIR"] = self.pasta

        # The accessibility bus, in a process group of its own: the registry,
        # started on demand by that bus, stays in it.
        self.inicia([LANCADOR, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        espera(self._barramento_pronto, 20, "the accessibility bus")

    def abre(self, programa, idioma="pt"):
        """Starts the program with Qt's accessibility bridge on the buses, in
        the language given (LANGUAGE), whatever the machine's."""
        self.processo = self.inicia([programa], ambiente={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                                                          "QT_QPA_PLATFORM": "xcb", "LANGUAGE": idioma})
        return self.processo

    def _barramento_pronto(self):
        resposta = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--reply-timeout=1000", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=self.ambiente, capture_output=True, text=True)
        return resposta.returncode == 0 and "unix:" in resposta.stdout

    def inicia(self, comando, ambiente=None, **kw):
        """Starts another process in the stack's environment; ended with the stack."""
        todo = dict(self.ambiente)
        todo.update(ambiente or {})
        processo = subprocess.Popen(comando, env=todo, start_new_session=True, **kw)
        self.pids.append(processo.pid)
        self.filhos.append(processo)
        return processo

    def encerra(self):
        # Everything started here and everything those started.
        alvos = da_familia(self.pids)
        for sinal, limite in ((signal.SIGTERM, 3), (signal.SIGKILL, 3)):
            for pid in alvos:
                if vivo(pid):
                    try:
                        os.kill(pid, sinal)
                    except ProcessLookupError:
                        pass
            fim = time.monotonic() + limite
            while any(vivo(pid) for pid in alvos) and time.monotonic() < fim:
                time.sleep(0.05)
        # Our own children are reaped here; the rest (left to init) by init.
        for filho in self.filhos:
            try:
                filho.wait(timeout=3)
            except subprocess.TimeoutExpired:
                pass
        self.filhos = []
        restantes = [pid for pid in da_familia(self.pids) if vivo(pid)]
        self.pids = []
        if self.pasta:
            shutil.rmtree(self.pasta, ignore_errors=True)
            self.pasta = None
        if restantes:
            raise ErroDaPilha(f"processes left running: {restantes}")
