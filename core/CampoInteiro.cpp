// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CampoInteiro.h"

#include "LeInteiro.h"
#include "Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The ends at which Passado refuses a step and ValorLimitado holds a value.
constexpr std::int32_t kMenor = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaior = std::numeric_limits<std::int32_t>::max();

// C0, DEL and C1: what the keys that edit rather than type carry as text.
bool Controle(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

TCampoInteiro::TCampoInteiro(std::int32_t valor) : texto_(std::to_string(valor)) {}

bool TCampoInteiro::MudaTexto(std::string_view texto)
{
    // It is the text that is compared, not the value: going from "7" to "+7" counts as a change
    // though both read 7.
    if (texto == texto_)
        return false;
    texto_ = texto;
    return true;
}

bool TCampoInteiro::MudaValor(std::int32_t valor)
{
    return MudaTexto(std::to_string(valor));
}

bool TCampoInteiro::Passo(int sentido)
{
    // The step starts from the value read, so a field holding letters, which reads 0, steps up to
    // "1".
    const auto novo = Passado(Valor(), sentido);
    if (!novo)
        return false;
    MudaValor(*novo);
    return true;
}

bool TCampoInteiro::MudaValorDeFora(std::string_view numero)
{
    const auto valor = ValorLimitado(numero);
    // A text that is not a number stops here, before the field is touched.
    return valor && MudaValor(*valor);
}

std::int32_t TCampoInteiro::Le(std::string_view texto)
{
    return LeInteiro32(texto).value_or(0);
}

std::optional<std::int32_t> TCampoInteiro::Passado(std::int32_t valor, int sentido)
{
    // Added in 64 bits, so 2147483647 + 1 becomes 2147483648 and can be compared with the limit
    // instead of overflowing. A sentido of 0 counts as up.
    const std::int64_t novo = std::int64_t{valor} + (sentido < 0 ? -1 : 1);
    if (novo < kMenor || novo > kMaior)
        return std::nullopt;
    return std::int32_t(novo);
}

std::optional<std::int32_t> TCampoInteiro::ValorLimitado(double valor)
{
    // NaN would pass through round and clamp unchanged, and converting it to an integer is
    // undefined.
    if (std::isnan(valor))
        return std::nullopt;
    // Clamped before it is converted: no real number reaches the conversion out of range.
    const double limitado = std::clamp(std::round(valor), double(kMenor), double(kMaior));
    // 12.7 gives 13, -2.5 gives -3 (halves round away from zero) and 5e12 gives 2147483647.
    return std::int32_t(limitado);
}

std::optional<std::int32_t> TCampoInteiro::ValorLimitado(std::string_view numero)
{
    const std::string texto(SemBrancosNasPontas(numero));
    char* fim = nullptr;
    // strtod on an empty text would return 0 with fim at the end, which the check below would take
    // for a number.
    const double valor = texto.empty() ? NAN : std::strtod(texto.c_str(), &fim);
    // strtod stops at the first character it cannot use: for "12abc" fim points at the 'a', short
    // of the end, and the text is refused.
    if (std::isnan(valor) || fim != texto.c_str() + texto.size())
        return std::nullopt;
    return ValorLimitado(valor);
}

TCampoInteiro::TDigitado TCampoInteiro::Digitado(std::string_view texto, std::string_view separador)
{
    // Starts true, so an empty text is a command. One character that is not a control ends the
    // loop, and the whole text is then judged as typed.
    bool comando = true;
    for (std::size_t i = 0; i < texto.size() && comando;) {
        const TCodigo c = LeCodigo(texto, i);
        comando = c.valido && Controle(c.codigo);
        i += c.tamanho;
    }
    if (comando)
        return TDigitado::Comando;
    for (std::size_t i = 0; i < texto.size();) {
        // The separator is compared whole, as it may take several bytes. An empty one must be
        // skipped: every text starts with it, and i would never advance.
        if (!separador.empty() && texto.substr(i).starts_with(separador)) {
            i += separador.size();
        } else if ((texto[i] >= '0' && texto[i] <= '9') || texto[i] == '+' || texto[i] == '-') {
            ++i;
        } else {
            return TDigitado::Recusado;
        }
    }
    // Only the characters are checked, not their arrangement: "--" is accepted here, and Le
    // decides what the field is worth.
    return TDigitado::Aceito;
}
