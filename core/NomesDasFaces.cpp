// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NomesDasFaces.h"

#include "TextoDobrado.h"

#include <algorithm>

namespace {

std::vector<std::string> Palavras(std::string_view texto)
{
    std::vector<std::string> palavras;
    std::size_t i = 0;
    while (i < texto.size()) {
        // The last word has no space after it: find gives npos, brought down to the size so that
        // fim + 1 ends the loop instead of wrapping to 0.
        const std::size_t fim = std::min(texto.find(' ', i), texto.size());
        // Leading or repeated spaces give fim == i and no empty word.
        if (fim > i)
            palavras.emplace_back(texto.substr(i, fim - i));
        i = fim + 1;
    }
    return palavras;
}

bool Contem(const std::vector<std::string>& lista, const std::string& palavra)
{
    return std::find(lista.begin(), lista.end(), palavra) != lista.end();
}

}  // namespace

TNomesDeUmIdioma SoAsCores(const TNomesDeUmIdioma& entradas)
{
    if (entradas.empty())
        return {};
    // Starts as the first entry's words and only shrinks. One empty entry empties it, and each
    // colour is then its whole entry; a single entry shares all its words with itself, so its
    // colour is empty.
    std::vector<std::string> comuns = Palavras(entradas[0]);
    for (std::size_t i = 1; i < entradas.size(); ++i) {
        const std::vector<std::string> destas = Palavras(entradas[i]);
        std::erase_if(comuns, [&](const std::string& palavra) { return !Contem(destas, palavra); });
    }
    TNomesDeUmIdioma cores(entradas.size());
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        // The words left keep their order: "face azul claro" beside "face verde" gives "azul
        // claro".
        for (const std::string& palavra : Palavras(entradas[i])) {
            if (Contem(comuns, palavra))
                continue;
            if (!cores[i].empty())
                cores[i] += ' ';
            cores[i] += palavra;
        }
    }
    return cores;
}

TNomesDasFaces::TNomesDasFaces(const TSolido& solido, const std::vector<TNomesDeUmIdioma>& outrosIdiomas)
    : nomes_(solido.faces.size())
{
    std::vector<TNomesDeUmIdioma> idiomas(1);
    for (const TFaceSolido& face : solido.faces)
        idiomas[0].push_back(face.nome);
    idiomas.insert(idiomas.end(), outrosIdiomas.begin(), outrosIdiomas.end());
    for (TNomesDeUmIdioma& entradas : idiomas) {
        // A language gives one entry a face, empty where it lacks one.
        entradas.resize(solido.faces.size());
        for (std::string& entrada : entradas)
            entrada = TextoDobrado(entrada);
        // Words are compared byte for byte, so the folding has to come first, and one language at
        // a time, since a word shared in one may be missing from another.
        const TNomesDeUmIdioma cores = SoAsCores(entradas);
        for (std::size_t i = 0; i < entradas.size(); ++i) {
            if (entradas[i].empty())
                continue;
            nomes_[i].push_back(entradas[i]);
            if (!cores[i].empty())
                nomes_[i].push_back(cores[i]);
            // Folded names are single-spaced: a word more than their spaces.
            palavrasDoMaiorNome_ = std::max(palavrasDoMaiorNome_,
                                            std::size_t(std::count(entradas[i].begin(), entradas[i].end(), ' ')) + 1);
        }
    }
}

// The text is folded as the stored names were, then must equal one whole: "verde face" does not
// find "face verde". If two faces share a name, the lower index wins.
int TNomesDasFaces::Face(std::string_view nome) const
{
    const std::string procurado = TextoDobrado(nome);
    if (procurado.empty())
        return -1;
    for (std::size_t i = 0; i < nomes_.size(); ++i)
        if (Contem(nomes_[i], procurado))
            return int(i);
    return -1;
}
