// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Caracteres.h"

#include "TabelaCaracteres.h"
#include "Utf8.h"

#include <algorithm>
#include <iterator>

namespace {

using tabela_caracteres::TSequencia;

template <std::size_t N>
char32_t Mapeado(const TSequencia (&sequencias)[N], char32_t c)
{
    // The last run that begins at or before c.
    const TSequencia* depois = std::upper_bound(std::begin(sequencias), std::end(sequencias), c,
                                                [](char32_t x, const TSequencia& s) { return x < s.primeiro; });
    if (depois == std::begin(sequencias))
        return c;
    const TSequencia& s = *std::prev(depois);
    const char32_t distancia = c - s.primeiro;
    if (distancia % s.passo != 0 || distancia / s.passo >= s.quantos)
        return c;
    return char32_t(std::int32_t(c) + s.diferenca);
}

template <class F>
std::string Mapeia(std::string_view texto, F&& mapa)
{
    std::string saida;
    saida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const TCodigo c = LeCodigo(texto, i);
        if (c.valido)
            AcrescentaCodigo(saida, mapa(c.codigo, i));
        else
            saida.append(texto.substr(i, c.tamanho));
        i += c.tamanho;
    }
    return saida;
}

}  // namespace

bool Imprime(char32_t c)
{
    const auto& faixas = tabela_caracteres::kNaoImprimem;
    const auto* depois = std::upper_bound(std::begin(faixas), std::end(faixas), c,
                                          [](char32_t x, const char32_t (&f)[2]) { return x < f[0]; });
    return depois == std::begin(faixas) || c > (*std::prev(depois))[1];
}

char32_t Minuscula(char32_t c)
{
    return Mapeado(tabela_caracteres::kMinusculas, c);
}

char32_t Maiuscula(char32_t c)
{
    return Mapeado(tabela_caracteres::kMaiusculas, c);
}

std::string EmMinusculas(std::string_view texto)
{
    return Mapeia(texto, [](char32_t c, std::size_t) { return Minuscula(c); });
}

std::string ComInicialMaiuscula(std::string_view texto)
{
    return Mapeia(texto, [](char32_t c, std::size_t i) { return i == 0 ? Maiuscula(c) : c; });
}
