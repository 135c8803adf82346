// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuncoesCubo.h"

#include "FacesCubo.h"
#include "geometria.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// 1/pi to the 64-bit significand of the extended type.
constexpr long double kUmSobrePi = 0.318309886183790671537767526745028724L;

// arcsin of a ratio that rounding may have pushed just past -1 or 1.
long double ArcoSenoLimitado(long double razao)
{
    if (razao < -1)
        return std::asin(-1.0L);
    if (razao > 1)
        return std::asin(1.0L);
    return std::asin(razao);
}

// Radians to whole degrees: times 180, then times 1/pi, then to the nearest
// whole number with ties to even (the rounding mode the program runs with).
std::int32_t EmGrausInteiros(long double radianos)
{
    const long double graus = (radianos * 180.0L) * kUmSobrePi;
    return static_cast<std::int32_t>(std::lrint(graus));
}

}  // namespace

void DesenhaCubo(long double cx, long double cy, long double cz,
                 long double sx, long double sy, long double sz)
{
    TDesenhoFaces cheias;
    cheias.fill(TDesenhoFace::Cheia);
    DesenhaCubo(cx, cy, cz, sx, sy, sz, cheias);
}

void DesenhaCubo(long double cx, long double cy, long double cz,
                 long double sx, long double sy, long double sz, const TDesenhoFaces& desenho)
{
    const GLfloat x[2] = {GLfloat(cx - sx * 0.5L), GLfloat(cx + sx * 0.5L)};
    const GLfloat y[2] = {GLfloat(cy - sy * 0.5L), GLfloat(cy + sy * 0.5L)};
    const GLfloat z[2] = {GLfloat(cz - sz * 0.5L), GLfloat(cz + sz * 0.5L)};

    const bool contornos = std::find(desenho.begin(), desenho.end(), TDesenhoFace::Contorno) != desenho.end();
    if (contornos) {
        // A wide line's fragments all take the depth of its middle: a filled
        // face seen at a grazing angle comes nearer than that within half the
        // line's width, so it steps back by its depth's slope over a whole width.
        GLfloat largura = 1.0f;
        glGetFloatv(GL_LINE_WIDTH, &largura);
        glPolygonOffset(largura, 1.0f);
        glEnable(GL_POLYGON_OFFSET_FILL);
    }
    for (const int i : kOrdemDeDesenho) {
        if (desenho[i] == TDesenhoFace::Nenhum)
            continue;
        const TFaceCubo& face = kFacesCubo[i];
        glColor3f(face.cor[0], face.cor[1], face.cor[2]);
        glBegin(desenho[i] == TDesenhoFace::Contorno ? GL_LINE_LOOP : GL_POLYGON);
        glNormal3f(GLfloat(face.normal[0]), GLfloat(face.normal[1]), GLfloat(face.normal[2]));
        for (const auto& c : face.cantos)
            glVertex3f(x[c[0]], y[c[1]], z[c[2]]);
        glEnd();
    }
    if (contornos)
        glDisable(GL_POLYGON_OFFSET_FILL);
}

void CalculaAngulos(std::int32_t& AnguloY, std::int32_t& AnguloX,
                    long double x1, long double y1, long double z1,
                    long double x2, long double y2, long double z2)
{
    // The line of sight is kept as six-byte reals: every use below reads those.
    const TVetor V = VetorEntrePontos(x1, y1, z1, x2, y2, z2);
    const long double d = Distancia(x1, y1, z1, x2, y2, z2);
    if (d == 0)
        return;

    const long double elevacao = ArcoSenoLimitado(V.Y / d);
    // cos(elevacao) * d is the horizontal length of the line of sight, never
    // negative. The extended-precision pi/2 lies just above the true one, so for
    // a line of sight within rounding of the vertical the cosine of the clamped
    // elevation comes out a hair below zero: taken as it is, it would turn the
    // camera to the wrong side, and the correction below past 180 degrees.
    const long double giro = ArcoSenoLimitado(V.X / (std::fabs(std::cos(elevacao)) * d));

    AnguloY = EmGrausInteiros(giro);
    AnguloX = EmGrausInteiros(elevacao);

    // arcsin only gives the front half: a target towards +z lies behind a camera
    // with no turn, so the turn goes to the other side of 180 degrees.
    if (V.Z > 0)
        AnguloY = V.X > 0 ? 180 - AnguloY : -180 - AnguloY;
}
