// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConjuntoExercicios.h"

#include "LeInteiro.h"
#include "TextoDobrado.h"
#include "Utf8.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

constexpr std::string_view kMarcaDeOrdem = "\xEF\xBB\xBF";

// A set's words (faces, "Face", the kinds) are few, and come back line
// after line; folding one costs more than the rest of a line, so each
// spelling is folded once a file.
class TPalavras {
public:
    explicit TPalavras(const TNomesDasFaces& nomes) : nomes_(nomes) {}

    const std::string& Dobrada(std::string_view palavra)
    {
        auto it = dobradas_.find(std::string(palavra));
        if (it == dobradas_.end())
            it = dobradas_.emplace(std::string(palavra), TextoDobrado(palavra)).first;
        return it->second;
    }

    std::size_t PalavrasDoMaiorNome() const { return nomes_.PalavrasDoMaiorNome(); }

    int Face(const std::string& nome)
    {
        auto it = faces_.find(nome);
        if (it == faces_.end())
            it = faces_.emplace(nome, nomes_.Face(nome)).first;
        return it->second;
    }

    std::optional<TTipoPergunta> Tipo(std::string_view palavra)
    {
        const std::string& dobrada = Dobrada(palavra);
        if (dobrada == "visivel")
            return TTipoPergunta::Visivel;
        if (dobrada == "produto")
            return TTipoPergunta::Produto;
        return std::nullopt;
    }

private:
    const TNomesDasFaces& nomes_;
    std::unordered_map<std::string, std::string> dobradas_;
    std::unordered_map<std::string, int> faces_;
};

TErroConjunto Erro(TTipoErroConjunto tipo, std::string_view campo = {}, int eixo = -1)
{
    return TErroConjunto{tipo, 0, eixo, std::string(campo), 0, 0};
}

// Reads one line's fields into rodada; nothing when they read, otherwise
// what is wrong with them.
std::optional<TErroConjunto> LeCampos(const std::vector<std::string_view>& campos, TPalavras& palavras,
                                      TRodada& rodada)
{
    if (campos.size() < 4) {
        TErroConjunto erro = Erro(TTipoErroConjunto::CamposDeMenos);
        erro.quantos = campos.size();
        return erro;
    }

    std::int32_t* const coordenadas[] = {&rodada.x, &rodada.y, &rodada.z};
    for (int i = 0; i < 3; ++i) {
        const auto valor = LeInteiro32(campos[i]);
        if (valor) {
            *coordenadas[i] = *valor;
            continue;
        }
        return Erro(TemFormaDeInteiro(campos[i]) ? TTipoErroConjunto::CoordenadaGrande
                                                 : TTipoErroConjunto::CoordenadaNaoInteira,
                    campos[i], i);
    }

    // The face: a name of the list in any language the reader has, a word a
    // field ("Face Verde", "Green Face"), or a colour alone; the most fields
    // that make up a name.
    std::size_t depois = 0;
    const std::size_t maisPalavras = std::min(palavras.PalavrasDoMaiorNome(), campos.size() - 3);
    for (std::size_t quantas = maisPalavras; quantas >= 1 && depois == 0; --quantas) {
        std::string nome(campos[3]);
        for (std::size_t i = 4; i < 3 + quantas; ++i) {
            nome += ' ';
            nome += campos[i];
        }
        rodada.face = palavras.Face(nome);
        if (rodada.face >= 0)
            depois = 3 + quantas;
    }
    if (depois == 0) {
        // No name: said of "Face" and the next field, or of the field alone.
        if (palavras.Dobrada(campos[3]) != "face")
            return Erro(TTipoErroConjunto::FaceDesconhecida, campos[3]);
        if (campos.size() < 5)
            return Erro(TTipoErroConjunto::FaltaCor, campos[3]);
        return Erro(TTipoErroConjunto::FaceDesconhecida, std::string(campos[3]) + ' ' + std::string(campos[4]));
    }

    // Then at most the angle and the kind, in that order.
    const std::size_t resto = campos.size() - depois;
    if (resto > 2)
        return Erro(TTipoErroConjunto::CamposDemais, campos[depois + 2]);
    rodada.angulo.reset();
    rodada.tipo = TTipoPergunta::Visivel;
    std::size_t i = depois;
    if (i < campos.size() && !palavras.Tipo(campos[i])) {
        const std::string_view campo = campos[i];
        if (!TemFormaDeInteiro(campo))
            return Erro(resto == 1 ? TTipoErroConjunto::NemAnguloNemTipo : TTipoErroConjunto::AnguloNaoInteiro,
                        campo);
        rodada.angulo = LeInteiro32(campo);
        if (!rodada.angulo)
            return Erro(TTipoErroConjunto::AnguloGrande, campo);
        ++i;
    }
    if (i < campos.size()) {
        const auto tipo = palavras.Tipo(campos[i]);
        if (!tipo)
            return Erro(TTipoErroConjunto::TipoDesconhecido, campos[i]);
        rodada.tipo = *tipo;
        ++i;
    }
    if (i < campos.size()) {
        // The kind came first: "visível 30", or "visível produto".
        if (TemFormaDeInteiro(campos[i]))
            return Erro(TTipoErroConjunto::AnguloDepoisDoTipo);
        return Erro(TTipoErroConjunto::TipoNaoEOUltimo, campos[i]);
    }
    return std::nullopt;
}

// The line's fields: what the blanks separate.
void Campos(std::string_view linha, std::vector<std::string_view>& campos)
{
    campos.clear();
    std::size_t inicio = 0, i = 0;
    bool dentro = false;
    while (i < linha.size()) {
        const TCodigo c = LeCodigo(linha, i);
        const bool branco = EBranco(c.codigo);
        if (branco && dentro)
            campos.push_back(linha.substr(inicio, i - inicio));
        else if (!branco && !dentro)
            inicio = i;
        dentro = !branco;
        i += c.tamanho;
    }
    if (dentro)
        campos.push_back(linha.substr(inicio));
}

}  // namespace

std::variant<std::vector<TRodada>, TErroConjunto> LeConjuntoExercicios(std::string_view bytes,
                                                                      const TNomesDasFaces& nomes)
{
    if (std::int64_t(bytes.size()) > kTamanhoMaximoConjunto) {
        TErroConjunto erro = Erro(TTipoErroConjunto::Grande);
        erro.tamanho = bytes.size();
        return erro;
    }
    // Text saved as UTF-16 starts with its byte order mark, which is never UTF-8.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        TErroConjunto erro = Erro(TTipoErroConjunto::Utf16);
        erro.linha = 1;
        return erro;
    }

    std::vector<TRodada> rodadas;
    TPalavras palavras(nomes);
    std::vector<std::string_view> campos;
    std::string_view resto = bytes;
    int numero = 0;
    while (!resto.empty()) {
        ++numero;
        const std::size_t fim = resto.find('\n');
        std::string_view linha = resto.substr(0, fim);
        resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
        if (linha.ends_with('\r'))
            linha.remove_suffix(1);
        // A byte order mark opens the file, or a line where two files were joined.
        if (linha.starts_with(kMarcaDeOrdem))
            linha.remove_prefix(kMarcaDeOrdem.size());
        if (!Utf8BemFormado(linha)) {
            TErroConjunto erro = Erro(TTipoErroConjunto::NaoUtf8);
            erro.linha = numero;
            return erro;
        }
        linha = linha.substr(0, linha.find('#'));

        Campos(linha, campos);
        if (campos.empty())
            continue;
        TRodada rodada{};
        if (auto erro = LeCampos(campos, palavras, rodada)) {
            erro->linha = numero;
            return *std::move(erro);
        }
        rodada.linha = numero;
        rodadas.push_back(rodada);
    }
    if (rodadas.empty())
        return Erro(bytes.empty() ? TTipoErroConjunto::Vazio : TTipoErroConjunto::SemRodadas);
    return rodadas;
}
