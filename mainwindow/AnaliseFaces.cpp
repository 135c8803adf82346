// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnaliseFaces.h"

#include <array>

namespace {

// Per face, in the order of the face list: the outward normal and the corner
// from which the line of sight to the observer is taken.
struct TFace {
    int normal[3];
    int referencia[3];
};
constexpr std::array<TFace, kNumeroFaces> kFaces{{
    {{0, 0, 1}, {-10, -10, 10}},   // Face Amarela: front, z = 10
    {{0, 0, -1}, {10, 10, -10}},   // Face Azul: back, z = -10
    {{-1, 0, 0}, {-10, 10, 10}},   // Face Verde: left, x = -10
    {{1, 0, 0}, {10, -10, -10}},   // Face Vermelha: right, x = 10
    {{0, 1, 0}, {-10, 10, -10}},   // Face Rosa: top, y = 10
    {{0, -1, 0}, {10, -10, 10}},   // Face Cinza: bottom, y = -10
}};

}  // namespace

bool AnalisaFace(int i, std::int32_t x, std::int32_t y, std::int32_t z, TVetor& Normal, TVetor& Visada)
{
    if (!FaceValida(i))
        return false;
    const TFace& face = kFaces[i];
    Normal.X = face.normal[0];
    Normal.Y = face.normal[1];
    Normal.Z = face.normal[2];
    Visada.X = std::int64_t{x} - face.referencia[0];
    Visada.Y = std::int64_t{y} - face.referencia[1];
    Visada.Z = std::int64_t{z} - face.referencia[2];
    return true;
}
