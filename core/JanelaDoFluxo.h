// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// JanelaDoFluxo: all the exercise mode (FluxoExercicio.h) asks of the window
// it runs in, in either edition. The window implements it.
//
// The window's state remembered whole and put back exactly, the removal
// asked for included; the fields and the face list locked against editing
// (and the views' gestures with them); a round put in as typing it would
// and analysed; while a question is open, the verdict, its numbers and the
// removal held back, and the question shown where the verdict stands, in
// fewer words where the whole is wider than the status line, with a tip in
// place of the numbers; then the verdict shown again; the scene angle in
// force; the solid it shows, whose faces the rounds name. Texts are UTF-8.
#pragma once

#include "Rodadas.h"
#include "Solido.h"

#include <cstdint>
#include <string>

class TJanelaDoFluxo {
public:
    virtual void GuardaEstado() = 0;
    virtual void RestauraEstado() = 0;
    virtual void TravaEntradas(bool travadas) = 0;
    // The round's observer, face and (when it gives one) scene angle.
    virtual void PoeRodada(const TRodada& rodada) = 0;
    virtual void RetemVeredito() = 0;
    virtual void MostraPergunta(const std::string& pergunta, const std::string& curta, const std::string& dica) = 0;
    virtual void MostraVeredito() = 0;
    virtual std::int32_t AnguloDaCena() const = 0;
    virtual const TSolido& Solido() const = 0;

protected:
    ~TJanelaDoFluxo() = default;
};
