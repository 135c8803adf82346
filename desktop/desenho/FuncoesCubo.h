// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FuncoesCubo: the cube the program is about, drawn with OpenGL.
//
// DesenhaCubo draws an axis-aligned box with its six coloured faces into the
// current OpenGL context, with immediate mode: per face, in the order and with
// the colours, normals and corners of the program's cube (SolidoCubo,
// Solido.h), the colour, then one polygon with the face's outward normal and
// its four corners, each on the side of the box its sign in the cube says.
// It leaves the current colour and normal at those of the face drawn last.
// The views paint the scene from the core's list (PinturaCena.h), which
// draws the same cube; how a camera is aimed at the cube, CalculaAngulos,
// needs no OpenGL and lives in the core (MiraDaCamera.h).
#pragma once

// Centre (cx, cy, cz), then the edge lengths along x, y and z: every face filled.
void DesenhaCubo(long double cx, long double cy, long double cz,
                 long double sx, long double sy, long double sz);
