// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CenaPintada.h"

#include "FacesMantidas.h"
#include "Cena.h"

#include <algorithm>

namespace {

// Takes the next slot, already holding the defaults of TPrimitiva, so callers set only what
// differs. No bound is checked: the two triangle cases in PintaCena exclude each other, so a
// triangle takes one slot at most and the rest are for faces.
TPrimitiva& Nova(TCenaPintada& cena)
{
    return cena.primitivas[cena.quantas++];
}

// A face's sight triangle: its corner, the tip of its normal, the observer.
// It sets no normal of its own.
void Triangulo(TCenaPintada& cena, int face, const TEstadoCena& estado)
{
    const TFaceCubo& f = kFacesCubo[face];
    TPrimitiva& p = Nova(cena);
    p.quantos = 3;
    for (int eixo = 0; eixo < 3; ++eixo) {
        p.pontos[0][eixo] = float(f.cantoTriangulo[eixo]);
        p.pontos[1][eixo] = float(f.pontaNormal[eixo]);
        p.pontos[2][eixo] = float(estado.observador[eixo]);
    }
}

}  // namespace

TCenaPintada PintaCena(const TEstadoCena& estado, bool vistaDoObservador)
{
    TCenaPintada cena;
    // Within one turn, where a float holds every whole degree exactly.
    cena.anguloCena = float(estado.angulo % 360);

    if (!estado.faceAnalisada)
        Triangulo(cena, kFaceInicial, estado);

    // Every face counts as kept unless the removal is shown, so without it nothing is outlined or
    // left out.
    std::array<bool, kNumeroFaces> mantidas;
    mantidas.fill(true);
    if (estado.remocao)
        mantidas = FacesMantidas(estado.observador[0], estado.observador[1], estado.observador[2], estado.angulo);
    // One removed face is enough to make the kept ones step back, and only in the scene view, the
    // one that draws outlines.
    const bool contornos = std::find(mantidas.begin(), mantidas.end(), false) != mantidas.end() && !vistaDoObservador;
    const float meia = float(kArestaCubo * 0.5L);
    // Indexed by the corner table, whose entries must be 0 or 1: a corner (0, 1, 1) lands at
    // (-meia, meia, meia).
    const float limites[2] = {-meia, meia};
    for (const int i : kOrdemDeDesenho) {
        if (!mantidas[i] && vistaDoObservador)
            continue;
        const TFaceCubo& face = kFacesCubo[i];
        TPrimitiva& p = Nova(cena);
        p.tipo = mantidas[i] ? TPrimitiva::Poligono : TPrimitiva::Contorno;
        p.recua = contornos && p.tipo == TPrimitiva::Poligono;
        p.temNormal = true;
        for (int eixo = 0; eixo < 3; ++eixo) {
            p.cor[eixo] = face.cor[eixo];
            p.normal[eixo] = float(face.normal[eixo]);
        }
        p.quantos = 4;
        for (int v = 0; v < 4; ++v)
            for (int eixo = 0; eixo < 3; ++eixo)
                p.pontos[v][eixo] = limites[face.cantos[v][eixo]];
    }

    // Added after the faces, so, having no normal, it is lit with that of the last face drawn.
    // FaceValida keeps a row of -1 from indexing the table.
    if (estado.faceAnalisada && FaceValida(estado.face))
        Triangulo(cena, estado.face, estado);
    return cena;
}
