// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// AnaliseFaces: the back-face test of the face analysis, and the numbers
// behind a verdict as both front ends show them.
//
// For each face of the solid's list (Solido.h) AnalisaFace fills Normal with
// the face's outward normal and Visada with the line of sight from the
// face's reference point to the observer; FaceVisivel decides from their dot
// product. ContasDoVeredito and TodasAsFaces give what is shown behind a
// verdict, as data: the six factors of the dot product and its value, and
// every face's product and verdict from one observer. The
// numbers come already written, all their digits and no separator
// ("-2147483638"), so that every front end writes them alike; the words
// around them are the presenter's (TextosDaJanela.h).
#pragma once

#include "Geometria.h"
#include "Solido.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Writes the normal of the solid's face i into Normal (X, Y, Z in turn) and
// the observer (x, y, z) minus the face's reference point into Visada. The
// differences are taken in extended precision, where an observer at the ends
// of the 32-bit range keeps its exact distance from a face whose point is
// whole (every face of the cube). Changes nothing and returns false when i
// is not a face.
bool AnalisaFace(const TSolido& solido, int i, std::int32_t x, std::int32_t y, std::int32_t z, TVetor& Normal,
                 TVetor& Visada);

// The verdict on a dot product of normal and line of sight: the face turns its
// front to the observer when it is 0 or more (an observer in the face's plane sees it).
constexpr bool FaceVisivel(long double produto) { return produto >= 0; }

// A number as the program writes it: a whole number with all its digits, a
// minus sign when negative ("-2147483658"); anything else (never a number of
// the analysis) to 15 significant digits, with a point.
std::string NumeroInteiro(long double numero);
// "(0, 0, 1)"
std::string VetorEmTexto(const TVetor& vetor);
// The dot product term by term, negative factors in brackets:
// "0 × 30 + 1 × 10 + 0 × (-10)".
std::string SomaTermoATermo(const TVetor& normal, const TVetor& visada);

// The numbers behind the verdict on one face: its normal and line of sight
// (each component written), and their dot product.
struct TContasDoVeredito {
    std::array<std::string, 3> normal;
    std::array<std::string, 3> visada;
    long double produto;
    std::string produtoEmTexto;
    bool visivel;
};
TContasDoVeredito ContasDoVeredito(const TVetor& normal, const TVetor& visada);

// Every face of the list seen from one observer: its dot product and verdict,
// and how many are visible (for the cube, from outside one, two or three;
// from inside none).
struct TFaceDoObservador {
    long double produto;
    std::string produtoEmTexto;
    bool visivel;
};
struct TTodasAsFaces {
    std::vector<TFaceDoObservador> faces;
    int visiveis = 0;
};
TTodasAsFaces TodasAsFaces(const TSolido& solido, std::int32_t x, std::int32_t y, std::int32_t z);
