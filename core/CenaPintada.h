// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CenaPintada: what a view paints of a solid for a state of the window, as a
// list of primitives in drawing order that a renderer draws one after another
// with the depth test on: the start-up triangle (before the first analysis),
// the solid's faces in the order it draws them (with the removal shown, the
// observer's view leaves out the faces it removes and the scene view draws
// them as outlines), then the chosen face's triangle. The scene angle turns
// all of it, and the light, about the vertical axis. Everything comes from
// the solid (Solido.h), the removal from FacesMantidas. Both editions draw
// this one list, the desktop with OpenGL 1.1 and the page with WebGL; the
// cameras, the light and the outline's width are the scene's (Cena.h), which
// each renderer applies. No Qt, no OpenGL.
#pragma once

#include "Solido.h"

#include <array>
#include <cstdint>
#include <vector>

// The state a paint reads: the observer fields, the chosen face (-1, none),
// the scene angle, whether a face has been analysed yet, whether the removal
// is shown.
struct TEstadoCena {
    std::array<std::int32_t, 3> observador{20, 20, -20};
    int face = -1;
    std::int32_t angulo = 0;
    bool faceAnalisada = false;
    bool remocao = false;
};

struct TPrimitiva {
    // Filled, or its outline alone: a loop of lines through its corners.
    enum TTipo { Poligono, Contorno };
    // What it draws: the start-up triangle, a face of the solid (filled, one
    // primitive a convex piece, or its outline whole), or the chosen face's
    // triangle. A face comes in its own colour and normal; a triangle sets
    // neither and is drawn white, lit with the normal the renderer has at
    // hand, the last one given (as OpenGL's current normal).
    enum TPapel { TrianguloInicial, Face, TrianguloDaFace };
    TTipo tipo = Poligono;
    TPapel papel = Face;
    int face = -1;  // the solid's face it belongs to
    std::array<float, 3> cor{1, 1, 1};
    bool temNormal = false;
    std::array<float, 3> normal{0, 0, 1};
    // A filled face drawn beside outlines steps back in depth by its depth's
    // slope over the outline's width, so that an outline along an edge shows
    // in front of the face beside it; the triangles never do.
    bool recua = false;
    // Its corners: these of the scene's points.
    int primeiro = 0;
    int quantos = 0;
};

struct TCenaPintada {
    float anguloCena = 0;  // degrees about y, within one turn
    std::vector<TPrimitiva> primitivas;
    std::vector<std::array<float, 3>> pontos;  // every primitive's corners, in turn

    const std::array<float, 3>& Ponto(const TPrimitiva& p, int v) const { return pontos[std::size_t(p.primeiro + v)]; }
};

// The list a view paints of the solid: the observer's view when
// vistaDoObservador, else the scene view.
TCenaPintada MontaCena(const TSolido& solido, const TEstadoCena& estado, bool vistaDoObservador);
