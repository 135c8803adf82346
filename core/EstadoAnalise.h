// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// EstadoAnalise: the state of the face analysis as one value, which a front
// end keeps, shows, and puts back whole (a mode's snapshot copies it).
//
// It holds the analysed face's outward normal and the line of sight from the
// face's reference corner to the observer (Normal and Visada), whether a
// face has been analysed yet, the verdict on them, and the face and the
// observer of the last analysis. It starts with nothing analysed: zero
// vectors, no face, and the verdict shown at start, visible. Analisa takes a
// solid, one of its faces (its index in the solid's list, Solido.h) and an
// observer point, as the list and the fields give them; Decide forms the dot
// product and decides (AnaliseFaces.h). A face the solid lacks (none chosen)
// leaves the state as it was, so the verdict repeats the last analysis.
#pragma once

#include "Geometria.h"
#include "Solido.h"

#include <array>
#include <cstdint>

struct TEstadoAnalise {
    TVetor normal;
    TVetor visada;
    bool faceAnalisada = false;
    bool visivel = true;
    int faceDaAnalise = -1;
    std::array<std::int32_t, 3> observador{};

    // Analyses the solid's face i for the observer; false, and nothing
    // changes, when i is no face of it.
    bool Analisa(const TSolido& solido, int i, const std::array<std::int32_t, 3>& ponto);
    // The verdict on normal and visada, kept in visivel.
    bool Decide();
};
