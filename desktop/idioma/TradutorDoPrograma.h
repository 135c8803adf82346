// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TradutorDoPrograma: the desktop's translator for the core's sentences
// (Tradutor.h), Qt's translations of the language in use (Idioma.h), and
// the way back from the core's UTF-8 to the texts Qt shows.
#pragma once

#include "Tradutor.h"

#include <QString>

#include <string>
#include <string_view>

class TTradutorDoPrograma final : public TTradutor {
public:
    // QCoreApplication::translate: the installed translation's text, or the Portuguese source.
    std::string translate(const char* contexto, const char* fonte) const override;
};

// The one the desktop hands the core.
const TTradutor& TradutorDoPrograma();

// A text of the core as Qt holds it; a byte order mark at its start stays a
// character, as every other does.
QString DoNucleo(std::string_view utf8);
