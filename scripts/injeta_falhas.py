#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Injects known faults, one at a time, into a copy of the sources and checks
that the fuzzers, the soak test or the sanitizers catch each of them.

    scripts/injeta_falhas.py [fault number...]
    scripts/injeta_falhas.py --confere

Works in build-injecao/ (a copy of the tracked files and a sanitizer build of
it, made from the "sanitizadores" preset); the working tree is never touched.
Prints, per fault, what caught it and how long it took; fails if any fault
went unnoticed. Installs what is missing first, as test.sh does. Each fault
is placed by the definition it goes into and a statement there, so that
code moved or reformatted around it does not disarm it; one that can no
longer be placed stops the run. `--confere` only places every fault in the
working tree and says where, without building anything.
"""
import os
import re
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

# (what the fault is, file, the definition it is planted in (a function,
# or a table), the statement there it replaces, the replacement, how it
# should be caught). A statement is found inside that definition alone,
# blanks aside, exactly once; where it is not, the injection stops and says
# so, so that a change of the code never leaves a fault silently unplanted.
FALHAS = [
    ("LeInteiro: -2147483648 no longer fits", "core/LeInteiro.cpp", "LeInteiroEntre",
     "0 - std::uint64_t(minimo))", "0 - std::uint64_t(minimo) - 1)", fuzz("fuzz_leinteiro", DICIONARIO)),
    ("LeInteiro: the bytes of other scripts' characters count as digits", "core/LeInteiro.cpp", "Algarismo",
     "return c >= '0' && c <= '9';", "return static_cast<unsigned char>(c) >= '0';",
     fuzz("fuzz_leinteiro", DICIONARIO)),
    ("Real48: halfway rounds down", "core/Real48.cpp", "Real48::Armazena",
     "if (escalado - inteiro >= 0.5L)", "if (escalado - inteiro > 0.5L)", fuzz("fuzz_real48")),
    ("Real48: overflow one binade late", "core/Real48.cpp", "Real48::Armazena",
     "if (e > 255)", "if (e > 256)", fuzz("fuzz_real48")),
    ("Real48: a value just under 2^-128 keeps stray fraction bytes", "core/Real48.cpp", "Real48::Armazena",
     "if (e <= 0) {", "if (e < 0) {", fuzz("fuzz_real48")),
    ("Real48: the read runs one byte past the value", "core/Real48.cpp", "Real48::operator long double",
     "for (int i = 0; i < 5; ++i)", "for (int i = 0; i < 6; ++i)", fuzz("fuzz_real48")),
    ("analysis: the line of sight in single precision", "core/AnaliseFaces.cpp", "AnalisaFace",
     "Visada.X = Estendido(static_cast<long double>(x) - face.referencia[0]);",
     "Visada.X = Estendido(static_cast<float>(x) - face.referencia[0]);", fuzz("fuzz_analise")),
    ("analysis: Face Cinza takes a corner of the top", "core/SolidoCubo.cpp", "kFacesCubo",
     "{0, -1, 0}, {10, -10, 10},", "{0, -1, 0}, {10, 10, 10},", fuzz("fuzz_analise")),
    ("analysis: an observer in the face's plane does not see it", "core/AnaliseFaces.h", "FaceVisivel",
     "return produto >= 0;", "return produto > 0;", fuzz("fuzz_analise")),
    ("aiming: whole degrees of the arcsine a degree short", "core/MiraDaCamera.cpp", "GrausDoArcoSeno",
     "if (!(magnitude >= seno)) break;", "if (!(magnitude > seno + 0.02)) break;", fuzz("fuzz_analise")),
    ("aiming: no quadrant correction", "core/MiraDaCamera.cpp", "CalculaAngulos",
     "if (vz > 0)", "if (false)", fuzz("fuzz_analise")),
    ("window: the camera's Z follows the Y field", "desktop/janela/Remocao.cpp", "TFormRemocao::SpinXChange",
     "CameraObs->Position.Z = mira.posicao[2];", "CameraObs->Position.Z = mira.posicao[1];",
     teste("tst_resistencia_san", "tst_resistencia")),
    ("window: at the centre the camera loses its rotation", "core/MiraDaCamera.cpp", "MiraDoObservador",
     "std::int32_t anguloY = std::int32_t(rotacaoAntes[1]);", "std::int32_t anguloY = 0;",
     teste("tst_resistencia_san", "tst_resistencia")),
    ("window: the face list's change does not analyse", "desktop/janela/Remocao.cpp", "TFormRemocao::ComboFaceChange",
     "VerificaFaceAnalisada(entradas);", "", teste("tst_resistencia_san", "tst_resistencia")),
    ("face list: typing does not change the chosen entry", "desktop/controles/combobox.cpp", "TComboBox::TextoMudou",
     "indice_ = findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);", "",
     teste("tst_resistencia_semcontexto_san", "tst_resistencia")),
    ("field: a screen reader's value beyond the range wraps", "core/CampoInteiro.cpp",
     "TCampoInteiro::ValorLimitado", "return std::int32_t(limitado);",
     "return std::int32_t(std::int64_t(valor));", teste("tst_spinedit_san", "tst_spinedit")),
    ("face list: text set by an assistive tool does not choose", "desktop/controles/combobox.cpp", "TComboBox::TComboBox",
     "connect(lineEdit(), &QLineEdit::textChanged, this, &TComboBox::TextoMudou);",
     "connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::TextoMudou);",
     teste("tst_acessibilidade_san", "tst_acessibilidade")),
    ("sight triangle: Face Cinza's normal drawn ten units too long", "core/SolidoCubo.cpp", "kFacesCubo",
     "{-10, -10, 10}, {-10, -20, 10}, 3,", "{-10, -10, 10}, {-10, -30, 10}, 3,",
     teste("tst_pintura_san", "tst_pintura")),
    ("window: the scene camera has no owner and leaks", "desktop/janela/Remocao.cpp", "TFormRemocao::TFormRemocao",
     'Camera1 = CriaCamera(this, "Camera1", kCamera1);', 'Camera1 = CriaCamera(nullptr, "Camera1", kCamera1);',
     teste("tst_semcontexto_san", "tst_semcontexto")),
    ("orbit: a drag goes over the poles", "core/Orbita.cpp", "TOrbita::Gira",
     "std::min(-limite, elevacao_),", "std::min(-4 * limite, elevacao_),", fuzz("fuzz_orbita")),
    ("orbit: a far observer is not brought back into the 32-bit range", "core/Orbita.cpp", "Arredonda",
     "escala = std::min(escala, kMaiorInteiro / c);", "escala = std::min(escala, 1.0L);", fuzz("fuzz_orbita")),
    ("wheel: from within the range, further than 1000", "core/Orbita.cpp", "TRoda::Gira",
     "std::max(kDistanciaMaxima, distanciaAtual)", "std::max(2 * kDistanciaMaxima, distanciaAtual)",
     fuzz("fuzz_orbita")),
    ("gestures: a drag goes on from its last rounded point", "core/Gestos.cpp", "TGestos::Arrasta",
     "if (Observador() != ultimoPonto_) {", "if (true) {", teste("tst_resistencia_san", "tst_resistencia")),
    ("exercise: a wrong answer counts as right", "core/SessaoExercicio.cpp", "TSessaoExercicio::Responde",
     "certas_ += *certa;", "certas_ += 1;", teste("nucleo_exercicio_san", "nucleo_exercicio")),
    ("a teacher's set: a face's name is one field, so list entries are refused", "core/ConjuntoExercicios.cpp",
     "LeCampos", "std::min(palavras.PalavrasDoMaiorNome(), campos.size() - 3);",
     "std::min(std::size_t(1), campos.size() - 3);", teste("tst_conjunto_san", "tst_conjunto")),
    ("exercise: leaving puts back the fields but not the analysis", "desktop/janela/Remocao.cpp",
     "TFormRemocao::RestauraEstado", "analise_ = estado.analise;", "",
     teste("tst_exercicio_san", "tst_exercicio")),
    ("exercise: leaving keeps the removal as Ctrl+R left it meanwhile", "desktop/janela/Remocao.cpp",
     "TFormRemocao::RestauraEstado", "comandos_->MostrarRemocao()->setChecked(estado.remocao);", "",
     teste("tst_exercicio_san", "tst_exercicio")),
    ("the views' tips: the removal counted as if the scene were not turned", "core/TextosDaJanela.cpp",
     "NotaDaRemocao", "std::to_string(QuantasMantidas(solido, observador, angulo)),",
     "std::to_string(QuantasMantidas(solido, observador, 0)),", teste("tst_acessibilidade_san", "tst_acessibilidade")),
]


def definicoes(texto, nome):
    """The bodies, in braces, of the definitions named nome in texto: where
    nome begins a declaration at the start of a line (after its type, if
    any), followed by its parameters and qualifiers (or, for a table, by
    '=' or its brackets) and then a block."""
    partes = [re.escape(p) for p in nome.split()]
    inicio = re.compile(r"^[ \t\w:<>,*&]*?(?<![\w:])" + r"\s+".join(partes) + r"\s*(?=[(\[{=])", re.M)
    corpos = []
    for achado in inicio.finditer(texto):
        i, profundidade = achado.end(), 0
        while i < len(texto):
            c = texto[i]
            if c in "([":
                profundidade += 1
            elif c in ")]":
                profundidade -= 1
            elif c == ";" and profundidade == 0:
                break  # a declaration, not a definition
            elif c == "{" and profundidade == 0:
                fim, nivel = i, 0
                for fim in range(i, len(texto)):
                    nivel += {"{": 1, "}": -1}.get(texto[fim], 0)
                    if nivel == 0:
                        break
                corpos.append((i, fim + 1))
                break
            i += 1
    return corpos


def planta(texto, nome, antigo, novo):
    """texto with the statement antigo, found once in the definition nome
    (blanks not counted), replaced by novo; or why it cannot be."""
    corpos = definicoes(texto, nome)
    if not corpos:
        return None, f"no definition of {nome}"
    alvo = re.sub(r"\s+", "", antigo)
    achados = []
    for comeco, fim in corpos:
        posicoes = [i for i in range(comeco, fim) if not texto[i].isspace()]
        compacto = "".join(texto[i] for i in posicoes)
        j = compacto.find(alvo)
        while j >= 0:
            achados.append((posicoes[j], posicoes[j + len(alvo) - 1] + 1))
            j = compacto.find(alvo, j + 1)
    if len(achados) != 1:
        return None, f"the statement is found {len(achados)} times in {nome}, not once"
    comeco, fim = achados[0]
    return texto[:comeco] + novo + texto[fim:], None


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


def confere():
    """Places every fault in the working tree, in memory, and says where."""
    erros = 0
    for numero, (descricao, arquivo, definicao, antigo, novo, _) in enumerate(FALHAS, 1):
        original = open(os.path.join(RAIZ, arquivo), encoding="utf-8").read()
        plantado, erro = planta(original, definicao, antigo, novo)
        if erro:
            print(f"{numero:2}. {descricao}: {arquivo}: {erro}")
            erros += 1
            continue
        linha = next(i for i, (a, b) in enumerate(zip(original.splitlines(), plantado.splitlines()), 1) if a != b)
        print(f"{numero:2}. {descricao}: {arquivo}:{linha}, in {definicao}")
    print(f"{len(FALHAS) - erros} of {len(FALHAS)} faults can be planted")
    return 1 if erros else 0


def main():
    if sys.argv[1:] == ["--confere"]:
        return confere()
    escolhidas = [int(a) for a in sys.argv[1:]] or range(1, len(FALHAS) + 1)
    prepara()
    resultados = []
    for numero in escolhidas:
        descricao, arquivo, definicao, antigo, novo, (detector, alvo, comando) = FALHAS[numero - 1]
        caminho = os.path.join(FONTE, arquivo)
        original = open(caminho, encoding="utf-8").read()
        plantado, erro = planta(original, definicao, antigo, novo)
        if erro:
            sys.exit(f"fault {numero}: {arquivo}: {erro}")
        open(caminho, "w", encoding="utf-8").write(plantado)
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
    alvos = sorted({FALHAS[n - 1][5][1] for n in escolhidas})
    roda(["cmake", "--build", BUILD, "--parallel", str(os.cpu_count()), "--target", *alvos], stdout=subprocess.DEVNULL)

    print()
    for numero, descricao, detector, pego, segundos in resultados:
        print(f"{numero:2}. {descricao}: {'caught' if pego else 'MISSED'} by {detector} in {segundos:.1f} s")
    perdidas = sum(not pego for *_, pego, _ in resultados)
    print(f"{len(resultados) - perdidas} of {len(resultados)} injected faults caught")
    return 1 if perdidas else 0


if __name__ == "__main__":
    sys.exit(main())
