// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EstadoInicial.h"

#include "NomeDaFace.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>


namespace {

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

// The faces by their colours, as a sentence lists them: "Amarela, ... e Cinza".
QString Cores(const TSolido& solido)
{
    QStringList cores;
    for (int i = 0; i < solido.NumeroDeFaces(); ++i) {
        QString cor = CorMostrada(solido, i);
        cor[0] = cor[0].toUpper();
        cores << cor;
    }
    const QString ultima = cores.takeLast();
    return TTexto::tr("%1 e %2").arg(cores.join(QStringLiteral(", ")), ultima);
}

// The options' help, and why a value is refused.
QString AjudaObservador()
{
    return TTexto::tr("Põe o observador em X, Y, Z (números inteiros), como digitados nos campos.");
}
QString AjudaFace(const TSolido& solido)
{
    return TTexto::tr("Escolhe a face a analisar, pelo nome da lista ou só pela cor (%1).").arg(Cores(solido));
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
QString MotivoFace(const TSolido& solido)
{
    return TTexto::tr("nenhuma face tem esse nome; as faces são %1").arg(Cores(solido));
}

// Why the core refused a value, in words.
QString Motivo(const TRecusaAula& recusa, const TSolido& solido)
{
    switch (recusa.motivo) {
    case TRecusaAula::TMotivo::Vazio:
        return MotivoVazio();
    case TRecusaAula::TMotivo::Contagem:
        return MotivoContagem();
    case TRecusaAula::TMotivo::Numero: {
        // As the user wrote it: a byte order mark at its start too, which QString::fromUtf8 would drop.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return MotivoNumero(utf8.decode(QByteArrayView(recusa.numero.data(), qsizetype(recusa.numero.size()))));
    }
    case TRecusaAula::TMotivo::Face:
        break;
    }
    return MotivoFace(solido);
}

}  // namespace

QStringList ArgumentosDeEstado(QStringList argumentos)
{
    // Single-dash words are read as long options, as Qt's own are (-style).
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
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
    leitor.addOption(QCommandLineOption(kExercicio, AjudaExercicio(), TTexto::tr("ARQUIVO")));
    leitor.addOption(QCommandLineOption(kRegistro, AjudaRegistro(), TTexto::tr("ARQUIVO")));
}

bool LeOpcoesDeEstado(const QCommandLineParser& leitor, const TSolido& solido, TEstadoInicial& estado, QString& erro)
{
    TEstadoAula aula;
    for (const TOpcaoAula opcao : {TOpcaoAula::Observador, TOpcaoAula::Face, TOpcaoAula::Angulo}) {
        const QString nome = QString::fromUtf8(NomeDaOpcao(opcao));
        if (!leitor.isSet(nome))
            continue;
        const QString valor = leitor.value(nome);
        if (const auto recusa = LeOpcaoDaAula(opcao, valor.toStdString(), NomesDasFacesDoPrograma(solido), aula)) {
            erro = ValorInvalido(nome, valor, Motivo(*recusa, solido));
            return false;
        }
    }
    TEstadoInicial lido;
    lido.observador = aula.observador;
    lido.face = aula.face;
    lido.angulo = aula.angulo;
    if (leitor.isSet(kExercicio))
        lido.exercicio = leitor.value(kExercicio);
    if (leitor.isSet(kRegistro)) {
        const QString valor = leitor.value(kRegistro);
        if (valor.isEmpty()) {
            erro = ValorInvalido(kRegistro, valor, MotivoVazio());
            return false;
        }
        lido.registro = valor;
    }
    estado = lido;
    return true;
}

QString ComandoDoEstado(const QString& programa, const TEstadoInicial& estado, const TSolido& solido)
{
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
    if (!nome.isEmpty() && !achado.isEmpty()
        && QFileInfo(achado).canonicalFilePath() == QFileInfo(caminho).canonicalFilePath())
        return nome;
    return caminho;
}
