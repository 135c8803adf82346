// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PinturaCena: what a view paints of the scene, with OpenGL 1.1, from the
// values of one frame (TQuadroCena, read once by whoever paints).
//
// PintaCena turns everything it draws about the vertical axis by the scene
// angle, lights the scene (PreparaCena), draws the cube (DesenhaCubo), with
// back-face removal shown or not, and the sight triangle of the chosen face
// (DesenhaNormalFace), in that order. The view has already set its camera
// and its defaults (TOGLView); what is set here (lighting on, light 0, the
// light model, colour material) stays set in the view's context, and is set
// again on every frame. The numbers are the scene's (Cena.h) and the face
// table's (FacesCubo.h). No Qt.
#pragma once

#include <array>
#include <cstdint>

struct TQuadroCena {
    std::array<std::int32_t, 3> observador;  // the observer point, as the fields read
    int face;                                // the face chosen in the list (its row), -1 for none
    std::int32_t angulo;                     // the scene angle, in degrees
    bool faceAnalisada;                      // whether a face has been analysed yet
    bool remocao;                            // back-face removal shown
    bool vistaDoObservador;                  // the observer's view, not the scene view
    double escala;                           // the view's device pixels per window pixel
};

// The whole frame of one view, after the view has set its camera.
void PintaCena(const TQuadroCena& quadro);
// The light and, before the first analysis, the triangle of the face the
// list starts with, in the colour the view has just set (white).
void PreparaCena(const TQuadroCena& quadro);
// The sight triangle of the face chosen in the list, in white; none for no face.
void DesenhaNormalFace(const TQuadroCena& quadro);
