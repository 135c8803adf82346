// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnaliseFaces.h"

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
