// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EstadoInicial.h"

#include "FacesCubo.h"
#include "NomeDaFace.h"
#include "leinteiro.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Carries the window's start state between the command line and TEstadoInicial, in both
// directions. The raw arguments go through ArgumentosDeEstado before the parser sees them,
// AdicionaOpcoesDeEstado declares the options, and LeOpcoesDeEstado reads the values once parsing
// is done. ComandoDoEstado goes the other way, with the same name constants, so a command it
// writes can be read back. Help and refusals are translated when asked for, so the translation
// must be in place before the options are added.
const QString kObservador = QStringLiteral("observador");
const QString kFace = QStringLiteral("face");
const QString kAngulo = QStringLiteral("angulo");
const QString kExercicio = QStringLiteral("exercicio");
const QString kRegistro = QStringLiteral("registro");

// The texts people read, in the program's language (Idioma.h); the options'
// names and the values they take are the same in every language.
struct TTexto {
    // The context given here is the key the translations are looked up by; renaming it alone would
    // lose them.
    Q_DECLARE_TR_FUNCTIONS(EstadoInicial)
};

// The faces by their colours, as a sentence lists them: "Amarela, ... e Cinza".
QString Cores()
{
    QStringList cores;
    for (int i = 0; i < kNumeroFaces; ++i) {
        QString cor = CorMostrada(i);
        cor[0] = cor[0].toUpper();
        cores << cor;
    }
    // The last colour comes off the list so that commas join the others and the translated "e"
    // stands before it.
    const QString ultima = cores.takeLast();
    return TTexto::tr("%1 e %2").arg(cores.join(QStringLiteral(", ")), ultima);
}

// The options' help, and why a value is refused.
QString AjudaObservador()
{
    return TTexto::tr("Põe o observador em X, Y, Z (números inteiros), como digitados nos campos.");
}
QString AjudaFace()
{
    return TTexto::tr("Escolhe a face a analisar, pelo nome da lista ou só pela cor (%1).").arg(Cores());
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
QString ValorInvalido(const QString& opcao, const QString& valor, const QString& motivo)
{
    // One arg call with three texts fills the places in a single pass, so a "%3" typed by the user
    // is shown as it is.
    return TTexto::tr("valor inválido para --%1: \"%2\": %3").arg(opcao, valor, motivo);
}
QString MotivoVazio()
{
    return TTexto::tr("está vazio");
}
QString MotivoContagem()
{
    return TTexto::tr("são três números inteiros separados por vírgulas, X,Y,Z");
}
QString MotivoNumero(const QString& numero)
{
    return TTexto::tr("\"%1\" não é um número inteiro de 32 bits").arg(numero);
}
QString MotivoFace()
{
    return TTexto::tr("nenhuma face tem esse nome; as faces são %1").arg(Cores());
}

// A whole number as the fields read one, with blanks around it allowed.
std::optional<std::int32_t> LeNumero(const QString& texto)
{
    return LeInteiro32(QStringView(texto).trimmed());
}

}  // namespace

QStringList ArgumentosDeEstado(QStringList argumentos)
{
    // Single-dash words are read as long options, as Qt's own are (-style).
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        // After "--" the parser takes every word as positional, so nothing there may be rewritten.
        if (argumentos[i] == QStringLiteral("--"))
            break;
        // The option is declared with a value, so written alone it would take the next word as its
        // file, or fail at the end of the line. A trailing "=" gives it an empty value instead;
        // "--exercicio=lista.txt" matches neither form and stays as it is.
        if (argumentos[i] == QStringLiteral("--") + kExercicio || argumentos[i] == QStringLiteral("-") + kExercicio)
            argumentos[i] = QStringLiteral("--%1=").arg(kExercicio);
    }
    return argumentos;
}

void AdicionaOpcoesDeEstado(QCommandLineParser& leitor)
{
    leitor.addOption(QCommandLineOption(kObservador, AjudaObservador(), QStringLiteral("X,Y,Z")));
    leitor.addOption(QCommandLineOption(kFace, AjudaFace(), TTexto::tr("NOME")));
    leitor.addOption(QCommandLineOption(kAngulo, AjudaAngulo(), TTexto::tr("GRAUS")));
    leitor.addOption(QCommandLineOption(kExercicio, AjudaExercicio(), TTexto::tr("ARQUIVO")));
    leitor.addOption(QCommandLineOption(kRegistro, AjudaRegistro(), TTexto::tr("ARQUIVO")));
}

// Stops at the first refused option, with the reason in erro and estado unchanged. On success
// estado is replaced whole, so options not given fall back to the defaults of TEstadoInicial.
bool LeOpcoesDeEstado(const QCommandLineParser& leitor, TEstadoInicial& estado, QString& erro)
{
    TEstadoInicial lido;
    // Returns false so that a caller can refuse in one statement; a blank value is reported as
    // empty, whatever reason was passed.
    const auto recusa = [&](const QString& opcao, const QString& valor, const QString& motivo) {
        erro = ValorInvalido(opcao, valor, valor.trimmed().isEmpty() ? MotivoVazio() : motivo);
        return false;
    };
    if (leitor.isSet(kObservador)) {
        const QString valor = leitor.value(kObservador);
        // Empty parts are kept: "1,,3" splits into three and passes the count, so each part is
        // also checked for blanks below.
        const QStringList partes = valor.split(u',');
        if (valor.trimmed().isEmpty() || partes.size() != 3)
            return recusa(kObservador, valor, MotivoContagem());
        std::array<std::int32_t, 3> ponto{};
        for (int i = 0; i < 3; ++i) {
            if (partes[i].trimmed().isEmpty())
                return recusa(kObservador, valor, MotivoContagem());
            const auto numero = LeNumero(partes[i]);
            if (!numero)
                return recusa(kObservador, valor, MotivoNumero(partes[i].trimmed()));
            ponto[i] = *numero;
        }
        lido.observador = ponto;
    }
    if (leitor.isSet(kFace)) {
        const QString valor = leitor.value(kFace);
        const int face = FacePeloNome(valor);
        if (!FaceValida(face))
            return recusa(kFace, valor, MotivoFace());
        lido.face = face;
    }
    if (leitor.isSet(kAngulo)) {
        const QString valor = leitor.value(kAngulo);
        const auto angulo = LeNumero(valor);
        if (!angulo)
            return recusa(kAngulo, valor, MotivoNumero(valor.trimmed()));
        lido.angulo = *angulo;
    }
    // An empty value is accepted here: it is what the option written alone becomes in
    // ArgumentosDeEstado.
    if (leitor.isSet(kExercicio))
        lido.exercicio = leitor.value(kExercicio);
    if (leitor.isSet(kRegistro)) {
        const QString valor = leitor.value(kRegistro);
        if (valor.isEmpty())
            return recusa(kRegistro, valor, MotivoVazio());
        lido.registro = valor;
    }
    estado = lido;
    return true;
}

// Writes only the observer, face and angle; exercise and register are left out.
QString ComandoDoEstado(const QString& programa, const TEstadoInicial& estado)
{
    QStringList argumentos{programa};
    if (estado.observador) {
        const auto& [x, y, z] = *estado.observador;
        argumentos << QStringLiteral("--%1=%2,%3,%4").arg(kObservador).arg(x).arg(y).arg(z);
    }
    // The colour is cut from the table's Portuguese entry, not the translated one: "Face Verde"
    // gives "verde", which FacePeloNome reads in any language.
    if (estado.face && FaceValida(*estado.face)) {
        // The colour alone names the face, in the fewest letters.
        const QString cor = QString::fromUtf8(kFacesCubo[*estado.face].nome).section(u' ', 1).toLower();
        argumentos << QStringLiteral("--%1=%2").arg(kFace, cor);
    }
    if (estado.angulo)
        argumentos << QStringLiteral("--%1=%2").arg(kAngulo).arg(*estado.angulo);
    for (QString& argumento : argumentos)
        argumento = ArgumentoCitado(argumento);
    return argumentos.join(u' ');
}

// Quotes for a POSIX shell: inside double quotes a backslash, quote, dollar or backtick keeps its
// meaning unless escaped, so a $b becomes "a \$b".
QString ArgumentoCitado(const QString& argumento)
{
    const auto seguro = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || QStringView(u"_@+=:,./-").contains(c);
    };
    // all_of is true for an empty text, which must still come out as "" or the shell would drop
    // the argument.
    if (!argumento.isEmpty() && std::all_of(argumento.begin(), argumento.end(), seguro))
        return argumento;
    QString citado = QStringLiteral("\"");
    for (const QChar c : argumento) {
        if (c == u'\\' || c == u'"' || c == u'$' || c == u'`')
            citado += u'\\';
        citado += c;
    }
    return citado + u'"';
}

QString ProgramaParaOComando()
{
    const QString caminho = QCoreApplication::applicationFilePath();
    const QString nome = QCoreApplication::applicationName();
    const QString achado = QStandardPaths::findExecutable(nome);
    // The short name is used only when the search path leads to this same executable, links
    // resolved; otherwise the command could start another copy.
    if (!nome.isEmpty() && !achado.isEmpty()
        && QFileInfo(achado).canonicalFilePath() == QFileInfo(caminho).canonicalFilePath())
        return nome;
    return caminho;
}
