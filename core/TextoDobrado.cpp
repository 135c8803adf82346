// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextoDobrado.h"

#include "TabelaDobra.h"
#include "Utf8.h"

#include <algorithm>
#include <iterator>

namespace {

// Finds the first range that starts after c; the range before it is then the only one that can
// hold c. This needs kMarcas sorted by start, without overlaps.
bool Marca(char32_t c)
{
    const auto* depois = std::upper_bound(std::begin(tabela_dobra::kMarcas), std::end(tabela_dobra::kMarcas), c,
                                          [](char32_t codigo, const char32_t (&faixa)[2]) { return codigo < faixa[0]; });
    return depois != std::begin(tabela_dobra::kMarcas) && c <= (*(depois - 1))[1];
}

// The binary search needs kDobras sorted by codigo; null means that c has no entry and stays as it
// is.
const tabela_dobra::TDobra* Dobra(char32_t c)
{
    const auto* achado = std::lower_bound(std::begin(tabela_dobra::kDobras), std::end(tabela_dobra::kDobras), c,
                                          [](const tabela_dobra::TDobra& d, char32_t codigo) { return d.codigo < codigo; });
    return achado != std::end(tabela_dobra::kDobras) && achado->codigo == c ? achado : nullptr;
}

// Appends text, turning each run of blanks into one space between words.
class TJuntaPalavras {
public:
    explicit TJuntaPalavras(std::string& saida) : saida_(saida) {}

    void Acrescenta(std::string_view texto)
    {
        for (std::size_t i = 0; i < texto.size();) {
            const TCodigo c = LeCodigo(texto, i);
            if (c.valido && EBranco(c.codigo)) {
                // A blank is only noted here and written when a word follows, so blanks at either
                // end leave nothing: " a  b " becomes "a b". The flag outlives the call, so a run
                // split over several calls still gives one space.
                espaco_ = !saida_.empty();
            } else {
                if (espaco_)
                    saida_ += ' ';
                espaco_ = false;
                saida_.append(texto.substr(i, c.tamanho));
            }
            i += c.tamanho;
        }
    }

private:
    std::string& saida_;
    bool espaco_ = false;
};

}  // namespace

// Works one code at a time: marks are dropped, codes in the table are replaced by their text, and
// the rest, invalid bytes included, is copied.
std::string TextoDobrado(std::string_view texto)
{
    std::string saida;
    saida.reserve(texto.size());
    TJuntaPalavras palavras(saida);
    for (std::size_t i = 0; i < texto.size();) {
        const TCodigo c = LeCodigo(texto, i);
        const std::string_view original = texto.substr(i, c.tamanho);
        i += c.tamanho;
        if (!c.valido) {
            palavras.Acrescenta(original);
            continue;
        }
        // Skipped before palavras sees it, so a mark among blanks does not split their run.
        if (Marca(c.codigo))
            continue;
        // The replacement is a slice of kTextos and goes through palavras too, so blanks within it
        // also collapse.
        if (const tabela_dobra::TDobra* d = Dobra(c.codigo))
            palavras.Acrescenta(std::string_view(tabela_dobra::kTextos + d->inicio, d->tamanho));
        else
            palavras.Acrescenta(original);
    }
    return saida;
}
