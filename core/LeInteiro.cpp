// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LeInteiro.h"

namespace {

bool Sinal(char c)
{
    return c == '+' || c == '-';
}

bool Algarismo(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

bool TemFormaDeInteiro(std::string_view texto)
{
    const std::size_t inicio = !texto.empty() && Sinal(texto[0]) ? 1 : 0;
    if (inicio == texto.size())
        return false;
    for (std::size_t i = inicio; i < texto.size(); ++i)
        if (!Algarismo(texto[i]))
            return false;
    return true;
}

std::optional<std::int64_t> LeInteiroEntre(std::string_view texto, std::int64_t minimo, std::int64_t maximo)
{
    if (!TemFormaDeInteiro(texto))
        return std::nullopt;
    const bool negativo = texto[0] == '-';
    // The largest magnitude allowed on this side of zero: |minimo| may be one
    // more than the largest positive value, so it is taken in unsigned.
    const std::uint64_t limite = negativo ? (minimo >= 0 ? 0 : 0 - std::uint64_t(minimo))
                                          : (maximo < 0 ? 0 : std::uint64_t(maximo));
    std::uint64_t magnitude = 0;
    for (std::size_t i = Sinal(texto[0]) ? 1 : 0; i < texto.size(); ++i) {
        const std::uint64_t algarismo = std::uint64_t(texto[i] - '0');
        if (algarismo > limite || magnitude > (limite - algarismo) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + algarismo;
    }
    const std::int64_t valor = negativo ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
    if (valor < minimo || valor > maximo)
        return std::nullopt;
    return valor;
}
