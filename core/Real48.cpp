// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Real48.h"

#include <cmath>

namespace {

constexpr int kBias = 129;
constexpr int kBitsSignificand = 40;   // hidden bit + 39 stored
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;

}  // namespace

void Real48::Armazena(long double valor)
{
    if (std::isnan(valor) || std::isinf(valor))
        throw Real48Overflow();

    if (valor == 0) {  // also negative zero
        bytes_ = {};
        return;
    }

    const bool negativo = std::signbit(valor);
    int expoente = 0;
    // |valor| = m * 2^expoente with m in [0.5, 1); m * 2^40 is exact in long double.
    const long double m = std::frexp(std::fabs(valor), &expoente);
    const long double escalado = std::ldexp(m, kBitsSignificand);
    const long double inteiro = std::floor(escalado);
    auto significando = static_cast<std::uint64_t>(inteiro);
    if (escalado - inteiro >= 0.5L)  // halfway goes away from zero
        ++significando;
    if (significando == (std::uint64_t{1} << kBitsSignificand)) {
        significando >>= 1;
        ++expoente;
    }

    // value = significando * 2^(expoente - 40) = 1.f * 2^(E - 129)  =>  E = expoente + 128
    const int e = expoente + kBias - 1;
    if (e > 255)
        throw Real48Overflow();  // before any byte changes: a failed store keeps the old value
    if (e <= 0) {
        bytes_ = {};  // below 2^-128: stored as zero
        return;
    }

    const std::uint64_t fracao = significando & kFractionMask;
    bytes_[0] = static_cast<std::uint8_t>(e);
    for (int i = 0; i < 5; ++i)
        bytes_[1 + i] = static_cast<std::uint8_t>(fracao >> (8 * i));
    if (negativo)
        bytes_[5] |= 0x80;
}

Real48::operator long double() const
{
    const int e = bytes_[0];
    if (e == 0)
        return 0.0L;
    std::uint64_t fracao = 0;
    for (int i = 0; i < 5; ++i)
        fracao |= std::uint64_t{bytes_[1 + i]} << (8 * i);
    const bool negativo = (fracao >> 39) & 1;
    const std::uint64_t significando = (fracao & kFractionMask) | (std::uint64_t{1} << 39);
    const long double magnitude = std::ldexp(static_cast<long double>(significando), e - kBias - 39);
    return negativo ? -magnitude : magnitude;
}
