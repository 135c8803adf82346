// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Traducoes: the table of the page's texts and their translations, which
// web/gerador/gera-textos.mjs writes at build time (TraducoesGeradas.cpp) from the
// texts the page uses (the core's sentences and face names, the page's C++,
// HTML and script) and the translations: the program's own .ts files for
// every text the core or the desktop has, web/traducoes/ for the page's
// own. Read through Textos.h.
#pragma once

#include <cstddef>

// A text as the translations name it: its context and its Portuguese.
struct TFonteDoTexto {
    const char* contexto;
    const char* fonte;
};

// The languages translated ("en"), sorted.
extern const char* const kIdiomasTraduzidos[];
extern const std::size_t kQuantosIdiomasTraduzidos;

// Every text, sorted by context then Portuguese (bytewise), and its
// translation into each language: kTraducoes[texto * kQuantosIdiomasTraduzidos + idioma],
// null where the translation lacks it.
extern const TFonteDoTexto kFontesDosTextos[];
extern const std::size_t kQuantosTextos;
extern const char* const kTraducoes[];
