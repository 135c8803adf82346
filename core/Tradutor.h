// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tradutor: how the core's sentences reach the language a front end speaks.
//
// Every sentence the program shows or speaks is written in the core once,
// in Portuguese, each fixed text in its translation context, and put in
// words through a TTradutor the front end hands in: the desktop's wraps Qt's
// translations, the page's reads the table made from the same .ts files.
// The method is named translate so that Qt's lupdate finds each call
// tradutor.translate("Contexto", "texto") in the core and keeps its context.
// A text a translation lacks comes back in Portuguese, never empty.
//
// Argumentos fills a sentence's %1, %2, ... as Qt's multi-argument arg()
// does: all at once, so a value holding "%2" stays as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class TTradutor {
public:
    virtual ~TTradutor() = default;
    // The text of that context in the language in use (UTF-8), or its Portuguese source.
    virtual std::string translate(const char* contexto, const char* fonte) const = 0;
};

// Portuguese, the sources' own language: for what is always written in it.
class TTradutorPortugues final : public TTradutor {
public:
    std::string translate(const char* contexto, const char* fonte) const override;
};

// The model with its markers %1 ... %99 replaced by the values: the lowest
// marker by the first value, the next by the second, and so on; markers
// beyond the values stay, and nothing a value brings in is read again.
std::string Argumentos(std::string_view modelo, std::initializer_list<std::string_view> valores);
