// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// JanelaDoExercicio: all the exercise mode asks of the window it runs in.
// The window implements it; the mode knows nothing else of the window.
//
// What the core's mode asks of any window (JanelaDoFluxo.h: the state kept
// and put back, the inputs locked, a round put in, the verdict held back
// and shown, the question where it stands), and what only Qt's widgets
// need. Where: a widget of the window to put the mode's widgets in (its
// client area), and, in that widget's coordinates as the window's form lays
// them out, the band the panel takes, the observer's view (which a question
// covers) and the scene view (on whose foot a result stands). The keys: a
// command for the views' context menu with a window-wide shortcut, and a
// key alone.
#pragma once

#include "JanelaDoFluxo.h"

#include <QRect>

class QAction;
class QWidget;

class TJanelaDoExercicio : public TJanelaDoFluxo {
public:
    virtual QWidget* AreaDoExercicio() = 0;
    virtual QRect LugarDoPainel() const = 0;
    virtual QRect LugarDaVisaoDoObservador() const = 0;
    virtual QRect LugarDaVisaoDaCena() const = 0;

    virtual void AdicionaComando(QAction* comando) = 0;
    virtual void AdicionaAtalho(QAction* atalho) = 0;

protected:
    ~TJanelaDoExercicio() = default;
};
