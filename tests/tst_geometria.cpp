// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The six-byte real and the vector operations, without a window.
#include "Geometria.h"

#include <QTest>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

// Checks how Real48 rounds, overflows and lays out its bytes, then how the distance, vector and
// scalar product routines behave on top of that. Each _data method fills a table whose column
// names and types must match the QFETCH calls of the test it is paired with. Results are mostly
// compared exactly, sign of zero included, through Igual; only the distances get a tolerance. The
// whole suite relies on the floating-point setup made in initTestCase, which the last test
// inspects. Declaring long double as a metatype is what lets it be a table column.
Q_DECLARE_METATYPE(long double)

namespace {

// Only the exponent changes, so the power is exact. That matters for rows sitting right on a
// rounding or range limit, down to 2^-16440, which a double would already flush to zero.
long double P2(int e) { return std::ldexp(1.0L, e); }

// Whether two long doubles are the same value, bit for bit in sign.
bool Igual(long double a, long double b)
{
    // == alone takes 0.0 and -0.0 for equal, so the sign bit is compared too. A NaN equals
    // nothing, so a NaN result always fails.
    return a == b && std::signbit(a) == std::signbit(b);
}

QByteArray Mostra(long double v)
{
    char texto[64];
    // 21 significant digits are enough to tell apart two values with a 64-bit significand, so a
    // failure message shows even a last-bit difference.
    std::snprintf(texto, sizeof texto, "%.21Lg", v);
    return texto;
}

}  // namespace

// QtTest runs the private slots in the order declared, pairing each test with the slot of the same
// name plus _data. A new table needs that suffix to be picked up.
class TesteGeometria : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other tests, so every expected value below assumes the precision and
    // rounding mode set here.
    void initTestCase() { ConfiguraPontoFlutuante(); }

    void armazena_data();
    void armazena();
    void transbordo_data();
    void transbordo();
    void formato_data();
    void formato();
    void decimoArredondado();

    void distancia_data();
    void distancia();
    void vetorEntrePontos_data();
    void vetorEntrePontos();
    void vetorNovoEZero();
    void produtoEscalar_data();
    void produtoEscalar();
    void operacoesTransbordam();

    void ambienteDePontoFlutuante();
};

void TesteGeometria::armazena_data()
{
    QTest::addColumn<long double>("valor");
    QTest::addColumn<long double>("lido");

    QTest::newRow("zero") << 0.0L << 0.0L;
    QTest::newRow("negative zero stored as zero") << -0.0L << 0.0L;
    QTest::newRow("observer coordinate") << 20.0L << 20.0L;
    QTest::newRow("negative coordinate") << -20.0L << -20.0L;
    QTest::newRow("largest 32-bit whole number") << 2147483647.0L << 2147483647.0L;
    QTest::newRow("smallest 32-bit whole number") << -2147483648.0L << -2147483648.0L;
    QTest::newRow("2^40 exact") << P2(40) << P2(40);
    // Values from 2^40 up to 2^41 step by 2 with 40 bits, so 2^40+1 is a tie. Ties to even would
    // give 2^40; the expected 2^40+2 tells the two rules apart.
    QTest::newRow("2^40+1 halfway goes away from zero") << P2(40) + 1 << P2(40) + 2;
    QTest::newRow("-(2^40+1) halfway goes away from zero") << -(P2(40) + 1) << -(P2(40) + 2);
    QTest::newRow("2^40+3 halfway goes away from zero") << P2(40) + 3 << P2(40) + 4;
    QTest::newRow("2^41+1 below halfway goes down") << P2(41) + 1 << P2(41);
    QTest::newRow("2^41+3 above halfway goes up") << P2(41) + 3 << P2(41) + 4;
    // 2^41-1 is 41 one bits. Rounding the last one up carries through the whole significand,
    // leaving 2^41 with the exponent one higher.
    QTest::newRow("rounding carries into the exponent") << P2(41) - 1 << P2(41);
    QTest::newRow("smallest magnitude 2^-128") << P2(-128) << P2(-128);
    QTest::newRow("2^-129 becomes zero") << P2(-129) << 0.0L;
    QTest::newRow("-2^-129 becomes zero") << -P2(-129) << 0.0L;
    // Just under 2^-128 a 40-bit significand steps by 2^-168. The value is a quarter step short,
    // so it rounds to 2^-128; range must be judged after rounding, not before.
    QTest::newRow("just below 2^-128 rounds up into range") << P2(-128) - P2(-170) << P2(-128);
    QTest::newRow("extended denormal becomes zero") << P2(-16440) << 0.0L;
    QTest::newRow("largest magnitude") << P2(127) - P2(87) << P2(127) - P2(87);
    QTest::newRow("largest negative magnitude") << -(P2(127) - P2(87)) << -(P2(127) - P2(87));
}

void TesteGeometria::armazena()
{
    QFETCH(long double, valor);
    QFETCH(long double, lido);
    const Real48 r = valor;
    const long double widened = r;
    QVERIFY2(Igual(widened, lido), Mostra(widened).constData());
    // A second store of what was read changes nothing.
    Real48 outra;
    // Goes through assignment, where r above went through construction, so both ways of storing
    // are covered.
    outra = widened;
    QVERIFY(Igual(static_cast<long double>(outra), lido));
}

void TesteGeometria::transbordo_data()
{
    QTest::addColumn<long double>("valor");

    QTest::newRow("2^127") << P2(127);
    QTest::newRow("-2^127") << -P2(127);
    // The step below 2^127 is 2^87, so this lies halfway between the largest value and 2^127.
    // Rounding away from zero takes it out of range, although the input itself is below 2^127.
    QTest::newRow("rounds up to 2^127") << P2(127) - P2(86);
    QTest::newRow("1e38 times 10") << 1e39L;
    QTest::newRow("largest extended") << std::numeric_limits<long double>::max();
    QTest::newRow("infinity") << std::numeric_limits<long double>::infinity();
    QTest::newRow("negative infinity") << -std::numeric_limits<long double>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<long double>::quiet_NaN();
}

void TesteGeometria::transbordo()
{
    QFETCH(long double, valor);
    Real48 r = 5.0L;
    try {
        r = valor;
        // QFAIL records the failure and returns; it does not throw, so the handler below cannot
        // swallow it.
        QFAIL("the store did not throw");
    } catch (const std::overflow_error& erro) {
        QCOMPARE(QByteArray(erro.what()), QByteArray("Floating point overflow"));
        // The handler catches the base class, so this cast pins down the concrete type as well.
        QVERIFY(dynamic_cast<const Real48Overflow*>(&erro));
    }
    QCOMPARE(static_cast<long double>(r), 5.0L);  // the failed store left the old value
}

void TesteGeometria::formato_data()
{
    QTest::addColumn<long double>("valor");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("one") << 1.0L << QByteArray::fromHex("810000000000");
    QTest::newRow("minus one") << -1.0L << QByteArray::fromHex("810000000080");
    QTest::newRow("one half") << 0.5L << QByteArray::fromHex("800000000000");
    // Ten is 1.25 * 2^3. The first byte is the exponent, 129 + 3 = 132 = 0x84; the last holds the
    // sign in its top bit and the leading fraction bits below it, 0.25 * 128 = 0x20. The leading 1
    // is not stored.
    QTest::newRow("ten") << 10.0L << QByteArray::fromHex("840000000020");
    QTest::newRow("zero") << 0.0L << QByteArray::fromHex("000000000000");
    QTest::newRow("largest") << P2(127) - P2(87) << QByteArray::fromHex("ffffffffff7f");
}

void TesteGeometria::formato()
{
    QFETCH(long double, valor);
    QFETCH(QByteArray, bytes);
    const Real48 r = valor;
    const QByteArray guardado(reinterpret_cast<const char*>(r.Bytes().data()), 6);
    QCOMPARE(guardado.toHex(), bytes.toHex());
}

void TesteGeometria::decimoArredondado()
{
    // 0.1 lies in [2^-4, 2^-3): a 40-bit significand steps by 2^-43 there.
    const long double lido = Real48(0.1L);
    // 0.1 * 2^43 is 879609302220.8, which rounds to 879609302221. The stored value is thus 0.2
    // steps too high, about 2.27e-14, inside the bounds checked last.
    const long double esperado = std::ldexp(std::round(std::ldexp(0.1L, 43)), -43);
    QVERIFY(Igual(lido, esperado));
    QVERIFY(lido - 0.1L > 2.2e-14L && lido - 0.1L < 2.4e-14L);
}

void TesteGeometria::distancia_data()
{
    QTest::addColumn<QList<double>>("pontos");
    QTest::addColumn<long double>("esperada");

    QTest::newRow("point to itself") << QList<double>{3, -4, 5, 3, -4, 5} << 0.0L;
    QTest::newRow("origin to itself") << QList<double>{0, 0, 0, 0, 0, 0} << 0.0L;
    QTest::newRow("observer at start to centre") << QList<double>{20, 20, -20, 0, 0, 0}
                                                 << std::sqrt(1200.0L);
    QTest::newRow("centre to observer") << QList<double>{0, 0, 0, 20, 20, -20} << std::sqrt(1200.0L);
    QTest::newRow("whole-number root") << QList<double>{30, 0, 0, 0, 0, 0} << 30.0L;
    // The differences are 3, 4 and 12: 9 + 16 + 144 = 169, whose root is 13.
    QTest::newRow("3-4-12 box") << QList<double>{1, 2, 3, 4, 6, 15} << 13.0L;
    QTest::newRow("ends of the 32-bit range")
        << QList<double>{2147483647.0, 0, 0, -2147483648.0, 0, 0} << 4294967295.0L;
}

void TesteGeometria::distancia()
{
    QFETCH(QList<double>, pontos);
    QFETCH(long double, esperada);
    const long double d = Distancia(pontos[0], pontos[1], pontos[2], pontos[3], pontos[4], pontos[5]);
    // The tolerance below is relative and would shrink to nothing here, so coinciding points are
    // held to an exact positive zero.
    if (esperada == 0) {
        QVERIFY(Igual(d, 0.0L));  // exactly zero, never NaN
        return;
    }
    // exp(0.5 ln s) is the root to a few units in the last place, not always exact.
    QVERIFY2(std::fabs(d - esperada) <= 8 * LDBL_EPSILON * esperada, Mostra(d).constData());
}

void TesteGeometria::vetorEntrePontos_data()
{
    QTest::addColumn<QList<double>>("pontos");
    QTest::addColumn<QList<double>>("vetor");

    QTest::newRow("observer to centre points at the centre")
        << QList<double>{20, 20, -20, 0, 0, 0} << QList<double>{-20, -20, 20};
    QTest::newRow("centre to observer") << QList<double>{0, 0, 0, 20, 20, -20} << QList<double>{20, 20, -20};
    QTest::newRow("coinciding points") << QList<double>{7, 7, 7, 7, 7, 7} << QList<double>{0, 0, 0};
    // The vector is the second point minus the first. These differences need 32 bits plus a sign,
    // more than a 32-bit integer has, but fit exactly in 40.
    QTest::newRow("ends of the 32-bit range")
        << QList<double>{2147483647.0, -2147483648.0, 0, -2147483648.0, 2147483647.0, 0}
        << QList<double>{-4294967295.0, 4294967295.0, 0};
}

void TesteGeometria::vetorEntrePontos()
{
    QFETCH(QList<double>, pontos);
    QFETCH(QList<double>, vetor);
    const TVetor v = VetorEntrePontos(pontos[0], pontos[1], pontos[2], pontos[3], pontos[4], pontos[5]);
    QVERIFY(Igual(v.X, vetor[0]));
    QVERIFY(Igual(v.Y, vetor[1]));
    QVERIFY(Igual(v.Z, vetor[2]));
}

void TesteGeometria::vetorNovoEZero()
{
    const TVetor v;
    QVERIFY(Igual(v.X, 0.0L) && Igual(v.Y, 0.0L) && Igual(v.Z, 0.0L));
    // Each difference is rounded when stored.
    const TVetor w = VetorEntrePontos(0, 0, 0, 0.1L, P2(40) + 1, 0);
    QVERIFY(Igual(w.X, Real48(0.1L)));
    QVERIFY(Igual(w.Y, P2(40) + 2));
}

// Each component is rounded to 40 bits as it is assigned, and a value out of range throws here,
// before any product is formed.
static TVetor Vetor(long double x, long double y, long double z)
{
    TVetor v;
    v.X = x;
    v.Y = y;
    v.Z = z;
    return v;
}

void TesteGeometria::produtoEscalar_data()
{
    QTest::addColumn<QList<double>>("a");
    QTest::addColumn<QList<double>>("b");
    QTest::addColumn<long double>("produto");

    QTest::newRow("top face from the start point") << QList<double>{0, 1, 0} << QList<double>{30, 10, -10} << 10.0L;
    QTest::newRow("front face from the start point") << QList<double>{0, 0, 1} << QList<double>{30, 30, -30} << -30.0L;
    QTest::newRow("perpendicular gives zero, not negative zero")
        << QList<double>{0, 0, 1} << QList<double>{-10, -10, 0} << 0.0L;
    // 0 times -10 is -0 in IEEE arithmetic, so a negative zero turns up among the terms; Igual
    // requires the result to come out as plain 0.
    QTest::newRow("0 times -10 is stored as 0") << QList<double>{0, -1, 0} << QList<double>{-10, 0, 10} << 0.0L;
    QTest::newRow("terms cancel to zero") << QList<double>{1, 1, 0} << QList<double>{10, -10, 5} << 0.0L;
    QTest::newRow("zero vectors") << QList<double>{0, 0, 0} << QList<double>{0, 0, 0} << 0.0L;
    // (2^20+1)^2 = 2^40 + 2^21 + 1 needs 41 bits: the product is rounded when stored.
    QTest::newRow("product rounded to 40 bits")
        << QList<double>{1048577, 0, 0} << QList<double>{1048577, 0, 0} << P2(40) + P2(21) + 2;
    // 2^40 + 1 is formed in extended precision, then rounded as a whole.
    QTest::newRow("sum rounded to 40 bits") << QList<double>{1099511627776.0, 1, 0} << QList<double>{1, 1, 0}
                                            << P2(40) + 2;
}

void TesteGeometria::produtoEscalar()
{
    QFETCH(QList<double>, a);
    QFETCH(QList<double>, b);
    QFETCH(long double, produto);
    const TVetor va = Vetor(a[0], a[1], a[2]);
    const TVetor vb = Vetor(b[0], b[1], b[2]);
    const long double d = ProdutoEscalar(va, vb);
    QVERIFY2(Igual(d, produto), Mostra(d).constData());
    // Swapping the operands must give the same value, rounding and sign of zero included.
    QVERIFY(Igual(ProdutoEscalar(vb, va), produto));
}

void TesteGeometria::operacoesTransbordam()
{
    // Both coordinates fit a Real48, whose limit is about 1.7e38, but their difference of 2e38
    // does not.
    QVERIFY_THROWS_EXCEPTION(Real48Overflow, VetorEntrePontos(-1e38L, 0, 0, 1e38L, 0, 0));
    // 1e20 can be stored, so the throw has to come from the product, 1e40.
    const TVetor grande = Vetor(1e20L, 0, 0);
    QVERIFY_THROWS_EXCEPTION(Real48Overflow, ProdutoEscalar(grande, grande));
    // Distancia stores nothing: it only overflows to infinity.
    QVERIFY(std::isinf(Distancia(0, 0, 0, std::numeric_limits<long double>::max(), 0, 0)));
}

void TesteGeometria::ambienteDePontoFlutuante()
{
#if defined(__x86_64__) || defined(__i386__)
    fpu_control_t palavra = 0;
    _FPU_GETCW(palavra);
    QCOMPARE(palavra & 0x3f, fpu_control_t(0x3f));                    // all exceptions masked
    QCOMPARE(palavra & _FPU_EXTENDED, fpu_control_t(_FPU_EXTENDED));  // 64-bit significand
    // _FPU_RC_ZERO has both rounding-control bits set, so it serves as the mask for the field.
    QCOMPARE(palavra & _FPU_RC_ZERO, fpu_control_t(_FPU_RC_NEAREST));
#endif
    QCOMPARE(std::fegetround(), FE_TONEAREST);
    // volatile keeps the compiler from working the division out beforehand, so it really runs
    // under the current control word.
    volatile long double zero = 0;
    QVERIFY(std::isinf(1.0L / zero));  // masked: no trap
    // Ties to even at extended precision: 1 + 2^-64 is halfway between 1 and 1 + 2^-63.
    volatile long double meio = P2(-64);
    QVERIFY(1.0L + meio == 1.0L);
    // 1 + 3 * 2^-64 is the next tie, between 1 + 2^-63 and 1 + 2^-62. The even neighbour is now
    // the upper one, so the two checks together rule out rounding ties always down or always up.
    QVERIFY(1.0L + 3 * meio == 1.0L + 4 * meio);
}

QTEST_GUILESS_MAIN(TesteGeometria)
#include "tst_geometria.moc"
