// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Textos: the page's words in the language it speaks, Portuguese (the
// program's own, the sources' texts) or a translation built into the page.
//
// TEXTO(contexto, fonte) is a text in the language in use: the Portuguese
// of the sources, as the translations name it (the desktop's contexts for
// the desktop's texts, so that the same sentence reads the same in both;
// "Pagina" for the page's own). web/gerador/gera-textos.mjs finds every TEXTO
// in web/cpp/ and builds their translations in; one a translation lacks shows in
// Portuguese, never empty.
//
// The language is chosen from the browser's languages as the desktop
// chooses from the desktop's: walked in order, a Portuguese one ("pt",
// "pt-BR") keeps Portuguese, the first that has a translation ("en-GB" finds
// "en") chooses it, none found keeps Portuguese.
#pragma once

#include "NomesDasFaces.h"
#include "Solido.h"
#include "Tradutor.h"
#include "Utf8.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#define TEXTO(contexto, fonte) TextoTraduzido(contexto, fonte)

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

// The solid's face's list entry in the language in use ("Face Verde",
// "Green Face"); empty for no face of the solid.
std::string NomeMostrado(const TSolido& solido, int face);
// Its colour alone in that language, in small letters ("verde", "green"):
// ASCII letters made small, as every colour of the languages the page has is.
std::string CorMostrada(const TSolido& solido, int face);
// The solid's colours as a sentence lists them: "Amarela, Azul, ... e Cinza".
std::string Cores(const TSolido& solido);

// The core's reader of names for the solid, made once, with the entries of
// every language the page speaks. The solid outlives the page's use of it.
const TNomesDasFaces& NomesDasFacesDaPagina(const TSolido& solido);
