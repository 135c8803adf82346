// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the browser edition is measured against (bench/pagina_web.cjs):
// a bare page that draws the same cube, six colours lit at each vertex by
// one point light, in two WebGL canvases of the views' sizes, from a fixed
// camera and from an observer looking at the cube's centre, with the least
// there is to it: no core, no texts, no controls but one field. What it
// costs to open and to answer a keystroke is what any page drawing that
// picture must pay.
#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <initializer_list>

namespace {

struct TVista {
    const char* seletor;
    int largura, altura;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE contexto = 0;
    GLuint programa = 0, buffer = 0;
    GLint uMvp = -1, uLuz = -1;
};
TVista vistas[2] = {{"#GL1", 310, 258}, {"#GL2", 270, 258}};
float observador[3] = {20, 20, -20};
int quadros = 0;

// Each face: its colour, its normal, its four corners; drawn as two triangles.
struct TFace {
    float cor[3], normal[3], cantos[4][3];
};
constexpr TFace kFaces[6] = {
    {{0.9f, 0.6f, 0.0f}, {0, 0, 1}, {{-10, -10, 10}, {10, -10, 10}, {10, 10, 10}, {-10, 10, 10}}},
    {{0.0f, 0.6f, 0.9f}, {0, 0, -1}, {{-10, -10, -10}, {10, -10, -10}, {10, 10, -10}, {-10, 10, -10}}},
    {{0.0f, 0.9f, 0.6f}, {-1, 0, 0}, {{-10, -10, -10}, {-10, -10, 10}, {-10, 10, 10}, {-10, 10, -10}}},
    {{0.9f, 0.0f, 0.0f}, {1, 0, 0}, {{10, -10, -10}, {10, -10, 10}, {10, 10, 10}, {10, 10, -10}}},
    {{0.9f, 0.0f, 0.6f}, {0, 1, 0}, {{-10, 10, -10}, {-10, 10, 10}, {10, 10, 10}, {10, 10, -10}}},
    {{0.5f, 0.5f, 0.5f}, {0, -1, 0}, {{-10, -10, -10}, {-10, -10, 10}, {10, -10, 10}, {10, -10, -10}}},
};

const char* kVertices = R"(
attribute vec3 aPosicao;
attribute vec3 aNormal;
attribute vec3 aCor;
uniform mat4 uMvp;
uniform vec3 uLuz;
varying vec3 vCor;
void main() {
    vec3 l = normalize(uLuz - aPosicao);
    vCor = min(aCor + 0.8 * max(dot(aNormal, l), 0.0) * aCor, vec3(1.0));
    gl_Position = uMvp * vec4(aPosicao, 1.0);
})";
const char* kFragmentos = R"(
precision mediump float;
varying vec3 vCor;
void main() { gl_FragColor = vec4(vCor, 1.0); })";

GLuint Sombreador(GLenum tipo, const char* fonte)
{
    const GLuint s = glCreateShader(tipo);
    glShaderSource(s, 1, &fonte, nullptr);
    glCompileShader(s);
    return s;
}

// m = a * b, column by column.
void Multiplica(float* m, const float* a, const float* b)
{
    float r[16];
    for (int c = 0; c < 4; ++c)
        for (int l = 0; l < 4; ++l) {
            r[c * 4 + l] = 0;
            for (int k = 0; k < 4; ++k)
                r[c * 4 + l] += a[k * 4 + l] * b[c * 4 + k];
        }
    for (int i = 0; i < 16; ++i)
        m[i] = r[i];
}

// A perspective, times the view of a camera at olho looking at the centre.
void Camera(float* mvp, const float* olho, float campo, float aspecto, float perto, float longe)
{
    const float f = 1.0f / std::tan(campo * 3.14159265f / 360.0f);
    const float p[16] = {f / aspecto, 0, 0, 0, 0, f, 0, 0, 0, 0, (longe + perto) / (perto - longe), -1,
                         0, 0, 2 * longe * perto / (perto - longe), 0};
    float z[3] = {olho[0], olho[1], olho[2]};
    const float n = std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
    for (float& c : z)
        c /= n > 0 ? n : 1;
    float x[3] = {z[2], 0, -z[0]};  // up (0, 1, 0) × z
    const float nx = std::sqrt(x[0] * x[0] + x[2] * x[2]);
    for (float& c : x)
        c /= nx > 0 ? nx : 1;
    const float y[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
    const float v[16] = {x[0], y[0], z[0], 0, x[1], y[1], z[1], 0, x[2], y[2], z[2], 0,
                         -(x[0] * olho[0] + x[1] * olho[1] + x[2] * olho[2]),
                         -(y[0] * olho[0] + y[1] * olho[1] + y[2] * olho[2]),
                         -(z[0] * olho[0] + z[1] * olho[1] + z[2] * olho[2]), 1};
    Multiplica(mvp, p, v);
}

bool Cria(TVista& vista)
{
    EmscriptenWebGLContextAttributes atributos;
    emscripten_webgl_init_context_attributes(&atributos);
    atributos.alpha = false;
    atributos.antialias = false;
    atributos.preserveDrawingBuffer = true;
    vista.contexto = emscripten_webgl_create_context(vista.seletor, &atributos);
    if (vista.contexto <= 0)
        return false;
    emscripten_webgl_make_context_current(vista.contexto);
    vista.programa = glCreateProgram();
    glAttachShader(vista.programa, Sombreador(GL_VERTEX_SHADER, kVertices));
    glAttachShader(vista.programa, Sombreador(GL_FRAGMENT_SHADER, kFragmentos));
    glBindAttribLocation(vista.programa, 0, "aPosicao");
    glBindAttribLocation(vista.programa, 1, "aNormal");
    glBindAttribLocation(vista.programa, 2, "aCor");
    glLinkProgram(vista.programa);
    vista.uMvp = glGetUniformLocation(vista.programa, "uMvp");
    vista.uLuz = glGetUniformLocation(vista.programa, "uLuz");
    float dados[36 * 9];
    int i = 0;
    for (const TFace& face : kFaces)
        for (const int canto : {0, 1, 2, 0, 2, 3})
            for (const float* fonte : {face.cantos[canto], face.normal, face.cor})
                for (int c = 0; c < 3; ++c)
                    dados[i++] = fonte[c];
    glGenBuffers(1, &vista.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, vista.buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof dados, dados, GL_STATIC_DRAW);
    return true;
}

void Pinta(const TVista& vista, const float* olho, float campo, float perto, float longe)
{
    if (vista.contexto <= 0)
        return;
    emscripten_webgl_make_context_current(vista.contexto);
    glViewport(0, 0, vista.largura, vista.altura);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(vista.programa);
    float mvp[16];
    Camera(mvp, olho, campo, float(vista.largura) / float(vista.altura), perto, longe);
    glUniformMatrix4fv(vista.uMvp, 1, GL_FALSE, mvp);
    glUniform3f(vista.uLuz, 30, 30, 0);
    glBindBuffer(GL_ARRAY_BUFFER, vista.buffer);
    for (GLuint a = 0; a < 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 3, GL_FLOAT, GL_FALSE, 9 * sizeof(float), reinterpret_cast<void*>(a * 3 * sizeof(float)));
    }
    glDrawArrays(GL_TRIANGLES, 0, 36);
}

void PintaAsDuas()
{
    const float cena[3] = {0, 20, 60};
    Pinta(vistas[0], cena, 55, 0.1f, 100);
    Pinta(vistas[1], observador, 90, 1, 1000);
    ++quadros;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int piso_inicia()
{
    const bool a = Cria(vistas[0]);
    const bool b = Cria(vistas[1]);
    PintaAsDuas();
    return a && b;
}

EMSCRIPTEN_KEEPALIVE void piso_observador(int x, int y, int z)
{
    observador[0] = float(x);
    observador[1] = float(y);
    observador[2] = float(z);
    PintaAsDuas();
}

EMSCRIPTEN_KEEPALIVE int piso_quadros()
{
    return quadros;
}

}  // extern "C"
