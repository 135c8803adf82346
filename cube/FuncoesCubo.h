// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FuncoesCubo: the cube the program is about, and how a camera is aimed at it.
//
// DesenhaCubo draws an axis-aligned box with its six coloured faces into the
// current OpenGL context, with immediate mode: per face, the colour, then one
// polygon with the face's outward normal and its four corners.
//
//   draw order  face    colour          normal      face list entry
//   1           back    (0, 0.6, 0.9)   (0, 0, -1)  "Face Azul"
//   2           front   (0.9, 0.6, 0)   (0, 0, 1)   "Face Amarela"
//   3           top     (0.9, 0, 0.6)   (0, 1, 0)   "Face Rosa"
//   4           bottom  (0.5, 0.5, 0.5) (0, -1, 0)  "Face Cinza"
//   5           right   (0.9, 0, 0)     (1, 0, 0)   "Face Vermelha"
//   6           left    (0, 0.9, 0.6)   (-1, 0, 0)  "Face Verde"
//
// It leaves the current colour and normal at those of the left face.
#pragma once

#include <cstdint>

// Centre (cx, cy, cz), then the edge lengths along x, y and z.
void DesenhaCubo(long double cx, long double cy, long double cz,
                 long double sx, long double sy, long double sz);

// The two whole-degree angles that aim a camera standing at (x1, y1, z1) at
// (x2, y2, z2): AnguloY, the turn about the vertical axis (-180 ... 180), and
// AnguloX, the elevation of the line of sight (-90 ... 90, negative looking
// down). A view camera with rotation (-AnguloX, AnguloY, 0) looks at the
// target. When the two points coincide neither result is written.
void CalculaAngulos(std::int32_t& AnguloY, std::int32_t& AnguloX,
                    long double x1, long double y1, long double z1,
                    long double x2, long double y2, long double z2);
