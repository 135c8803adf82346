// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Remoção de Faces Traseiras: shows a six-coloured cube from a scene camera
// and from an observer the user places, and tells whether the chosen face
// turns its front towards the observer.
//
// The command line: --help and --version print and end without a display;
// Qt's own options (-platform, -style, -reverse, ...) work as in any Qt
// program; --observador, --face and --angulo start the window in the state
// they give, --exercicio and --registro start the exercise mode and its
// results file (EstadoInicial.h); any other option or argument, and a malformed
// value, is refused with one line and exit status 2. Without a graphical
// display the program says so in one line and ends with status 1, instead of
// Qt's abort. All of it is said in the language chosen from the desktop's
// (Idioma.h); the option names, and the values they take, are the same in
// every language.
#include "EstadoInicial.h"
#include "Idioma.h"
#include "ModoExercicio.h"
#include "Remocao.h"

#include "Geometria.h"
#include "Solido.h"
#include "oglview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QMutex>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int kSaidaSemTela = 1;
constexpr int kSaidaUsoErrado = 2;

// Qt's own words in the help text in Portuguese, the program's own language
// (Qt writes them in English, which a translation's language then keeps).
class TTraducaoAjuda : public QTranslator {
public:
    QString translate(const char* contexto, const char* texto, const char*, int) const override
    {
        if (qstrcmp(contexto, "QCommandLineParser") != 0)
            return {};
        if (qstrcmp(texto, "Usage: %1") == 0)
            return QStringLiteral("Uso: %1");
        if (qstrcmp(texto, "[options]") == 0)
            return QStringLiteral("[opções]");
        if (qstrcmp(texto, "Options:") == 0)
            return QStringLiteral("Opções:");
        if (qstrcmp(texto, "Arguments:") == 0)
            return QStringLiteral("Argumentos:");
        return {};
    }
    bool isEmpty() const override { return false; }
};

// The language chosen as the program starts: what is said before the
// application exists (TextoEm) is said in it too.
QString idioma;

// The options' descriptions are taken when they are made: with the
// application's translators already in place.
struct TOpcoes {
    QCommandLineOption ajuda{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                             QCoreApplication::translate("main", "Mostra esta ajuda e termina.")};
    QCommandLineOption versao{{QStringLiteral("v"), QStringLiteral("version")},
                              QCoreApplication::translate("main", "Mostra a versão e termina.")};
};

void Configura(QCommandLineParser& leitor, const TOpcoes& opcoes)
{
    leitor.setApplicationDescription(QCoreApplication::translate("main",
        "Ensina a remoção de faces traseiras: um cubo de seis cores visto de uma câmera fixa\n"
        "e de um observador que você põe em X, Y e Z, sempre olhando para o centro do cubo.\n"
        "Para a face escolhida, o produto escalar da normal com a visada, da face até o\n"
        "observador, diz se o observador vê a face.\n"
        "\n"
        "Para começar uma aula num estado dado, por exemplo:\n"
        "  remocao-faces-traseiras --observador=-30,15,25 --face=verde --angulo=30\n"
        "\"Copiar estado\" (Ctrl+Shift+C, e no menu das vistas) copia a linha de comando\n"
        "do que a janela mostra.\n"
        "\n"
        "No modo de exercício (Ctrl+E) o aluno prevê cada veredito antes de vê-lo:\n"
        "  remocao-faces-traseiras --exercicio=conjunto.txt --registro=respostas.csv\n"
        "\n"
        "Aceita também as opções do Qt, como -platform, -style e -reverse.\n"
        "\n"
        "Estado de saída: 0 quando a janela é fechada, e depois de --help e --version;\n"
        "1 sem uma tela gráfica; 2 com uma opção ou um argumento desconhecido, ou um\n"
        "valor inválido."));
    // Qt's own options are written with one dash (-style); read others so too.
    leitor.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    leitor.addOption(opcoes.ajuda);
    leitor.addOption(opcoes.versao);
    AdicionaOpcoesDeEstado(leitor, SolidoCubo());
}

QStringList Argumentos(int argc, char* argv[])
{
    QStringList lista;
    for (int i = 0; i < argc; ++i)
        lista << QString::fromLocal8Bit(argv[i]);
    return lista;
}

// Puts the application in the language chosen at start.
void UsaIdiomaEscolhido(TTraducaoAjuda& ajuda)
{
    UsaIdioma(idioma);
    if (idioma.isEmpty())
        QCoreApplication::installTranslator(&ajuda);
}

// --help and --version need no display: they are answered before the
// application connects to one.
void RespondeAjudaOuVersao(int argc, char* argv[])
{
    {
        TOpcoes opcoes;
        QCommandLineParser leitor;
        Configura(leitor, opcoes);
        leitor.parse(ArgumentosDeEstado(Argumentos(argc, argv)));
        if (!leitor.isSet(opcoes.ajuda) && !leitor.isSet(opcoes.versao))
            return;
    }
    QCoreApplication nucleo(argc, argv);
    TTraducaoAjuda ajuda;
    UsaIdiomaEscolhido(ajuda);
    TOpcoes opcoes;
    QCommandLineParser leitor;
    Configura(leitor, opcoes);
    leitor.parse(ArgumentosDeEstado(QCoreApplication::arguments()));
    if (leitor.isSet(opcoes.ajuda))
        leitor.showHelp(0);
    leitor.showVersion();
}

// While the application connects to the display, Qt's messages are held back:
// if it cannot connect, Qt ends the process with a fatal message, and the
// program says in one line why instead; otherwise they are passed on as usual.
struct TMensagemRetida {
    QtMsgType tipo;
    QByteArray arquivo, funcao, categoria;
    int linha;
    QString texto;
};
QMutex mutexRetidas;
std::vector<TMensagemRetida> retidas;

void RetemMensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo == QtFatalMsg) {
        const QByteArray x11 = qgetenv("DISPLAY");
        // Said before the application exists, so translated here.
        const QString motivo = x11.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            ? TextoEm(idioma, "main", QT_TRANSLATE_NOOP("main", "e nenhuma foi encontrada (DISPLAY não está definida)"))
            : TextoEm(idioma, "main", QT_TRANSLATE_NOOP("main", "e não foi possível abrir a tela %1"))
                  .arg(QString::fromLocal8Bit(x11));
        const QString linha =
            TextoEm(idioma, "main", QT_TRANSLATE_NOOP("main", "%1: é preciso uma tela gráfica para abrir a janela, %2."))
                .arg(QCoreApplication::applicationName(), motivo);
        std::fprintf(stderr, "%s\n", qUtf8Printable(linha));
        std::fflush(stderr);
        std::_Exit(kSaidaSemTela);
    }
    QMutexLocker trava(&mutexRetidas);
    retidas.push_back({tipo, contexto.file, contexto.function, contexto.category, contexto.line, texto});
}

void LiberaMensagensRetidas()
{
    qInstallMessageHandler(nullptr);
    QMutexLocker trava(&mutexRetidas);
    for (const TMensagemRetida& m : retidas) {
        const QMessageLogContext contexto(m.arquivo.isNull() ? nullptr : m.arquivo.constData(), m.linha,
                                          m.funcao.isNull() ? nullptr : m.funcao.constData(),
                                          m.categoria.isNull() ? nullptr : m.categoria.constData());
        qt_message_output(m.tipo, contexto, m.texto);
    }
    retidas.clear();
}

// What is left once Qt has taken its own options: the state the window
// starts in, and nothing else. Anything else is refused with one line.
std::optional<TEstadoInicial> LeOQueSobrou(const QStringList& argumentos)
{
    TOpcoes opcoes;
    QCommandLineParser leitor;
    Configura(leitor, opcoes);
    QString erro;
    TEstadoInicial estado;
    const bool entendido = leitor.parse(ArgumentosDeEstado(argumentos));
    if (!entendido && leitor.unknownOptionNames().isEmpty()) {
        // The parser's one other refusal: an option that takes a value given none.
        erro = QCoreApplication::translate("main", "falta o valor de %1").arg(leitor.errorText().section(u'\'', 1, 1));
    } else if (!entendido) {
        // Named as it was written (-x, -foo, --foo=1), not as the parser keeps it.
        const QString nome = leitor.unknownOptionNames().value(0);
        QString escrito = nome;
        for (const QString& argumento : argumentos.mid(1)) {
            QString sem = argumento;
            while (sem.startsWith(u'-'))
                sem.remove(0, 1);
            if (sem.section(u'=', 0, 0) == nome) {
                escrito = argumento;
                break;
            }
        }
        erro = QCoreApplication::translate("main", "opção desconhecida: %1").arg(escrito);
    } else if (!leitor.positionalArguments().isEmpty()) {
        erro = QCoreApplication::translate("main", "argumento inesperado: %1")
                   .arg(leitor.positionalArguments().constFirst());
    } else if (LeOpcoesDeEstado(leitor, SolidoCubo(), estado, erro)) {
        return estado;
    }
    std::fprintf(stderr, "%s\n",
                 qUtf8Printable(QCoreApplication::translate("main", "%1: %2 (--help mostra as opções).")
                                    .arg(QCoreApplication::applicationName(), erro)));
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    ConfiguraPontoFlutuante();
    QCoreApplication::setApplicationName(QStringLiteral("remocao-faces-traseiras"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VERSAO));
    idioma = EscolheIdioma(QLocale::system().uiLanguages(), IdiomasTraduzidos());
    RespondeAjudaOuVersao(argc, argv);

    TOGLView::PreparaAplicacao();
    qInstallMessageHandler(RetemMensagem);
    QApplication aplicacao(argc, argv);
    LiberaMensagensRetidas();
    TTraducaoAjuda ajuda;
    UsaIdiomaEscolhido(ajuda);
    const std::optional<TEstadoInicial> estado = LeOQueSobrou(QCoreApplication::arguments());
    if (!estado)
        return kSaidaUsoErrado;

    // Ties the window to its installed menu entry, so a desktop shows the
    // entry's name and icon for it: on Wayland this is the window's app id (on
    // X11 the entry's StartupWMClass matches the window's class instead).
    QGuiApplication::setDesktopFileName(QStringLiteral(ID_APLICACAO));
    TFormRemocao FormRemocao(SolidoCubo());
    FormRemocao.AplicaEstado(*estado);
    FormRemocao.show();
    // The exercise's files are opened by the window, which says there what
    // is wrong with one and stays usable outside the mode.
    if (estado->registro)
        FormRemocao.Exercicio().UsaRegistro(*estado->registro);
    if (estado->exercicio) {
        if (estado->exercicio->isEmpty())
            FormRemocao.Exercicio().ComecaAleatorio();
        else
            FormRemocao.Exercicio().ComecaComArquivo(*estado->exercicio);
    }
    return aplicacao.exec();
}
