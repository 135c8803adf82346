// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// AnaliseFaces: the back-face test of the face analysis, without the window.
//
// For each face of the list (its row in the face table, FacesCubo.h)
// AnalisaFace fills Normal with the face's outward normal and Visada with the
// line of sight from the face's reference corner to the observer; FaceVisivel
// decides from their dot product. FacesMantidas is the same test as a
// renderer makes it, for the cube as the views draw it, turned by the scene
// angle: which faces the observer's view keeps when back faces are removed.
// Plain C++, no Qt, so the fuzzer and any test can use it as the window does.
#pragma once

#include "FacesCubo.h"
#include "geometria.h"

#include <array>
#include <cstdint>

// Writes the normal of face i into Normal (X, Y, Z in turn) and the observer
// (x, y, z) minus the face's corner into Visada. The differences are taken in
// 64 bits, so an observer at the ends of the 32-bit range keeps its true
// distance from the face. Changes nothing and returns false when i is not a face.
bool AnalisaFace(int i, std::int32_t x, std::int32_t y, std::int32_t z, TVetor& Normal, TVetor& Visada);

// The verdict on a dot product of normal and line of sight: the face turns its
// front to the observer when it is 0 or more (an observer in the face's plane sees it).
constexpr bool FaceVisivel(long double produto) { return produto >= 0; }

// Whether each face of the cube as drawn, turned by anguloCena degrees about
// the vertical axis, turns its front to a camera standing at (x, y, z): the
// faces a renderer keeps when it removes back faces. The camera is turned
// back by the scene angle into the cube's own frame and compared there with
// each face's plane, as the verdict compares it: at a scene angle of 0 (or
// any whole turn) each face is kept exactly when the verdict calls it
// visible, one seen edge-on included. Quarter turns are exact; the angle may
// be any whole number of degrees.
std::array<bool, kNumeroFaces> FacesMantidas(std::int32_t x, std::int32_t y, std::int32_t z,
                                             std::int32_t anguloCena);
