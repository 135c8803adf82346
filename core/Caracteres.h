// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Caracteres: what the core knows of a character beyond its bytes, from one
// table generated from Unicode's data (TabelaCaracteres.h,
// scripts/tabelas_nucleo.py), the same in every edition.
//
// A code point prints unless it is a control, a format character, a
// surrogate, for private use, unassigned, or a line or paragraph separator:
// what a message quoting text from outside replaces. A letter's small and
// capital forms are Unicode's where that form is one code point; a letter
// whose form is more (U+00DF, U+0130) stays as it is, and so does every
// other character. Bytes that are no UTF-8 are kept as they are. The tables
// are packed small, for the page that carries them, and read through at each
// call: these serve messages and names, a few characters at a time.
#pragma once

#include <string>
#include <string_view>

bool Imprime(char32_t c);

char32_t Minuscula(char32_t c);
char32_t Maiuscula(char32_t c);

// The text in small letters ("Verde" gives "verde").
std::string EmMinusculas(std::string_view texto);
// The text with its first character a capital ("verde" gives "Verde").
std::string ComInicialMaiuscula(std::string_view texto);
