// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// JanelaDoExercicio: all the exercise mode asks of the window it runs in.
// The window implements it; the mode knows nothing else of the window.
//
// Where: a widget of the window to put the mode's widgets in (its client
// area), and, in that widget's coordinates as the window's form lays them
// out, the band the panel takes, the observer's view (which a question
// covers) and the scene view (on whose foot a result stands). The keys: a
// command for the views' context menu with a window-wide shortcut, and a key
// alone. The window's state: remembered whole and put back exactly; the
// fields and the face list locked against editing (and the views' gestures
// with them); a round set as typing it would set it and analysed; while a
// question is open, the verdict, its numbers and the removal held back and
// the question shown where the verdict stands, then the verdict shown again;
// the scene angle in force; the solid it shows, whose faces the rounds name.
#pragma once

#include "Rodadas.h"
#include "Solido.h"

#include <QRect>

#include <cstdint>

class QAction;
class QString;
class QWidget;

class TJanelaDoExercicio {
public:
    virtual QWidget* AreaDoExercicio() = 0;
    virtual QRect LugarDoPainel() const = 0;
    virtual QRect LugarDaVisaoDoObservador() const = 0;
    virtual QRect LugarDaVisaoDaCena() const = 0;

    virtual void AdicionaComando(QAction* comando) = 0;
    virtual void AdicionaAtalho(QAction* atalho) = 0;

    virtual void GuardaEstado() = 0;
    virtual void RestauraEstado() = 0;
    virtual void TravaEntradas(bool travadas) = 0;
    // The round's observer, face and (when it gives one) scene angle.
    virtual void PoeRodada(const TRodada& rodada) = 0;
    virtual void RetemVeredito() = 0;
    // The question in fewer words where the whole is wider than the status
    // bar; dica in place of the verdict's numbers.
    virtual void MostraPergunta(const QString& pergunta, const QString& curta, const QString& dica) = 0;
    virtual void MostraVeredito() = 0;
    virtual std::int32_t AnguloDaCena() const = 0;
    virtual const TSolido& Solido() const = 0;

protected:
    ~TJanelaDoExercicio() = default;
};
