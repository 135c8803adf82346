// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuncoesCubo.h"

#include "FacesCubo.h"

#include <GL/gl.h>

#include <algorithm>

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
