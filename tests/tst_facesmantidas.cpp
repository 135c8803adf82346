// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The faces back-face removal keeps for the observer, without a window: at a
// scene angle of 0 (and every whole turn) exactly the faces the verdict calls
// visible, for every face from a table of observers, edge-on and at the ends
// of the 32-bit range included; with the cube turned, the faces the
// observer's camera sees of the turned cube, as the scene's own matrices put
// it (tests/cena.h), and quarter turns exact.
#include "AnaliseFaces.h"
#include "FacesMantidas.h"
#include "Solido.h"

#include "cena.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr std::int32_t kMaximo = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinimo = std::numeric_limits<std::int32_t>::min();

using TObservador = QList<int>;

QStringList Nomes(const std::vector<bool>& mantidas)
{
    QStringList nomes;
    for (std::size_t i = 0; i < mantidas.size(); ++i)
        if (mantidas[i])
            nomes << QString::fromStdString(SolidoCubo().faces[i].nome);
    return nomes;
}

}  // namespace

class TesteFacesMantidas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ConfiguraPontoFlutuante(); }

    void semGiroEOVeredito_data();
    void semGiroEOVeredito();
    void cuboGirado_data();
    void cuboGirado();
    void comoAsMatrizesDaCena();
};

void TesteFacesMantidas::semGiroEOVeredito_data()
{
    QTest::addColumn<TObservador>("observador");

    QTest::newRow("the start's observer") << TObservador{20, 20, -20};
    QTest::newRow("in front, left, above") << TObservador{-30, 25, 25};
    QTest::newRow("straight below") << TObservador{0, -40, 0};
    QTest::newRow("far away") << TObservador{300, -200, 100};
    QTest::newRow("in the right face's plane") << TObservador{10, 0, 0};
    QTest::newRow("in three faces' planes, at a corner") << TObservador{-10, 10, -10};
    QTest::newRow("edge-on to the front face, from far") << TObservador{40, 5, 10};
    QTest::newRow("one unit outside the left face") << TObservador{-11, 0, 0};
    QTest::newRow("one unit inside the left face") << TObservador{-9, 0, 0};
    QTest::newRow("at the centre") << TObservador{0, 0, 0};
    QTest::newRow("inside, off-centre") << TObservador{5, -5, 5};
    QTest::newRow("the largest coordinates") << TObservador{kMaximo, kMaximo, kMaximo};
    QTest::newRow("the smallest coordinates") << TObservador{kMinimo, kMinimo, kMinimo};
    QTest::newRow("the ends of the range mixed") << TObservador{kMaximo, kMinimo, 10};
}

// The picture's decision at a scene angle of 0, and at whole turns, is the
// verdict of the status bar for each of the six faces.
void TesteFacesMantidas::semGiroEOVeredito()
{
    QFETCH(TObservador, observador);
    for (const std::int32_t angulo : {0, 360, -360, 720, 360 * 5965232}) {
        const auto mantidas = FacesMantidas(SolidoCubo(), observador[0], observador[1], observador[2], angulo);
        for (int i = 0; i < SolidoCubo().NumeroDeFaces(); ++i) {
            TVetor normal, visada;
            QVERIFY(AnalisaFace(SolidoCubo(), i, observador[0], observador[1], observador[2], normal, visada));
            const bool visivel = FaceVisivel(ProdutoEscalar(normal, visada));
            QVERIFY2(mantidas[i] == visivel, qPrintable(QStringLiteral("%1 at a scene angle of %2: kept %3, verdict %4")
                                                            .arg(QString::fromStdString(SolidoCubo().faces[i].nome)).arg(angulo)
                                                            .arg(mantidas[i]).arg(visivel)));
        }
    }
}

void TesteFacesMantidas::cuboGirado_data()
{
    QTest::addColumn<TObservador>("observador");
    QTest::addColumn<int>("angulo");
    QTest::addColumn<QStringList>("mantidas");

    // Worked out by turning the observer back by the angle, about the vertical
    // axis: at 90 degrees (x, y, z) stands at (-z, y, x) of the cube.
    const TObservador inicio{20, 20, -20};
    QTest::newRow("start, unturned") << inicio << 0 << QStringList{"Face Azul", "Face Vermelha", "Face Rosa"};
    QTest::newRow("start, a quarter turn") << inicio << 90 << QStringList{"Face Amarela", "Face Vermelha", "Face Rosa"};
    QTest::newRow("start, half a turn") << inicio << 180 << QStringList{"Face Amarela", "Face Verde", "Face Rosa"};
    QTest::newRow("start, a quarter turn back") << inicio << -90 << QStringList{"Face Azul", "Face Verde", "Face Rosa"};
    QTest::newRow("start, 45 degrees: the corner faces it") << inicio << 45 << QStringList{"Face Vermelha", "Face Rosa"};
    QTest::newRow("in front, 30 degrees") << TObservador{0, 0, 30} << 30 << QStringList{"Face Amarela", "Face Verde"};
    // Exact quarter turns keep a face seen edge-on: no rounding tips it over.
    QTest::newRow("edge-on after a quarter turn") << TObservador{0, 0, 10} << 90 << QStringList{"Face Verde"};
    QTest::newRow("edge-on after five quarter turns") << TObservador{10, 0, 30} << 450
                                                      << QStringList{"Face Amarela", "Face Verde"};
    QTest::newRow("edge-on after three quarter turns back") << TObservador{-30, 0, 10} << -270
                                                            << QStringList{"Face Azul", "Face Verde"};
    // -2147483648 degrees is 232 degrees within one turn: (30, 0, 0) stands
    // at about (-18.5, 0, -23.6) of the cube.
    QTest::newRow("the smallest angle") << TObservador{30, 0, 0} << int(kMinimo)
                                        << QStringList{"Face Azul", "Face Verde"};
    QTest::newRow("below, any angle") << TObservador{0, -40, 0} << 123 << QStringList{"Face Cinza"};
    QTest::newRow("inside, any angle") << TObservador{3, 3, -3} << 77 << QStringList{};
}

void TesteFacesMantidas::cuboGirado()
{
    QFETCH(TObservador, observador);
    QFETCH(int, angulo);
    QFETCH(QStringList, mantidas);
    QCOMPARE(Nomes(FacesMantidas(SolidoCubo(), observador[0], observador[1], observador[2], angulo)), mantidas);
}

// Every few degrees of a turn, from observers all round the cube, the faces
// kept are those the observer's eye sees of the turned cube by the scene's own
// matrices; where the eye is within a hair of a face's plane, that face is
// not judged (the matrices work in single precision).
void TesteFacesMantidas::comoAsMatrizesDaCena()
{
    const TObservador observadores[] = {{20, 20, -20}, {-30, 15, 25}, {0, -40, 0}, {15, 0, -35},
                                        {300, -200, 100}, {12, 3, 11}, {-11, -30, 0}};
    int julgadas = 0;
    for (const TObservador& o : observadores) {
        for (int angulo = -360; angulo <= 360; angulo += 7) {
            TVistaEsperada vista{};
            vista.posicao = QVector3D(o[0], o[1], o[2]);
            vista.anguloCena = float(angulo);
            const QVector3D olho = vista.Olho();
            const auto mantidas = FacesMantidas(SolidoCubo(), o[0], o[1], o[2], angulo);
            for (std::size_t i = 0; i < mantidas.size(); ++i) {
                const TFaceEsperada& face = FacesEsperadas()[i];
                if (std::fabs(QVector3D::dotProduct(olho - face.normal * 10.0f, face.normal)) < 1e-3f)
                    continue;
                QVERIFY2(mantidas[i] == vista.VeAFace(face),
                         qPrintable(QStringLiteral("%1 from (%2, %3, %4) at %5 degrees")
                                        .arg(QLatin1String(face.nome)).arg(o[0]).arg(o[1]).arg(o[2]).arg(angulo)));
                ++julgadas;
            }
        }
    }
    QVERIFY(julgadas > 7 * 100 * 5);
}

QTEST_GUILESS_MAIN(TesteFacesMantidas)
#include "tst_facesmantidas.moc"
