#include "FuncoesCubo.h"

#include <GL/gl.h>

namespace {

// Corners are named by their bounds on each axis: 0 for the low bound, 1 for the high.
struct TCanto {
    int x, y, z;
};

struct TFaceCubo {
    GLfloat cor[3];
    GLfloat normal[3];
    TCanto cantos[4];
};

constexpr TFaceCubo kFacesCubo[] = {
    {{0.0f, 0.6f, 0.9f}, {0, 0, -1}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},    // back
    {{0.9f, 0.6f, 0.0f}, {0, 0, 1}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}},     // front
    {{0.9f, 0.0f, 0.6f}, {0, 1, 0}, {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}},     // top
    {{0.5f, 0.5f, 0.5f}, {0, -1, 0}, {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}},    // bottom
    {{0.9f, 0.0f, 0.0f}, {1, 0, 0}, {{1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {1, 1, 0}}},     // right
    {{0.0f, 0.9f, 0.6f}, {-1, 0, 0}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}},    // left
};

}  // namespace

void DesenhaCubo(long double cx, long double cy, long double cz,
                 long double sx, long double sy, long double sz)
{
    const GLfloat x[2] = {GLfloat(cx - sx * 0.5L), GLfloat(cx + sx * 0.5L)};
    const GLfloat y[2] = {GLfloat(cy - sy * 0.5L), GLfloat(cy + sy * 0.5L)};
    const GLfloat z[2] = {GLfloat(cz - sz * 0.5L), GLfloat(cz + sz * 0.5L)};

    for (const TFaceCubo& face : kFacesCubo) {
        glColor3f(face.cor[0], face.cor[1], face.cor[2]);
        glBegin(GL_POLYGON);
        glNormal3f(face.normal[0], face.normal[1], face.normal[2]);
        for (const TCanto& c : face.cantos)
            glVertex3f(x[c.x], y[c.y], z[c.z]);
        glEnd();
    }
}
