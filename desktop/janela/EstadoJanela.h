// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// EstadoJanela: all the window shows and has worked out, as one value, to be
// put back later exactly (what a mode restores when it ends): the controls'
// texts, the analysis (the core's value, copied whole), the status bar's
// text and tip, the observer camera, whether the verdict is held back,
// whether "Mostrar a remoção" is on, and the widget that had the focus.
#pragma once

#include "EstadoAnalise.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

struct TEstadoJanela {
    QString x, y, z, angulo, lista;  // the fields' and the list's texts
    int face = -1;                   // the entry the list's text names, if any
    TEstadoAnalise analise;
    QString veredito, numeros;  // the status bar's text and tip
    std::array<float, 3> posicao{}, rotacao{};  // the observer camera
    bool retemVeredito = false;
    bool remocao = false;
    QPointer<QWidget> foco;
};
