// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers worked out apart from the program's own code, for the soak test and
// the fuzzers to hold the program against: how a field's text reads, which
// faces an observer sees, where a camera turned by two angles looks, and where
// the mouse's drags and wheel may take the observer.
// Plain C++, no Qt.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oraculo {

// A typed whole number within 64 bits: an optional ASCII sign, then ASCII
// digits only; the digits, leading zeros aside, must give a value in the
// 64-bit range. Anything else is no number.
inline std::optional<std::int64_t> Inteiro64(std::u16string_view texto)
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
    if (resto.size() > 19)  // more digits than any 64-bit value has
        return std::nullopt;
    std::uint64_t magnitude = 0;
    if (!resto.empty() && std::from_chars(resto.data(), resto.data() + resto.size(), magnitude).ec != std::errc())
        return std::nullopt;
    if (magnitude > (negativo ? std::uint64_t(INT64_MAX) + 1 : std::uint64_t(INT64_MAX)))
        return std::nullopt;
    return negativo ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

// A field's text as a 32-bit whole number: the same reading, the value in the
// 32-bit range. Anything else is no number (the field then reads 0).
inline std::optional<std::int32_t> Inteiro(std::u16string_view texto)
{
    const std::optional<std::int64_t> valor = Inteiro64(texto);
    if (!valor || *valor < INT32_MIN || *valor > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(*valor);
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

// Where a drag takes an observer standing at (x, y, z), unrounded: turned by
// giro degrees about the vertical axis (from +z towards +x), then raised by
// elevacao degrees along the great circle through the poles, but not past
// 85 degrees from the horizontal unless it stood further up or down already;
// straight above or below it turns on the spot and comes down on the +z side.
// Where the point leaves the 32-bit range it comes in along its line until it fits.
inline std::array<long double, 3> Orbita(long double x, long double y, long double z, long double giro,
                                         long double elevacao)
{
    const long double grau = 3.14159265358979323846264338327950288L / 180;
    const long double r = std::sqrt(x * x + y * y + z * z);
    if (r == 0)
        return {0, 0, 0};
    // The turn: a rotation of the horizontal part.
    const long double c = std::cos(giro * grau), s = std::sin(giro * grau);
    long double hx = x * c + z * s, hz = -x * s + z * c;
    const long double horizontal = std::sqrt(hx * hx + hz * hz);
    if (horizontal == 0) {
        hx = s;
        hz = c;
    } else {
        hx /= horizontal;
        hz /= horizontal;
    }
    // The height, as an angle.
    const long double antes = std::atan2(y, horizontal);
    const long double limite = 85 * grau;
    const long double depois =
        std::clamp(antes + elevacao * grau, std::min(-limite, antes), std::max(limite, antes));
    std::array<long double, 3> ponto{hx * r * std::cos(depois), r * std::sin(depois), hz * r * std::cos(depois)};
    long double escala = 1;
    for (const long double v : ponto) {
        if (v > 2147483647.0L)
            escala = std::min(escala, 2147483647.0L / v);
        if (v < -2147483648.0L)
            escala = std::min(escala, -2147483648.0L / v);
    }
    for (long double& v : ponto)
        v *= escala;
    return ponto;
}

// What is wrong with one turn of the wheel that took the observer from a to b
// by entalhes notches (positive nearer); nullptr if nothing. It moves along its
// line to the centre by a factor 1.1 a notch, to whole numbers, never nearer
// than 15 nor further than 1000 from within that range, and from outside only
// towards it. Its last turns may be remembered unrounded, so a and b each lie
// within the rounding of that line.
inline const char* PassoDaRodaErrado(const std::array<std::int64_t, 3>& a, const std::array<std::int64_t, 3>& b,
                                     long double entalhes)
{
    const auto comprimento = [](const std::array<std::int64_t, 3>& p) {
        return std::sqrt(static_cast<long double>(p[0]) * p[0] + static_cast<long double>(p[1]) * p[1]
                         + static_cast<long double>(p[2]) * p[2]);
    };
    const long double ra = comprimento(a), rb = comprimento(b);
    if (ra == 0 || entalhes == 0)
        return a == b ? nullptr : "moved without a line or a turn";
    const long double minimo = std::min(15.0L, ra), maximo = std::max(1000.0L, ra);
    if (rb < minimo)
        return "came nearer than 15, or away from that range";
    if (rb > maximo)
        return "went further than 1000, or away from that range";
    if (entalhes > 0 ? rb > ra : rb < ra)
        return "went the wrong way";
    const long double meiaDiagonal = 0.8660254037844386L;
    const long double cruz[3] = {
        static_cast<long double>(a[1]) * b[2] - static_cast<long double>(a[2]) * b[1],
        static_cast<long double>(a[2]) * b[0] - static_cast<long double>(a[0]) * b[2],
        static_cast<long double>(a[0]) * b[1] - static_cast<long double>(a[1]) * b[0]};
    const long double foraDaLinha = std::sqrt(cruz[0] * cruz[0] + cruz[1] * cruz[1] + cruz[2] * cruz[2]) / ra;
    // Each of a and b lies within a unit cube's diagonal of the remembered
    // line (a point at a limit may have been rounded away from the nearest).
    const long double diagonal = 2 * meiaDiagonal;
    if (foraDaLinha > diagonal * (1 + rb / ra) + 1e-9L * rb)
        return "left its line to the centre";
    const long double esperada = std::clamp(ra * std::pow(1.1L, -entalhes), minimo, maximo);
    if (std::fabs(rb - esperada) > diagonal * (1 + std::max(1.0L, rb / ra)) + 1e-9L * ra)
        return "did not move 10 % a notch";
    return nullptr;
}

}  // namespace oraculo
