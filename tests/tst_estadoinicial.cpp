// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's state on the command line, without a window: the options as a
// table of good and bad values (what is read, or the one message), arguments
// quoted so that a shell reads them back as they were and a desktop entry's
// validator accepts them, and a state written as a command, split by the
// shell, and read again by the same options.
#include "EstadoInicial.h"
#include "Solido.h"

#include "linha_de_comando.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// Checks the way from command-line options to a TEstadoInicial and back. LeEstado turns a list of
// arguments into a state or a message, ArgumentoCitado quotes one argument, and ComandoDoEstado
// writes a state as a whole command. The last two are judged by their effect: PalavrasDoShell
// splits their text into words, which must be the words that went in, and comandoDeVolta then
// hands those words to LeEstado. The metatype declared here lets a state be a column of the test
// tables.
Q_DECLARE_METATYPE(TEstadoInicial)

namespace {

// The rows write these limits as text, 2147483647 and -2147483648, and expect these constants
// back.
constexpr std::int32_t kMaximo = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinimo = std::numeric_limits<std::int32_t>::min();

// An empty optional means that the option was not given, which differs from a 0: Estado({}, {}, 0)
// has an angle, Estado({}, {}, {}) has none.
TEstadoInicial Estado(std::optional<std::array<std::int32_t, 3>> observador, std::optional<int> face,
                      std::optional<std::int32_t> angulo)
{
    TEstadoInicial estado;
    estado.observador = observador;
    estado.face = face;
    estado.angulo = angulo;
    return estado;
}

// The exercise's files, beside the state.
TEstadoInicial Exercicio(std::optional<QString> conjunto, std::optional<QString> registro)
{
    // A conjunto of QString() stands for random rounds, while {} means that no exercise was asked
    // for. The rows on --exercicio rest on that difference.
    TEstadoInicial estado;
    estado.exercicio = conjunto;
    estado.registro = registro;
    return estado;
}

}  // namespace

class TesteEstadoInicial : public QObject {
    Q_OBJECT
private slots:
    void opcoes_data();
    void opcoes();
    void citacao_data();
    void citacao();
    void citacaoNumLancador();
    void comandoDeVolta_data();
    void comandoDeVolta();
};

void TesteEstadoInicial::opcoes_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<TEstadoInicial>("esperado");  // for the values read
    QTest::addColumn<QString>("erro");             // for the values refused: the message, whole

    // The empty message marks a row as one to be accepted; opcoes chooses its branch by it.
    const auto bom = [](const char* nome, const QStringList& argumentos, const TEstadoInicial& esperado) {
        QTest::newRow(nome) << argumentos << esperado << QString();
    };
    // The blank state just fills the column. For a refusal opcoes compares with the state from
    // before the call, not with this one.
    const auto mau = [](const char* nome, const QStringList& argumentos, const char* erro) {
        QTest::newRow(nome) << argumentos << TEstadoInicial{} << QString::fromUtf8(erro);
    };

    // opcoes calls LeEstado on a state already filled with sevens, so an empty list must clear it.
    // Likewise "--angulo=-720" must leave neither the old observer nor the old face behind.
    bom("nothing asked", {}, {});
    bom("the observer", {"--observador=-30,15,25"}, Estado({{-30, 15, 25}}, {}, {}));
    bom("signs and zeros in front, as the fields read them", {"--observador=+5,007,-0"}, Estado({{5, 7, 0}}, {}, {}));
    bom("blanks around the numbers", {"--observador= 1 , 2,3 "}, Estado({{1, 2, 3}}, {}, {}));
    bom("the ends of the 32-bit range", {"--observador=2147483647,-2147483648,0"},
        Estado({{kMaximo, kMinimo, 0}}, {}, {}));
    bom("the value as the next word", {"--observador", "1,2,3"}, Estado({{1, 2, 3}}, {}, {}));
    // A single dash opens a long option here, not a run of one-letter ones.
    bom("one dash", {"-observador=1,2,3"}, Estado({{1, 2, 3}}, {}, {}));
    bom("the face by its entry", {"--face=Face Verde"}, Estado({}, 2, {}));
    bom("the face by its colour, any case, accents added", {"--face=AMARÊLA"}, Estado({}, 0, {}));
    bom("the angle", {"--angulo=-720"}, Estado({}, {}, -720));
    // The word after --angulo is its value even though it begins with a dash.
    bom("a negative angle as the next word", {"--angulo", "-30"}, Estado({}, {}, -30));
    bom("the largest angle", {"--angulo=2147483647"}, Estado({}, {}, kMaximo));
    bom("all three", {"--angulo=30", "--face=cinza", "--observador=0,-40,0"}, Estado({{0, -40, 0}}, 5, 30));
    bom("the last of an option given twice", {"--angulo=10", "--angulo=20"}, Estado({}, {}, 20));
    // Without a value this option asks for random rounds, and a file can be given to it with "="
    // alone. As a separate word the file is refused, see "a set's file as the next word" below.
    bom("random rounds", {"--exercicio"}, Exercicio(QString(), {}));
    bom("random rounds, one dash", {"-exercicio"}, Exercicio(QString(), {}));
    bom("random rounds, the value left empty", {"--exercicio="}, Exercicio(QString(), {}));
    bom("a teacher's set", {"--exercicio=/home/prof/aula 3.txt"}, Exercicio("/home/prof/aula 3.txt", {}));
    bom("a set whose name begins with a dash", {"--exercicio=-a.txt"}, Exercicio("-a.txt", {}));
    // The next argument must be read as an option, not taken as the set's name. The state is built
    // in place because Exercicio takes no angle.
    bom("random rounds before a value option", {"--exercicio", "--angulo=5"},
        [] { auto e = Exercicio(QString(), {}); e.angulo = 5; return e; }());
    bom("the results file", {"--registro=respostas.csv"}, Exercicio({}, "respostas.csv"));
    bom("both files", {"--registro", "r.csv", "--exercicio=c.txt"}, Exercicio("c.txt", "r.csv"));

    mau("two numbers", {"--observador=1,2"},
        R"(valor inválido para --observador: "1,2": são três números inteiros separados por vírgulas, X,Y,Z)");
    mau("four numbers", {"--observador=1,2,3,4"},
        R"(valor inválido para --observador: "1,2,3,4": são três números inteiros separados por vírgulas, X,Y,Z)");
    // The text splits into three pieces, one of them empty. That is told as a wrong list of
    // numbers, not as a piece that is no integer.
    mau("a number left out", {"--observador=1,,3"},
        R"(valor inválido para --observador: "1,,3": são três números inteiros separados por vírgulas, X,Y,Z)");
    // The message quotes the whole value and then the piece at fault. With several bad pieces, as
    // in "a,b,c" below, the first is named.
    mau("a decimal point", {"--observador=1,2.5,3"},
        R"(valor inválido para --observador: "1,2.5,3": "2.5" não é um número inteiro de 32 bits)");
    mau("beyond the range", {"--observador=2147483648,0,0"},
        R"(valor inválido para --observador: "2147483648,0,0": "2147483648" não é um número inteiro de 32 bits)");
    mau("below the range", {"--observador=0,-2147483649,0"},
        R"(valor inválido para --observador: "0,-2147483649,0": "-2147483649" não é um número inteiro de 32 bits)");
    mau("letters", {"--observador=a,b,c"},
        R"(valor inválido para --observador: "a,b,c": "a" não é um número inteiro de 32 bits)");
    mau("a sign alone", {"--observador=0,-,0"},
        R"(valor inválido para --observador: "0,-,0": "-" não é um número inteiro de 32 bits)");
    mau("an empty observer", {"--observador="}, R"(valor inválido para --observador: "": está vazio)");
    mau("a face of no colour of the cube", {"--face=roxa"},
        R"(valor inválido para --face: "roxa": nenhuma face tem esse nome; as faces são Amarela, Azul, Verde, Vermelha, Rosa e Cinza)");
    mau("'Face' alone", {"--face=Face"},
        R"(valor inválido para --face: "Face": nenhuma face tem esse nome; as faces são Amarela, Azul, Verde, Vermelha, Rosa e Cinza)");
    // The state holds a face as a number, and 2 is verde there, but the command line takes names
    // alone.
    mau("the list's index for a face", {"--face=2"},
        R"(valor inválido para --face: "2": nenhuma face tem esse nome; as faces são Amarela, Azul, Verde, Vermelha, Rosa e Cinza)");
    mau("an empty face", {"--face="}, R"(valor inválido para --face: "": está vazio)");
    // Blanks count as empty, yet the message quotes them as typed.
    mau("blanks for a face", {"--face=  "}, R"(valor inválido para --face: "  ": está vazio)");
    mau("an angle with a decimal point", {"--angulo=1.5"},
        R"(valor inválido para --angulo: "1.5": "1.5" não é um número inteiro de 32 bits)");
    mau("an angle with an exponent", {"--angulo=1e3"},
        R"(valor inválido para --angulo: "1e3": "1e3" não é um número inteiro de 32 bits)");
    mau("an angle in hexadecimal", {"--angulo=0x10"},
        R"(valor inválido para --angulo: "0x10": "0x10" não é um número inteiro de 32 bits)");
    mau("an angle beyond the range", {"--angulo=2147483648"},
        R"(valor inválido para --angulo: "2147483648": "2147483648" não é um número inteiro de 32 bits)");
    mau("an angle with its unit", {"--angulo=30°"},
        R"(valor inválido para --angulo: "30°": "30°" não é um número inteiro de 32 bits)");
    mau("an empty angle", {"--angulo="}, R"(valor inválido para --angulo: "": está vazio)");
    mau("an empty results file", {"--registro="}, R"(valor inválido para --registro: "": está vazio)");
    // --exercicio takes no following word, so "c.txt" is left without an option and refused,
    // instead of being silently ignored while random rounds start.
    mau("a set's file as the next word", {"--exercicio", "c.txt"}, "argumento inesperado: c.txt");
    // One bad value refuses the whole line. The check on the old state in opcoes shows that the
    // good observer and angle are not taken either.
    mau("a good value beside a bad one", {"--observador=1,2,3", "--face=roxa", "--angulo=5"},
        R"(valor inválido para --face: "roxa": nenhuma face tem esse nome; as faces são Amarela, Azul, Verde, Vermelha, Rosa e Cinza)");
}

void TesteEstadoInicial::opcoes()
{
    QFETCH(QStringList, argumentos);
    QFETCH(TEstadoInicial, esperado);
    QFETCH(QString, erro);

    // What was there before a refusal is left as it was.
    const TEstadoInicial antes = Estado({{7, 7, 7}}, 1, 7);
    TEstadoInicial lido = antes;
    QString mensagem;
    const bool aceito = LeEstado(argumentos, lido, mensagem);
    if (erro.isEmpty()) {
        // On failure the text shown is the message LeEstado gave for a line it should have
        // accepted.
        QVERIFY2(aceito, qPrintable(mensagem));
        QCOMPARE(lido, esperado);
    } else {
        QVERIFY(!aceito);
        QCOMPARE(mensagem, erro);
        QCOMPARE(lido, antes);
    }
}

// The second column says whether quoting must change the argument. Plain ones must stay bare, so
// an argument quoted without need fails as well as one left open.
void TesteEstadoInicial::citacao_data()
{
    QTest::addColumn<QString>("argumento");
    QTest::addColumn<bool>("citado");

    QTest::newRow("an option with its numbers") << "--observador=-30,15,25" << false;
    QTest::newRow("a plain path") << "/usr/bin/remocao-faces-traseiras" << false;
    QTest::newRow("a path with a space") << "/home/prof/Meus Programas/remocao" << true;
    // A shell would read these letters without quotes. The row holds the quoting to a narrower set
    // of plain characters than a shell needs.
    QTest::newRow("accented letters") << "/home/prof/Área/remocao" << true;
    QTest::newRow("a double quote") << "/tmp/o \"cubo\"/remocao" << true;
    QTest::newRow("a single quote") << "/tmp/d'água/remocao" << true;
    QTest::newRow("a dollar sign") << "/tmp/$HOME/remocao" << true;
    QTest::newRow("a back quote") << "/tmp/`date`/remocao" << true;
    QTest::newRow("a backslash") << "/tmp/a\\b/remocao" << true;
    QTest::newRow("what a shell expands or ends a command at") << "/tmp/~a*b?[c];d&e|f<g>h(i)#j" << true;
    QTest::newRow("empty") << "" << true;
}

// What the quoting gives, read by a shell, is the argument as it was.
void TesteEstadoInicial::citacao()
{
    QFETCH(QString, argumento);
    QFETCH(bool, citado);
    const QString linha = ArgumentoCitado(argumento);
    QCOMPARE(linha != argumento, citado);
    // The list must have exactly one word: a space left open would give two, and a $HOME expanded
    // by the shell would give other text.
    QCOMPARE(PalavrasDoShell(linha), QStringList{argumento});
}

// A desktop launcher's Exec key holding the quoted arguments passes the
// freedesktop validator, which knows the key's quoting rules.
void TesteEstadoInicial::citacaoNumLancador()
{
    const QString validador = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The validator is an outside program, so its absence skips the case instead of failing it.
    if (validador.isEmpty())
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils).");
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    // Brings together an accent, spaces, double quotes and a dollar sign, so that the quoting has
    // real work to do inside the Exec key.
    const QString programa = QStringLiteral("/home/prof/Área de Trabalho/o \"cubo\" $1/remocao");
    const QString comando = ComandoDoEstado(programa, Estado({{-30, 15, 25}}, 2, 30), SolidoCubo());
    QFile entrada(pasta.filePath(QStringLiteral("aula.desktop")));
    QVERIFY(entrada.open(QIODevice::WriteOnly));
    // The key file's own escape comes on top, as a launcher editor writes it: \\ for \.
    QString exec = comando;
    // Two layers of escape meet here: where the quoting writes \$ for a dollar sign, the key file
    // must hold \\$. The replacement works on a copy, so the failure text below still shows the
    // command as it was made.
    exec.replace(u'\\', QStringLiteral("\\\\"));
    entrada.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Aula\nExec=%1\n").arg(exec).toUtf8());
    // The validator opens the file by its name, so the text must be on disk before the process
    // starts.
    entrada.close();
    QProcess validacao;
    validacao.start(validador, {entrada.fileName()});
    QVERIFY(validacao.waitForFinished());
    const QString dito = QString::fromUtf8(validacao.readAllStandardOutput() + validacao.readAllStandardError());
    // The exit code is not enough: a remark that mentions Exec also fails the test, even when the
    // validator ends with 0. Both its outputs are joined for that search.
    QVERIFY2(validacao.exitCode() == 0 && !dito.contains(QLatin1String("Exec")), qPrintable(comando + u'\n' + dito));
}

// The states here set the observer and the angle; the face is left out in one row.
void TesteEstadoInicial::comandoDeVolta_data()
{
    QTest::addColumn<QString>("programa");
    QTest::addColumn<TEstadoInicial>("estado");

    // The angle is 0 on purpose to be kept: a command that dropped it as a default would read back
    // as a state without an angle, and the comparison would fail.
    QTest::newRow("the start") << "remocao-faces-traseiras" << Estado({{20, 20, -20}}, 4, 0);
    QTest::newRow("a lesson") << "/usr/bin/remocao-faces-traseiras" << Estado({{-30, 15, 25}}, 2, 30);
    // The command must carry no face option, so that the state read back has none. The program's
    // path has a space and must still come back as one word.
    QTest::newRow("no face chosen") << "/opt/o cubo/remocao" << Estado({{1, -2, 3}}, {}, -45);
    QTest::newRow("the ends of the range") << "remocao" << Estado({{kMinimo, kMaximo, 0}}, 3, kMinimo);
    // One row for each face, 0 to 5, since a face has to survive being written in a form that
    // LeEstado accepts.
    for (int face = 0; face < 6; ++face)
        QTest::addRow("face %d", face) << "remocao" << Estado({{0, 0, 0}}, face, 0);
}

// A state written as a command, split into words by the shell, names the
// program first and reads back, option by option, as the same state.
void TesteEstadoInicial::comandoDeVolta()
{
    QFETCH(QString, programa);
    QFETCH(TEstadoInicial, estado);
    const QString comando = ComandoDoEstado(programa, estado, SolidoCubo());
    const QStringList palavras = PalavrasDoShell(comando);
    QVERIFY(!palavras.isEmpty());
    QCOMPARE(palavras.first(), programa);
    TEstadoInicial lido;
    QString erro;
    // The first word is the program, and LeEstado takes the options alone. The failure text gives
    // the command together with the message, which is enough to repeat the case by hand.
    QVERIFY2(LeEstado(palavras.mid(1), lido, erro), qPrintable(comando + QStringLiteral(": ") + erro));
    QCOMPARE(lido, estado);
}

QTEST_GUILESS_MAIN(TesteEstadoInicial)
#include "tst_estadoinicial.moc"
