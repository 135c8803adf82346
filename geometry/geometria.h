// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// geometria: the program's vector type and the three operations the face
// analysis and the observer aiming are built on. Points are passed as three
// extended reals (long double); vector components are six-byte reals.
// Nothing here draws or touches the user interface.
#pragma once

#include "real48.h"

class TVetor {
public:
    Real48 X;
    Real48 Y;
    Real48 Z;
};

// Distance from point 1 to point 2: the sum of squares raised to the power 0.5
// (exp(0.5 * ln s), 0 for s = 0), so a whole-number root need not be exact.
long double Distancia(long double x1, long double y1, long double z1,
                      long double x2, long double y2, long double z2);

// The vector pointing from point 1 to point 2. Throws Real48Overflow where a
// difference cannot be held by a six-byte real.
TVetor VetorEntrePontos(long double x1, long double y1, long double z1,
                        long double x2, long double y2, long double z2);

// Dot product: each product and the sum are rounded to six-byte reals, and the
// rounded sum is handed back widened. Throws Real48Overflow as above.
long double ProdutoEscalar(const TVetor& a, const TVetor& b);

// Sets the floating-point environment the arithmetic above expects: every
// exception masked, 64-bit significand, rounding to nearest (ties to even).
void ConfiguraPontoFlutuante();
