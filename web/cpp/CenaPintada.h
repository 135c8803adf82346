// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CenaPintada: what a view paints for a state of the window, as a list of
// primitives in drawing order that a renderer draws one after another with
// the depth test on: the start-up triangle (before the first analysis), the
// cube's faces in the order the cube draws them (with the removal shown, the
// observer's view leaves out the faces it removes and the scene view draws
// them as outlines), then the chosen face's triangle. The scene angle turns
// all of it, and the light, about the vertical axis. Everything comes from the
// face table and the scene's numbers (FacesCubo.h, Cena.h), the removal from
// FacesMantidas. No Qt, no OpenGL.
#pragma once

#include "FacesCubo.h"

#include <array>
#include <cstdint>

// The state a paint reads: the observer fields, the chosen face (-1, none),
// the scene angle, whether a face has been analysed yet, whether the removal
// is shown.
struct TEstadoCena {
    std::int32_t observador[3] = {20, 20, -20};
    int face = -1;
    std::int32_t angulo = 0;
    bool faceAnalisada = false;
    bool remocao = false;
};

struct TPrimitiva {
    enum TTipo { Poligono, Contorno };
    TTipo tipo = Poligono;
    float cor[3] = {1, 1, 1};
    // A primitive without a normal of its own is lit with the normal the
    // renderer has at hand, the last one given (as OpenGL's current normal).
    bool temNormal = false;
    float normal[3] = {0, 0, 1};
    // A filled face of the cube drawn beside outlines steps back in depth by
    // its depth's slope over the outline's width, so that an outline along
    // an edge shows in front of the face beside it; the triangles never do.
    bool recua = false;
    int quantos = 0;
    float pontos[4][3] = {};
};

struct TCenaPintada {
    float anguloCena = 0;   // degrees about y, within one turn
    int quantas = 0;
    std::array<TPrimitiva, kNumeroFaces + 2> primitivas;
};

// The list a view paints: the observer's view when vistaDoObservador, else the scene view.
TCenaPintada PintaCena(const TEstadoCena& estado, bool vistaDoObservador);
