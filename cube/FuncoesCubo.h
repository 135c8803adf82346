// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FuncoesCubo: the cube the program is about, and how a camera is aimed at it.
//
// DesenhaCubo draws an axis-aligned box with its six coloured faces into the
// current OpenGL context, with immediate mode: per face, in the order and with
// the colours, normals and corners of the face table (FacesCubo.h), the
// colour, then one polygon with the face's outward normal and its four corners.
// It leaves the current colour and normal at those of the face drawn last.
// Given how to draw each face, it may also draw a face as its outline alone
// (a loop of lines through its corners, in its colour, lit with its normal,
// as wide as the current line width) or leave it out.
#pragma once

#include "FacesCubo.h"

#include <array>
#include <cstdint>

// How DesenhaCubo draws one face: filled, as its outline alone, or not at all.
enum class TDesenhoFace { Cheia, Contorno, Nenhum };
// One entry a face, by its row in the face table.
using TDesenhoFaces = std::array<TDesenhoFace, kNumeroFaces>;

// Centre (cx, cy, cz), then the edge lengths along x, y and z: every face filled.
void DesenhaCubo(long double cx, long double cy, long double cz,
                 long double sx, long double sy, long double sz);
// The same box, each face drawn as desenho says. While any face is an
// outline, the filled faces lie deeper in the depth buffer (by their depth's
// slope over the current line width), so that an outline along an edge they
// share shows in front of them.
void DesenhaCubo(long double cx, long double cy, long double cz,
                 long double sx, long double sy, long double sz, const TDesenhoFaces& desenho);

// The two whole-degree angles that aim a camera standing at (x1, y1, z1) at
// (x2, y2, z2): AnguloY, the turn about the vertical axis (-180 ... 180), and
// AnguloX, the elevation of the line of sight (-90 ... 90, negative looking
// down). A view camera with rotation (-AnguloX, AnguloY, 0) looks at the
// target. When the two points coincide neither result is written.
void CalculaAngulos(std::int32_t& AnguloY, std::int32_t& AnguloX,
                    long double x1, long double y1, long double z1,
                    long double x2, long double y2, long double z2);
