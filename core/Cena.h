// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cena: the numbers of the scene both views paint, written once for every
// renderer that paints it (the desktop's OpenGL views and the browser's
// WebGL canvases): the two cameras, the light and the width of a removed
// face's outline. The solid itself, its faces and the face whose triangle
// shows before the first analysis, is a value of its own (Solido.h).
// Plain C++, no Qt, no OpenGL.
#pragma once

// A view's camera as it starts: where it stands, its turn about x, y and z in
// degrees (the view applies them after moving the scene by the negated
// position: about y, then x, then z), its near and far planes and its
// vertical field of view in degrees.
struct TCameraCena {
    float posicao[3];
    float rotacao[3];
    double perto, longe, angulo;
};
// The scene camera, fixed: above the front of the cube, looking a little down.
inline constexpr TCameraCena kCamera1{{0, 20, 60}, {15, 0, 0}, 0.1, 100, 55};
// The observer's camera at the start; the observer fields move and aim it.
inline constexpr TCameraCena kCameraObs{{20, 20, -20}, {35, -135, 0}, 1, 1000, 90};

// One white point light at (30, 30, 0) that turns with the scene. With the two
// ambient terms a face shows its own colour; the light brightens what it faces.
inline constexpr float kAmbienteModelo[] = {0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr float kAmbienteLuz[] = {0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr float kDifusaLuz[] = {0.8f, 0.8f, 0.8f, 1.0f};
inline constexpr float kPosicaoLuz[] = {30.0f, 30.0f, 0.0f, 1.0f};

// How wide a removed face's outline is drawn in the scene view, in the
// window's (the page's) pixels; a dense screen's own pixels may be more.
inline constexpr float kLarguraContorno = 2.0f;
