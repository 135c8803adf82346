// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LeInteiro: a whole number read from text the way the program's fields read
// it: an optional sign (+ or -) and then one or more decimal digits 0 to 9,
// and nothing else (no spaces, no digits of other scripts, no separators).
// The text is UTF-8; a byte of a character beyond ASCII is never a digit or
// a sign, so a text reads here as it reads as Qt's UTF-16 in the desktop's
// fields. The fields, teachers' sets, typed answers and the lesson's options
// all read whole numbers with it.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Whether texto has that form, whatever its size.
bool TemFormaDeInteiro(std::string_view texto);

// The number texto stands for when it has that form and lies in
// minimo ... maximo; nothing otherwise.
std::optional<std::int64_t> LeInteiroEntre(std::string_view texto, std::int64_t minimo, std::int64_t maximo);

// A 32-bit whole number: what a field holds.
inline std::optional<std::int32_t> LeInteiro32(std::string_view texto)
{
    const auto valor = LeInteiroEntre(texto, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
    return valor ? std::optional<std::int32_t>(std::int32_t(*valor)) : std::nullopt;
}
