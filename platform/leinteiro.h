// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// leinteiro: a whole number read from text the way the program's fields read
// it, with Qt Core alone: an optional sign (+ or -) and then one or more
// decimal digits 0 to 9, and nothing else (no spaces, no digits of other
// scripts, no separators). TSpinEdit reads its text with it, and so do the
// teachers' exercise files and the typed answers of the exercise mode.
#pragma once

#include <QStringView>

#include <cstdint>
#include <limits>
#include <optional>

// Whether texto has that form, whatever its size.
bool TemFormaDeInteiro(QStringView texto);

// The number texto stands for when it has that form and lies in
// minimo ... maximo; nothing otherwise.
std::optional<std::int64_t> LeInteiroEntre(QStringView texto, std::int64_t minimo, std::int64_t maximo);

// A 32-bit whole number: what a field holds.
inline std::optional<std::int32_t> LeInteiro32(QStringView texto)
{
    const auto valor = LeInteiroEntre(texto, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
    return valor ? std::optional<std::int32_t>(std::int32_t(*valor)) : std::nullopt;
}
