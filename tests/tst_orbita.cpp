// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where drags and the wheel take the observer and the scene, without a window:
// known turns and notches, the limits (the poles, the wheel's range, the ends
// of the 32-bit range), and what must hold for any point.
#include "Orbita.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(TPonto)

namespace {

QList<int> Lista(TPonto p)
{
    return {p.X, p.Y, p.Z};
}

long double Comprimento(TPonto p)
{
    return std::sqrt(static_cast<long double>(p.X) * p.X + static_cast<long double>(p.Y) * p.Y
                     + static_cast<long double>(p.Z) * p.Z);
}

double ElevacaoGraus(TPonto p)
{
    return double(std::atan2(static_cast<long double>(p.Y), std::hypot(static_cast<long double>(p.X),
                                                                          static_cast<long double>(p.Z)))
                  * 180 / 3.14159265358979323846L);
}

// Rounding each coordinate to the nearest moves a point by at most half the
// diagonal of a unit cube, rounding them the other way by the whole diagonal.
constexpr long double kMeiaDiagonal = 0.8660254037844386L;
constexpr long double kDiagonal = 2 * kMeiaDiagonal;

constexpr std::int32_t kMaior = 2147483647;
constexpr std::int32_t kMenor = -2147483647 - 1;

TPonto Sorteia(QRandomGenerator& sorte)
{
    // Near the cube, at ordinary distances, and anywhere in the 32-bit range.
    const int faixa = sorte.bounded(3);
    auto um = [&]() -> std::int32_t {
        if (faixa == 0)
            return sorte.bounded(-40, 41);
        if (faixa == 1)
            return sorte.bounded(-2000, 2001);
        return std::int32_t(sorte.generate());
    };
    return {um(), um(), um()};
}

}  // namespace

class TesteOrbita : public QObject {
    Q_OBJECT
private slots:
    void grausPorPixel();

    void orbita_data();
    void orbita();
    void orbitaGuardaDistanciaEPolos();
    void passoMinimoNaoMove();

    void anguloArrastado_data();
    void anguloArrastado();

    void roda_data();
    void roda();
    void rodaSomaPassosPequenos();
    void rodaRecomecaDeOutroPonto();
    void rodaFicaNaFaixa();
};

void TesteOrbita::grausPorPixel()
{
    // The whole width of the observer's view is half a turn, whatever the width.
    QCOMPARE(double(GrausPorPixel(270) * 270), 180.0);
    QCOMPARE(double(GrausPorPixel(310) * 155), 90.0);
    QCOMPARE(double(GrausPorPixel(0)), 0.0);
    QCOMPARE(double(GrausPorPixel(-5)), 0.0);
}

void TesteOrbita::orbita_data()
{
    QTest::addColumn<TPonto>("inicio");
    QTest::addColumn<double>("giro");
    QTest::addColumn<double>("elevacao");
    QTest::addColumn<TPonto>("esperado");

    // Turning from +z towards +x, raising towards +y.
    QTest::newRow("in front, a quarter turn to the right side") << TPonto{0, 0, 30} << 90.0 << 0.0 << TPonto{30, 0, 0};
    QTest::newRow("in front, a quarter turn to the left side") << TPonto{0, 0, 30} << -90.0 << 0.0 << TPonto{-30, 0, 0};
    QTest::newRow("in front, half a turn: behind") << TPonto{0, 0, 30} << 180.0 << 0.0 << TPonto{0, 0, -30};
    QTest::newRow("start point, no turn") << TPonto{20, 20, -20} << 0.0 << 0.0 << TPonto{20, 20, -20};
    QTest::newRow("start point, a whole turn") << TPonto{20, 20, -20} << 360.0 << 0.0 << TPonto{20, 20, -20};
    QTest::newRow("start point, to the front right") << TPonto{20, 20, -20} << -90.0 << 0.0 << TPonto{20, 20, 20};
    QTest::newRow("right side, raised 45 degrees") << TPonto{30, 0, 0} << 0.0 << 45.0 << TPonto{21, 21, 0};
    QTest::newRow("in a face's plane, lowered 30 degrees") << TPonto{10, 0, 0} << 0.0 << -30.0 << TPonto{9, -5, 0};
    // A little short of the poles, never over them.
    QTest::newRow("raised past the top stops at 85 degrees") << TPonto{0, 0, 30} << 0.0 << 90.0 << TPonto{0, 30, 3};
    QTest::newRow("lowered far past the bottom") << TPonto{0, 0, 30} << 0.0 << -200.0 << TPonto{0, -30, 3};
    QTest::newRow("a turn at the limit keeps the height")
        << TPonto{0, 0, 30} << 180.0 << 120.0 << TPonto{0, 30, -3};
    // Straight above: a turn changes nothing, lowering comes down on the +z side.
    QTest::newRow("straight above, turned") << TPonto{0, 30, 0} << 90.0 << 0.0 << TPonto{0, 30, 0};
    QTest::newRow("straight above, raised further") << TPonto{0, 30, 0} << 0.0 << 10.0 << TPonto{0, 30, 0};
    QTest::newRow("straight above, lowered 10 degrees") << TPonto{0, 30, 0} << 0.0 << -10.0 << TPonto{0, 30, 5};
    QTest::newRow("nearer the pole than the limit: kept") << TPonto{0, 40, 1} << 0.0 << 5.0 << TPonto{0, 40, 1};
    QTest::newRow("nearer the pole than the limit: may come down") << TPonto{0, 40, 1} << 0.0 << -2.0 << TPonto{0, 40, 2};
    QTest::newRow("straight below, lowered further") << TPonto{0, -30, 0} << 45.0 << -10.0 << TPonto{0, -30, 0};
    // The centre has no direction: nothing moves.
    QTest::newRow("centre") << TPonto{0, 0, 0} << 90.0 << 45.0 << TPonto{0, 0, 0};
    // The ends of the 32-bit range: a far point stays in it, along its line.
    QTest::newRow("largest x, a quarter turn") << TPonto{kMaior, 0, 0} << 90.0 << 0.0 << TPonto{0, 0, -kMaior};
    QTest::newRow("smallest x, not turned") << TPonto{kMenor, 0, 0} << 0.0 << 0.0 << TPonto{kMenor, 0, 0};
    QTest::newRow("far corner turned onto an axis comes in to fit")
        << TPonto{kMaior, kMaior, kMaior} << 45.0 << 0.0 << TPonto{kMaior, 1518500249, 0};
    QTest::newRow("smallest corner turned half way round")
        << TPonto{kMenor, kMenor, kMenor} << 180.0 << 0.0 << TPonto{kMaior, -kMaior, kMaior};
    QTest::newRow("largest y, lowered to the horizontal")
        << TPonto{0, kMaior, 1} << 0.0 << -90.0 << TPonto{0, -1, kMaior};
}

void TesteOrbita::orbita()
{
    QFETCH(TPonto, inicio);
    QFETCH(double, giro);
    QFETCH(double, elevacao);
    QFETCH(TPonto, esperado);
    const TOrbita orbita(inicio);
    QCOMPARE(Lista(orbita.Gira(giro, elevacao)), Lista(esperado));
    // Worked out from the start every time: going back gives the start itself.
    QCOMPARE(Lista(orbita.Gira(0, 0)), Lista(inicio));
}

void TesteOrbita::orbitaGuardaDistanciaEPolos()
{
    QRandomGenerator sorte(20240612);
    for (int n = 0; n < 20000; ++n) {
        const TPonto inicio = Sorteia(sorte);
        const double giro = sorte.bounded(720.0) - 360;
        const double elevacao = sorte.bounded(400.0) - 200;
        const TPonto ponto = TOrbita(inicio).Gira(giro, elevacao);
        const QString caso = QStringLiteral("(%1, %2, %3) turned %4, raised %5 gives (%6, %7, %8)")
                                 .arg(inicio.X).arg(inicio.Y).arg(inicio.Z).arg(giro).arg(elevacao)
                                 .arg(ponto.X).arg(ponto.Y).arg(ponto.Z);
        const long double r0 = Comprimento(inicio), r = Comprimento(ponto);
        // At the distance of the start, or nearer where the turn would have left the 32-bit range.
        const auto noLimite = [](std::int32_t c) { return c == kMaior || c == -kMaior || c == kMenor; };
        const bool trazido = noLimite(ponto.X) || noLimite(ponto.Y) || noLimite(ponto.Z);
        QVERIFY2(r <= r0 + kMeiaDiagonal, qPrintable(caso));
        QVERIFY2(trazido || r >= r0 - kMeiaDiagonal, qPrintable(caso));
        // Short of the poles, unless it started nearer one.
        if (r > 100) {
            const double limite = std::max(85.0, std::fabs(ElevacaoGraus(inicio)));
            QVERIFY2(std::fabs(ElevacaoGraus(ponto)) <= limite + 0.6, qPrintable(caso));
        }
    }
}

void TesteOrbita::passoMinimoNaoMove()
{
    // The smallest turn the mouse can make leaves any whole point where it is:
    // the way there and back loses nothing to the arithmetic.
    QRandomGenerator sorte(7);
    for (int n = 0; n < 20000; ++n) {
        const TPonto inicio = Sorteia(sorte);
        const TOrbita orbita(inicio);
        QCOMPARE(Lista(orbita.Gira(1e-12L, 0)), Lista(inicio));
        QCOMPARE(Lista(orbita.Gira(0, -1e-12L)), Lista(inicio));
    }
}

void TesteOrbita::anguloArrastado_data()
{
    QTest::addColumn<int>("inicio");
    QTest::addColumn<double>("graus");
    QTest::addColumn<int>("esperado");

    QTest::newRow("a few degrees") << 0 << 10.4 << 10;
    QTest::newRow("half a degree rounds away from zero") << 0 << 10.5 << 11;
    QTest::newRow("to the left") << 30 << -10.5 << 19;
    QTest::newRow("past a whole turn") << 350 << 20.0 << 370;
    QTest::newRow("held at the top of the range") << kMaior - 47 << 100.0 << kMaior;
    QTest::newRow("held at the bottom of the range") << kMenor + 47 << -100.0 << kMenor;
    QTest::newRow("from the bottom, turned up") << int(kMenor) << 3.0 << kMenor + 3;
    QTest::newRow("an absurd turn") << 0 << 1e30 << kMaior;
    QTest::newRow("not a number") << 5 << double(NAN) << 5;
}

void TesteOrbita::anguloArrastado()
{
    QFETCH(int, inicio);
    QFETCH(double, graus);
    QFETCH(int, esperado);
    QCOMPARE(int(AnguloArrastado(inicio, graus)), esperado);
}

void TesteOrbita::roda_data()
{
    QTest::addColumn<TPonto>("inicio");
    QTest::addColumn<double>("entalhes");
    QTest::addColumn<TPonto>("esperado");

    // 10 % a notch, along the line to the centre.
    QTest::newRow("start point, a notch nearer") << TPonto{20, 20, -20} << 1.0 << TPonto{18, 18, -18};
    QTest::newRow("start point, a notch further") << TPonto{20, 20, -20} << -1.0 << TPonto{22, 22, -22};
    QTest::newRow("start point, three further") << TPonto{20, 20, -20} << -3.0 << TPonto{27, 27, -27};
    // Never nearer than 15, never further than 1000.
    QTest::newRow("stops at 15") << TPonto{0, 0, 16} << 1.0 << TPonto{0, 0, 15};
    QTest::newRow("at 15 already") << TPonto{0, 0, 15} << 1.0 << TPonto{0, 0, 15};
    QTest::newRow("stops at 1000") << TPonto{0, 0, 950} << -1.0 << TPonto{0, 0, 1000};
    QTest::newRow("many notches nearer") << TPonto{300, -200, 100} << 200.0 << TPonto{13, -8, 4};
    QTest::newRow("many notches further") << TPonto{0, 0, 20} << -1e6 << TPonto{0, 0, 1000};
    // Outside that range it only moves towards it.
    QTest::newRow("inside 15: no nearer") << TPonto{0, 0, 10} << 1.0 << TPonto{0, 0, 10};
    QTest::newRow("inside 15: further") << TPonto{0, 0, 10} << -1.0 << TPonto{0, 0, 11};
    QTest::newRow("past 1000: no further") << TPonto{0, 0, 2000} << -1.0 << TPonto{0, 0, 2000};
    QTest::newRow("past 1000: nearer") << TPonto{0, 0, 2000} << 1.0 << TPonto{0, 0, 1818};
    // Rounding to the nearest would cross a limit: it rounds the other way there.
    QTest::newRow("rounded out at 15") << TPonto{104, 104, 31} << 30.0 << TPonto{11, 10, 3};
    QTest::newRow("rounded in at 1000") << TPonto{1, 20, 1} << -50.0 << TPonto{50, 997, 50};
    QTest::newRow("centre") << TPonto{0, 0, 0} << 1.0 << TPonto{0, 0, 0};
    QTest::newRow("not a number") << TPonto{20, 20, -20} << double(NAN) << TPonto{20, 20, -20};
    // The ends of the 32-bit range.
    QTest::newRow("far corner, nearer") << TPonto{kMaior, kMaior, kMaior} << 1.0
                                        << TPonto{1952257861, 1952257861, 1952257861};
    QTest::newRow("far corner, further") << TPonto{kMaior, kMaior, kMaior} << -1.0 << TPonto{kMaior, kMaior, kMaior};
    QTest::newRow("smallest x, nearer") << TPonto{kMenor, 0, 0} << 1.0 << TPonto{-1952257862, 0, 0};
    QTest::newRow("smallest corner, all the way in") << TPonto{kMenor, kMenor, kMenor} << 1e9 << TPonto{-9, -9, -9};
}

void TesteOrbita::roda()
{
    QFETCH(TPonto, inicio);
    QFETCH(double, entalhes);
    QFETCH(TPonto, esperado);
    TRoda roda;
    QCOMPARE(Lista(roda.Gira(inicio, entalhes)), Lista(esperado));
}

void TesteOrbita::rodaSomaPassosPequenos()
{
    // A trackpad sends tenths of a notch: each alone would round back to the
    // same point, together they go as far as one notch.
    TRoda roda;
    TPonto ponto{20, 20, -20};
    QList<QList<int>> caminho;
    for (int i = 0; i < 10; ++i) {
        ponto = roda.Gira(ponto, 0.1);
        caminho << Lista(ponto);
    }
    QCOMPARE(Lista(ponto), (QList<int>{18, 18, -18}));
    QVERIFY(caminho.first() != caminho.last());
    // And back out again to where it started.
    for (int i = 0; i < 10; ++i)
        ponto = roda.Gira(ponto, -0.1);
    QCOMPARE(Lista(ponto), (QList<int>{20, 20, -20}));
}

void TesteOrbita::rodaRecomecaDeOutroPonto()
{
    TRoda roda;
    QCOMPARE(Lista(roda.Gira({20, 20, -20}, 0.1)), (QList<int>{20, 20, -20}));
    // The observer was typed elsewhere meanwhile: the wheel goes on from there,
    // not from what it remembered.
    QCOMPARE(Lista(roda.Gira({0, 0, 100}, 1)), (QList<int>{0, 0, 91}));
    QCOMPARE(Lista(roda.Gira({0, 0, 91}, -1)), (QList<int>{0, 0, 100}));
}

void TesteOrbita::rodaFicaNaFaixa()
{
    QRandomGenerator sorte(99);
    for (int n = 0; n < 20000; ++n) {
        TRoda roda;
        TPonto ponto = Sorteia(sorte);
        for (int passo = 0; passo < 5; ++passo) {
            const double entalhes = sorte.bounded(2) ? sorte.bounded(60.0) - 30 : (sorte.bounded(2) ? 1 : -1);
            const TPonto novo = roda.Gira(ponto, entalhes);
            const long double r0 = Comprimento(ponto), r = Comprimento(novo);
            const QString caso = QStringLiteral("(%1, %2, %3) by %4 notches gives (%5, %6, %7)")
                                     .arg(ponto.X).arg(ponto.Y).arg(ponto.Z).arg(entalhes)
                                     .arg(novo.X).arg(novo.Y).arg(novo.Z);
            // Never past a limit it stood within, never away from one it stood outside.
            QVERIFY2(r >= std::min<long double>(15, r0), qPrintable(caso));
            QVERIFY2(r <= std::max<long double>(1000, r0), qPrintable(caso));
            QVERIFY2(entalhes > 0 ? r <= r0 : r >= r0, qPrintable(caso));
            // On the line through the centre, within the rounding of both points
            // (at a limit either may have been rounded the other way).
            if (r0 > 0) {
                const long double cruz[3] = {
                    static_cast<long double>(ponto.Y) * novo.Z - static_cast<long double>(ponto.Z) * novo.Y,
                    static_cast<long double>(ponto.Z) * novo.X - static_cast<long double>(ponto.X) * novo.Z,
                    static_cast<long double>(ponto.X) * novo.Y - static_cast<long double>(ponto.Y) * novo.X};
                const long double foraDaLinha = std::sqrt(cruz[0] * cruz[0] + cruz[1] * cruz[1] + cruz[2] * cruz[2]) / r0;
                QVERIFY2(foraDaLinha <= kDiagonal * (1 + r / r0) + 1e-6L, qPrintable(caso));
            } else {
                QCOMPARE(Lista(novo), Lista(ponto));
            }
            ponto = novo;
        }
    }
}

QTEST_GUILESS_MAIN(TesteOrbita)
#include "tst_orbita.moc"
