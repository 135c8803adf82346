// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Solido.h"

#include <algorithm>

// Finds a face by a linear search, the first match winning if names repeat, and folds the corners
// of a list of faces into their bounding box.
int TSolido::IndiceDaFace(std::string_view nome) const
{
    for (int i = 0; i < NumeroDeFaces(); ++i)
        if (faces[std::size_t(i)].nome == nome)
            return i;
    return -1;
}

TCaixa CaixaDasFaces(const std::vector<TFaceSolido>& faces)
{
    TCaixa caixa{};
    bool vazia = true;
    for (const TFaceSolido& face : faces)
        for (const TCoordenadas& v : face.vertices) {
            // The first corner sets both bounds. Starting from the zeros would keep 0 inside the
            // box: corners spanning 5 to 8 would give a minimum of 0.
            if (vazia) {
                caixa = {v, v};
                vazia = false;
                continue;
            }
            for (std::size_t eixo = 0; eixo < 3; ++eixo) {
                caixa.minimo[eixo] = std::min(caixa.minimo[eixo], v[eixo]);
                caixa.maximo[eixo] = std::max(caixa.maximo[eixo], v[eixo]);
            }
        }
    return caixa;
}
