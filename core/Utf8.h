// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Utf8: the little of UTF-8 the core reads texts with. Every text the core
// takes or gives is UTF-8 in a std::string or std::string_view.
//
// Well-formed is Unicode's own rule (its table 3-7): no overlong forms, no
// surrogates, nothing past U+10FFFF, no sequence cut short. Blanks are those
// Qt's QChar::isSpace counts, so that the desktop's fields, files and
// command line split and trim as they always have: tab to carriage return
// (U+0009 ... U+000D), U+0085, and every space, line and paragraph separator
// (U+0020, U+00A0, U+1680, U+2000 ... U+200A, U+2028, U+2029, U+202F,
// U+205F, U+3000).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whether the bytes are well-formed UTF-8.
bool Utf8BemFormado(std::string_view texto);

// The code point whose bytes start at texto[i]: its value and how many bytes
// it takes. Bytes that are not well-formed UTF-8 there give one byte that is
// no code point (valido false, codigo U+FFFD).
struct TCodigo {
    char32_t codigo;
    std::size_t tamanho;
    bool valido;
};
TCodigo LeCodigo(std::string_view texto, std::size_t i);

// Appends the code point's UTF-8 bytes (U+FFFD for one that is none).
void AcrescentaCodigo(std::string& texto, char32_t codigo);

// Whether c is a blank, as above.
bool EBranco(char32_t c);

// The text without the blanks at its ends.
std::string_view SemBrancosNasPontas(std::string_view texto);

// Bytes from outside (a link, a file's name) as a message may show them:
// what is no UTF-8 as U+FFFD, and no NUL, which would end it early.
std::string TextoMostravel(std::string_view bytes);
