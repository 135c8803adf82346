// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FacesCubo: the cube's six faces, one row a face, in the order of the face
// list (a face's index everywhere is its row here). Each row holds all the
// program knows of a face: its entry in the list, its colour, its outward
// normal, the corner the analysis measures the line of sight from, the corner
// and normal tip the sight triangle is drawn with, and how the cube draws it.
// The analysis, the cube, the triangle, the face list and the status bar's
// tip all read this table; reordering or renaming a face is a change of its
// row. Standard C++ alone.
//
// A face's name is Portuguese, the program's own language; a front end shows
// it translated (the desktop through Qt's translations, context "FacesCubo",
// which is why the names carry Qt's marking for them), and files, command
// lines and links read it in Portuguese and in every translation
// (NomesDasFaces.h).
#pragma once

#include <array>
#include <string_view>

// Marks a text for the translations, as Qt's macro of the same name does, so
// that Qt's lupdate finds the names here; Qt is never included in the core.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

struct TFaceCubo {
    const char* nome;    // the face list's entry, in Portuguese
    float cor[3];        // red, green, blue in 0 ... 1
    int normal[3];       // outward, of length 1
    // The analysis and the triangle take different corners of four faces. Any
    // point of a face's plane gives the same dot product with its normal, so
    // the verdict cannot tell them apart: the analysis shows its line of sight
    // (visada) from this corner in the status bar's tip...
    int referencia[3];
    // ...and the picture keeps the triangle it has always drawn: from this
    // corner out to this tip of the normal (10 units out; 20 for Face Azul),
    // then to the observer.
    int cantoTriangulo[3];
    int pontaNormal[3];
    int vezDeDesenho;    // when DesenhaCubo draws it: 0 first, 5 last
    // Its corners in the order DesenhaCubo emits them, each as the box's bound
    // per axis (0 the low bound, 1 the high one). The windings differ from face
    // to face; with no culling and the normal given, the picture does not care.
    int cantos[4][3];
};

inline constexpr int kNumeroFaces = 6;

// The cube spans -10 ... 10 on each axis: x to the right, y up, z towards the scene camera.
inline constexpr std::array<TFaceCubo, kNumeroFaces> kFacesCubo{{
    // nome                                   cor                  normal       referência     triângulo: canto, ponta      vez  cantos
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Amarela"), {0.9f, 0.6f, 0.0f}, {0, 0, 1}, {-10, -10, 10}, {-10, -10, 10}, {-10, -10, 20}, 1,
     {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}},   // front
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Azul"), {0.0f, 0.6f, 0.9f}, {0, 0, -1}, {10, 10, -10}, {-10, 10, -10}, {-10, 10, -30}, 0,
     {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},   // back
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Verde"), {0.0f, 0.9f, 0.6f}, {-1, 0, 0}, {-10, 10, 10}, {-10, 10, 10}, {-20, 10, 10}, 5,
     {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}},   // left
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Vermelha"), {0.9f, 0.0f, 0.0f}, {1, 0, 0}, {10, -10, -10}, {10, 10, -10}, {20, 10, -10}, 4,
     {{1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {1, 1, 0}}},   // right
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Rosa"), {0.9f, 0.0f, 0.6f}, {0, 1, 0}, {-10, 10, -10}, {10, 10, -10}, {10, 20, -10}, 2,
     {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}},   // top
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Cinza"), {0.5f, 0.5f, 0.5f}, {0, -1, 0}, {10, -10, 10}, {-10, -10, 10}, {-10, -20, 10}, 3,
     {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}},   // bottom
}};

// Whether i names a face of the list; -1, no entry chosen, does not.
constexpr bool FaceValida(int i) { return i >= 0 && i < kNumeroFaces; }

// The face whose list entry is nome, exactly; -1 when none is.
constexpr int IndiceDaFace(std::string_view nome)
{
    for (int i = 0; i < kNumeroFaces; ++i)
        if (nome == kFacesCubo[i].nome)
            return i;
    return -1;
}

// The faces in the order DesenhaCubo draws them.
inline constexpr std::array<int, kNumeroFaces> kOrdemDeDesenho = [] {
    std::array<int, kNumeroFaces> ordem{};
    for (int& i : ordem)
        i = -1;
    for (int i = 0; i < kNumeroFaces; ++i)
        ordem[kFacesCubo[i].vezDeDesenho] = i;
    return ordem;
}();

// Each turn of the drawing taken by exactly one face.
static_assert([] {
    for (const int i : kOrdemDeDesenho)
        if (!FaceValida(i))
            return false;
    return true;
}());
