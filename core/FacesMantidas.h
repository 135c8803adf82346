// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FacesMantidas: the faces back-face removal keeps, the same test as a
// renderer makes it, for the solid as the views draw it, turned by the scene
// angle: which faces the observer's view draws when back faces are removed.
//
// The camera is turned back by the scene angle into the solid's own frame and
// compared there with each face's plane, as the verdict compares it (a face
// whose plane passes through the camera is kept, seen edge-on). For the cube,
// at a scene angle of 0, or any whole turn, each face is kept exactly when
// the verdict calls it visible. Quarter turns are exact; the angle may be any
// whole number of degrees.
//
// What is left of the angle after the quarter turns (1 ... 89 degrees) needs
// a cosine and a sine. They are read from a table (TabelaSenos.h, each to
// about 106 bits as a pair of doubles), not asked of the platform's long
// double functions, whose last bits differ between the x87 and other
// targets; and the comparison with the plane is formed in pairs of doubles
// whose every step is exact or rounded as IEEE double prescribes. So the
// faces kept are the same on every target. For a face whose normal lies
// along an axis and whose plane is at a whole distance (every face of the
// cube) each product is exact, and they are the true geometry's for any
// observer whose camera stands further than about 1e-20 from a face's
// plane; the sine of 30 degrees is exactly 1/2, so an observer such a turn
// puts exactly in a plane keeps that face everywhere. Other normals are
// turned to about a double's precision.
#pragma once

#include "Solido.h"

#include <cstdint>
#include <vector>

// One entry a face of the solid, in its list's order: whether it is kept.
std::vector<bool> FacesMantidas(const TSolido& solido, std::int32_t x, std::int32_t y, std::int32_t z,
                                std::int32_t anguloCena);
