// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The results file without a window: each answer's CSV line, read back field
// by field; appending to a file already there without touching its bytes; the
// files it must refuse (read-only, a folder, someone else's, a full disk); a
// disk that fills up in the middle of a set; and a kill between rounds, which
// must leave every line written before it whole on disk.
#include "RegistroRespostas.h"

#include "Geometria.h"
#include "Solido.h"
#include "processo_filho.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

TLinhaRegistro Linha(int n)
{
    TLinhaRegistro linha{};
    linha.quando = QDateTime(QDate(2026, 3, 5), QTime(14, 3, n % 60), QTimeZone(-3 * 3600));
    linha.arquivo = QStringLiteral("aula.txt");
    linha.linhaDoArquivo = n;
    linha.rodada = TRodada{-30, 15, 25, 2, std::nullopt, TTipoPergunta::Produto, n};
    linha.angulo = 30;
    linha.resposta = QString::number(n);
    linha.certa = n == 20;
    return linha;
}

QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(não lido)");
}

void Escreve(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// A CSV file's records, each a list of fields: quoted fields may hold commas,
// doubled quotes and line breaks. Written apart from the program's writer.
QList<QStringList> LeCsv(const QByteArray& bytes)
{
    const QString texto = QString::fromUtf8(bytes);
    QList<QStringList> registros;
    QStringList campos;
    QString campo;
    bool citado = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (citado) {
            if (c == u'"' && i + 1 < texto.size() && texto[i + 1] == u'"') {
                campo += u'"';
                ++i;
            } else if (c == u'"') {
                citado = false;
            } else {
                campo += c;
            }
        } else if (c == u'"') {
            citado = true;
        } else if (c == u',') {
            campos << campo;
            campo.clear();
        } else if (c == u'\n') {
            campos << campo;
            campo.clear();
            registros << campos;
            campos.clear();
        } else {
            campo += c;
        }
    }
    if (!campo.isEmpty() || !campos.isEmpty())
        registros << (campos << campo + QStringLiteral("<sem fim de linha>"));
    return registros;
}

// Roles run in a process of their own.

// Opens the file as the user nobody and says what Abre said.
int PapelAbreSemPrivilegios(const QStringList& argumentos)
{
    if (!PerdeOsPrivilegios())
        return 3;
    TRegistroRespostas registro;
    std::printf("%s", registro.Abre(argumentos.value(0)).toUtf8().constData());
    return 0;
}

// Writes the answers of lines 1 ... n, says so, and waits to be killed.
int PapelEscreveEEspera(const QStringList& argumentos)
{
    TRegistroRespostas registro;
    const QString aberto = registro.Abre(argumentos.value(0));
    if (!aberto.isEmpty())
        return 3;
    const int n = argumentos.value(1).toInt();
    for (int i = 1; i <= n; ++i)
        if (!registro.Acrescenta(SolidoCubo(), Linha(i)).isEmpty())
            return 4;
    std::printf("gravadas %d\n", n);
    std::fflush(stdout);
    // The next round would wait for the student: so does this process, until killed.
    char c;
    while (std::fread(&c, 1, 1, stdin) == 1) {
    }
    return 0;
}

// Under a file-size limit of argument 1 bytes, as a disk that fills up: writes
// lines 1 ... 5, then the limit goes and lines 6 and 7 are written; prints
// what each Acrescenta said, one a line ("ok" when nothing).
int PapelDiscoEnche(const QStringList& argumentos)
{
    std::signal(SIGXFSZ, SIG_IGN);
    TRegistroRespostas registro;
    if (!registro.Abre(argumentos.value(0)).isEmpty())
        return 3;
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    const rlimit antes = limite;
    limite.rlim_cur = rlim_t(argumentos.value(1).toLongLong());
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
        return 4;
    for (int i = 1; i <= 7; ++i) {
        if (i == 6 && ::setrlimit(RLIMIT_FSIZE, &antes) != 0)
            return 5;
        const QString disse = registro.Acrescenta(SolidoCubo(), Linha(i));
        std::printf("%s\n", disse.isEmpty() ? "ok" : disse.toUtf8().constData());
    }
    return 0;
}

}  // namespace

class TesteRegistro : public QObject {
    Q_OBJECT
public:
    static void initMain()
    {
        ConfiguraPontoFlutuante();
        ExecutaPapelSePedido({
            {QStringLiteral("abre-sem-privilegios"), PapelAbreSemPrivilegios},
            {QStringLiteral("escreve-e-espera"), PapelEscreveEEspera},
            {QStringLiteral("disco-enche"), PapelDiscoEnche},
        });
    }

private slots:
    void initTestCase() { ConfiguraPontoFlutuante(); }
    void init() { QVERIFY(pasta_.isValid()); }

    void linha_data();
    void linha();
    void arquivoNovo();
    void acrescentaAoExistente();
    void existenteSemFimDeLinha();
    void recusados();
    void somenteLeitura();
    void discoCheio();
    void discoEncheNoMeio();
    void morteEntreRodadas();

private:
    QString Caminho(const char* nome) const { return pasta_.filePath(QString::fromUtf8(nome)); }
    QTemporaryDir pasta_;
};

void TesteRegistro::linha_data()
{
    QTest::addColumn<QDateTime>("quando");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("linhaDoArquivo");
    QTest::addColumn<QList<int>>("rodada");  // x, y, z, face, kind (0 visível, 1 produto)
    QTest::addColumn<int>("angulo");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<bool>("certa");
    QTest::addColumn<QByteArray>("csv");

    const QDateTime brasilia(QDate(2026, 3, 5), QTime(14, 3, 7), QTimeZone(-3 * 3600));
    QTest::newRow("a random round, visível, right")
        << brasilia << QString() << 0 << QList<int>{-30, 15, 25, 2, 0} << 0 << "v" << true
        << QByteArray("2026-03-05T14:03:07-03:00,,,-30,15,25,Face Verde,0,visível,V,v,certa\n");
    QTest::newRow("a set's round, the product, wrong")
        << brasilia << "aulas/semana 3.txt" << 7 << QList<int>{0, 0, 30, 0, 1} << 45 << "-20" << false
        << QByteArray("2026-03-05T14:03:07-03:00,aulas/semana 3.txt,7,0,0,30,Face Amarela,45,produto,20,-20,errada\n");
    QTest::newRow("invisible, answered V")
        << brasilia << "a.txt" << 1 << QList<int>{0, 0, 30, 1, 0} << -90 << "V" << false
        << QByteArray("2026-03-05T14:03:07-03:00,a.txt,1,0,0,30,Face Azul,-90,visível,I,V,errada\n");
    QTest::newRow("a file name with a comma, quotes and a line break")
        << brasilia << "turma \"B\", 2026\nprova.txt" << 12 << QList<int>{0, 40, 0, 4, 1} << 0 << "30" << true
        << QByteArray("2026-03-05T14:03:07-03:00,\"turma \"\"B\"\", 2026\nprova.txt\",12,0,40,0,Face Rosa,0,produto,"
                      "30,30,certa\n");
    QTest::newRow("an answer with a comma, quoted")
        << brasilia << QString() << 0 << QList<int>{0, 40, 0, 4, 1} << 0 << "3,0" << false
        << QByteArray("2026-03-05T14:03:07-03:00,,,0,40,0,Face Rosa,0,produto,30,\"3,0\",errada\n");
    QTest::newRow("a name a spreadsheet would compute, marked as text")
        << brasilia << "=HYPERLINK(\"x\").txt" << 3 << QList<int>{0, 40, 0, 4, 1} << 0 << "@1" << false
        << QByteArray("2026-03-05T14:03:07-03:00,\"'=HYPERLINK(\"\"x\"\").txt\",3,0,40,0,Face Rosa,0,produto,30,'@1,"
                      "errada\n");
    QTest::newRow("signed whole numbers stay numbers")
        << brasilia << "-aula.txt" << 3 << QList<int>{0, 40, 0, 4, 1} << 0 << "+030" << true
        << QByteArray("2026-03-05T14:03:07-03:00,'-aula.txt,3,0,40,0,Face Rosa,0,produto,30,+030,certa\n");
    QTest::newRow("UTC is +00:00")
        << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), QTimeZone::utc()) << QString() << 0
        << QList<int>{0, -40, 0, 5, 0} << 0 << "V" << true
        << QByteArray("2026-12-31T23:59:59+00:00,,,0,-40,0,Face Cinza,0,visível,V,V,certa\n");
    QTest::newRow("half-hour offsets east")
        << QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone(5 * 3600 + 1800)) << QString() << 0
        << QList<int>{0, -40, 0, 5, 0} << 0 << "I" << false
        << QByteArray("2026-01-02T03:04:05+05:30,,,0,-40,0,Face Cinza,0,visível,V,I,errada\n");
    QTest::newRow("a product beyond 32 bits")
        << brasilia << QString() << 0 << QList<int>{-2147483647 - 1, 0, 0, 3, 1} << 2147483647 << "-2147483658"
        << true
        << QByteArray("2026-03-05T14:03:07-03:00,,,-2147483648,0,0,Face Vermelha,2147483647,produto,-2147483658,"
                      "-2147483658,certa\n");
}

void TesteRegistro::linha()
{
    QFETCH(QDateTime, quando);
    QFETCH(QString, arquivo);
    QFETCH(int, linhaDoArquivo);
    QFETCH(QList<int>, rodada);
    QFETCH(int, angulo);
    QFETCH(QString, resposta);
    QFETCH(bool, certa);
    QFETCH(QByteArray, csv);

    const TRodada r{rodada[0], rodada[1], rodada[2], rodada[3], std::nullopt,
                    rodada[4] ? TTipoPergunta::Produto : TTipoPergunta::Visivel, linhaDoArquivo};
    const TLinhaRegistro linha{quando, arquivo, linhaDoArquivo, r, angulo, resposta, certa};
    QCOMPARE(TRegistroRespostas::LinhaCsv(SolidoCubo(), linha), csv);
    // Read back as CSV: twelve fields, the file's name and the answer as given
    // (after the apostrophe that marks a formula-like text as text).
    const QList<QStringList> lido = LeCsv(csv);
    QCOMPARE(lido.size(), 1);
    QCOMPARE(lido[0].size(), 12);
    const auto semMarca = [](QString campo) { return campo.startsWith(u'\'') ? campo.mid(1) : campo; };
    QCOMPARE(semMarca(lido[0][1]), arquivo);
    QCOMPARE(semMarca(lido[0][10]), resposta);
}

void TesteRegistro::arquivoNovo()
{
    const QString caminho = Caminho("respostas.csv");
    TRegistroRespostas registro;
    QCOMPARE(registro.Abre(caminho), QString());
    QVERIFY(registro.Aberto());
    QCOMPARE(Le(caminho), TRegistroRespostas::Cabecalho());
    QCOMPARE(registro.Acrescenta(SolidoCubo(), Linha(1)), QString());
    QCOMPARE(registro.Acrescenta(SolidoCubo(), Linha(20)), QString());
    QCOMPARE(Le(caminho), TRegistroRespostas::Cabecalho() + TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(1))
                              + TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(20)));
    const QList<QStringList> lido = LeCsv(Le(caminho));
    QCOMPARE(lido.size(), 3);
    QCOMPARE(lido[0], (QStringList{"Quando", "Arquivo", "Linha", "X", "Y", "Z", "Face", "Ângulo", "Tipo",
                                   "Resposta certa", "Resposta do aluno", "Resultado"}));
    QCOMPARE(lido[2].last(), QStringLiteral("certa"));

    // An empty file is as good as a new one: it gets the header.
    const QString vazio = Caminho("vazio.csv");
    Escreve(vazio, {});
    QCOMPARE(registro.Abre(vazio), QString());
    QCOMPARE(Le(vazio), TRegistroRespostas::Cabecalho());
    QCOMPARE(registro.Caminho(), vazio);
}

void TesteRegistro::acrescentaAoExistente()
{
    // A file from an earlier session: its bytes stay as they are, the header is not repeated.
    const QString caminho = Caminho("turma.csv");
    {
        TRegistroRespostas antes;
        QCOMPARE(antes.Abre(caminho), QString());
        QCOMPARE(antes.Acrescenta(SolidoCubo(), Linha(1)), QString());
        QCOMPARE(antes.Acrescenta(SolidoCubo(), Linha(2)), QString());
    }
    const QByteArray velhos = Le(caminho);
    TRegistroRespostas registro;
    QCOMPARE(registro.Abre(caminho), QString());
    QCOMPARE(Le(caminho), velhos);
    QCOMPARE(registro.Acrescenta(SolidoCubo(), Linha(3)), QString());
    const QByteArray depois = Le(caminho);
    QVERIFY(depois.startsWith(velhos));
    QCOMPARE(depois.mid(velhos.size()), TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(3)));
    QCOMPARE(depois.count(TRegistroRespostas::Cabecalho()), 1);
    QCOMPARE(LeCsv(depois).size(), 4);
}

void TesteRegistro::existenteSemFimDeLinha()
{
    // A last line cut short by someone else: the next answer starts a line of its own.
    const QString caminho = Caminho("cortado.csv");
    const QByteArray velhos = TRegistroRespostas::Cabecalho() + "2026-03-05T14:03:07-03:00,,,1,2";
    Escreve(caminho, velhos);
    TRegistroRespostas registro;
    QCOMPARE(registro.Abre(caminho), QString());
    QCOMPARE(registro.Acrescenta(SolidoCubo(), Linha(1)), QString());
    QCOMPARE(registro.Acrescenta(SolidoCubo(), Linha(2)), QString());
    QCOMPARE(Le(caminho), velhos + "\n" + TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(1))
                              + TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(2)));
}

void TesteRegistro::recusados()
{
    TRegistroRespostas registro;
    // A folder.
    QCOMPARE(registro.Abre(pasta_.path()),
             pasta_.path() + ": o registro de respostas não pode ser aberto para escrita: é uma pasta, não um arquivo");
    QVERIFY(!registro.Aberto());
    // A folder that is not there.
    const QString semPasta = Caminho("não há/respostas.csv");
    QCOMPARE(registro.Abre(semPasta), semPasta + ": o registro de respostas não pode ser aberto para escrita: o "
                                                 "arquivo ou a pasta dele não existe");
    // Someone else's file: refused, and not touched.
    const QString outro = Caminho("notas.txt");
    const QByteArray notas = "Notas da turma\nAna,10\n";
    Escreve(outro, notas);
    QCOMPARE(registro.Abre(outro), outro + ": o arquivo já existe e não é um registro de respostas (a primeira linha "
                                           "não é o cabeçalho do registro); escolha outro arquivo");
    QCOMPARE(Le(outro), notas);
    QVERIFY(!registro.Aberto());
    // Nothing open: an answer is not lost in silence.
    QCOMPARE(registro.Acrescenta(SolidoCubo(), Linha(1)),
             QStringLiteral("nenhum registro de respostas está aberto: a resposta não foi gravada"));
    QCOMPARE(registro.Abre(QString()), QStringLiteral("nenhum arquivo de registro de respostas foi indicado"));
}

void TesteRegistro::somenteLeitura()
{
    // A read-only file, opened as the user nobody (root may write any file).
    QVERIFY(QFile::setPermissions(pasta_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    const QString caminho = Caminho("lido.csv");
    const QByteArray velhos = TRegistroRespostas::Cabecalho() + TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(1));
    Escreve(caminho, velhos);
    QVERIFY(QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    QCOMPARE(QString::fromUtf8(ExecutaPapel(QStringLiteral("abre-sem-privilegios"), {caminho})),
             caminho + ": o registro de respostas não pode ser aberto para escrita: sem permissão");
    QCOMPARE(Le(caminho), velhos);
    // The role itself can write where it may: a file that is writable for it.
    QVERIFY(QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::ReadOther | QFileDevice::WriteOther));
    QCOMPARE(QString::fromUtf8(ExecutaPapel(QStringLiteral("abre-sem-privilegios"), {caminho})), QString());
}

void TesteRegistro::discoCheio()
{
    // /dev/full: every write finds the disk full, the header's first.
    TRegistroRespostas registro;
    QCOMPARE(registro.Abre(QStringLiteral("/dev/full")),
             QStringLiteral("/dev/full: o registro de respostas não pode ser aberto para escrita: o disco está cheio"));
    QVERIFY(!registro.Aberto());
    QVERIFY(QFile::exists(QStringLiteral("/dev/full")));
}

void TesteRegistro::discoEncheNoMeio()
{
    // The limit falls in the middle of the third line: lines 1 and 2 go in
    // whole, the bytes of line 3 that went in are taken back, lines 4 and 5
    // find no room; with room again, lines 6 and 7 go in after line 2.
    const QString caminho = Caminho("enche.csv");
    const QByteArray cabecalho = TRegistroRespostas::Cabecalho();
    const QByteArray duas =
        TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(1)) + TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(2));
    const qint64 limite =
        cabecalho.size() + duas.size() + TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(3)).size() / 2;
    const QByteArray disse = ExecutaPapel(QStringLiteral("disco-enche"), {caminho, QString::number(limite)});
    const QString cheio = caminho + ": a resposta não pôde ser gravada no registro: o arquivo chegou ao maior "
                                    "tamanho permitido";
    QCOMPARE(QString::fromUtf8(disse).split(u'\n'),
             (QStringList{"ok", "ok", cheio, cheio, cheio, "ok", "ok", ""}));
    QCOMPARE(Le(caminho), cabecalho + duas + TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(6))
                              + TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(7)));
}

void TesteRegistro::morteEntreRodadas()
{
    const QString caminho = Caminho("morte.csv");
    for (const int n : {1, 3, 25}) {
        QFile::remove(caminho);
        QProcess filho;
        IniciaPapel(filho, QStringLiteral("escreve-e-espera"), {caminho, QString::number(n)});
        QVERIFY(filho.waitForStarted());
        QVERIFY(filho.waitForReadyRead(60000));
        QCOMPARE(filho.readLine(), QByteArray("gravadas ") + QByteArray::number(n) + "\n");
        QByteArray esperado = TRegistroRespostas::Cabecalho();
        for (int i = 1; i <= n; ++i)
            esperado += TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(i));
        // Written through, not held in the process: another reader sees every line now.
        QCOMPARE(Le(caminho), esperado);
        filho.kill();  // SIGKILL: no handler, no exit code runs
        QVERIFY(filho.waitForFinished());
        QCOMPARE(filho.exitStatus(), QProcess::CrashExit);
        QCOMPARE(Le(caminho), esperado);
        QCOMPARE(LeCsv(Le(caminho)).size(), n + 1);
        // And the next session goes on after them.
        TRegistroRespostas registro;
        QCOMPARE(registro.Abre(caminho), QString());
        QCOMPARE(registro.Acrescenta(SolidoCubo(), Linha(n + 1)), QString());
        QCOMPARE(Le(caminho), esperado + TRegistroRespostas::LinhaCsv(SolidoCubo(), Linha(n + 1)));
    }
}

QTEST_GUILESS_MAIN(TesteRegistro)
#include "tst_registro.moc"
