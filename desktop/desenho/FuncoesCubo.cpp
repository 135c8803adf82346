// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuncoesCubo.h"

#include "Solido.h"

#include <GL/gl.h>

void DesenhaCubo(long double cx, long double cy, long double cz,
                 long double sx, long double sy, long double sz)
{
    const GLfloat x[2] = {GLfloat(cx - sx * 0.5L), GLfloat(cx + sx * 0.5L)};
    const GLfloat y[2] = {GLfloat(cy - sy * 0.5L), GLfloat(cy + sy * 0.5L)};
    const GLfloat z[2] = {GLfloat(cz - sz * 0.5L), GLfloat(cz + sz * 0.5L)};

    const TSolido& cubo = SolidoCubo();
    for (const int i : cubo.ordemDeDesenho) {
        const TFaceSolido& face = cubo.faces[std::size_t(i)];
        glColor3f(face.cor[0], face.cor[1], face.cor[2]);
        glBegin(GL_POLYGON);
        glNormal3f(GLfloat(face.normal[0]), GLfloat(face.normal[1]), GLfloat(face.normal[2]));
        // The cube is centred on the origin: a corner's sign says which bound it takes.
        for (const TCoordenadas& v : face.vertices)
            glVertex3f(x[v[0] > 0], y[v[1] > 0], z[v[2] > 0]);
        glEnd();
    }
}
