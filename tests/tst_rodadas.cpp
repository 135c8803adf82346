// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A round of the exercise mode without a window: its right answer, the
// judging of a student's answer, and the rules random rounds keep, over many
// seeds. Answers are held against tests/oraculos.h, worked out apart.
#include "Rodadas.h"

#include "Geometria.h"
#include "Solido.h"
#include "oraculos.h"

#include <QTest>

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <vector>

// Runs rounds through the answer, judging and drawing functions and compares the results with
// hand-worked tables and an independent oracle. The table tests come in pairs: a _data slot fills
// rows, and the slot of the same name runs once per row on a round built by the Rodada helper. The
// random tests instead draw whole sets from fixed seeds and check them round by round. The
// question kind is registered as a metatype so that it can be a column of those tables.
Q_DECLARE_METATYPE(TTipoPergunta)

namespace {

// Builds a round by hand. Value-initialising first leaves the fields not set here, angulo and
// linha, at their defaults; the kind only matters to tests that judge or print an answer.
TRodada Rodada(std::int32_t x, std::int32_t y, std::int32_t z, int face, TTipoPergunta tipo = TTipoPergunta::Visivel)
{
    TRodada r{};
    r.x = x;
    r.y = y;
    r.z = z;
    r.face = face;
    r.tipo = tipo;
    return r;
}

// Names a round in a failure message. It returns a QByteArray because QVERIFY2 takes a const
// char*, to which QByteArray converts by itself.
QByteArray Mostra(const TRodada& r)
{
    // The two strings go in through one arg call, which replaces %4 and %5 in a single pass, so a
    // percent sign in a face's name could not be taken for a place marker.
    return QStringLiteral("(%1, %2, %3) %4 %5")
        .arg(r.x).arg(r.y).arg(r.z)
        .arg(QString::fromStdString(SolidoCubo().faces[std::size_t(r.face)].nome),
             QString::fromUtf8(NomeDoTipo(r.tipo)))
        .toUtf8();
}

}  // namespace

class TesteRodadas : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once, ahead of the first test function, so the whole run shares one
    // floating-point setup.
    void initTestCase() { ConfiguraPontoFlutuante(); }

    void respostaCerta_data();
    void respostaCerta();
    void respostaSemFace();
    void avaliaResposta_data();
    void avaliaResposta();

    void observadorAleatorio_data();
    void observadorAleatorio();
    void aleatoriasSeguemAsRegras();
    void aleatoriasRepetemASemente();
};

void TesteRodadas::respostaCerta_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("visivel");
    // A row must stream exactly the column's type, hence qint64(...) around each product: a bare
    // 20 is an int and would stop the test.
    QTest::addColumn<qint64>("produto");
    QTest::addColumn<QString>("texto");  // as the student would type it, for either kind

    // The normal's one nonzero component times the observer's distance from
    // the face's plane on that axis: worked out by hand.
    QTest::newRow("Face Amarela, observer in front") << 0 << 0 << 30 << 0 << true << qint64(20) << "V";
    // Opposite faces share the axis but not the sign: for this face the normal points to -z, so
    // the product is -30 - 10 = -40.
    QTest::newRow("Face Azul, same observer") << 0 << 0 << 30 << 1 << false << qint64(-40) << "I";
    QTest::newRow("Face Verde, observer on the left") << -30 << 15 << 25 << 2 << true << qint64(20) << "V";
    QTest::newRow("Face Vermelha, same observer") << -30 << 15 << 25 << 3 << false << qint64(-40) << "I";
    QTest::newRow("Face Rosa, observer above") << 5 << 11 << -5 << 4 << true << qint64(1) << "V";
    QTest::newRow("Face Cinza, observer below") << 60 << -60 << 60 << 5 << true << qint64(50) << "V";
    // x - 10 = 0 here. A product of zero counts as visible, so the boundary belongs to the visible
    // side.
    QTest::newRow("in the face's plane: seen edge-on") << 10 << 40 << 40 << 3 << true << qint64(0) << "V";
    QTest::newRow("in another face's plane") << 10 << 40 << 40 << 4 << true << qint64(30) << "V";
    QTest::newRow("inside the cube: nothing seen") << 0 << 0 << 0 << 4 << false << qint64(-10) << "I";
    // -(-10) - 10 = 0: the edge lies in this face's plane, and the same rule as for any edge-on
    // view holds.
    QTest::newRow("on the cube's edge, in two planes") << -10 << 10 << 0 << 2 << true << qint64(0) << "V";
    // The ends of the 32-bit range: the product needs 33 bits.
    QTest::newRow("Face Vermelha from the far left") << -2147483647 - 1 << 0 << 0 << 3 << false
                                                     << qint64(-2147483658) << "I";
    // Here the normal's minus sign and the subtraction add up: -2147483647 - 10 = -2147483657,
    // below the 32-bit minimum.
    QTest::newRow("Face Verde from the far right") << 2147483647 << 0 << 0 << 2 << false << qint64(-2147483657)
                                                   << "I";
    // The result fits in 32 bits but the step before it does not: -y is 2147483648, one past the
    // maximum, before 10 is taken off. The minimum is written as -2147483647 - 1 to keep the
    // literal an int, as the column requires.
    QTest::newRow("Face Cinza from the far bottom") << 0 << -2147483647 - 1 << 0 << 5 << true
                                                    << qint64(2147483638) << "V";
}

void TesteRodadas::respostaCerta()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);
    QFETCH(int, face);
    QFETCH(bool, visivel);
    QFETCH(qint64, produto);
    QFETCH(QString, texto);

    // One answer serves both kinds of question: it holds visibility and product together, and the
    // round's kind only picks which of them RespostaComoTexto writes out.
    const TResposta certa = RespostaCerta(SolidoCubo(), Rodada(x, y, z, face));
    QCOMPARE(certa.visivel, visivel);
    QCOMPARE(certa.produto, produto);
    QCOMPARE(certa.visivel, oraculo::Visivel(face, x, y, z));
    QCOMPARE(certa.produto, oraculo::DistanciaAoPlano(face, x, y, z));
    QCOMPARE(QString::fromStdString(RespostaComoTexto(Rodada(x, y, z, face), certa)), texto);
    QCOMPARE(QString::fromStdString(RespostaComoTexto(Rodada(x, y, z, face, TTipoPergunta::Produto), certa)),
             QString::number(produto));
}

// Tries the two indices just outside the valid range, -1 and the number of faces, so an off-by-one
// in either bound shows.
void TesteRodadas::respostaSemFace()
{
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, RespostaCerta(SolidoCubo(), Rodada(0, 0, 30, -1)));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             RespostaCerta(SolidoCubo(), Rodada(0, 0, 30, SolidoCubo().NumeroDeFaces())));
}

void TesteRodadas::avaliaResposta_data()
{
    QTest::addColumn<TTipoPergunta>("tipo");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<int>("julgada");  // 1 right, 0 wrong, -1 not an answer of the kind

    const auto V = TTipoPergunta::Visivel;
    const auto P = TTipoPergunta::Produto;
    // Face Vermelha (x = 10) from x = 30 is visible, product 20; from x = 0 not, product -10.
    QTest::newRow("V, visible") << V << 30 << 3 << "V" << 1;
    QTest::newRow("v in small letters") << V << 30 << 3 << "v" << 1;
    QTest::newRow("I, visible") << V << 30 << 3 << "I" << 0;
    QTest::newRow("I, invisible") << V << 0 << 3 << "i" << 1;
    QTest::newRow("V, invisible") << V << 0 << 3 << "V" << 0;
    QTest::newRow("blanks around") << V << 30 << 3 << " V\t" << 1;
    // A combining accent follows the V, so this is two code points even though it is drawn as one
    // letter.
    QTest::newRow("V with an accent is no answer") << V << 30 << 3 << QString::fromUtf8("V\u0301") << -1;
    QTest::newRow("both letters") << V << 30 << 3 << "VI" << -1;
    QTest::newRow("a word") << V << 30 << 3 << "sim" << -1;
    QTest::newRow("nothing") << V << 30 << 3 << "" << -1;
    QTest::newRow("a number to a yes-or-no question") << V << 30 << 3 << "20" << -1;
    QTest::newRow("the product") << P << 30 << 3 << "20" << 1;
    QTest::newRow("with a plus sign") << P << 30 << 3 << "+20" << 1;
    QTest::newRow("with leading zeros") << P << 30 << 3 << "0020" << 1;
    QTest::newRow("blanks around the number") << P << 30 << 3 << " 20 " << 1;
    QTest::newRow("the wrong sign") << P << 30 << 3 << "-20" << 0;
    QTest::newRow("negative, right") << P << 0 << 3 << "-10" << 1;
    // From x = 10 the product is 10 - 10 = 0, so a signed zero has to compare equal to it.
    QTest::newRow("minus zero is zero") << P << 10 << 3 << "-0" << 1;
    QTest::newRow("a decimal point") << P << 30 << 3 << "20.0" << -1;
    QTest::newRow("a decimal comma") << P << 30 << 3 << "20,0" << -1;
    // 2e1 equals the right product, 20, yet it is refused as a form, not judged wrong.
    QTest::newRow("an exponent") << P << 30 << 3 << "2e1" << -1;
    QTest::newRow("a blank inside") << P << 30 << 3 << "2 0" << -1;
    QTest::newRow("a sign alone") << P << 30 << 3 << "-" << -1;
    // These are the Arabic-Indic digits for 20, the right value, so only the script makes the
    // answer unreadable.
    QTest::newRow("digits of another script") << P << 30 << 3 << QString::fromUtf8("\u0662\u0660") << -1;
    QTest::newRow("V to a product question") << P << 30 << 3 << "V" << -1;
    QTest::newRow("beyond 32 bits, right") << P << -2147483647 - 1 << 3 << "-2147483658" << 1;
    // A product cut off at the 32-bit minimum would make this answer right; the true one is 10
    // lower.
    QTest::newRow("the 32-bit end, wrong") << P << -2147483647 - 1 << 3 << "-2147483648" << 0;
    // The lowest 64-bit value is still read as a number and so judged wrong; the next row, one
    // past the highest, cannot be read and gets no judgement.
    QTest::newRow("the 64-bit end still reads") << P << 30 << 3 << "-9223372036854775808" << 0;
    QTest::newRow("beyond 64 bits") << P << 30 << 3 << "9223372036854775808" << -1;
}

void TesteRodadas::avaliaResposta()
{
    QFETCH(TTipoPergunta, tipo);
    QFETCH(int, x);
    QFETCH(int, face);
    QFETCH(QString, resposta);
    QFETCH(int, julgada);

    // The observer stays on the x axis, so for face 3 the product is simply x - 10.
    const std::optional<bool> juizo =
        AvaliaResposta(SolidoCubo(), Rodada(x, 0, 0, face, tipo), resposta.toStdString());
    // Whether there is a judgement is settled first; the value is only read when there is one.
    QCOMPARE(juizo.has_value(), julgada >= 0);
    if (juizo)
        QCOMPARE(*juizo, julgada == 1);
}

void TesteRodadas::observadorAleatorio_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");
    QTest::addColumn<bool>("valido");

    // 11 is the nearest whole coordinate outside the cube, whose faces lie at 10 and -10; the next
    // row shows that 60 itself is still allowed.
    QTest::newRow("outside on one axis") << 0 << 0 << 11 << true;
    QTest::newRow("outside on every axis") << -60 << 60 << -60 << true;
    QTest::newRow("outside below") << 3 << -11 << -9 << true;
    QTest::newRow("the centre") << 0 << 0 << 0 << false;
    QTest::newRow("inside, near a corner") << 9 << -9 << 9 << false;
    QTest::newRow("on a face") << 0 << 0 << 10 << false;
    // Being outside is not enough: x = 10 would give the face in that plane a product of zero.
    QTest::newRow("in a face's plane, far out") << 10 << 40 << 40 << false;
    QTest::newRow("in the plane of the back face") << 30 << 30 << -10 << false;
    QTest::newRow("beyond the range") << 61 << 0 << 0 << false;
    QTest::newRow("beyond the range, below") << 0 << -61 << 0 << false;
}

void TesteRodadas::observadorAleatorio()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);
    QFETCH(bool, valido);
    QCOMPARE(ObservadorAleatorioValido(SolidoCubo(), x, y, z), valido);
}

void TesteRodadas::aleatoriasSeguemAsRegras()
{
    constexpr int kSementes = 200;
    constexpr int kPorSemente = 250;
    std::set<std::int32_t> valores[3];
    std::vector<int> faces(SolidoCubo().faces.size());
    int produtos = 0, visiveis = 0, total = 0;
    for (std::uint32_t semente = 0; semente < kSementes; ++semente) {
        // The multiplication wraps modulo 2^32, which is well defined for unsigned values. The
        // factor is odd, so the 200 seeds stay distinct while being spread over the range: 0,
        // 2654435761, 1013904226 and so on.
        const std::vector<TRodada> rodadas = RodadasAleatorias(SolidoCubo(), kPorSemente, semente * 2654435761u);
        QCOMPARE(int(rodadas.size()), kPorSemente);
        for (const TRodada& r : rodadas) {
            // One coordinate beyond 10 in size puts the observer outside the cube; the others may
            // lie within it.
            bool fora = false;
            const std::int32_t c[3] = {r.x, r.y, r.z};
            for (int eixo = 0; eixo < 3; ++eixo) {
                QVERIFY2(c[eixo] >= -60 && c[eixo] <= 60, Mostra(r));
                QVERIFY2(std::abs(c[eixo]) != 10, Mostra(r));
                fora |= std::abs(c[eixo]) > 10;
                valores[eixo].insert(c[eixo]);
            }
            QVERIFY2(fora, Mostra(r));
            QVERIFY2(SolidoCubo().FaceValida(r.face), Mostra(r));
            QVERIFY2(r.tipo == TTipoPergunta::Visivel || r.tipo == TTipoPergunta::Produto, Mostra(r));
            QVERIFY2(!r.angulo, Mostra(r));
            QCOMPARE(r.linha, 0);

            const TResposta certa = RespostaCerta(SolidoCubo(), r);
            // Follows from the check on the planes above: the product is a coordinate, or its
            // negative, minus 10, which is zero only at 10 or -10.
            QVERIFY2(certa.produto != 0, Mostra(r));
            QCOMPARE(certa.visivel, oraculo::Visivel(r.face, r.x, r.y, r.z));
            QCOMPARE(certa.produto, oraculo::DistanciaAoPlano(r.face, r.x, r.y, r.z));
            ++faces[std::size_t(r.face)];
            produtos += r.tipo == TTipoPergunta::Produto;
            visiveis += certa.visivel;
            ++total;
        }
    }
    // Every allowed value turns up on every axis (119 of them: -60 ... 60
    // without -10 and 10), and each face and kind about as often as the others.
    for (const auto& eixo : valores)
        QCOMPARE(int(eixo.size()), 119);
    // The integer division comes first: 50000 / 6 gives 8333, so each face must turn up between
    // 7500 and 9166 times. The seeds are fixed, so the counts do not vary from run to run.
    for (const int n : faces)
        QVERIFY2(n > total / int(faces.size()) * 0.9 && n < total / int(faces.size()) * 1.1,
                 QByteArray::number(n));
    // Of 50000 rounds, between about 22500 and 27500 must ask for the product. The count of
    // visible faces is only reported below, not checked.
    QVERIFY2(produtos > total * 0.45 && produtos < total * 0.55, QByteArray::number(produtos));
    qInfo("%d random rounds: %d asked for the product, %d of visible faces", total, produtos, visiveis);
}

void TesteRodadas::aleatoriasRepetemASemente()
{
    // Compares field by field, so a field added to TRodada has to be added here too, or the tests
    // below would not notice it differing.
    const auto igual = [](const TRodada& a, const TRodada& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.face == b.face && a.tipo == b.tipo
            && a.angulo == b.angulo && a.linha == b.linha;
    };
    const std::vector<TRodada> a = RodadasAleatorias(SolidoCubo(), 100, 42);
    const std::vector<TRodada> b = RodadasAleatorias(SolidoCubo(), 100, 42);
    const std::vector<TRodada> c = RodadasAleatorias(SolidoCubo(), 100, 43);
    // The form with both ends also compares the lengths.
    QVERIFY(std::equal(a.begin(), a.end(), b.begin(), b.end(), igual));
    QVERIFY(!std::equal(a.begin(), a.end(), c.begin(), c.end(), igual));
    // A shorter set of the same seed is the start of a longer one.
    const std::vector<TRodada> curta = RodadasAleatorias(SolidoCubo(), 10, 42);
    // This form takes no end for the second range, which must be at least as long as the first: 10
    // rounds against 100.
    QVERIFY(std::equal(curta.begin(), curta.end(), a.begin(), igual));
    QVERIFY(RodadasAleatorias(SolidoCubo(), 0, 42).empty());
    QVERIFY(RodadasAleatorias(SolidoCubo(), -1, 42).empty());

    // The drawing is this program's own, on the standard's Mersenne Twister, so
    // a seed names the same rounds on every machine and release: these are
    // the first rounds of seed 2026, as drawn when the mode was written.
    const std::vector<TRodada> fixas = RodadasAleatorias(SolidoCubo(), 3, 2026);
    // The values follow the member order: x, y, z, face, angle, kind, line. Any change to how the
    // numbers are drawn, or to their order, shows up here.
    const TRodada esperadas[] = {
        {-39, -52, -20, 0, std::nullopt, TTipoPergunta::Produto, 0},
        {-42, 54, -20, 0, std::nullopt, TTipoPergunta::Produto, 0},
        {53, -38, -32, 4, std::nullopt, TTipoPergunta::Visivel, 0},
    };
    // The number of rounds asked for above must match the entries in esperadas, since the loop
    // runs over the drawn set and indexes both.
    for (std::size_t i = 0; i < fixas.size(); ++i)
        QVERIFY2(igual(fixas[i], esperadas[i]), Mostra(fixas[i]));
}

// Starts the tests on a QCoreApplication, so they need no display. The .moc included after it is
// required because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TesteRodadas)
#include "tst_rodadas.moc"
