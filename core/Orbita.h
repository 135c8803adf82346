// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Orbita: where the mouse takes the observer and the scene, without Qt.
//
// A drag turns the observer about the vertical axis through the cube's centre
// and raises or lowers it, at the distance it had when the drag began, never
// further than kElevacaoMaxima from the horizontal (unless it already stood
// further up or down); the wheel moves it along its line to the centre by a
// factor kFatorEntalhe a notch, between kDistanciaMinima and kDistanciaMaxima
// (a point outside only moves towards that range). Every point handed back is
// rounded to whole numbers that a 32-bit field holds: where a turn would carry
// a far observer past the 32-bit range, it comes in along its line to the
// centre until it fits. An observer at the centre has no line: it stays.
//
// The arithmetic is long double with the platform's own sqrt, atan2, hypot,
// sin, cos and pow (80-bit on x86-64; on WebAssembly a 128-bit type whose
// functions compute in double). Every point handed back is rounded to whole
// numbers, so those last bits change a point only where a coordinate falls
// within about 1e-13 of a half; the core's tests compare a table of drags
// and wheel turns between x86-64 and WebAssembly.
#pragma once

#include <cstdint>

constexpr long double kElevacaoMaxima = 85;    // degrees above or below the horizontal
constexpr long double kDistanciaMinima = 15;   // the wheel's range, in scene units
constexpr long double kDistanciaMaxima = 1000;
constexpr long double kFatorEntalhe = 1.1L;    // one notch of the wheel: 10 % nearer or further

// A point of the observer fields.
struct TPonto {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;
    bool operator==(const TPonto&) const = default;
};

// Degrees per pixel of a drag across a view this many pixels wide: a sweep of
// the whole width is half a turn.
long double GrausPorPixel(int largura);

// A drag of the observer, worked out from the point where it began, so that
// rounding never accumulates and a drag back returns to that very point.
class TOrbita {
public:
    explicit TOrbita(TPonto inicio);

    TPonto Inicio() const { return inicio_; }
    bool NoCentro() const { return distancia_ == 0; }

    // The start point turned by giro degrees about the vertical axis (positive
    // from +z towards +x) and raised by elevacao degrees (positive upwards).
    TPonto Gira(long double giro, long double elevacao) const;

private:
    TPonto inicio_;
    long double distancia_;
    long double azimute_;   // radians, 0 towards +z, pi/2 towards +x
    long double elevacao_;  // radians above the horizontal
};

// The scene angle a drag sets: the angle at its start plus graus, to the
// nearest whole degree, held at the ends of the 32-bit range.
std::int32_t AnguloArrastado(std::int32_t inicio, long double graus);

// The wheel over the observer's view. It remembers where its last turn put
// the observer, unrounded, so that many small turns (a trackpad's) add up
// instead of each rounding back to the same point; a point it did not put
// there itself (typed, dragged) starts afresh.
class TRoda {
public:
    // The observer, standing at atual, after entalhes notches (positive
    // nearer, fractions allowed). The same point when it does not move.
    TPonto Gira(TPonto atual, long double entalhes);

private:
    bool lembra_ = false;
    TPonto ultimo_;
    long double direcao_[3] = {0, 0, 0};  // unit vector from the centre
    long double distancia_ = 0;           // unrounded
};
