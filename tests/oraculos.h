// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers worked out apart from the program's own code, for the soak test and
// the fuzzers to hold the program against: how a field's text reads, which
// faces an observer sees, and where a camera turned by two angles looks.
// Plain C++, no Qt.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oraculo {

// A field's text as a 32-bit whole number: an optional ASCII sign, then ASCII
// digits only; the digits, leading zeros aside, must give a value in the 32-bit
// range. Anything else is no number (the field then reads 0).
inline std::optional<std::int32_t> Inteiro(std::u16string_view texto)
{
    std::string ascii;
    for (const char16_t c : texto) {
        if (c > 0x7f)
            return std::nullopt;
        ascii += static_cast<char>(c);
    }
    std::string_view resto = ascii;
    bool negativo = false;
    if (!resto.empty() && (resto.front() == '+' || resto.front() == '-')) {
        negativo = resto.front() == '-';
        resto.remove_prefix(1);
    }
    if (resto.empty() || resto.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    resto.remove_prefix(std::min(resto.find_first_not_of('0'), resto.size()));
    if (resto.size() > 10)  // more digits than any 32-bit value has
        return std::nullopt;
    std::int64_t magnitude = 0;
    if (!resto.empty())
        std::from_chars(resto.data(), resto.data() + resto.size(), magnitude);
    const std::int64_t valor = negativo ? -magnitude : magnitude;
    if (valor < INT32_MIN || valor > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(valor);
}

inline std::int32_t Valor(std::u16string_view texto)
{
    return Inteiro(texto).value_or(0);
}

// Whether face i of the list (0 Amarela, 1 Azul, 2 Verde, 3 Vermelha, 4 Rosa,
// 5 Cinza) turns its front to an observer at (x, y, z): the observer stands on
// the outer side of the face's plane, or in it. The cube spans -10 ... 10.
inline bool Visivel(int i, std::int64_t x, std::int64_t y, std::int64_t z)
{
    switch (i) {
    case 0: return z >= 10;   // front, z = 10
    case 1: return z <= -10;  // back, z = -10
    case 2: return x <= -10;  // left, x = -10
    case 3: return x >= 10;   // right, x = 10
    case 4: return y >= 10;   // top, y = 10
    case 5: return y <= -10;  // bottom, y = -10
    }
    return false;
}

// The observer's signed distance from the face's plane, positive on the outer side.
inline std::int64_t DistanciaAoPlano(int i, std::int64_t x, std::int64_t y, std::int64_t z)
{
    const std::int64_t lado[6] = {z, -z, -x, x, y, -y};
    return lado[i] - 10;
}

// How far, in degrees, a camera at the observer with rotation
// (-anguloX, anguloY, 0) looks past the target. The view moves a scene point by
// the negated camera position, turns it about y, then about x, and looks along -z.
inline double DesvioDaMira(int anguloY, int anguloX, long double ox, long double oy, long double oz,
                           long double ax = 0, long double ay = 0, long double az = 0)
{
    const long double grau = 3.14159265358979323846264338327950288L / 180;
    const long double v[3] = {ax - ox, ay - oy, az - oz};
    const long double giro = anguloY * grau, inclinacao = -anguloX * grau;
    const long double x1 = v[0] * std::cos(giro) + v[2] * std::sin(giro);
    const long double z1 = -v[0] * std::sin(giro) + v[2] * std::cos(giro);
    const long double y2 = v[1] * std::cos(inclinacao) - z1 * std::sin(inclinacao);
    const long double z2 = v[1] * std::sin(inclinacao) + z1 * std::cos(inclinacao);
    const long double comprimento = std::sqrt(x1 * x1 + y2 * y2 + z2 * z2);
    return double(std::acos(std::clamp(-z2 / comprimento, -1.0L, 1.0L)) / grau);
}

// Both angles are whole degrees, each off by half a degree at most.
constexpr double kDesvioMaximo = 0.75;

}  // namespace oraculo
