// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

#include "TabelaDobra.h"

#include <algorithm>
#include <iterator>

namespace {

// Reads, checks, writes and trims UTF-8 one code point at a time, holding no state between calls.
// LeCodigo is the single decoder: checking, trimming and display all step through a text by the
// size it returns, which is at least 1 even for a bad byte, so those loops always move on.
// AcrescentaCodigo goes the other way, and TextoMostravel joins the two to rebuild a text that is
// well formed.
bool Continuacao(unsigned char b, unsigned char minimo = 0x80, unsigned char maximo = 0xBF)
{
    return b >= minimo && b <= maximo;
}

}  // namespace

// Needs i < texto.size(), since the first byte is read before any length is checked. That byte
// alone settles how many must follow.
TCodigo LeCodigo(std::string_view texto, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[i + k]); };
    const std::size_t resta = texto.size() - i;
    const unsigned char b0 = byte(0);
    const TCodigo invalido{0xFFFD, 1, false};
    if (b0 < 0x80)
        return {b0, 1, true};
    // C0 and C1 are left out because they could only begin overlong forms of codes below 0x80. C3
    // A9 gives 0x03 << 6 | 0x29 = 0xE9.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (resta < 2 || !Continuacao(byte(1)))
            return invalido;
        return {char32_t(b0 & 0x1F) << 6 | (byte(1) & 0x3F), 2, true};
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        // E0 needs A0 ... BF after it (no overlong form), ED 80 ... 9F (no surrogate).
        const unsigned char minimo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned char maximo = b0 == 0xED ? 0x9F : 0xBF;
        // The length test comes first so that short-circuiting keeps byte(1) and byte(2) from
        // reading past the end of a sequence cut short.
        if (resta < 3 || !Continuacao(byte(1), minimo, maximo) || !Continuacao(byte(2)))
            return invalido;
        return {char32_t(b0 & 0x0F) << 12 | char32_t(byte(1) & 0x3F) << 6 | (byte(2) & 0x3F), 3, true};
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        // F0 needs 90 ... BF (no overlong form), F4 80 ... 8F (nothing past U+10FFFF).
        const unsigned char minimo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned char maximo = b0 == 0xF4 ? 0x8F : 0xBF;
        if (resta < 4 || !Continuacao(byte(1), minimo, maximo) || !Continuacao(byte(2)) || !Continuacao(byte(3)))
            return invalido;
        return {char32_t(b0 & 0x07) << 18 | char32_t(byte(1) & 0x3F) << 12 | char32_t(byte(2) & 0x3F) << 6
                    | (byte(3) & 0x3F),
                4, true};
    }
    return invalido;
}

bool Utf8BemFormado(std::string_view texto)
{
    for (std::size_t i = 0; i < texto.size();) {
        const TCodigo c = LeCodigo(texto, i);
        if (!c.valido)
            return false;
        i += c.tamanho;
    }
    return true;
}

void AcrescentaCodigo(std::string& texto, char32_t codigo)
{
    // Replaced before the length is chosen, so the substitute goes through the three-byte branch
    // as EF BF BD.
    if (codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF))
        codigo = 0xFFFD;
    if (codigo < 0x80) {
        texto += char(codigo);
    } else if (codigo < 0x800) {
        texto += char(0xC0 | (codigo >> 6));
        texto += char(0x80 | (codigo & 0x3F));
    } else if (codigo < 0x10000) {
        texto += char(0xE0 | (codigo >> 12));
        texto += char(0x80 | ((codigo >> 6) & 0x3F));
        texto += char(0x80 | (codigo & 0x3F));
    } else {
        texto += char(0xF0 | (codigo >> 18));
        texto += char(0x80 | ((codigo >> 12) & 0x3F));
        texto += char(0x80 | ((codigo >> 6) & 0x3F));
        texto += char(0x80 | (codigo & 0x3F));
    }
}

bool EBranco(char32_t c)
{
    // Finds the first range starting after c, so only the one before it can hold c. This relies on
    // the table's ranges being in ascending order and not overlapping.
    const auto* depois = std::upper_bound(std::begin(tabela_dobra::kBrancos), std::end(tabela_dobra::kBrancos), c,
                                          [](char32_t codigo, const char32_t (&faixa)[2]) { return codigo < faixa[0]; });
    return depois != std::begin(tabela_dobra::kBrancos) && c <= (*(depois - 1))[1];
}

std::string_view SemBrancosNasPontas(std::string_view texto)
{
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const TCodigo c = LeCodigo(texto, inicio);
        if (!c.valido || !EBranco(c.codigo))
            break;
        inicio += c.tamanho;
    }
    // From the end: the last well-formed code point, looked for over at most four bytes.
    std::size_t fim = texto.size();
    while (fim > inicio) {
        std::size_t comeco = fim - 1;
        while (comeco > inicio && fim - comeco < 4 && (static_cast<unsigned char>(texto[comeco]) & 0xC0) == 0x80)
            --comeco;
        const TCodigo c = LeCodigo(texto, comeco);
        // The code point must end exactly at fim: in 20 80 the step back reaches the space, but
        // its size of 1 stops short of the stray 80, so both bytes stay.
        if (!c.valido || comeco + c.tamanho != fim || !EBranco(c.codigo))
            break;
        fim = comeco;
    }
    // A view into the caller's bytes, valid only as long as they are; a text of blanks alone gives
    // an empty one.
    return texto.substr(inicio, fim - inicio);
}

std::string TextoMostravel(std::string_view bytes)
{
    std::string texto;
    for (std::size_t i = 0; i < bytes.size();) {
        const TCodigo c = LeCodigo(bytes, i);
        // Each bad byte gets its own U+FFFD: a final E2 82, cut short, becomes two.
        AcrescentaCodigo(texto, c.valido && c.codigo != 0 ? c.codigo : U'\uFFFD');
        i += c.tamanho;
    }
    return texto;
}
