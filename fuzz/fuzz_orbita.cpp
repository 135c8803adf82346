// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the mouse takes the observer, from any 32-bit point: a drag by any
// turn and height lands, to the nearest whole numbers, on the orbit worked
// out apart from the program; a drag back gives the start itself; a run of
// wheel turns of any size keeps to the wheel's rules; the scene angle stays
// in range. Nothing on the way may be undefined (no conversion out of the
// 32-bit range): the sanitizers of this build watch that.
#include "Orbita.h"

#include "oraculos.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Falha(const char* o_que, TPonto p, long double a, long double b)
{
    std::fprintf(stderr, "%s: from (%d, %d, %d), %.20Lg, %.20Lg\n", o_que, int(p.X), int(p.Y), int(p.Z), a, b);
    std::abort();
}

std::array<std::int64_t, 3> Lista(TPonto p)
{
    return {p.X, p.Y, p.Z};
}

TPonto Ponto(FuzzedDataProvider& entrada)
{
    // Mostly near the cube, where rounding matters most, or anywhere at all.
    if (entrada.ConsumeBool())
        return {entrada.ConsumeIntegralInRange<std::int32_t>(-3000, 3000),
                entrada.ConsumeIntegralInRange<std::int32_t>(-3000, 3000),
                entrada.ConsumeIntegralInRange<std::int32_t>(-3000, 3000)};
    return {entrada.ConsumeIntegral<std::int32_t>(), entrada.ConsumeIntegral<std::int32_t>(),
            entrada.ConsumeIntegral<std::int32_t>()};
}

long double Angulo(FuzzedDataProvider& entrada)
{
    // What a mouse gives (a few thousand pixels at most), or any value at all.
    if (entrada.ConsumeBool())
        return entrada.ConsumeIntegralInRange<int>(-20000, 20000) * GrausPorPixel(270);
    return entrada.ConsumeFloatingPoint<double>();
}

void ConfereOrbita(TPonto inicio, long double giro, long double elevacao)
{
    const TOrbita orbita(inicio);
    if (!(orbita.Gira(0, 0) == inicio))
        Falha("a drag back does not return to the start", inicio, giro, elevacao);
    const TPonto ponto = orbita.Gira(giro, elevacao);
    if (!std::isfinite(giro) || !std::isfinite(elevacao) || orbita.NoCentro()) {
        if (!(ponto == inicio))
            Falha("no turn, or no line, yet the observer moved", inicio, giro, elevacao);
        return;
    }
    // Far beyond a few turns, the angle in degrees keeps too few bits for a
    // comparison to mean anything.
    if (std::fabs(giro) > 1e6L || std::fabs(elevacao) > 1e6L)
        return;
    const auto esperado = oraculo::Orbita(inicio.X, inicio.Y, inicio.Z, giro, elevacao);
    const std::int32_t obtido[3] = {ponto.X, ponto.Y, ponto.Z};
    for (int i = 0; i < 3; ++i)
        if (std::fabs(obtido[i] - esperado[i]) > 0.5L + 1e-6L) {
            std::fprintf(stderr, "got (%d, %d, %d), expected (%.6Lf, %.6Lf, %.6Lf)\n", int(ponto.X), int(ponto.Y),
                         int(ponto.Z), esperado[0], esperado[1], esperado[2]);
            Falha("the drag left its orbit", inicio, giro, elevacao);
        }
}

void ConfereRoda(TPonto ponto, FuzzedDataProvider& entrada)
{
    TRoda roda;
    for (int volta = 0; volta < 8 && entrada.remaining_bytes() > 0; ++volta) {
        long double entalhes;
        switch (entrada.ConsumeIntegralInRange(0, 3)) {
        case 0: entalhes = entrada.ConsumeIntegralInRange<int>(-32768, 32767) / 120.0L; break;  // a wheel
        case 1: entalhes = entrada.ConsumeIntegralInRange<int>(-400, 400) / 60.0L; break;       // a trackpad
        case 2: entalhes = entrada.ConsumeBool() ? 0.1L : -0.1L; break;
        default: entalhes = entrada.ConsumeFloatingPoint<double>(); break;
        }
        // Now and then the observer is typed elsewhere in between.
        if (entrada.ConsumeIntegralInRange(0, 7) == 0)
            ponto = Ponto(entrada);
        const TPonto novo = roda.Gira(ponto, entalhes);
        if (!std::isfinite(entalhes)) {
            if (!(novo == ponto))
                Falha("the wheel moved by no number of notches", ponto, entalhes, 0);
        } else if (const char* erro = oraculo::PassoDaRodaErrado(Lista(ponto), Lista(novo), entalhes)) {
            std::fprintf(stderr, "to (%d, %d, %d)\n", int(novo.X), int(novo.Y), int(novo.Z));
            Falha(erro, ponto, entalhes, 0);
        }
        ponto = novo;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    FuzzedDataProvider entrada(dados, tamanho);
    const TPonto inicio = Ponto(entrada);
    const long double giro = Angulo(entrada);
    const long double elevacao = Angulo(entrada);
    ConfereOrbita(inicio, giro, elevacao);

    const auto angulo = entrada.ConsumeIntegral<std::int32_t>();
    const long double graus = Angulo(entrada);
    const std::int32_t novo = AnguloArrastado(angulo, graus);
    if (std::isfinite(graus) && std::fabs(graus) < 1e15L
        && novo != std::clamp<long double>(angulo + std::round(graus), INT32_MIN, INT32_MAX))
        Falha("the scene angle is not the start plus the rounded turn", inicio, angulo, graus);

    ConfereRoda(inicio, entrada);
    return 0;
}
