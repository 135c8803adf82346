// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EstadoAnalise.h"

#include "AnaliseFaces.h"

bool TEstadoAnalise::Analisa(const TSolido& solido, int i, const std::array<std::int32_t, 3>& ponto)
{
    if (!AnalisaFace(solido, i, ponto[0], ponto[1], ponto[2], normal, visada))
        return false;
    // Reached only once the analysis has succeeded, so the face and observer recorded belong to
    // the vectors just written.
    faceAnalisada = true;
    faceDaAnalise = i;
    observador = ponto;
    return true;
}

bool TEstadoAnalise::Decide()
{
    // Works on the stored vectors, so Analisa has to run first.
    const Real48 d = ProdutoEscalar(normal, visada);
    visivel = FaceVisivel(d);
    return visivel;
}
