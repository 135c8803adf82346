// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Geometria: the program's vector type and the three operations the face
// analysis is built on. Points are passed as three extended reals (long
// double); vector components are six-byte reals. Nothing here draws or
// touches the user interface.
//
// The arithmetic is the x87's: every intermediate rounded to a 64-bit
// significand, ties to even. On x86-64 long double is that type and the
// operations below are plain long double arithmetic. Where long double is
// wider (IEEE binary128, in software, on WebAssembly; aarch64), each
// intermediate that reaches a six-byte real is rounded to 64 bits by
// Estendido: for sums, differences and products of six-byte reals (40-bit
// significands) and of whole numbers, the 128-bit result is exact or its
// lost bits lie below where the 64-bit rounding looks, so the rounding is the
// x87's one and the stored six bytes are the same. Distancia is the exception
// named below.
#pragma once

#include "Real48.h"

class TVetor {
public:
    Real48 X;
    Real48 Y;
    Real48 Z;
};

// Distance from point 1 to point 2: the sum of squares raised to the power 0.5
// (exp(0.5 * ln s), 0 for s = 0), so a whole-number root need not be exact.
// Its last bits are the platform's exp and log of long double: a few units in
// the last place of the x87's 64 bits on x86-64, and on WebAssembly those of
// the C library's 128-bit functions, which compute in double. Nothing in the
// program decides on those bits (the camera's aiming has its own arithmetic,
// MiraDaCamera.h); only a distance to within a few units in the last place of
// 64 bits is the same everywhere.
long double Distancia(long double x1, long double y1, long double z1,
                      long double x2, long double y2, long double z2);

// The vector pointing from point 1 to point 2. Throws Real48Overflow where a
// difference cannot be held by a six-byte real.
TVetor VetorEntrePontos(long double x1, long double y1, long double z1,
                        long double x2, long double y2, long double z2);

// Dot product: each product and the sum are rounded to six-byte reals, and the
// rounded sum is handed back widened. Throws Real48Overflow as above.
long double ProdutoEscalar(const TVetor& a, const TVetor& b);

// A long double rounded as the x87 rounds a result: to a 64-bit significand,
// ties to even. The value itself where long double is the x87's type.
long double Estendido(long double valor);

// Sets the floating-point environment the arithmetic above expects: every
// exception masked, 64-bit significand (on the x87), rounding to nearest
// (ties to even).
void ConfiguraPontoFlutuante();
