// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometria.h"

#include <cfenv>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

long double Distancia(long double x1, long double y1, long double z1,
                      long double x2, long double y2, long double z2)
{
    const long double dx = x2 - x1;
    const long double dy = y2 - y1;
    const long double dz = z2 - z1;
    const long double s = (dx * dx + dy * dy) + dz * dz;
    // The general power routine: zero base gives zero, anything else exp(y * ln x).
    if (s == 0)
        return 0.0L;
    return std::exp(0.5L * std::log(s));
}

TVetor VetorEntrePontos(long double x1, long double y1, long double z1,
                        long double x2, long double y2, long double z2)
{
    TVetor v;
    v.X = x2 - x1;
    v.Y = y2 - y1;
    v.Z = z2 - z1;
    return v;
}

long double ProdutoEscalar(const TVetor& a, const TVetor& b)
{
    TVetor t;
    t.X = a.X * b.X;
    t.Y = a.Y * b.Y;
    t.Z = a.Z * b.Z;
    const Real48 soma = (t.X + t.Y) + t.Z;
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
