// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NomesDasFaces: a face as people write its name, on a command line, in a
// teacher's file or in a link: its list entry ("Face Verde") or its colour
// alone ("verde"), in any case, with or without accents ("Face Cinza",
// "cinza", "FACE AMARELA"), with any blanks around and between the words
// (TextoDobrado.h), in Portuguese or in any other language a front end
// speaks ("Green Face", "green"), whatever language it speaks now, so that
// a name reads the same face everywhere.
//
// The Portuguese names are the solid's (Solido.h). The other languages' come
// in as data from the front end, one entry a face in the solid's order (the
// desktop passes its translations' entries); the core reads no translation
// files. A language's colours are the words of its entries that not all of
// them share, so any language's colours read too.
#pragma once

#include "Solido.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A language's list entries, one a face in the solid's order; an entry the
// language lacks is empty.
using TNomesDeUmIdioma = std::vector<std::string>;

// The words of each entry that not all the entries share, single-spaced:
// "Face Verde" gives "verde" among the cube's Portuguese entries. Words are
// what the entries' spaces (U+0020) separate.
TNomesDeUmIdioma SoAsCores(const TNomesDeUmIdioma& entradas);

class TNomesDasFaces {
public:
    // The solid's Portuguese names, and the entries of each other language
    // given (a language's entries beyond the solid's faces are not read).
    explicit TNomesDasFaces(const TSolido& solido, const std::vector<TNomesDeUmIdioma>& outrosIdiomas = {});

    // The face's index in the solid's list, or -1 when the text names none.
    int Face(std::string_view nome) const;
    // How many words the longest of those names has ("Face Verde": 2), so
    // that a reader of fields knows how many may make up one name.
    std::size_t PalavrasDoMaiorNome() const { return palavrasDoMaiorNome_; }

private:
    // Every way a face may be named, folded, face by face.
    std::vector<std::vector<std::string>> nomes_;
    std::size_t palavrasDoMaiorNome_ = 1;
};
