// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixo.h"

#include "Cena.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// One vertex: position, normal, colour, the other end of its line (outlines),
// and which side of the line it lies on (-1 or 1; 0 for a filled polygon).
enum : GLuint { aPosicao, aNormal, aCor, aOutro, aLado };
constexpr int kFloatsVertice = 13;
// The smallest step of a 24-bit depth buffer: one unit of polygon offset.
constexpr float kUnidadeProfundidade = 1.0f / float((1 << 24) - 1);

constexpr const char* kVertices = R"(
attribute vec3 aPosicao;
attribute vec3 aNormal;
attribute vec3 aCor;
attribute vec3 aOutro;
attribute float aLado;
uniform mat4 uMVP;
uniform mat4 uModelView;
uniform vec3 uLuz;        // the light in eye coordinates
uniform vec3 uAmbiente;   // the light model's ambient plus the light's own
uniform vec3 uDifusa;
uniform float uMeiaLargura;   // half an outline's width, in pixels
uniform vec2 uViewport;
uniform float uRecuo;         // how far a filled face steps back, in window depth
varying vec3 vCor;
void main() {
    vec3 olho = (uModelView * vec4(aPosicao, 1.0)).xyz;
    vec3 n = (uModelView * vec4(aNormal, 0.0)).xyz;
    float difusa = max(dot(n, normalize(uLuz - olho)), 0.0);
    vCor = clamp(aCor * uAmbiente + difusa * (aCor * uDifusa), 0.0, 1.0);
    vec4 posicao = uMVP * vec4(aPosicao, 1.0);
    if (aLado != 0.0) {
        vec4 outro = uMVP * vec4(aOutro, 1.0);
        vec2 direcao = (outro.xy / outro.w - posicao.xy / posicao.w) * uViewport;
        vec2 atravessa = abs(direcao.x) >= abs(direcao.y) ? vec2(0.0, 1.0) : vec2(1.0, 0.0);
        posicao.xy += atravessa * (aLado * uMeiaLargura * 2.0 / uViewport) * posicao.w;
    }
    // In window depth (0 ... 1), as the fixed-function rasteriser adds it.
    posicao.z += 2.0 * uRecuo * posicao.w;
    gl_Position = posicao;
}
)";

constexpr const char* kFragmentos = R"(
precision mediump float;
varying vec3 vCor;
void main() {
    gl_FragColor = vec4(vCor, 1.0);
}
)";

GLuint Compila(GLenum tipo, const char* fonte)
{
    const GLuint shader = glCreateShader(tipo);
    glShaderSource(shader, 1, &fonte, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char registro[512] = {};
        glGetShaderInfoLog(shader, sizeof registro, nullptr, registro);
        std::fprintf(stderr, "shader: %s\n", registro);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void Vertice(float*& destino, const float ponto[3], const float normal[3], const float cor[3], const float outro[3],
             float lado)
{
    for (int i = 0; i < 3; ++i)
        *destino++ = ponto[i];
    for (int i = 0; i < 3; ++i)
        *destino++ = normal[i];
    for (int i = 0; i < 3; ++i)
        *destino++ = cor[i];
    for (int i = 0; i < 3; ++i)
        *destino++ = outro[i];
    *destino++ = lado;
}

}  // namespace

bool TPipelineFixo::Cria()
{
    const GLuint vertices = Compila(GL_VERTEX_SHADER, kVertices);
    const GLuint fragmentos = Compila(GL_FRAGMENT_SHADER, kFragmentos);
    if (!vertices || !fragmentos)
        return false;
    programa_ = glCreateProgram();
    glAttachShader(programa_, vertices);
    glAttachShader(programa_, fragmentos);
    glBindAttribLocation(programa_, aPosicao, "aPosicao");
    glBindAttribLocation(programa_, aNormal, "aNormal");
    glBindAttribLocation(programa_, aCor, "aCor");
    glBindAttribLocation(programa_, aOutro, "aOutro");
    glBindAttribLocation(programa_, aLado, "aLado");
    glLinkProgram(programa_);
    glDeleteShader(vertices);
    glDeleteShader(fragmentos);
    GLint ok = GL_FALSE;
    glGetProgramiv(programa_, GL_LINK_STATUS, &ok);
    if (!ok)
        return false;
    uMVP_ = glGetUniformLocation(programa_, "uMVP");
    uModelView_ = glGetUniformLocation(programa_, "uModelView");
    uLuz_ = glGetUniformLocation(programa_, "uLuz");
    uAmbiente_ = glGetUniformLocation(programa_, "uAmbiente");
    uDifusa_ = glGetUniformLocation(programa_, "uDifusa");
    uMeiaLargura_ = glGetUniformLocation(programa_, "uMeiaLargura");
    uRecuo_ = glGetUniformLocation(programa_, "uRecuo");
    uViewport_ = glGetUniformLocation(programa_, "uViewport");
    glGenBuffers(1, &buffer_);
    // The context holds this one program and this one buffer: what reads
    // from them, and the light's fixed terms, are set once here.
    glUseProgram(programa_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei passo = kFloatsVertice * sizeof(float);
    const GLuint atributos[] = {aPosicao, aNormal, aCor, aOutro, aLado};
    const int tamanhos[] = {3, 3, 3, 3, 1};
    for (int i = 0, deslocamento = 0; i < 5; deslocamento += tamanhos[i], ++i) {
        glEnableVertexAttribArray(atributos[i]);
        glVertexAttribPointer(atributos[i], tamanhos[i], GL_FLOAT, GL_FALSE, passo,
                              reinterpret_cast<const void*>(deslocamento * sizeof(float)));
    }
    glUniform3f(uAmbiente_, kAmbienteModelo[0] + kAmbienteLuz[0], kAmbienteModelo[1] + kAmbienteLuz[1],
                kAmbienteModelo[2] + kAmbienteLuz[2]);
    glUniform3f(uDifusa_, kDifusaLuz[0], kDifusaLuz[1], kDifusaLuz[2]);
    glUniform1f(uRecuo_, recuoAtual_);
    return true;
}

void TPipelineFixo::Desenha(const TCenaPintada& cena, const TMatriz& projecao, const TMatriz& modelView,
                            float larguraContorno, int larguraPixels, int alturaPixels)
{
    // The scene angle turns everything after it, the light included: the
    // light's position goes through the model-view as it stands when it is set.
    TMatriz cenaGirada = modelView;
    cenaGirada.Gira(cena.anguloCena, 0.0f, 1.0f, 0.0f);
    const auto luz = cenaGirada.Aplica(kPosicaoLuz);
    const TMatriz mvp = projecao * cenaGirada;
    glUniformMatrix4fv(uMVP_, 1, GL_FALSE, mvp.Dados());
    glUniformMatrix4fv(uModelView_, 1, GL_FALSE, cenaGirada.Dados());
    glUniform3f(uLuz_, luz[0] / luz[3], luz[1] / luz[3], luz[2] / luz[3]);
    if (larguraContorno != larguraContorno_ || larguraPixels != larguraPixels_ || alturaPixels != alturaPixels_) {
        glUniform1f(uMeiaLargura_, larguraContorno * 0.5f);
        glUniform2f(uViewport_, float(larguraPixels), float(alturaPixels));
    }
    larguraContorno_ = larguraContorno;
    mvp_ = mvp;
    larguraPixels_ = larguraPixels;
    alturaPixels_ = alturaPixels;

    // Every primitive's corners in one buffer, sent once; then each drawn
    // from its place in it, in the scene's order. A polygon sends its corners
    // as a fan, an outline six a side (two triangles).
    std::size_t vertices = 0;
    for (const TPrimitiva& p : cena.primitivas)
        vertices += std::size_t(p.quantos) * (p.tipo == TPrimitiva::Contorno ? 6 : 1);
    dados_.resize(vertices * kFloatsVertice);
    float* const dados = dados_.data();
    float* escrita = dados;
    desenhos_.clear();
    for (const TPrimitiva& p : cena.primitivas)
        desenhos_.push_back(Prepara(cena, p, escrita, GLint((escrita - dados) / kFloatsVertice)));
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr((escrita - dados) * sizeof(float)), dados, GL_STREAM_DRAW);
    for (const TDesenho& desenho : desenhos_) {
        if (desenho.recuo != recuoAtual_) {
            recuoAtual_ = desenho.recuo;
            glUniform1f(uRecuo_, recuoAtual_);
        }
        glDrawArrays(desenho.modo, desenho.primeiro, desenho.quantos);
    }
}

float TPipelineFixo::Recuo(const TCenaPintada& cena, const TPrimitiva& p) const
{
    // The polygon offset of OpenGL (factor: the outline's width; units: 1),
    // worked out here as the desktop's rasteriser works it out, rather than
    // left to glPolygonOffset, whose slope each WebGL implementation takes
    // its own way: the largest of the depth's slopes across and down the
    // screen, in window coordinates, from the polygon's first three corners.
    float janela[3][3];
    for (int v = 0; v < 3; ++v) {
        const std::array<float, 3>& canto = cena.Ponto(p, v);
        const float ponto[4] = {canto[0], canto[1], canto[2], 1.0f};
        const auto recorte = mvp_.Aplica(ponto);
        // A face that reaches behind the camera is never drawn with
        // outlines here (only the scene view, whose camera sees the whole cube, has them).
        if (recorte[3] <= 0)
            return kUnidadeProfundidade;
        janela[v][0] = (recorte[0] / recorte[3] + 1) * 0.5f * float(larguraPixels_);
        janela[v][1] = (recorte[1] / recorte[3] + 1) * 0.5f * float(alturaPixels_);
        janela[v][2] = (recorte[2] / recorte[3] + 1) * 0.5f;
    }
    const float dx01 = janela[0][0] - janela[1][0], dy01 = janela[0][1] - janela[1][1];
    const float dz01 = janela[0][2] - janela[1][2];
    const float dx20 = janela[2][0] - janela[0][0], dy20 = janela[2][1] - janela[0][1];
    const float dz20 = janela[2][2] - janela[0][2];
    const float determinante = dx01 * dy20 - dy01 * dx20;
    if (determinante == 0)
        return kUnidadeProfundidade;
    const float inverso = 1.0f / determinante;
    const float dzdx = std::fabs((dz20 * dy01 - dy20 * dz01) * inverso);
    const float dzdy = std::fabs((dx20 * dz01 - dz20 * dx01) * inverso);
    return std::max(dzdx, dzdy) * larguraContorno_ + kUnidadeProfundidade;
}

TPipelineFixo::TDesenho TPipelineFixo::Prepara(const TCenaPintada& cena, const TPrimitiva& p, float*& escrita,
                                               GLint primeiro)
{
    if (p.temNormal)
        for (int i = 0; i < 3; ++i)
            normalAtual_[i] = p.normal[i];

    // A polygon's fan, or an outline's sides of two triangles each.
    const float* inicio = escrita;
    TDesenho desenho;
    desenho.primeiro = primeiro;
    if (p.tipo == TPrimitiva::Poligono) {
        for (int v = 0; v < p.quantos; ++v)
            Vertice(escrita, cena.Ponto(p, v).data(), normalAtual_, p.cor.data(), cena.Ponto(p, v).data(), 0);
        // Behind the outlines by the slope of its depth over a whole width.
        desenho.recuo = p.recua ? Recuo(cena, p) : 0.0f;
        desenho.modo = GL_TRIANGLE_FAN;
    } else {
        for (int v = 0; v < p.quantos; ++v) {
            const float* a = cena.Ponto(p, v).data();
            const float* b = cena.Ponto(p, (v + 1) % p.quantos).data();
            // An edge two faces share is drawn by both: the same ends in the
            // same order give the same depths, so the first face's outline
            // stays in front there, as with OpenGL's lines.
            if (std::lexicographical_compare(b, b + 3, a, a + 3))
                std::swap(a, b);
            const float* n = normalAtual_;
            const float* cor = p.cor.data();
            Vertice(escrita, a, n, cor, b, -1);
            Vertice(escrita, a, n, cor, b, 1);
            Vertice(escrita, b, n, cor, a, 1);
            Vertice(escrita, a, n, cor, b, -1);
            Vertice(escrita, b, n, cor, a, 1);
            Vertice(escrita, b, n, cor, a, -1);
        }
        desenho.recuo = 0.0f;
        desenho.modo = GL_TRIANGLES;
    }
    desenho.quantos = GLsizei((escrita - inicio) / kFloatsVertice);
    return desenho;
}
