// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalculaAngulos, without a window: the angles for known observer points, the
// points it leaves alone, and that a camera turned by its angles looks at the target.
#include "MiraDaCamera.h"

#include "Geometria.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

// Checks CalculaAngulos in two ways: against tables of whole-degree angles worked out beforehand,
// and by turning the line of sight with the angles it returns and measuring how far the target
// lies from straight ahead. Each test method takes its rows from the `_data` method of the same
// name. The results come back through the first two arguments, the turn about y before the one
// about x.
class TesteAngulos : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test method, so the setup is done before any call
    // of CalculaAngulos.
    void initTestCase() { ConfiguraPontoFlutuante(); }

    void angulos_data();
    void angulos();
    void pontosCoincidentesNaoEscrevem_data();
    void pontosCoincidentesNaoEscrevem();
    void cameraOlhaParaOAlvo_data();
    void cameraOlhaParaOAlvo();
};

// The target is the origin in each row. An observer on the left (negative x) takes a positive
// turn, one above a negative elevation.
void TesteAngulos::angulos_data()
{
    QTest::addColumn<QList<double>>("observador");
    QTest::addColumn<int>("anguloY");
    QTest::addColumn<int>("anguloX");

    // The horizontal distance is 28.28, and atan(20 / 28.28) = 35.26 rounds to 35, negative
    // because the camera looks down.
    QTest::newRow("start point") << QList<double>{20, 20, -20} << -135 << -35;
    QTest::newRow("front right above") << QList<double>{20, 20, 20} << -45 << -35;
    QTest::newRow("straight in front") << QList<double>{0, 0, 30} << 0 << 0;
    QTest::newRow("straight behind takes the -180 side") << QList<double>{0, 0, -30} << -180 << 0;
    QTest::newRow("right, level: no correction") << QList<double>{30, 0, 0} << -90 << 0;
    QTest::newRow("left, level: no correction") << QList<double>{-30, 0, 0} << 90 << 0;
    QTest::newRow("straight above looks down") << QList<double>{0, 30, 0} << 0 << -90;
    QTest::newRow("straight below looks up") << QList<double>{0, -30, 0} << 0 << 90;
    QTest::newRow("behind on the left: 180 - 45") << QList<double>{-20, 20, -20} << 135 << -35;
    QTest::newRow("a turn of -0.57 rounds to -1") << QList<double>{1, 0, 100} << -1 << 0;
    QTest::newRow("behind, slightly left") << QList<double>{-1, 0, -100} << 179 << 0;
    // 180 - 0.29 = 179.71 rounds to 180. The mirrored point in the next row gives -180, the same
    // heading with the other side's sign.
    QTest::newRow("behind, turn rounds to 0, left side") << QList<double>{-1, 0, -200} << 180 << 0;
    QTest::newRow("behind, turn rounds to 0, right side") << QList<double>{1, 0, -200} << -180 << 0;
    QTest::newRow("just off the vertical") << QList<double>{1, 1000, 0} << -90 << -90;
    // So near the vertical that the elevation's ratio rounds past -1: the turn
    // still takes the side of the small horizontal part, and stays in range.
    QTest::newRow("within rounding of the vertical, behind on the left")
        << QList<double>{-1, 1252842240, -1} << 90 << -90;
    QTest::newRow("within rounding of the vertical, behind on the right")
        << QList<double>{1, 1252842240, -1} << -90 << -90;
    // The same -90 as for the point behind: this near the vertical the expected turn depends on
    // left or right alone, where x and z by themselves would give -45 here and -135 there.
    QTest::newRow("within rounding of the vertical, in front on the right")
        << QList<double>{1, 1252842240, 1} << -90 << -90;
    QTest::newRow("within rounding of the vertical, below")
        << QList<double>{-1, -1252842240, -1} << 90 << 90;
    // Almost the start point's direction, hence the same angles, but the squares of these
    // coordinates add up to about 1.4e19, past a signed 64-bit integer.
    QTest::newRow("far corner of the 32-bit range")
        << QList<double>{2147483647.0, 2147483647.0, -2147483648.0} << -135 << -35;
}

void TesteAngulos::angulos()
{
    QFETCH(QList<double>, observador);
    QFETCH(int, anguloY);
    QFETCH(int, anguloX);
    // 12345 lies outside both angles' ranges, so an output left unwritten fails the comparison.
    std::int32_t y = 12345, x = 12345;
    CalculaAngulos(y, x, observador[0], observador[1], observador[2], 0, 0, 0);
    QCOMPARE(int(y), anguloY);
    QCOMPARE(int(x), anguloX);
}

void TesteAngulos::pontosCoincidentesNaoEscrevem_data()
{
    QTest::addColumn<QList<double>>("ponto");
    QTest::newRow("at the centre") << QList<double>{0, 0, 0};
    QTest::newRow("away from the centre") << QList<double>{7, -3, 12};
}

void TesteAngulos::pontosCoincidentesNaoEscrevem()
{
    QFETCH(QList<double>, ponto);
    // Two different non-zero values, so that zeroing or swapping them would show.
    std::int32_t y = 35, x = -135;
    CalculaAngulos(y, x, ponto[0], ponto[1], ponto[2], ponto[0], ponto[1], ponto[2]);
    QCOMPARE(int(y), 35);
    QCOMPARE(int(x), -135);
}

void TesteAngulos::cameraOlhaParaOAlvo_data()
{
    QTest::addColumn<QList<double>>("observador");
    QTest::addColumn<QList<double>>("alvo");

    // The fixed seed gives the same 200 rows on each run. The upper bound of bounded() is
    // exclusive, so 1001 lets 1000 in.
    QRandomGenerator gerador(20261216);
    for (int i = 0; i < 200; ++i) {
        QList<double> o, a;
        for (int k = 0; k < 3; ++k) {
            o << gerador.bounded(-1000, 1001);
            a << gerador.bounded(-50, 51);
        }
        QTest::addRow("%d: (%g, %g, %g) to (%g, %g, %g)", i, o[0], o[1], o[2], a[0], a[1], a[2]) << o << a;
    }
}

void TesteAngulos::cameraOlhaParaOAlvo()
{
    QFETCH(QList<double>, observador);
    QFETCH(QList<double>, alvo);
    std::int32_t anguloY = 0, anguloX = 0;
    CalculaAngulos(anguloY, anguloX, observador[0], observador[1], observador[2], alvo[0], alvo[1], alvo[2]);
    // Both ends are allowed: the table above expects -180 and 180, -90 and 90.
    QVERIFY(anguloY >= -180 && anguloY <= 180);
    QVERIFY(anguloX >= -90 && anguloX <= 90);

    // The camera turns a scene point about y by AnguloY, then about x by -AnguloX,
    // and looks along -z: the target must end up straight ahead, to within the
    // rounding of both angles to whole degrees.
    const double graus = M_PI / 180;
    // For the observer (20, 20, -20) and the origin this is (-20, -20, 20). Turned by -135 and -35
    // it becomes about (0, -0.16, -34.64), which is 0.26 degrees off.
    double v[3] = {alvo[0] - observador[0], alvo[1] - observador[1], alvo[2] - observador[2]};
    const double ay = anguloY * graus, ax = -anguloX * graus;
    const double x1 = v[0] * std::cos(ay) + v[2] * std::sin(ay);
    const double z1 = -v[0] * std::sin(ay) + v[2] * std::cos(ay);
    const double y2 = v[1] * std::cos(ax) - z1 * std::sin(ax);
    const double z2 = v[1] * std::sin(ax) + z1 * std::cos(ax);
    // Turning keeps the length, so this is the distance between the points; it must not be zero,
    // as the next line divides by it.
    const double comprimento = std::sqrt(x1 * x1 + y2 * y2 + z2 * z2);
    // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents that.
    const double desvio = std::acos(std::clamp(-z2 / comprimento, -1.0, 1.0)) / graus;
    // Each angle is off by up to 0.5 degrees, together at most about 0.71.
    QVERIFY2(desvio <= 0.75, qPrintable(QStringLiteral("off by %1 degrees").arg(desvio)));
}

// A guiless main creates no GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TesteAngulos)
#include "tst_angulos.moc"
