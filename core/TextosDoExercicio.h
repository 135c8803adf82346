// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TextosDoExercicio: the exercise mode's words, for both editions, in the
// language of the translator given: the question (whole, and in fewer words
// for a status line too narrow for it) and what stands in place of the
// verdict's numbers meanwhile, the instruction, the reveal (right or wrong,
// of either kind, the right answer worked out term by term), the refused
// answer, the score, the round's number as shown and as said, the button
// that goes on, the cover over the observer's view, the summary with the
// rounds answered wrong and what is said after it, the command that enters
// or leaves the mode, and the choice it begins with.
#pragma once

#include "Rodadas.h"
#include "SessaoExercicio.h"
#include "Solido.h"
#include "Tradutor.h"

#include <cstddef>
#include <string>
#include <string_view>

// "Rodada 2 de 5: do observador em (30, 5, 0), a Face Vermelha é visível?"
// (numero counted from 1).
std::string Pergunta(const TTradutor& tradutor, const TSolido& solido, const TRodada& rodada, std::size_t numero,
                     std::size_t total);
// "A Face Vermelha é visível de (30, 5, 0)?"
std::string PerguntaCurta(const TTradutor& tradutor, const TSolido& solido, const TRodada& rodada);
// In place of the verdict's numbers while the question is open.
std::string DicaDaPergunta(const TTradutor& tradutor);
std::string Instrucao(const TTradutor& tradutor, TTipoPergunta tipo);

// "Certo! N·V = ... ≥ 0: a face é visível." and the other reveals; resposta
// is the student's answer as judged.
std::string Revelacao(const TTradutor& tradutor, const TRodada& rodada, const TJulgamento& julgamento,
                      std::string_view resposta);
// To an N·V that is no whole number.
std::string RespostaRecusada(const TTradutor& tradutor);
// "3 de 4 certas"
std::string Placar(const TTradutor& tradutor, int certas, int respondidas);
// "2/5" or "Fim"; "Rodada 2 de 5" or "Fim do conjunto" (numero counted from 1).
std::string RodadaMostrada(const TTradutor& tradutor, std::size_t numero, std::size_t total, bool fim);
std::string RodadaFalada(const TTradutor& tradutor, std::size_t numero, std::size_t total, bool fim);
// "Próxima (N)", "Resumo (N)" after the last round, "Outro conjunto (N)" at the end.
std::string BotaoProxima(const TTradutor& tradutor, bool ultima, bool fim);
// Over the observer's view while a question is open, and its name for screen readers.
std::string TextoDaCapa(const TTradutor& tradutor);
std::string NomeDaCapa(const TTradutor& tradutor);
// "Fim: 7 de 10 certas. Erradas: as rodadas 2, 5 e 9."
std::string Resumo(const TTradutor& tradutor, const TResumoExercicio& resumo);
// Said after the summary: what the keys do then.
std::string DepoisDoResumo(const TTradutor& tradutor);
// "Exercício…" outside the mode, "Sair do exercício" in it.
std::string AlternaExercicio(const TTradutor& tradutor, bool ativo);

// How the mode begins: its title (also the name of its band), what it is,
// and its two ways.
struct TEscolhaDoExercicio {
    std::string titulo;
    std::string explicacao;
    std::string aleatorias;
    std::string conjunto;
};
TEscolhaDoExercicio EscolhaDoExercicio(const TTradutor& tradutor);

// A text as it is shown in lines: each term of a sum keeps its two factors
// on one line ("0 × 10" with no-break spaces); said as it is written.
std::string SemQuebraNosTermos(std::string texto);
