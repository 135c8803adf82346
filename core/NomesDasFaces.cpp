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
        const std::size_t fim = std::min(texto.find(' ', i), texto.size());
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
    std::vector<std::string> comuns = Palavras(entradas[0]);
    for (int i = 1; i < kNumeroFaces; ++i) {
        const std::vector<std::string> destas = Palavras(entradas[i]);
        std::erase_if(comuns, [&](const std::string& palavra) { return !Contem(destas, palavra); });
    }
    TNomesDeUmIdioma cores;
    for (int i = 0; i < kNumeroFaces; ++i) {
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

TNomesDasFaces::TNomesDasFaces(const std::vector<TNomesDeUmIdioma>& outrosIdiomas)
{
    std::vector<TNomesDeUmIdioma> idiomas(1);
    for (int i = 0; i < kNumeroFaces; ++i)
        idiomas[0][i] = kFacesCubo[i].nome;
    idiomas.insert(idiomas.end(), outrosIdiomas.begin(), outrosIdiomas.end());
    for (TNomesDeUmIdioma& entradas : idiomas) {
        for (std::string& entrada : entradas)
            entrada = TextoDobrado(entrada);
        const TNomesDeUmIdioma cores = SoAsCores(entradas);
        for (int i = 0; i < kNumeroFaces; ++i) {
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

int TNomesDasFaces::Face(std::string_view nome) const
{
    const std::string procurado = TextoDobrado(nome);
    if (procurado.empty())
        return -1;
    for (int i = 0; i < kNumeroFaces; ++i)
        if (Contem(nomes_[i], procurado))
            return i;
    return -1;
}
