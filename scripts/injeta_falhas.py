#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Injects known faults, one at a time, into a copy of the sources and checks
that the fuzzers, the soak test or the sanitizers catch each of them.

    scripts/injeta_falhas.py [fault number...]

Works in build-injecao/ (a copy of the tracked files and a sanitizer build of
it, made from the "sanitizadores" preset); the working tree is never touched.
Prints, per fault, what caught it and how long it took; fails if any fault
went unnoticed. Installs what is missing first, as test.sh does.
"""
import os
import shutil
import subprocess
import sys
import time

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PASTA = os.path.join(RAIZ, "build-injecao")
FONTE = os.path.join(PASTA, "fonte")
BUILD = os.path.join(PASTA, "build")
FUZZ_SEGUNDOS = 120
SOAK_ACOES = 1000


def fuzz(alvo, *extras):
    """A fuzzer from scratch, fixed seed, two minutes at most."""
    return (alvo, alvo, [os.path.join(BUILD, "fuzz", alvo), "-seed=1", f"-max_total_time={FUZZ_SEGUNDOS}",
                           f"-artifact_prefix={PASTA}/{alvo}-", *extras])


def teste(nome, alvo):
    """A test of the sanitizer suite, through CTest (its environment, Xvfb)."""
    return (nome, alvo, ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "ctest", "--test-dir", BUILD,
                            "-R", f"^{nome}$", "--output-on-failure"])


DICIONARIO = f"-dict={RAIZ}/fuzz/leinteiro.dict"

# (what the fault is, file, text replaced, replacement, how it should be caught)
FALHAS = [
    ("LeInteiro: -2147483648 no longer fits", "core/LeInteiro.cpp",
     "0 - std::uint64_t(minimo))", "0 - std::uint64_t(minimo) - 1)", fuzz("fuzz_leinteiro", DICIONARIO)),
    ("LeInteiro: the bytes of other scripts' characters count as digits", "core/LeInteiro.cpp",
     "return c >= '0' && c <= '9';", "return static_cast<unsigned char>(c) >= '0';", fuzz("fuzz_leinteiro", DICIONARIO)),
    ("Real48: halfway rounds down", "core/Real48.cpp",
     "if (escalado - inteiro >= 0.5L)", "if (escalado - inteiro > 0.5L)", fuzz("fuzz_real48")),
    ("Real48: overflow one binade late", "core/Real48.cpp",
     "if (e > 255)", "if (e > 256)", fuzz("fuzz_real48")),
    ("Real48: a value just under 2^-128 keeps stray fraction bytes", "core/Real48.cpp",
     "if (e <= 0) {", "if (e < 0) {", fuzz("fuzz_real48")),
    ("Real48: the read runs one byte past the value", "core/Real48.cpp",
     "    for (int i = 0; i < 5; ++i)\n        fracao |=", "    for (int i = 0; i < 6; ++i)\n        fracao |=",
     fuzz("fuzz_real48")),
    ("analysis: the line of sight in 32-bit arithmetic", "core/AnaliseFaces.cpp",
     "Visada.X = std::int64_t{x} - face.referencia[0];", "Visada.X = x - face.referencia[0];",
     fuzz("fuzz_analise")),
    ("analysis: Face Cinza takes a corner of the top", "core/FacesCubo.h",
     "{0, -1, 0}, {10, -10, 10},", "{0, -1, 0}, {10, 10, 10},", fuzz("fuzz_analise")),
    ("analysis: an observer in the face's plane does not see it", "core/AnaliseFaces.h",
     "return produto >= 0;", "return produto > 0;", fuzz("fuzz_analise")),
    ("aiming: whole degrees of the arcsine a degree short", "core/MiraDaCamera.cpp",
     "        if (!(magnitude >= seno))\n            break;", "        if (!(magnitude > seno + 0.02))\n            break;",
     fuzz("fuzz_analise")),
    ("aiming: no quadrant correction", "core/MiraDaCamera.cpp",
     "if (vz > 0)\n", "if (false)\n", fuzz("fuzz_analise")),
    ("window: the camera's Z follows the Y field", "mainwindow/Remocao.cpp",
     "CameraObs->Position.Z = mira.posicao[2];", "CameraObs->Position.Z = mira.posicao[1];",
     teste("tst_resistencia_san", "tst_resistencia")),
    ("window: at the centre the camera loses its rotation", "core/MiraDaCamera.cpp",
     "std::int32_t anguloY = std::int32_t(rotacaoAntes[1]);", "std::int32_t anguloY = 0;",
     teste("tst_resistencia_san", "tst_resistencia")),
    ("window: the face list's change does not analyse", "mainwindow/Remocao.cpp",
     "    ui->GL2->Invalidate();\n    VerificaFaceAnalisada();\n}\n\nvoid TFormRemocao::SpinAnguloChange",
     "    ui->GL2->Invalidate();\n}\n\nvoid TFormRemocao::SpinAnguloChange",
     teste("tst_resistencia_san", "tst_resistencia")),
    ("face list: typing does not change the chosen entry", "platform/combobox.cpp",
     "    indice_ = findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);\n", "",
     teste("tst_resistencia_semcontexto_san", "tst_resistencia")),
    ("spin field: a screen reader's value beyond the range wraps", "platform/spinedit.cpp",
     "    inteiro = static_cast<int>(limitado);", "    inteiro = static_cast<int>(std::int64_t(valor));",
     teste("tst_spinedit_san", "tst_spinedit")),
    ("face list: text set by an assistive tool does not choose", "platform/combobox.cpp",
     "connect(lineEdit(), &QLineEdit::textChanged, this, &TComboBox::TextoMudou);",
     "connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::TextoMudou);",
     teste("tst_acessibilidade_san", "tst_acessibilidade")),
    ("sight triangle: Face Cinza's normal drawn ten units too long", "core/FacesCubo.h",
     "{-10, -10, 10}, {-10, -20, 10}, 3,", "{-10, -10, 10}, {-10, -30, 10}, 3,",
     teste("tst_pintura_san", "tst_pintura")),
    ("window: the scene camera has no owner and leaks", "mainwindow/Remocao.cpp",
     'Camera1 = CriaCamera(this, "Camera1", kCamera1);', 'Camera1 = CriaCamera(nullptr, "Camera1", kCamera1);',
     teste("tst_semcontexto_san", "tst_semcontexto")),
    ("orbit: a drag goes over the poles", "core/Orbita.cpp",
     "std::min(-limite, elevacao_),\n", "std::min(-4 * limite, elevacao_),\n", fuzz("fuzz_orbita")),
    ("orbit: a far observer is not brought back into the 32-bit range", "core/Orbita.cpp",
     "            escala = std::min(escala, kMaiorInteiro / c);", "            escala = std::min(escala, 1.0L);",
     fuzz("fuzz_orbita")),
    ("wheel: from within the range, further than 1000", "core/Orbita.cpp",
     "std::max(kDistanciaMaxima, distanciaAtual)", "std::max(2 * kDistanciaMaxima, distanciaAtual)",
     fuzz("fuzz_orbita")),
    ("window: a drag goes on from its last rounded point", "mainwindow/GestosVistas.cpp",
     "        if (Observador() != ultimoPonto_) {", "        if (true) {",
     teste("tst_resistencia_san", "tst_resistencia")),
]


def roda(comando, **kw):
    return subprocess.run(comando, cwd=RAIZ, **kw)


def prepara():
    # The packages, named once in the shell scripts' shared set-up.
    subprocess.run(["bash", "-c", "source scripts/comum.sh && instala_pacotes_da_suite"], cwd=RAIZ, check=True)
    if os.path.isdir(FONTE):
        shutil.rmtree(FONTE)
    arquivos = subprocess.run(["git", "ls-files", "-z"], cwd=RAIZ, capture_output=True, check=True).stdout
    for nome in filter(None, arquivos.decode().split("\0")):
        destino = os.path.join(FONTE, nome)
        os.makedirs(os.path.dirname(destino), exist_ok=True)
        shutil.copy2(os.path.join(RAIZ, nome), destino)
    if not os.path.isfile(os.path.join(BUILD, "CMakeCache.txt")):
        subprocess.run(["cmake", "--preset", "sanitizadores", "-B", BUILD], cwd=FONTE, check=True,
                       stdout=subprocess.DEVNULL)


def main():
    escolhidas = [int(a) for a in sys.argv[1:]] or range(1, len(FALHAS) + 1)
    prepara()
    resultados = []
    for numero in escolhidas:
        descricao, arquivo, antigo, novo, (detector, alvo, comando) = FALHAS[numero - 1]
        caminho = os.path.join(FONTE, arquivo)
        original = open(caminho, encoding="utf-8").read()
        if original.count(antigo) != 1:
            sys.exit(f"fault {numero}: the text to replace is not found once in {arquivo}")
        open(caminho, "w", encoding="utf-8").write(original.replace(antigo, novo))
        try:
            print(f"== {numero}. {descricao}", flush=True)
            roda(["cmake", "--build", BUILD, "--parallel", str(os.cpu_count()), "--target", alvo],
                 check=True, stdout=subprocess.DEVNULL)
            inicio = time.monotonic()
            registro = os.path.join(PASTA, f"falha-{numero}.log")
            with open(registro, "w") as saida:
                estado = roda(comando, stdout=saida, stderr=subprocess.STDOUT).returncode
            segundos = time.monotonic() - inicio
            pego = estado != 0
            resultados.append((numero, descricao, detector, pego, segundos))
            print(f"   {'caught' if pego else 'MISSED'} by {detector} in {segundos:.1f} s ({registro})")
        finally:
            open(caminho, "w", encoding="utf-8").write(original)
    # Leave what was built matching the sources again.
    alvos = sorted({FALHAS[n - 1][4][1] for n in escolhidas})
    roda(["cmake", "--build", BUILD, "--parallel", str(os.cpu_count()), "--target", *alvos], stdout=subprocess.DEVNULL)

    print()
    for numero, descricao, detector, pego, segundos in resultados:
        print(f"{numero:2}. {descricao}: {'caught' if pego else 'MISSED'} by {detector} in {segundos:.1f} s")
    perdidas = sum(not pego for *_, pego, _ in resultados)
    print(f"{len(resultados) - perdidas} of {len(resultados)} injected faults caught")
    return 1 if perdidas else 0


if __name__ == "__main__":
    sys.exit(main())
