// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MiraDaCamera: how a camera is aimed at a point, in whole degrees.
//
// CalculaAngulos gives the two whole-degree angles that aim a camera standing
// at (x1, y1, z1) at (x2, y2, z2): AnguloY, the turn about the vertical axis
// (-180 ... 180), and AnguloX, the elevation of the line of sight (-90 ... 90,
// negative looking down). A view camera with rotation (-AnguloX, AnguloY, 0)
// looks at the target. When the two points coincide neither result is
// written. MiraDoObservador is the observer camera of the program as a whole:
// standing at the observer fields' point and aimed at the cube's centre, and
// keeping the rotation it had when the observer stands at the centre.
//
// The arithmetic, and why it is the same on every target. The line of sight
// is kept as six-byte reals (VetorEntrePontos), whose values a double holds
// exactly; the elevation's ratio (its vertical part over its length) and the
// turn's (its x part over its horizontal length) are formed in double, where
// every step is rounded as IEEE prescribes on any target. Each ratio becomes
// whole degrees by counting the sines of the half degrees it reaches (a table
// of them, each the least double not below the true sine, TabelaSenos.h):
// that is the ratio's arcsine rounded to the nearest degree, decided exactly,
// with no platform's arcsine, cosine or long double in it. The result is the
// same on x86-64 and WebAssembly, bit for bit.
//
// Against the 80-bit arithmetic this replaces (exp and log for the length,
// then the x87's arcsine and cosine), checked when it was replaced: the same
// angles for every whole-number observer within 200 of the centre (64
// million), for 10 million drawn at random (whole, and in single precision
// as the window hands them) and for every row the tests hold. It can differ
// only for an angle within about 1e-13 degrees of a half degree (none was
// found), and for a line of sight within about 1e-7 of the vertical: an
// observer some 10^7 units or more straight above or below the cube, beyond
// the observer view's far plane, which then shows nothing. There the 80-bit
// turn was noise (a cosine of an elevation within rounding of 90 degrees,
// 89 where the line of sight says 90); here it is the line of sight's own,
// or, where the elevation's ratio rounds to 1 (within about 1e-8 of the
// vertical), a quarter towards its x side.
#pragma once

#include <array>
#include <cstdint>

void CalculaAngulos(std::int32_t& AnguloY, std::int32_t& AnguloX,
                    long double x1, long double y1, long double z1,
                    long double x2, long double y2, long double z2);

// The arcsine of razao in whole degrees, to the nearest: -90 ... 90, ratios
// beyond -1 ... 1 taken as -1 or 1.
std::int32_t GrausDoArcoSeno(double razao);

// The observer camera aimed from the point (x, y, z) at the cube's centre:
// its position, the point in single precision as the camera holds it, and its
// rotation, (-AnguloX, AnguloY, 0) from CalculaAngulos of that position. At
// the centre, where there is no line of sight, it keeps rotacaoAntes's turn
// and elevation (as whole degrees) and no roll.
struct TCameraObservador {
    std::array<float, 3> posicao;
    std::array<float, 3> rotacao;
};
TCameraObservador MiraDoObservador(std::int32_t x, std::int32_t y, std::int32_t z,
                                   const std::array<float, 3>& rotacaoAntes);
