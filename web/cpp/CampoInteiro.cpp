// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CampoInteiro.h"

#include "LeInteiro.h"
#include "Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// The text is the only state kept: the number is read from it on demand, so text that is no number
// stays on show while Valor gives 0. The setters funnel into MudaTexto, whose comparison decides
// whether a change is reported. What is typed and what an outside tool sets pass their own checks
// first.
TCampoInteiro::TCampoInteiro(std::int32_t valor) : texto_(std::to_string(valor)) {}

std::int32_t TCampoInteiro::Valor() const
{
    return LeInteiro32(texto_).value_or(0);
}

bool TCampoInteiro::MudaTexto(std::string_view texto)
{
    if (texto == texto_)
        return false;
    texto_ = texto;
    return true;
}

bool TCampoInteiro::MudaValor(std::int32_t valor)
{
    // The comparison is between texts, not numbers: setting 7 over "007" reports a change.
    return MudaTexto(std::to_string(valor));
}

bool TCampoInteiro::Passo(int sentido)
{
    // Summed in 64 bits, so a step past either end can be compared instead of overflowing. Text
    // that is no number steps from 0: "abc" stepped up becomes "1".
    const std::int64_t novo = std::int64_t{Valor()} + (sentido < 0 ? -1 : 1);
    if (novo < std::numeric_limits<std::int32_t>::min() || novo > std::numeric_limits<std::int32_t>::max())
        return false;
    MudaValor(std::int32_t(novo));
    return true;
}

bool TCampoInteiro::MudaValorDeFora(std::string_view numero)
{
    const std::string texto(SemBrancosNasPontas(numero));
    char* fim = nullptr;
    // An empty text becomes NAN, so the test below returns before it compares the null fim. The
    // comparison with the end refuses leftovers, as in "12x".
    const double valor = texto.empty() ? NAN : std::strtod(texto.c_str(), &fim);
    if (std::isnan(valor) || fim != texto.c_str() + texto.size())
        return false;
    // Clamped before it is converted: no real number reaches the conversion out of range.
    const double limitado = std::clamp(std::round(valor), double(std::numeric_limits<std::int32_t>::min()),
                                       double(std::numeric_limits<std::int32_t>::max()));
    return MudaValor(std::int32_t(limitado));
}

bool TCampoInteiro::AceitaDigitado(std::string_view digitado, std::string_view separador)
{
    const TCodigo sep = separador.empty() ? TCodigo{0, 0, false} : LeCodigo(separador, 0);
    for (std::size_t i = 0; i < digitado.size();) {
        const TCodigo c = LeCodigo(digitado, i);
        const bool permitido = (c.codigo >= U'0' && c.codigo <= U'9') || c.codigo == U'+' || c.codigo == U'-'
            || (sep.valido && c.valido && c.codigo == sep.codigo);
        // The place of a sign is not checked: "1-2" may be typed, and Valor then reads it as 0.
        if (!permitido)
            return false;
        i += c.tamanho;
    }
    return true;
}
