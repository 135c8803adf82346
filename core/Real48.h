// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Real48: the six-byte real in which the program keeps vector components.
//
// Eight-bit exponent biased by 129 (0 means the value zero), a sign bit and a
// 39-bit stored fraction: a 40-bit significand, no infinities, no NaNs, no
// denormals, no negative zero. Storing a long double rounds it to the nearest
// 40-bit significand with halfway cases away from zero; magnitudes that round
// below 2^-128 become 0. An infinity, a NaN or a magnitude of 2^127 or more
// cannot be stored and throws Real48Overflow. Reading widens exactly.
//
// The store itself is exact on any long double of 64 bits of significand or
// more (frexp, ldexp and floor only): the x87's 80-bit type of x86-64, and the
// 128-bit type of WebAssembly and other targets alike. What can differ between
// them is the value handed in, when it comes from arithmetic: on the x87 every
// intermediate is rounded to 64 bits first. The core's own arithmetic that
// stores into six-byte reals rounds its intermediates as the x87 does
// wherever long double is wider (Estendido, Geometria.h), so the same bytes
// are stored everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

class Real48Overflow : public std::overflow_error {
public:
    Real48Overflow() : std::overflow_error("Floating point overflow") {}
};

class Real48 {
public:
    constexpr Real48() = default;
    Real48(long double valor) { Armazena(valor); }  // NOLINT: implicit on purpose: a vector component takes any real
    Real48& operator=(long double valor) { Armazena(valor); return *this; }

    operator long double() const;  // NOLINT: widening is exact, so it may be implicit

    // The six bytes as they sit in memory: exponent first, then the fraction,
    // whose top byte carries the sign in its high bit.
    const std::array<std::uint8_t, 6>& Bytes() const { return bytes_; }

private:
    void Armazena(long double valor);

    std::array<std::uint8_t, 6> bytes_{};
};

static_assert(sizeof(Real48) == 6, "Real48 must stay six bytes");
