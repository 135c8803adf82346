// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PinturaCena: what a view paints of the scene, with OpenGL 1.1, from the
// values of one frame (TQuadroCena, read once by whoever paints).
//
// PintaCena has the core build the frame's list of primitives for the solid
// (CenaPintada.h) and submits it: it turns everything it draws about the
// vertical axis by the scene angle, lights the scene and draws the start-up
// triangle (PreparaCena), draws the solid's faces, with back-face removal
// shown or not (DesenhaFaces), and the sight triangle of the chosen face
// (DesenhaNormalFace), in that order. The view has already set its camera
// and its defaults (TOGLView); what is set here (lighting on, light 0, the
// light model, colour material) stays set in the view's context, and is set
// again on every frame. The numbers are the scene's (Cena.h). No Qt.
#pragma once

#include "CenaPintada.h"

#include <array>
#include <cstdint>

struct TQuadroCena {
    std::array<std::int32_t, 3> observador;  // the observer point, as the fields read
    int face;                                // the face chosen in the list (its index), -1 for none
    std::int32_t angulo;                     // the scene angle, in degrees
    bool faceAnalisada;                      // whether a face has been analysed yet
    bool remocao;                            // back-face removal shown
    bool vistaDoObservador;                  // the observer's view, not the scene view
    double escala;                           // the view's device pixels per window pixel
};

// The whole frame of one view of the solid, after the view has set its camera.
void PintaCena(const TSolido& solido, const TQuadroCena& quadro);
// The light and, before the first analysis, the triangle of the face the
// list starts with, in the colour the view has just set (white).
void PreparaCena(const TCenaPintada& cena);
// The solid's faces of the list, each in its colour with its normal: filled,
// or as outlines (in the current line width); while any face is an outline,
// the filled ones lie deeper in the depth buffer, by their depth's slope
// over that width, so that an outline along an edge they share shows in
// front of them.
void DesenhaFaces(const TCenaPintada& cena);
// The sight triangle of the face chosen in the list, in white; none for no face.
void DesenhaNormalFace(const TCenaPintada& cena);
