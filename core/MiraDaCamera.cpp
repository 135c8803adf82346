// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MiraDaCamera.h"

#include "Geometria.h"
#include "TabelaSenos.h"

#include <cmath>
#include <iterator>

std::int32_t GrausDoArcoSeno(double razao)
{
    const double magnitude = std::fabs(razao);
    std::int32_t graus = 0;
    for (const double seno : tabela_senos::kMeiosGraus) {
        if (!(magnitude >= seno))
            break;
        ++graus;
    }
    return razao < 0 ? -graus : graus;
}

void CalculaAngulos(std::int32_t& AnguloY, std::int32_t& AnguloX,
                    long double x1, long double y1, long double z1,
                    long double x2, long double y2, long double z2)
{
    // The line of sight is kept as six-byte reals: every use below reads those.
    const TVetor V = VetorEntrePontos(x1, y1, z1, x2, y2, z2);
    if (x1 == x2 && y1 == y2 && z1 == z2)
        return;
    const double vx = static_cast<long double>(V.X);
    const double vy = static_cast<long double>(V.Y);
    const double vz = static_cast<long double>(V.Z);
    if (vx == 0 && vy == 0 && vz == 0) {
        // Points apart by less than a six-byte real holds: level, no turn.
        AnguloY = 0;
        AnguloX = 0;
        return;
    }

    const double elevacao = vy / std::sqrt((vx * vx + vy * vy) + vz * vz);
    AnguloX = GrausDoArcoSeno(elevacao);
    // A line of sight whose ratio rounds to 1 is vertical as far as the
    // arithmetic can tell: the turn takes the side of its x part, a quarter.
    if (std::fabs(elevacao) >= 1)
        AnguloY = vx > 0 ? 90 : vx < 0 ? -90 : 0;
    else
        AnguloY = GrausDoArcoSeno(vx / std::sqrt(vx * vx + vz * vz));

    // arcsin only gives the front half: a target towards +z lies behind a camera
    // with no turn, so the turn goes to the other side of 180 degrees.
    if (vz > 0)
        AnguloY = vx > 0 ? 180 - AnguloY : -180 - AnguloY;
}

TCameraObservador MiraDoObservador(std::int32_t x, std::int32_t y, std::int32_t z,
                                   const std::array<float, 3>& rotacaoAntes)
{
    TCameraObservador camera{{float(x), float(y), float(z)}, {}};
    // An observer at the cube's centre has no direction to look in: the
    // camera then keeps the rotation it had.
    std::int32_t anguloY = std::int32_t(rotacaoAntes[1]);
    std::int32_t anguloX = -std::int32_t(rotacaoAntes[0]);
    CalculaAngulos(anguloY, anguloX, camera.posicao[0], camera.posicao[1], camera.posicao[2], 0, 0, 0);
    camera.rotacao = {float(-anguloX), float(anguloY), 0.0f};
    return camera;
}
