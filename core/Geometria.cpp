// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometria.h"

#include <cfenv>
#include <cfloat>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

long double Estendido(long double valor)
{
#if LDBL_MANT_DIG > 64
    if (valor == 0 || !std::isfinite(valor))
        return valor;
    int expoente = 0;
    // |valor| = m * 2^expoente, m in [0.5, 1); m * 2^64 is exact here.
    const long double escalado = std::ldexp(std::frexp(std::fabs(valor), &expoente), 64);
    long double inteiro = std::floor(escalado);
    const long double resto = escalado - inteiro;
    if (resto > 0.5L || (resto == 0.5L && std::fmod(inteiro, 2.0L) != 0))
        inteiro += 1;
    const long double arredondado = std::ldexp(inteiro, expoente - 64);
    return std::signbit(valor) ? -arredondado : arredondado;
#else
    return valor;
#endif
}

long double Distancia(long double x1, long double y1, long double z1,
                      long double x2, long double y2, long double z2)
{
    const long double dx = Estendido(x2 - x1);
    const long double dy = Estendido(y2 - y1);
    const long double dz = Estendido(z2 - z1);
    const long double s = Estendido(Estendido(Estendido(dx * dx) + Estendido(dy * dy)) + Estendido(dz * dz));
    // The general power routine: zero base gives zero, anything else exp(y * ln x).
    if (s == 0)
        return 0.0L;
    return std::exp(0.5L * std::log(s));
}

TVetor VetorEntrePontos(long double x1, long double y1, long double z1,
                        long double x2, long double y2, long double z2)
{
    TVetor v;
    v.X = Estendido(x2 - x1);
    v.Y = Estendido(y2 - y1);
    v.Z = Estendido(z2 - z1);
    return v;
}

long double ProdutoEscalar(const TVetor& a, const TVetor& b)
{
    TVetor t;
    t.X = Estendido(a.X * b.X);
    t.Y = Estendido(a.Y * b.Y);
    t.Z = Estendido(a.Z * b.Z);
    const Real48 soma = Estendido(Estendido(t.X + t.Y) + t.Z);
    return soma;
}

void ConfiguraPontoFlutuante()
{
#if defined(__x86_64__) || defined(__i386__)
    // x87: all six exceptions masked, 64-bit precision control, round to nearest.
    fpu_control_t palavra = _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM
                          | _FPU_MASK_UM | _FPU_MASK_PM | _FPU_EXTENDED | _FPU_RC_NEAREST;
    _FPU_SETCW(palavra);
#endif
    // SSE and any other unit: clear the flags, round to nearest, no traps.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
}
