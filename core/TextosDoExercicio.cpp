// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextosDoExercicio.h"

#include "AnaliseFaces.h"
#include "FacesMostradas.h"
#include "LeInteiro.h"

#include <cstdint>
#include <limits>

namespace {

// Supplies the sentences of the exercise, from a round's question to the summary at the end.
// Pergunta and PerguntaCurta ask according to the round's type, and Revelacao explains the
// judgement already made, without judging anything itself. Resumo closes the set and relies on
// Lista to name the wrong rounds. The functions keep no state: the caller passes in the round, the
// score and whether the set has ended.
std::string Observador(const TRodada& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.z) + ")";
}

// The rounds the summary names: "2", "2 e 5", "2, 5 e 9"; with more wrong
// than it names, "1, 2, …, 10 e mais 7".
std::string Lista(const TTradutor& tradutor, const TResumoExercicio& resumo)
{
    std::string partes;
    const std::size_t quantas = resumo.erradas.size();
    // How many rounds are joined by commas. If more were wrong than are listed, all the listed
    // ones are; otherwise the last is left out, to follow "e". Rounds 2, 5 and 9 give antes 2,
    // partes "2, 5" and then "2, 5 e 9". Subtracting the comparison, 0 or 1, keeps an empty list
    // at 0 instead of wrapping the unsigned size.
    const std::size_t antes = resumo.erradasAlem > 0 ? quantas : quantas - (quantas > 0);
    for (std::size_t i = 0; i < antes; ++i)
        partes += (i ? ", " : "") + std::to_string(resumo.erradas[i]);
    if (resumo.erradasAlem > 0)
        return Argumentos(tradutor.translate("TModoExercicio", "%1 e mais %2"),
                          {partes, std::to_string(resumo.erradasAlem)});
    // With none or one listed, partes is still empty, so the "%1 e %2" form would start with a
    // bare "e". Past this point there are at least two rounds, which back() relies on.
    if (quantas <= 1)
        return quantas ? std::to_string(resumo.erradas[0]) : std::string();
    return Argumentos(tradutor.translate("TModoExercicio", "%1 e %2"), {partes, std::to_string(resumo.erradas.back())});
}

}  // namespace

std::string Pergunta(const TTradutor& tradutor, const TSolido& solido, const TRodada& rodada, std::size_t numero,
                     std::size_t total)
{
    // Only the template depends on the type. Both use the same four placeholders, so one argument
    // list serves them, and a translation may reorder the numbers but not change their meaning.
    const std::string modelo = rodada.tipo == TTipoPergunta::Visivel
        ? tradutor.translate("TModoExercicio", "Rodada %1 de %2: do observador em %3, a %4 é visível?")
        : tradutor.translate("TModoExercicio", "Rodada %1 de %2: do observador em %3, quanto vale N·V da %4?");
    return Argumentos(modelo, {std::to_string(numero), std::to_string(total), Observador(rodada),
                               NomeMostrado(tradutor, solido, rodada.face)});
}

std::string PerguntaCurta(const TTradutor& tradutor, const TSolido& solido, const TRodada& rodada)
{
    // The face, %2, comes before the observer, %1, in both sentences: the arguments below follow
    // the numbers, not the order of reading.
    const std::string modelo = rodada.tipo == TTipoPergunta::Visivel
        ? tradutor.translate("TModoExercicio", "A %2 é visível de %1?")
        : tradutor.translate("TModoExercicio", "Quanto vale N·V da %2 vista de %1?");
    return Argumentos(modelo, {Observador(rodada), NomeMostrado(tradutor, solido, rodada.face)});
}

std::string DicaDaPergunta(const TTradutor& tradutor)
{
    return tradutor.translate("TModoExercicio", "Responda primeiro: a normal, a visada e o produto escalar\n"
                                                "aparecem com a resposta.");
}

std::string Instrucao(const TTradutor& tradutor, TTipoPergunta tipo)
{
    return tipo == TTipoPergunta::Visivel ? tradutor.translate("TModoExercicio", "Visível (V) ou invisível (I)?")
                                          : tradutor.translate("TModoExercicio", "Digite N·V e tecle Enter.");
}

std::string Revelacao(const TTradutor& tradutor, const TRodada& rodada, const TJulgamento& julgamento,
                      std::string_view resposta)
{
    const TResposta& certa = julgamento.resposta;
    // Ends in the product, so that the sign chosen below can follow it directly: "N·V = ... = 4"
    // and then "≥ 0".
    const std::string conta = Argumentos(tradutor.translate("TModoExercicio", "N·V = %1 = %2"),
                                         {julgamento.somaTermoATermo, NumeroInteiro(certa.produto)});
    const std::string face = certa.visivel ? tradutor.translate("TModoExercicio", "a face é visível")
                                           : tradutor.translate("TModoExercicio", "a face é invisível");
    const char* const sinal = certa.visivel ? "≥ 0" : "< 0";
    // A right answer gives the sum first and the verdict after it. A wrong one starts with the
    // correct verdict and gives the sum as its reason: "Errado: a face é visível, pois N·V = ... =
    // 4 ≥ 0."
    if (rodada.tipo == TTipoPergunta::Visivel)
        return julgamento.certa
            ? Argumentos(tradutor.translate("TModoExercicio", "Certo! %1 %2: %3."), {conta, sinal, face})
            : Argumentos(tradutor.translate("TModoExercicio", "Errado: %1, pois %2 %3."), {face, conta, sinal});
    if (julgamento.certa)
        return Argumentos(tradutor.translate("TModoExercicio", "Certo! %1."), {conta});
    // The student's number as it reads: leading zeros, however many, drop.
    const auto lido = LeInteiroEntre(resposta, std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max());
    // An answer of "007" is shown as 7. Text that yields no 64-bit integer would be shown as 0, so
    // the answer should have been accepted as a number before it gets here.
    return Argumentos(tradutor.translate("TModoExercicio", "Errado: %1, não %2."),
                      {conta, std::to_string(lido.value_or(0))});
}

std::string RespostaRecusada(const TTradutor& tradutor)
{
    return tradutor.translate("TModoExercicio",
                              "N·V é um número inteiro: digite os algarismos, com o sinal se for negativo.");
}

std::string Placar(const TTradutor& tradutor, int certas, int respondidas)
{
    return Argumentos(tradutor.translate("TModoExercicio", "%1 de %2 certas"),
                      {std::to_string(certas), std::to_string(respondidas)});
}

std::string RodadaMostrada(const TTradutor& tradutor, std::size_t numero, std::size_t total, bool fim)
{
    // The end is tested first, so numero and total do not matter once the set is over.
    if (fim)
        return tradutor.translate("TModoExercicio", "Fim");
    return std::to_string(numero) + "/" + std::to_string(total);
}

std::string RodadaFalada(const TTradutor& tradutor, std::size_t numero, std::size_t total, bool fim)
{
    if (fim)
        return tradutor.translate("TModoExercicio", "Fim do conjunto");
    return Argumentos(tradutor.translate("TModoExercicio", "Rodada %1 de %2"),
                      {std::to_string(numero), std::to_string(total)});
}

std::string BotaoProxima(const TTradutor& tradutor, bool ultima, bool fim)
{
    // The end outranks the last round: with both flags true the button offers another set. Before
    // that, ultima makes the next step the summary instead of a further round.
    if (fim)
        return tradutor.translate("TModoExercicio", "Outro conjunto (N)");
    return ultima ? tradutor.translate("TModoExercicio", "Resumo (N)")
                  : tradutor.translate("TModoExercicio", "Próxima (N)");
}

std::string TextoDaCapa(const TTradutor& tradutor)
{
    return tradutor.translate("TModoExercicio", "O que o observador vê aparece\ndepois da sua resposta.");
}

// Also the whole description of the observer's view while it is covered (DescricaoDoObservador),
// so it must not hint at the answer.
std::string NomeDaCapa(const TTradutor& tradutor)
{
    return tradutor.translate("TModoExercicio", "Visão do Observador, coberta até a resposta");
}

std::string Resumo(const TTradutor& tradutor, const TResumoExercicio& resumo)
{
    // Adds the wrong rounds that are counted but not listed, since the choice between none, one
    // and several must rest on the real total. Ten listed and seven beyond make 17, and the list
    // ends in "e mais 7".
    const std::size_t erradas = resumo.erradas.size() + resumo.erradasAlem;
    const std::string certas = Argumentos(tradutor.translate("TModoExercicio", "Fim: %1 de %2 certas."),
                                          {std::to_string(resumo.certas), std::to_string(resumo.respondidas)});
    const std::string quais =
        erradas == 0   ? tradutor.translate("TModoExercicio", "Nenhuma errada!")
        : erradas == 1 ? Argumentos(tradutor.translate("TModoExercicio", "Errada: a rodada %1."), {Lista(tradutor, resumo)})
                       : Argumentos(tradutor.translate("TModoExercicio", "Erradas: as rodadas %1."),
                                    {Lista(tradutor, resumo)});
    return certas + " " + quais;
}

std::string DepoisDoResumo(const TTradutor& tradutor)
{
    return tradutor.translate("TModoExercicio", "N começa outro conjunto aleatório; Esc volta à janela.");
}

std::string AlternaExercicio(const TTradutor& tradutor, bool ativo)
{
    // The label names what pressing will do, not the present state: an active exercise offers the
    // way out.
    return ativo ? tradutor.translate("TModoExercicio", "Sair do exercício")
                 : tradutor.translate("TModoExercicio", "Exercício…");
}

TEscolhaDoExercicio EscolhaDoExercicio(const TTradutor& tradutor)
{
    // The four texts fill the structure by position. All are strings, so a changed field order
    // would swap them without a compile error.
    return {tradutor.translate("TModoExercicio", "Exercício"),
            tradutor.translate("TModoExercicio", "Em cada rodada o programa põe o observador e escolhe a face; "
                                                 "você diz se a face é visível (ou quanto vale N·V) antes de ver."),
            tradutor.translate("TModoExercicio", "Rodadas aleatórias"),
            tradutor.translate("TModoExercicio", "Abrir um conjunto…")};
}

std::string SemQuebraNosTermos(std::string texto)
{
    // Only the spaces around the multiplication sign become no-break spaces, so a long sum can
    // still wrap between its terms but not inside a product.
    const std::string_view termo = " × ", junto = "\u00A0×\u00A0";
    // The search resumes after the inserted text, whose size in bytes is larger than that of the
    // text replaced: 6 against 4 in UTF-8. Positions stay valid when replace reallocates, because
    // i is an index and not a pointer.
    for (std::size_t i = 0; (i = texto.find(termo, i)) != std::string::npos; i += junto.size())
        texto.replace(i, termo.size(), junto);
    return texto;
}
