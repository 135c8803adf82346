// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Textos: the page's words in the language it speaks, Portuguese (the
// program's own, the sources' texts) or a translation built into the page.
//
// The page's translator (TradutorDaPagina) puts the core's sentences in the
// language in use, as the desktop's puts them in its own: a text by its
// context and its Portuguese, looked up in the table web/gerador/gera-textos.mjs
// builds from the program's and the page's translations (Traducoes.h). A
// text a translation lacks shows in Portuguese, never empty.
//
// The language is chosen from the browser's languages as the desktop
// chooses from the desktop's: walked in order, a Portuguese one ("pt",
// "pt-BR") keeps Portuguese, the first that has a translation ("en-GB" finds
// "en") chooses it, none found keeps Portuguese.
#pragma once

#include "NomesDasFaces.h"
#include "Solido.h"
#include "Tradutor.h"

#include <string>
#include <string_view>
#include <vector>

// A text in the language in use: the translator, and the same look-up for
// the texts of the page's HTML and script.
const TTradutor& TradutorDaPagina();
const char* TextoTraduzido(const char* contexto, const char* fonte);

// The languages the page speaks besides Portuguese ("en"), sorted.
std::vector<std::string> IdiomasTraduzidos();
// The language for these browser languages (navigator.languages): one of
// IdiomasTraduzidos(), or "pt".
std::string EscolheIdioma(const std::vector<std::string>& idiomasDoNavegador);
// Speaks this language from now on: "pt" or one of IdiomasTraduzidos();
// anything else is Portuguese.
void UsaIdioma(std::string_view idioma);
std::string_view IdiomaEmUso();
// The language's name in itself ("Português", "English"), for the switch.
std::string NomeDoIdioma(std::string_view idioma);

// The core's reader of names for the solid, made once, with the entries of
// every language the page speaks. The solid outlives the page's use of it.
const TNomesDasFaces& NomesDasFacesDaPagina(const TSolido& solido);
