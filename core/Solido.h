// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Solido: the solid the program is about, as a value. Its faces come in the
// order of the face list (a face's index everywhere is its place here), each
// with all the program knows of it: its name, colour, outward normal, its
// polygon in the order it is drawn and that polygon's convex pieces, the
// part of the scene it belongs to, and the points the analysis and the sight
// triangle are drawn from. The solid also gives the order its faces are
// drawn in, the face the list starts with and its bounding box. The
// analysis, the removal, the rounds, the names and the scene to draw all
// take the solid they work on; none of them knows a face of its own.
//
// SolidoCubo is the program's cube, built once from its face table (the one
// place that table is written). Standard C++ alone.
//
// A face's name is data: for the cube, its Portuguese list entry, which a
// front end shows translated in the name's context (the desktop through
// Qt's translations, the page through its table made from them), and which
// files, command lines and links read in Portuguese and in every
// translation (NomesDasFaces.h).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A point or a direction of the scene, in scene units: x to the right, y up,
// z towards the scene camera.
using TCoordenadas = std::array<double, 3>;

struct TFaceSolido {
    std::string nome;      // its entry in the face list, in Portuguese
    std::string contexto;  // where its translations are found ("FacesCubo")
    std::array<float, 3> cor;  // red, green, blue in 0 ... 1
    TCoordenadas normal;       // outward, of length 1
    // Its polygon, corners in the order they are drawn. The windings may
    // differ from face to face; nothing culls, and the normal is given.
    std::vector<TCoordenadas> vertices;
    // The polygon as convex pieces, each its corners' indices in vertices,
    // in order; a convex face is one piece of every corner.
    std::vector<std::vector<int>> pecas;
    int parte = 0;  // which body of the scene it belongs to
    // The analysis measures the line of sight (visada) from this point of
    // the face's plane. Any point of the plane gives the same dot product
    // with the normal, so the verdict cannot tell them apart; the status
    // bar's tip shows the line from this one...
    TCoordenadas referencia;
    // ...and the sight triangle runs from this corner out to this tip of
    // the normal, then to the observer.
    TCoordenadas cantoTriangulo;
    TCoordenadas pontaNormal;
};

// An axis-aligned box: its lowest and highest coordinate on each axis.
struct TCaixa {
    TCoordenadas minimo;
    TCoordenadas maximo;
};

struct TSolido {
    std::vector<TFaceSolido> faces;
    std::vector<int> ordemDeDesenho;  // the faces as they are drawn, first to last
    int faceInicial = 0;              // the entry the face list starts with
    TCaixa caixa{};                   // the bounding box of every face's corners

    int NumeroDeFaces() const { return int(faces.size()); }
    // Whether i names a face of the list; -1, no entry chosen, does not.
    bool FaceValida(int i) const { return i >= 0 && i < NumeroDeFaces(); }
    // The face whose name is nome, exactly; -1 when none is.
    int IndiceDaFace(std::string_view nome) const;
};

// The bounding box of the faces' corners (every coordinate 0 without a corner).
TCaixa CaixaDasFaces(const std::vector<TFaceSolido>& faces);

// The cube of the scene: centred on the origin, edge 20, so each face lies in
// a plane x, y or z = -10 or 10; six faces in six colours, the list
// starting at Face Rosa. Built on the first call.
const TSolido& SolidoCubo();
