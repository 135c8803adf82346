// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessaoExercicio.h"

#include "AnaliseFaces.h"
#include "Geometria.h"

#include <algorithm>
#include <utility>

// Moves a set through question, reveal and end; an empty rodadas_ is what marks that no set is
// running. Comeca loads the rounds and zeroes the counts, Responde takes an open question to its
// reveal, and Avanca takes a reveal to the next question or the end. Termina leaves the counts
// alone, so Resumo can still read them until the next Comeca.
bool TSessaoExercicio::Comeca(const TSolido& solido, std::vector<TRodada> rodadas)
{
    if (rodadas.empty())
        return false;
    solido_ = &solido;
    rodadas_ = std::move(rodadas);
    atual_ = 0;
    fase_ = TFaseExercicio::Pergunta;
    respondidas_ = certas_ = 0;
    erradas_.clear();
    return true;
}

void TSessaoExercicio::Termina()
{
    rodadas_.clear();
    atual_ = 0;
    fase_ = TFaseExercicio::Pergunta;
}

std::optional<TJulgamento> TSessaoExercicio::Responde(std::string_view resposta)
{
    if (!Ativa() || fase_ != TFaseExercicio::Pergunta)
        return std::nullopt;
    const TRodada& r = rodadas_[atual_];
    // A face index outside the solid throws in here, before a count or the phase changes.
    const std::optional<bool> certa = AvaliaResposta(*solido_, r, resposta);
    if (!certa)
        return std::nullopt;
    ++respondidas_;
    // Adds 1 or 0, so erradas_.size() stays equal to respondidas_ - certas_.
    certas_ += *certa;
    if (!*certa)
        erradas_.push_back(int(atual_) + 1);
    fase_ = TFaseExercicio::Revelada;

    TVetor Normal, Visada;
    AnalisaFace(*solido_, r.face, r.x, r.y, r.z, Normal, Visada);
    return TJulgamento{*certa, RespostaCerta(*solido_, r), SomaTermoATermo(Normal, Visada)};
}

TPassoExercicio TSessaoExercicio::Avanca()
{
    if (!Ativa())
        return TPassoExercicio::Nada;
    switch (fase_) {
    case TFaseExercicio::Pergunta:
        return TPassoExercicio::Nada;
    case TFaseExercicio::Revelada:
        // Of 3 rounds, atual_ 1 moves on to 2; at 2 the test 3 < 3 fails and atual_ stays on the
        // last round.
        if (atual_ + 1 < rodadas_.size()) {
            ++atual_;
            fase_ = TFaseExercicio::Pergunta;
            return TPassoExercicio::Pergunta;
        }
        fase_ = TFaseExercicio::Fim;
        return TPassoExercicio::Fim;
    case TFaseExercicio::Fim:
        break;
    }
    return TPassoExercicio::OutroConjunto;
}

TResumoExercicio TSessaoExercicio::Resumo() const
{
    TResumoExercicio resumo;
    resumo.certas = certas_;
    resumo.respondidas = respondidas_;
    // With 12 wrong rounds, 10 are named and erradasAlem is 2.
    const std::size_t nomeadas = std::min(erradas_.size(), kErradasNomeadas);
    resumo.erradas.assign(erradas_.begin(), erradas_.begin() + std::ptrdiff_t(nomeadas));
    resumo.erradasAlem = erradas_.size() - nomeadas;
    return resumo;
}
