// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TextoDobrado: a text as names are compared: letters without their accents,
// folded to one case, words single-spaced ("  Visível " and "visivel" fold
// alike, "FACE   AMARÊLA" and "face amarela" too).
//
// The answer is the desktop's folding of old, Qt's Unicode tables taken as
// they are (compatibility decomposition, NFKD; the non-spacing marks dropped;
// simple case folding; blanks trimmed and each run of them made one space),
// for every code point of the blocks it covers: Basic Latin, Latin-1
// Supplement, Latin Extended-A and -B, the IPA extensions and spacing
// modifiers, Greek and Coptic, Cyrillic and its supplement, the phonetic
// extensions, Latin Extended Additional, Greek Extended, general
// punctuation, super- and subscripts, the letterlike symbols and number
// forms, Latin Extended-C and -D, the Latin ligatures (U+FB00 ... U+FB06)
// and the fullwidth and halfwidth forms (Ｆａｃｅ reads as face); the
// non-spacing marks of the whole basic plane are dropped, and every blank
// Utf8.h names is a blank. That is every text that names a face or a kind
// in a language of Latin script, and in Greek and Russian. A code point of
// another block is kept as it is, not folded (Armenian, Georgian and the
// scripts beyond the basic plane keep their case). The table is generated
// from Python's unicodedata by scripts/tabelas_nucleo.py; tst_nomedaface
// holds it, code point by code point and in mixed texts, to Qt's own
// folding. Bytes that are not UTF-8 are kept as they are.
#pragma once

#include <string>
#include <string_view>

std::string TextoDobrado(std::string_view texto);
