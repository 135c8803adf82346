// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TTradutorDoTeste: a translator for the core's tests that reads a Qt
// Linguist .ts file's text (the program's own English), so that a sentence
// is checked in the words a user reads. A message not translated there (new
// or unfinished, gone or obsolete) comes back in Portuguese, as the editions
// show it, and a test expecting English then fails.
#pragma once

#include "Tradutor.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

class TTradutorDoTeste final : public TTradutor {
public:
    explicit TTradutorDoTeste(std::string_view ts);
    std::string translate(const char* contexto, const char* fonte) const override;
    std::size_t Quantas() const { return traducoes_.size(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> traducoes_;
};
