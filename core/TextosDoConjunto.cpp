// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextosDoConjunto.h"

#include "Caracteres.h"
#include "FacesMostradas.h"
#include "Utf8.h"

#include <cstdint>
#include <limits>

namespace {

// Turns the errors of reading an exercise set, and the failures to get its file, into one message
// each. DescreveErroDoConjunto picks the sentence by the error's type and fills it from the
// error's own fields, with the helpers here supplying the format, the limits and the axis name.
// ErroDoConjunto then puts the file's name in front, with the line when there is one, and
// FalhaDoArquivo does the same for a file that could not be had. Fields copied from the set are
// quoted through CampoCitado, which bounds their length and replaces what does not print.
std::string Formato(const TTradutor& tradutor)
{
    return tradutor.translate("ConjuntoExercicios", "X Y Z FACE [ÂNGULO] [visível|produto]");
}

// Gives "de -2147483648 a 2147483647", taken from the type itself. Coordinates and angles share
// it, so both must stay 32-bit for the messages to be true.
std::string Limites32(const TTradutor& tradutor)
{
    using Limites = std::numeric_limits<std::int32_t>;
    return Argumentos(tradutor.translate("ConjuntoExercicios", "de %1 a %2"),
                      {std::to_string(Limites::min()), std::to_string(Limites::max())});
}

std::string Eixo(int eixo)
{
    static const char* const kEixos[] = {"X", "Y", "Z"};
    // The range is checked before the table is read, so an axis outside 0 to 2 shows as "?"
    // instead of reading past the array.
    return eixo >= 0 && eixo < 3 ? kEixos[eixo] : "?";
}

// A file over the limit, of this size (0: of a size unknown, read past the limit).
std::string Grande(const TTradutor& tradutor, std::uint64_t tamanho)
{
    // A size of 0 means that the reader stopped past the limit without knowing the total, so the
    // message can say only that the limit was passed. An empty file never needs this text, as it
    // has an error type of its own.
    const std::string quanto =
        tamanho > 0 ? Argumentos(tradutor.translate("ConjuntoExercicios", "tem %1 bytes"), {std::to_string(tamanho)})
                    : Argumentos(tradutor.translate("ConjuntoExercicios", "passa de %1 bytes"),
                                 {std::to_string(kTamanhoMaximoConjunto)});
    // The byte count follows kTamanhoMaximoConjunto, but "1 MiB" is written into the sentence and
    // its translations: a new limit needs both changed.
    return Argumentos(tradutor.translate("ConjuntoExercicios",
                                         "o arquivo %1, mais que o limite de um conjunto de exercícios, 1 MiB (%2 bytes)"),
                      {quanto, std::to_string(kTamanhoMaximoConjunto)});
}

}  // namespace

std::string CampoCitado(std::string_view campo)
{
    constexpr std::size_t kMaximo = 40;
    std::string texto = "\"";
    std::size_t unidades = 0;
    // The loop has no step of its own. It moves by the length LeCodigo reports, so that length
    // must be at least 1 for invalid bytes too, or the loop would not move on.
    for (std::size_t i = 0; i < campo.size();) {
        const TCodigo c = LeCodigo(campo, i);
        i += c.tamanho;
        // Counts as UTF-16 does: a code point above U+FFFF takes two units, a surrogate pair. The
        // width is that of the code read, even when U+FFFD is written in its place.
        const std::size_t largura = c.codigo > 0xFFFF ? 2 : 1;
        // Tested before the character is added, so none is split. Forty plain letters fit whole,
        // as 39 + 1 is not over 40, and a 41st brings the ellipsis. After 39 units, a character of
        // width 2 would make 41, so the text ends at 39.
        if (unidades + largura > kMaximo) {
            texto += "…";
            break;
        }
        unidades += largura;
        AcrescentaCodigo(texto, c.valido && Imprime(c.codigo) ? c.codigo : U'\uFFFD');
    }
    // The break above also ends here, so a cut field still gets its closing quote, after the
    // ellipsis.
    return texto + "\"";
}

std::string DescreveErroDoConjunto(const TTradutor& tradutor, const TErroConjunto& erro, const TSolido& solido)
{
    const auto& t = tradutor;
    // Each case reads only the fields its sentence needs, such as quantos, eixo or campo, so
    // whoever reports an error of that type must have filled them.
    switch (erro.tipo) {
    case TTipoErroConjunto::Grande:
        return Grande(t, erro.tamanho);
    case TTipoErroConjunto::Vazio:
        return t.translate("ConjuntoExercicios", "o arquivo está vazio: nenhuma rodada");
    case TTipoErroConjunto::SemRodadas:
        return t.translate("ConjuntoExercicios", "nenhuma rodada: o arquivo só tem linhas em branco e texto depois de #");
    case TTipoErroConjunto::Utf16:
        return t.translate("ConjuntoExercicios", "o arquivo está em UTF-16; salve-o como texto UTF-8");
    case TTipoErroConjunto::NaoUtf8:
        return t.translate("ConjuntoExercicios", "a linha tem bytes que não são texto UTF-8 (outra codificação, como "
                                                 "Latin-1?); salve o arquivo como UTF-8");
    case TTipoErroConjunto::CamposDeMenos:
        return Argumentos(t.translate("ConjuntoExercicios", "campos de menos (%1): uma rodada é %2"),
                          {std::to_string(erro.quantos), Formato(t)});
    case TTipoErroConjunto::CoordenadaNaoInteira:
        return Argumentos(t.translate("ConjuntoExercicios", "a coordenada %1 %2 não é um número inteiro"),
                          {Eixo(erro.eixo), CampoCitado(erro.campo)});
    case TTipoErroConjunto::CoordenadaGrande:
        return Argumentos(t.translate("ConjuntoExercicios", "a coordenada %1 %2 não cabe num inteiro de 32 bits (%3)"),
                          {Eixo(erro.eixo), CampoCitado(erro.campo), Limites32(t)});
    case TTipoErroConjunto::FaltaCor:
        return Argumentos(t.translate("ConjuntoExercicios", "falta a cor depois de %1: uma rodada é %2"),
                          {CampoCitado(erro.campo), Formato(t)});
    // The sample name is looked up by the literal "Face Verde", so the solid given must have a
    // face of that name. The colours after it come from the solid itself.
    case TTipoErroConjunto::FaceDesconhecida:
        return Argumentos(t.translate("ConjuntoExercicios",
                                      "face desconhecida %1: escreva o nome da lista (\"%2\") ou só a cor: %3"),
                          {CampoCitado(erro.campo), NomeMostrado(t, solido, solido.IndiceDaFace("Face Verde")),
                           CoresAEscolher(t, solido)});
    case TTipoErroConjunto::CamposDemais:
        return Argumentos(t.translate("ConjuntoExercicios", "campos demais: depois da face vêm no máximo o ângulo e o "
                                                            "tipo de pergunta, e sobra %1"),
                          {CampoCitado(erro.campo)});
    case TTipoErroConjunto::NemAnguloNemTipo:
        return Argumentos(t.translate("ConjuntoExercicios", "%1 não é um ângulo (um número inteiro) nem um tipo de "
                                                            "pergunta (visível ou produto)"),
                          {CampoCitado(erro.campo)});
    case TTipoErroConjunto::AnguloNaoInteiro:
        return Argumentos(t.translate("ConjuntoExercicios", "o ângulo %1 não é um número inteiro"),
                          {CampoCitado(erro.campo)});
    case TTipoErroConjunto::AnguloGrande:
        return Argumentos(t.translate("ConjuntoExercicios", "o ângulo %1 não cabe no campo Ângulo da Cena (%2)"),
                          {CampoCitado(erro.campo), Limites32(t)});
    case TTipoErroConjunto::TipoDesconhecido:
        return Argumentos(t.translate("ConjuntoExercicios", "%1 não é um tipo de pergunta (visível ou produto)"),
                          {CampoCitado(erro.campo)});
    case TTipoErroConjunto::AnguloDepoisDoTipo:
        return Argumentos(t.translate("ConjuntoExercicios", "o ângulo vem antes do tipo de pergunta: uma rodada é %1"),
                          {Formato(t)});
    case TTipoErroConjunto::TipoNaoEOUltimo:
        return Argumentos(t.translate("ConjuntoExercicios", "o tipo de pergunta é o último campo, e sobra %1"),
                          {CampoCitado(erro.campo)});
    }
    // Reached only by a value outside the cases above. A new error type without a case would give
    // a message with no reason in it.
    return {};
}

std::string ErroDoConjunto(const TTradutor& tradutor, std::string_view arquivo, const TErroConjunto& erro,
                           const TSolido& solido)
{
    const std::string oQue = DescreveErroDoConjunto(tradutor, erro, solido);
    if (erro.linha > 0)
        return Argumentos(tradutor.translate("ConjuntoExercicios", "%1, linha %2: %3"),
                          {arquivo, std::to_string(erro.linha), oQue});
    return NoArquivo(arquivo, oQue);
}

std::string NoArquivo(std::string_view arquivo, std::string_view oQue)
{
    // Both views are copied into strings first, because operator+ does not join a std::string and
    // a std::string_view in the standards before C++26.
    return std::string(arquivo) + ": " + std::string(oQue);
}

std::string FalhaDoArquivo(const TTradutor& tradutor, std::string_view arquivo, TFalhaDoArquivo falha,
                           std::string_view detalhe)
{
    // Only NaoLido uses detalhe, which is why the parameter can default to empty; a detail passed
    // with another failure is dropped.
    switch (falha) {
    case TFalhaDoArquivo::NaoExiste:
        return NoArquivo(arquivo, tradutor.translate("ConjuntoExercicios", "o arquivo não existe"));
    case TFalhaDoArquivo::NaoLido:
        return NoArquivo(arquivo, Argumentos(tradutor.translate("ConjuntoExercicios", "o arquivo não pode ser lido: %1"),
                                             {detalhe}));
    case TFalhaDoArquivo::LinkNoDisco:
        return NoArquivo(arquivo, tradutor.translate("Pagina", "um conjunto de exercícios no link só é lido quando a "
                                                               "página vem de um servidor (http ou https); aberta do "
                                                               "disco, escolha o arquivo em Abrir um conjunto…"));
    case TFalhaDoArquivo::LinkDeOutraOrigem:
        return NoArquivo(arquivo, tradutor.translate("Pagina", "um conjunto de exercícios no link vem do mesmo "
                                                               "servidor que a página, por um endereço relativo"));
    }
    return {};
}
