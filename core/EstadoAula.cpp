// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EstadoAula.h"

#include "LeInteiro.h"
#include "Utf8.h"

#include <algorithm>
#include <vector>

namespace {

// The order here is the order in which the command line and the query write the options;
// OpcaoPeloNome also searches this list, so an option left out of it would be neither read nor
// written.
constexpr std::array<TOpcaoAula, 3> kOpcoes{TOpcaoAula::Observador, TOpcaoAula::Face, TOpcaoAula::Angulo};

// Empty pieces are kept, so "30,,5" gives three pieces and an empty text gives one. The pieces are
// views into texto, which must outlive them.
std::vector<std::string_view> Partes(std::string_view texto, char separador)
{
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fim = texto.find(separador, inicio);
        // At the last piece fim is npos; the length is then larger than what is left, and substr
        // cuts it at the end of the text.
        partes.push_back(texto.substr(inicio, fim - inicio));
        if (fim == std::string_view::npos)
            return partes;
        inicio = fim + 1;
    }
}

int Hexadecimal(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string_view NomeDaOpcao(TOpcaoAula opcao)
{
    switch (opcao) {
    case TOpcaoAula::Observador:
        return "observador";
    case TOpcaoAula::Face:
        return "face";
    case TOpcaoAula::Angulo:
        break;
    }
    return "angulo";
}

std::optional<TOpcaoAula> OpcaoPeloNome(std::string_view nome)
{
    for (const TOpcaoAula opcao : kOpcoes)
        if (NomeDaOpcao(opcao) == nome)
            return opcao;
    return std::nullopt;
}

std::optional<TRecusaAula> LeOpcaoDaAula(TOpcaoAula opcao, std::string_view valor, const TNomesDasFaces& nomes,
                                        TEstadoAula& estado)
{
    using TMotivo = TRecusaAula::TMotivo;
    // A blank value is refused as Vazio whatever motive the caller passes, and numero is dropped.
    // So "  " for the observer, which splits into one piece and fails the count, is still reported
    // as blank.
    const auto recusa = [&](TMotivo motivo, std::string_view numero = {}) {
        const bool vazio = SemBrancosNasPontas(valor).empty();
        return TRecusaAula{opcao, std::string(valor), vazio ? TMotivo::Vazio : motivo,
                           vazio ? std::string() : std::string(numero)};
    };
    switch (opcao) {
    case TOpcaoAula::Observador: {
        const std::vector<std::string_view> partes = Partes(valor, ',');
        if (partes.size() != 3)
            return recusa(TMotivo::Contagem);
        // The numbers gather in a local point, so "30,-15,x" is refused with numero "x" while
        // estado keeps the observer it had.
        std::array<std::int32_t, 3> ponto{};
        for (int i = 0; i < 3; ++i) {
            const std::string_view parte = SemBrancosNasPontas(partes[i]);
            // Three pieces are not yet three numbers: "30, ,5" passes the size test and is refused
            // here as a wrong count.
            if (parte.empty())
                return recusa(TMotivo::Contagem);
            const auto numero = LeInteiro32(parte);
            if (!numero)
                return recusa(TMotivo::Numero, parte);
            ponto[i] = *numero;
        }
        estado.observador = ponto;
        return std::nullopt;
    }
    case TOpcaoAula::Face: {
        const int face = nomes.Face(valor);
        if (face < 0)
            return recusa(TMotivo::Face);
        estado.face = face;
        return std::nullopt;
    }
    case TOpcaoAula::Angulo:
        break;
    }
    const std::string_view numero = SemBrancosNasPontas(valor);
    const auto angulo = LeInteiro32(numero);
    if (!angulo)
        return recusa(TMotivo::Numero, numero);
    estado.angulo = *angulo;
    return std::nullopt;
}

std::variant<TEstadoAula, TRecusaAula> LeConsultaDaAula(std::string_view consulta, const TNomesDasFaces& nomes)
{
    if (consulta.starts_with('?'))
        consulta.remove_prefix(1);
    TEstadoAula estado;
    if (consulta.empty())
        return estado;
    // A stray "&" yields an empty pair, whose name matches no option and is skipped.
    for (const std::string_view par : Partes(consulta, '&')) {
        const std::size_t igual = par.find('=');
        // The pair is split at its first "=" before anything is decoded, so a %26 or %3D inside a
        // value stays part of that value. Without an "=", igual is npos and the whole pair is the
        // name.
        const std::optional<TOpcaoAula> opcao = OpcaoPeloNome(DecodificaDaConsulta(par.substr(0, igual)));
        if (!opcao)
            continue;
        const std::string valor =
            igual == std::string_view::npos ? std::string() : DecodificaDaConsulta(par.substr(igual + 1));
        // Each pair writes over the same estado, which is how the last of a repeated option wins;
        // a refusal drops what earlier pairs had set.
        if (auto recusa = LeOpcaoDaAula(*opcao, valor, nomes, estado))
            return *std::move(recusa);
    }
    return estado;
}

std::string ValorDaOpcao(TOpcaoAula opcao, const TEstadoAula& estado, const TSolido& solido)
{
    switch (opcao) {
    case TOpcaoAula::Observador:
        if (!estado.observador)
            return {};
        return std::to_string((*estado.observador)[0]) + "," + std::to_string((*estado.observador)[1]) + ","
            + std::to_string((*estado.observador)[2]);
    case TOpcaoAula::Face: {
        if (!estado.face || !solido.FaceValida(*estado.face))
            return {};
        // The colour alone names the face, in the fewest letters.
        const std::string_view nome = solido.faces[std::size_t(*estado.face)].nome;
        // "Face Azul" gives "Azul". In a name without a space, find returns npos, and npos + 1
        // wraps to 0, so the whole name is kept.
        std::string cor(nome.substr(nome.find(' ') + 1));
        // Only ASCII capitals are lowered; the bytes of a UTF-8 accented letter pass unchanged.
        for (char& c : cor)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return cor;
    }
    case TOpcaoAula::Angulo:
        break;
    }
    return estado.angulo ? std::to_string(*estado.angulo) : std::string();
}

std::string ComandoDoEstado(std::string_view programa, const TEstadoAula& estado, const TSolido& solido)
{
    std::string comando = ArgumentoCitado(programa);
    for (const TOpcaoAula opcao : kOpcoes) {
        const std::string valor = ValorDaOpcao(opcao, estado, solido);
        if (!valor.empty())
            comando += " " + ArgumentoCitado("--" + std::string(NomeDaOpcao(opcao)) + "=" + valor);
    }
    return comando;
}

std::string ArgumentoCitado(std::string_view argumento)
{
    const auto seguro = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::string_view("_@+=:,./-").find(c) != std::string_view::npos;
    };
    // An empty argument must be quoted too, since a shell would otherwise see no argument at all.
    if (!argumento.empty() && std::all_of(argumento.begin(), argumento.end(), seguro))
        return std::string(argumento);
    std::string citado = "\"";
    for (const char c : argumento) {
        // A shell still interprets these four characters inside double quotes.
        if (c == '\\' || c == '"' || c == '$' || c == '`')
            citado += '\\';
        citado += c;
    }
    return citado + '"';
}

std::string ConsultaDoEstado(const TEstadoAula& estado, const TSolido& solido)
{
    std::string consulta;
    for (const TOpcaoAula opcao : kOpcoes) {
        const std::string valor = ValorDaOpcao(opcao, estado, solido);
        if (valor.empty())
            continue;
        if (!consulta.empty())
            consulta += '&';
        consulta += std::string(NomeDaOpcao(opcao)) + "=" + CodificaParaConsulta(valor);
    }
    return consulta;
}

std::string CodificaParaConsulta(std::string_view texto)
{
    static constexpr char kAlgarismos[] = "0123456789ABCDEF";
    std::string codificado;
    for (const char c : texto) {
        // char may be signed, and shifting a negative value would index outside kAlgarismos. As
        // unsigned, byte 0xE7 splits into 14 and 7 and is written "%E7".
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::string_view("-._~,").find(c) != std::string_view::npos) {
            codificado += c;
        } else {
            codificado += '%';
            codificado += kAlgarismos[byte >> 4];
            codificado += kAlgarismos[byte & 0xF];
        }
    }
    return codificado;
}

std::string DecodificaDaConsulta(std::string_view texto)
{
    std::string decodificado;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '+') {
            // Both digits must lie within the text, so a final "%4" is copied as it stands.
            decodificado += ' ';
        } else if (texto[i] == '%' && i + 2 < texto.size() && Hexadecimal(texto[i + 1]) >= 0
                   && Hexadecimal(texto[i + 2]) >= 0) {
            // For "%2C" this is 2 * 16 + 12 = 44, the comma.
            decodificado += char(Hexadecimal(texto[i + 1]) * 16 + Hexadecimal(texto[i + 2]));
            // Steps over the two digits so that decoding happens once: "%2541" becomes "%41", not
            // "A".
            i += 2;
        } else {
            decodificado += texto[i];
        }
    }
    return decodificado;
}
