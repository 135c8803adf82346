// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rodadas.h"

#include "AnaliseFaces.h"
#include "Geometria.h"
#include "LeInteiro.h"
#include "Utf8.h"

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>

TResposta RespostaCerta(const TSolido& solido, const TRodada& rodada)
{
    TVetor Normal, Visada;
    if (!AnalisaFace(solido, rodada.face, rodada.x, rodada.y, rodada.z, Normal, Visada))
        throw std::out_of_range("RespostaCerta: the round's face is not a face of the solid");
    const long double produto = ProdutoEscalar(Normal, Visada);
    return {FaceVisivel(produto), static_cast<std::int64_t>(produto)};
}

std::string_view NomeDoTipo(TTipoPergunta tipo)
{
    return tipo == TTipoPergunta::Produto ? "produto" : "visível";
}

std::string RespostaComoTexto(const TRodada& rodada, const TResposta& certa)
{
    if (rodada.tipo == TTipoPergunta::Produto)
        return std::to_string(certa.produto);
    return certa.visivel ? "V" : "I";
}

std::optional<bool> AvaliaResposta(const TSolido& solido, const TRodada& rodada, std::string_view resposta)
{
    resposta = SemBrancosNasPontas(resposta);
    const TResposta certa = RespostaCerta(solido, rodada);
    if (rodada.tipo == TTipoPergunta::Produto) {
        const auto produto = LeInteiroEntre(resposta, std::numeric_limits<std::int64_t>::min(),
                                            std::numeric_limits<std::int64_t>::max());
        if (!produto)
            return std::nullopt;
        return *produto == certa.produto;
    }
    if (resposta == "V" || resposta == "v")
        return certa.visivel;
    if (resposta == "I" || resposta == "i")
        return !certa.visivel;
    return std::nullopt;
}

bool ObservadorAleatorioValido(const TSolido& solido, std::int32_t x, std::int32_t y, std::int32_t z)
{
    const std::int32_t ponto[3] = {x, y, z};
    bool fora = false;
    for (std::size_t eixo = 0; eixo < 3; ++eixo) {
        if (ponto[eixo] < -kLimiteAleatorio || ponto[eixo] > kLimiteAleatorio)
            return false;
        fora |= ponto[eixo] < solido.caixa.minimo[eixo] || ponto[eixo] > solido.caixa.maximo[eixo];
    }
    if (!fora)
        return false;
    // In a face's plane its dot product, the verdict's own, is 0.
    for (int face = 0; face < solido.NumeroDeFaces(); ++face) {
        TVetor Normal, Visada;
        AnalisaFace(solido, face, x, y, z, Normal, Visada);
        if (ProdutoEscalar(Normal, Visada) == 0)
            return false;
    }
    return true;
}

namespace {

// A whole number in 0 ... n - 1, each as likely. std::uniform_int_distribution
// would do, but how it draws is left to each standard library, and the same
// seed must give the same rounds everywhere.
std::uint32_t Sorteia(std::mt19937& gerador, std::uint32_t n)
{
    // Draws beyond the last whole multiple of n are drawn again, so no value
    // comes up more often than another.
    const std::uint32_t limite = std::uint32_t(0x100000000ull - 0x100000000ull % n);
    for (;;) {
        const std::uint32_t v = std::uint32_t(gerador());
        if (limite == 0 || v < limite)
            return v % n;
    }
}

}  // namespace

std::vector<TRodada> RodadasAleatorias(const TSolido& solido, int quantas, std::uint32_t semente)
{
    std::mt19937 gerador(semente);
    std::vector<TRodada> rodadas;
    rodadas.reserve(std::size_t(std::max(quantas, 0)));
    const std::uint32_t valores = 2 * kLimiteAleatorio + 1;
    while (int(rodadas.size()) < quantas) {
        TRodada rodada{};
        rodada.x = std::int32_t(Sorteia(gerador, valores)) - kLimiteAleatorio;
        rodada.y = std::int32_t(Sorteia(gerador, valores)) - kLimiteAleatorio;
        rodada.z = std::int32_t(Sorteia(gerador, valores)) - kLimiteAleatorio;
        // Observers the rule refuses are drawn again, whole, so those it keeps
        // are all equally likely.
        if (!ObservadorAleatorioValido(solido, rodada.x, rodada.y, rodada.z))
            continue;
        rodada.face = int(Sorteia(gerador, std::uint32_t(solido.NumeroDeFaces())));
        rodada.tipo = Sorteia(gerador, 2) == 0 ? TTipoPergunta::Visivel : TTipoPergunta::Produto;
        rodadas.push_back(rodada);
    }
    return rodadas;
}
