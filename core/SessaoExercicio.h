// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SessaoExercicio: where a set of the exercise stands, without a window: its
// rounds, the one asked now, the answers judged and counted, the phase (a
// question open, its answer revealed, the set's end) and the summary.
//
// A front end begins a set of rounds of a solid (Comeca), shows the current
// round while its question is open, hands the student's answer to Responde,
// which judges it as Rodadas.h does (the verdict's own right answer) and
// reveals it, and moves on with Avanca. An answer that is no answer of the
// round's kind (a letter to "N·V", a number to "visível?") is not judged and
// the question stays open; an answer outside an open question counts for
// nothing. After the last round's reveal Avanca ends the set; the summary
// then names the first kErradasNomeadas rounds answered wrong and counts the
// rest. Another Avanca at the end asks for another set, which is drawn from
// the front end's seed and begun. The mode that runs a set in a window is
// FluxoExercicio.h; the widgets, the files and the clock are the front end's.
#pragma once

#include "Rodadas.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TFaseExercicio { Pergunta, Revelada, Fim };

// What Avanca did.
enum class TPassoExercicio {
    Nada,          // no set, or a question still open
    Pergunta,      // the next round's question is open
    Fim,           // the set ended: the summary
    OutroConjunto  // at the end: the front end begins another set
};

// An answer judged: whether it is right, the right answer, and the dot
// product as the reveal writes it ("0 × 10 + 0 × 10 + 1 × 20", SomaTermoATermo).
struct TJulgamento {
    bool certa;
    TResposta resposta;
    std::string somaTermoATermo;
};

// The end of a set: how many right of how many answered, the first rounds
// answered wrong (counted from 1), and how many more were.
struct TResumoExercicio {
    int certas = 0;
    int respondidas = 0;
    std::vector<int> erradas;
    std::size_t erradasAlem = 0;
};

class TSessaoExercicio {
public:
    // How many wrong rounds the summary names; a teacher's set may hold
    // thousands, more than a summary could show.
    static constexpr std::size_t kErradasNomeadas = 10;

    // A new set of rounds of the solid, its first question open and nothing
    // answered; false (and nothing changes) when it has no rounds. The solid
    // outlives the set.
    bool Comeca(const TSolido& solido, std::vector<TRodada> rodadas);
    // No set any more.
    void Termina();

    bool Ativa() const { return !rodadas_.empty(); }
    TFaseExercicio Fase() const { return fase_; }
    // The round asked or revealed now (at the end, the last); needs a set.
    const TRodada& Rodada() const { return rodadas_[atual_]; }
    // The solid of the set's rounds; needs a set.
    const TSolido& Solido() const { return *solido_; }
    // Its number, counted from 0, and the set's size.
    std::size_t Atual() const { return atual_; }
    std::size_t Total() const { return rodadas_.size(); }
    bool Ultima() const { return atual_ + 1 >= rodadas_.size(); }

    int Respondidas() const { return respondidas_; }
    int Certas() const { return certas_; }

    // Judges the answer to the open question and reveals it; nothing when no
    // question is open or the text is no answer of the round's kind.
    std::optional<TJulgamento> Responde(std::string_view resposta);
    // After a reveal, the next question or the end; at the end, another set.
    TPassoExercicio Avanca();

    TResumoExercicio Resumo() const;

private:
    const TSolido* solido_ = nullptr;
    std::vector<TRodada> rodadas_;
    std::size_t atual_ = 0;
    TFaseExercicio fase_ = TFaseExercicio::Pergunta;
    int respondidas_ = 0;
    int certas_ = 0;
    std::vector<int> erradas_;  // the rounds answered wrong, counted from 1
};
