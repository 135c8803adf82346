// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinhaRegistro.h"

#include "LeInteiro.h"

#include <cstdlib>
#include <iterator>

namespace {

// n with at least largura digits, zeros in front.
std::string Algarismos(long n, std::size_t largura)
{
    // The sign is set aside while the zeros go in, so they land between it and the digits, and
    // largura counts digits only: -5 at width 2 gives "-05".
    std::string texto = std::to_string(n < 0 ? -n : n);
    if (texto.size() < largura)
        texto.insert(0, largura - texto.size(), '0');
    return n < 0 ? "-" + texto : texto;
}

}  // namespace

std::string Iso8601(const TQuando& q)
{
    // The sign is written from the whole offset, not from its hours, which would lose it under an
    // hour: -1800 gives 30 minutes and "-00:30", -10800 gives "-03:00".
    const int minutos = std::abs(q.deslocamento) / 60;
    return Algarismos(q.ano, 4) + "-" + Algarismos(q.mes, 2) + "-" + Algarismos(q.dia, 2) + "T"
        + Algarismos(q.hora, 2) + ":" + Algarismos(q.minuto, 2) + ":" + Algarismos(q.segundo, 2)
        + (q.deslocamento < 0 ? "-" : "+") + Algarismos(minutos / 60, 2) + ":" + Algarismos(minutos % 60, 2);
}

std::string CampoCsv(std::string_view texto)
{
    // Judged and prefixed before the quoting, so the apostrophe falls inside the quotes. An answer
    // of -12 stays bare; -1.5 gets the apostrophe.
    const bool formula = !texto.empty() && std::string_view("=+-@\t\r").find(texto[0]) != std::string_view::npos
                         && !TemFormaDeInteiro(texto);
    const std::string valor = formula ? "'" + std::string(texto) : std::string(texto);
    if (valor.find_first_of(",\"\n\r") == std::string::npos)
        return valor;
    std::string citado = "\"";
    for (const char c : valor) {
        if (c == '"')
            citado += '"';
        citado += c;
    }
    return citado + '"';
}

std::string_view CabecalhoDoRegistro()
{
    return "Quando,Arquivo,Linha,X,Y,Z,Face,Ângulo,Tipo,Resposta certa,Resposta do aluno,Resultado\n";
}

std::string LinhaDoRegistro(const TSolido& solido, const TRespostaRegistrada& resposta)
{
    const TRodada& r = resposta.rodada;
    // Must stay ahead of the array below: it throws for a face outside the solid, and the index
    // into solido.faces there is unchecked.
    const TResposta certa = RespostaCerta(solido, r);
    // Same order as CabecalhoDoRegistro: a column changed here changes there too.
    const std::string campos[] = {
        resposta.quando ? Iso8601(*resposta.quando) : std::string(),
        CampoCsv(resposta.arquivo),
        resposta.linhaDoArquivo > 0 ? std::to_string(resposta.linhaDoArquivo) : std::string(),
        std::to_string(r.x),
        std::to_string(r.y),
        std::to_string(r.z),
        CampoCsv(solido.faces[std::size_t(r.face)].nome),
        std::to_string(resposta.angulo),
        std::string(NomeDoTipo(r.tipo)),
        RespostaComoTexto(r, certa),
        CampoCsv(resposta.resposta),
        resposta.certa ? "certa" : "errada",
    };
    // Empty fields keep their comma, so a random round has three in a row between Quando and X.
    std::string linha = campos[0];
    for (std::size_t i = 1; i < std::size(campos); ++i)
        linha += ',' + campos[i];
    return linha + '\n';
}
