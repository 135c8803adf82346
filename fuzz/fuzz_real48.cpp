// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The six-byte real: any extended value stored and widened back, held against
// a rounding worked out with integer arithmetic on the bits of the value.
#include "Geometria.h"
#include "Real48.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using TBytes = std::array<std::uint8_t, 6>;

struct TEsperado {
    bool transborda = false;  // the store must throw Real48Overflow
    TBytes bytes{};           // all zero for the value zero
    long double lido = 0;     // what a read gives back
};

// The x87 extended value from its parts: a 64-bit significand whose top bit is
// the explicit integer bit, and 15 bits of biased exponent. The integer bit is
// made to agree with the exponent, so the value is one the processor can produce.
long double Extendido(bool negativo, int expoente, std::uint64_t significando)
{
    if (expoente == 0)
        significando &= ~(std::uint64_t{1} << 63);
    else
        significando |= std::uint64_t{1} << 63;
    unsigned char bruto[sizeof(long double)] = {};
    const std::uint16_t sinalExpoente = std::uint16_t((negativo ? 0x8000 : 0) | (expoente & 0x7fff));
    std::memcpy(bruto, &significando, 8);
    std::memcpy(bruto + 8, &sinalExpoente, 2);
    long double v;
    std::memcpy(&v, bruto, sizeof v);
    return v;
}

TBytes Codifica(bool negativo, int expoente, std::uint64_t fracao)
{
    TBytes b{};
    b[0] = std::uint8_t(expoente);
    for (int i = 0; i < 5; ++i)
        b[1 + i] = std::uint8_t(fracao >> (8 * i));
    if (negativo)
        b[5] |= 0x80;
    return b;
}

// The store worked out on the bits: keep the top 40 significant bits, add one
// when the first bit dropped is set (half a unit or more: nearest, halfway away
// from zero), then place the value in the 8-bit exponent biased by 129.
TEsperado Arredonda(long double v)
{
    unsigned char bruto[sizeof(long double)];
    std::memcpy(bruto, &v, sizeof v);
    std::uint64_t m;
    std::uint16_t sinalExpoente;
    std::memcpy(&m, bruto, 8);
    std::memcpy(&sinalExpoente, bruto + 8, 2);
    const bool negativo = sinalExpoente >> 15;
    const int e = sinalExpoente & 0x7fff;

    TEsperado r;
    if (e == 0x7fff) {  // infinity or NaN
        r.transborda = true;
        return r;
    }
    if (m == 0)
        return r;
    // |v| = m * 2^p; denormals share the smallest normal's power.
    const int p = std::max(e, 1) - 16383 - 63;
    const int topo = 63 - std::countl_zero(m);
    std::uint64_t q;  // |v| rounded = q * 2^potencia, 2^39 <= q < 2^40
    int potencia;
    if (topo >= 39) {
        const int corte = topo - 39;
        q = m >> corte;
        if (corte > 0 && ((m >> (corte - 1)) & 1))
            ++q;
        potencia = p + corte;
        if (q >> 40) {
            q >>= 1;
            ++potencia;
        }
    } else {
        q = m << (39 - topo);
        potencia = p - (39 - topo);
    }
    // q * 2^potencia = 1.f * 2^(potencia + 39), and the stored exponent is that power + 129.
    const int expoente = potencia + 39 + 129;
    if (expoente > 255) {
        r.transborda = true;
        return r;
    }
    if (expoente <= 0)
        return r;
    r.bytes = Codifica(negativo, expoente, q & ((std::uint64_t{1} << 39) - 1));
    r.lido = std::ldexp(static_cast<long double>(q), potencia) * (negativo ? -1 : 1);
    return r;
}

[[noreturn]] void Falha(const char* o_que, long double v)
{
    std::fprintf(stderr, "%s for %.21Lg (%La)\n", o_que, v, v);
    std::abort();
}

void Confere(long double v)
{
    const TEsperado esperado = Arredonda(v);

    // A store that overflows throws before it changes anything.
    Real48 r = 12.5L;
    const TBytes antes = r.Bytes();
    try {
        r = v;
    } catch (const Real48Overflow&) {
        if (!esperado.transborda)
            Falha("Real48Overflow where the value fits", v);
        if (r.Bytes() != antes)
            Falha("a failed store changed the value", v);
        return;
    }
    if (esperado.transborda)
        Falha("no Real48Overflow", v);
    if (r.Bytes() != esperado.bytes)
        Falha("stored bytes differ from the rounding", v);
    const long double lido = r;
    // Zero reads as +0: the format has no negative zero.
    if (lido != esperado.lido || std::signbit(lido) != std::signbit(esperado.lido))
        Falha("the read differs from the rounded value", v);

    // Widening is exact, so storing what was read gives the same six bytes.
    const Real48 outra = lido;
    if (outra.Bytes() != r.Bytes())
        Falha("store after read changed the bytes", v);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ConfiguraPontoFlutuante();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    FuzzedDataProvider entrada(dados, tamanho);
    switch (entrada.ConsumeIntegralInRange(0, 3)) {
    case 0: {  // any extended value, denormals, infinities and NaNs included
        const bool negativo = entrada.ConsumeBool();
        const int expoente = entrada.ConsumeIntegralInRange(0, 0x7fff);
        Confere(Extendido(negativo, expoente, entrada.ConsumeIntegral<std::uint64_t>()));
        break;
    }
    case 1: {  // near the six-byte real's range, where its limits are
        const bool negativo = entrada.ConsumeBool();
        const int expoente = 16383 + entrada.ConsumeIntegralInRange(-135, 132);
        std::uint64_t significando = entrada.ConsumeIntegral<std::uint64_t>();
        // Often a significand at a rounding edge: all ones, or exactly half a unit.
        switch (entrada.ConsumeIntegralInRange(0, 3)) {
        case 0: significando |= (std::uint64_t{1} << 24) - 1; break;
        case 1: significando = (significando & ~((std::uint64_t{1} << 24) - 1)) | (std::uint64_t{1} << 23); break;
        default: break;
        }
        Confere(Extendido(negativo, expoente, significando));
        break;
    }
    case 2:  // whole numbers, exact in extended precision
        Confere(static_cast<long double>(entrada.ConsumeIntegral<std::int64_t>()));
        break;
    case 3: {  // every six-byte value survives a read and a store
        const bool negativo = entrada.ConsumeBool();
        const int expoente = entrada.ConsumeIntegralInRange(1, 255);
        const std::uint64_t fracao = entrada.ConsumeIntegral<std::uint64_t>() & ((std::uint64_t{1} << 39) - 1);
        const long double v = std::ldexp(static_cast<long double>(fracao | (std::uint64_t{1} << 39)),
                                          expoente - 129 - 39) * (negativo ? -1 : 1);
        Real48 r = v;
        if (r.Bytes() != Codifica(negativo, expoente, fracao) || static_cast<long double>(r) != v)
            Falha("a six-byte value does not survive the round trip", v);
        Confere(v);
        break;
    }
    }
    return 0;
}
