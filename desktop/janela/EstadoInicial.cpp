// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EstadoInicial.h"

#include "FacesMostradas.h"
#include "NomeDaFace.h"
#include "TextosDaAula.h"
#include "TradutorDoPrograma.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Options are declared under these names, but LeOpcoesDeEstado looks the first three up by what
// NomeDaOpcao returns. The two must agree, or isSet reports the option as not given.
const QString kObservador = QStringLiteral("observador");
const QString kFace = QStringLiteral("face");
const QString kAngulo = QStringLiteral("angulo");
const QString kExercicio = QStringLiteral("exercicio");
const QString kRegistro = QStringLiteral("registro");

// The texts people read, in the program's language (Idioma.h); the options'
// names and the values they take are the same in every language.
struct TTexto {
    Q_DECLARE_TR_FUNCTIONS(EstadoInicial)
};

// The options' help (the faces' colours listed by the core).
QString AjudaObservador()
{
    return TTexto::tr("Põe o observador em X, Y, Z (números inteiros), como digitados nos campos.");
}
QString AjudaFace(const TSolido& solido)
{
    return TTexto::tr("Escolhe a face a analisar, pelo nome da lista ou só pela cor (%1).")
        .arg(DoNucleo(CoresDasFaces(TradutorDoPrograma(), solido)));
}
QString AjudaAngulo()
{
    return TTexto::tr("Põe o Ângulo da Cena, em graus inteiros.");
}
QString AjudaExercicio()
{
    return TTexto::tr("Começa o modo de exercício: --exercicio sozinho, com rodadas aleatórias; "
                      "--exercicio=ARQUIVO, com o conjunto de exercícios do professor.");
}
QString AjudaRegistro()
{
    return TTexto::tr("Acrescenta cada resposta do modo de exercício a este arquivo CSV.");
}

}  // namespace

// Only the exact bare word is rewritten: "-exercicio" and "--exercicio" become "--exercicio=",
// while "--exercicio=ARQUIVO" stays as it is. A file name given as a separate argument is
// therefore not taken as the value. This has to run before the parser parses.
QStringList ArgumentosDeEstado(QStringList argumentos)
{
    // Single-dash words are read as long options, as Qt's own are (-style).
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        // What follows "--" is positional to the parser, so an "--exercicio" there is not an
        // option and is left alone.
        if (argumentos[i] == QStringLiteral("--"))
            break;
        if (argumentos[i] == QStringLiteral("--") + kExercicio || argumentos[i] == QStringLiteral("-") + kExercicio)
            argumentos[i] = QStringLiteral("--%1=").arg(kExercicio);
    }
    return argumentos;
}

void AdicionaOpcoesDeEstado(QCommandLineParser& leitor, const TSolido& solido)
{
    leitor.addOption(QCommandLineOption(kObservador, AjudaObservador(), QStringLiteral("X,Y,Z")));
    leitor.addOption(QCommandLineOption(kFace, AjudaFace(solido), TTexto::tr("NOME")));
    leitor.addOption(QCommandLineOption(kAngulo, AjudaAngulo(), TTexto::tr("GRAUS")));
    // A value name that is not empty is what makes the parser demand a value, for this option too.
    leitor.addOption(QCommandLineOption(kExercicio, AjudaExercicio(), TTexto::tr("ARQUIVO")));
    leitor.addOption(QCommandLineOption(kRegistro, AjudaRegistro(), TTexto::tr("ARQUIVO")));
}

// Everything is read into local values and estado is assigned only at the end, so a refusal leaves
// it as the caller had it. The first refusal ends the reading, so erro speaks of one option even
// when several are wrong.
bool LeOpcoesDeEstado(const QCommandLineParser& leitor, const TSolido& solido, TEstadoInicial& estado, QString& erro)
{
    TEstadoAula aula;
    for (const TOpcaoAula opcao : {TOpcaoAula::Observador, TOpcaoAula::Face, TOpcaoAula::Angulo}) {
        const QString nome = QString::fromUtf8(NomeDaOpcao(opcao));
        // An option not given leaves its optional empty, which is how AplicaEstado knows not to
        // touch that field.
        if (!leitor.isSet(nome))
            continue;
        const QString valor = leitor.value(nome);
        if (const auto recusa = LeOpcaoDaAula(opcao, valor.toStdString(), NomesDasFacesDoPrograma(solido), aula)) {
            erro = DoNucleo(RecusaDaLinhaDeComando(TradutorDoPrograma(), *recusa, solido));
            return false;
        }
    }
    TEstadoInicial lido;
    lido.observador = aula.observador;
    lido.face = aula.face;
    lido.angulo = aula.angulo;
    // Three cases must stay apart: no value at all means the option was not given, an empty string
    // means random rounds, and any other text is the set's file.
    if (leitor.isSet(kExercicio))
        lido.exercicio = leitor.value(kExercicio);
    if (leitor.isSet(kRegistro)) {
        const QString valor = leitor.value(kRegistro);
        if (valor.isEmpty()) {
            // Refused as an empty lesson value is: the same words.
            const TRecusaAula vazio{TOpcaoAula::Face, {}, TRecusaAula::TMotivo::Vazio, {}};
            erro = DoNucleo(ValorInvalido(TradutorDoPrograma(), kRegistro.toStdString(), {},
                                          MotivoDaRecusa(TradutorDoPrograma(), vazio, solido)));
            return false;
        }
        lido.registro = valor;
    }
    // This replaces the whole state: a value estado held before does not survive if its option is
    // absent now.
    estado = lido;
    return true;
}

QString ComandoDoEstado(const QString& programa, const TEstadoInicial& estado, const TSolido& solido)
{
    // The std::string argument selects the core's overload; passing the QString on would call this
    // same function again. Only Aula() goes through, so the exercise's files are left out.
    return QString::fromStdString(ComandoDoEstado(programa.toStdString(), estado.Aula(), solido));
}

QString ArgumentoCitado(const QString& argumento)
{
    return QString::fromStdString(ArgumentoCitado(argumento.toStdString()));
}

QString ProgramaParaOComando()
{
    const QString caminho = QCoreApplication::applicationFilePath();
    const QString nome = QCoreApplication::applicationName();
    const QString achado = QStandardPaths::findExecutable(nome);
    // Canonical paths resolve symbolic links, so a link in the PATH that leads to this executable
    // still counts as the same program. Another program of the same name found first does not
    // match, and the full path is used.
    if (!nome.isEmpty() && !achado.isEmpty()
        && QFileInfo(achado).canonicalFilePath() == QFileInfo(caminho).canonicalFilePath())
        return nome;
    return caminho;
}
