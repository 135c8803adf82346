// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FuncoesCubo: the cube the program is about, drawn with OpenGL.
//
// DesenhaCubo draws an axis-aligned box with its six coloured faces into the
// current OpenGL context, with immediate mode: per face, in the order and with
// the colours, normals and corners of the face table (FacesCubo.h), the
// colour, then one polygon with the face's outward normal and its four corners.
// It leaves the current colour and normal at those of the face drawn last.
// Given how to draw each face, it may also draw a face as its outline alone
// (a loop of lines through its corners, in its colour, lit with its normal,
// as wide as the current line width) or leave it out. How a camera is aimed
// at the cube, CalculaAngulos, needs no OpenGL and lives in the core
// (MiraDaCamera.h).
#pragma once

#include "FacesCubo.h"

#include <array>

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
