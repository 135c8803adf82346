// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnaliseFaces.h"

#include <cmath>
#include <numbers>

bool AnalisaFace(int i, std::int32_t x, std::int32_t y, std::int32_t z, TVetor& Normal, TVetor& Visada)
{
    if (!FaceValida(i))
        return false;
    const TFaceCubo& face = kFacesCubo[i];
    Normal.X = face.normal[0];
    Normal.Y = face.normal[1];
    Normal.Z = face.normal[2];
    Visada.X = std::int64_t{x} - face.referencia[0];
    Visada.Y = std::int64_t{y} - face.referencia[1];
    Visada.Z = std::int64_t{z} - face.referencia[2];
    return true;
}

std::array<bool, kNumeroFaces> FacesMantidas(std::int32_t x, std::int32_t y, std::int32_t z,
                                             std::int32_t anguloCena)
{
    // The angle within one turn, then split into whole quarter turns, which
    // swap and negate coordinates exactly, and what is left of it (0 ... 89
    // degrees), the only part that needs a cosine and a sine.
    const std::int64_t graus = (std::int64_t{anguloCena} % 360 + 360) % 360;
    const std::int64_t resto = graus % 90;
    long double c = 1, s = 0;
    if (resto != 0) {
        const long double radianos = static_cast<long double>(resto) * std::numbers::pi_v<long double> / 180;
        c = std::cos(radianos);
        s = std::sin(radianos);
    }
    for (std::int64_t quarto = 0; quarto < graus / 90; ++quarto) {
        const long double cosseno = -s;
        s = c;
        c = cosseno;
    }
    // The scene angle turns the cube by (c, s) about y; the camera, turned the
    // other way, stands where the cube's own frame sees it.
    const long double ponto[3] = {c * x - s * z, static_cast<long double>(y), s * x + c * z};

    std::array<bool, kNumeroFaces> mantidas{};
    for (int i = 0; i < kNumeroFaces; ++i) {
        const TFaceCubo& face = kFacesCubo[i];
        long double produto = 0;
        for (int eixo = 0; eixo < 3; ++eixo)
            produto += face.normal[eixo] * (ponto[eixo] - face.referencia[eixo]);
        mantidas[i] = FaceVisivel(produto);
    }
    return mantidas;
}
