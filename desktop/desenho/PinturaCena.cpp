// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PinturaCena.h"

#include "Cena.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

void Vertices(const TCenaPintada& cena, const TPrimitiva& p)
{
    for (int v = 0; v < p.quantos; ++v) {
        const std::array<float, 3>& ponto = cena.Ponto(p, v);
        glVertex3f(ponto[0], ponto[1], ponto[2]);
    }
}

// The sight triangles of that part of the list: one polygon each, in the
// colour and with the normal of the moment.
void DesenhaTriangulos(const TCenaPintada& cena, TPrimitiva::TPapel papel)
{
    for (const TPrimitiva& p : cena.primitivas) {
        if (p.papel != papel)
            continue;
        glBegin(GL_POLYGON);
        Vertices(cena, p);
        glEnd();
    }
}

}  // namespace

void PintaCena(const TSolido& solido, const TQuadroCena& quadro)
{
    TEstadoCena estado;
    estado.observador = quadro.observador;
    estado.face = quadro.face;
    estado.angulo = quadro.angulo;
    estado.faceAnalisada = quadro.faceAnalisada;
    estado.remocao = quadro.remocao;
    const TCenaPintada cena = MontaCena(solido, estado, quadro.vistaDoObservador);

    // The scene angle turns everything drawn after it about the vertical axis;
    // the cameras stay where they are. It goes to OpenGL within one turn:
    // there it is exact, where a large angle as a float would lose whole
    // degrees (past 2^24), and its radians as a float whole turns, so that the
    // picture would no longer be the angle typed, nor the faces the removal
    // keeps for it.
    glRotatef(cena.anguloCena, 0.0f, 1.0f, 0.0f);
    PreparaCena(cena);
    // With the removal shown, the scene view draws the faces it removes as
    // outlines of this width (the observer's view leaves them out).
    if (quadro.remocao)
        glLineWidth(GLfloat(kLarguraContorno * quadro.escala));
    DesenhaFaces(cena);
    if (quadro.remocao)
        glLineWidth(1.0f);
    if (quadro.faceAnalisada)
        DesenhaNormalFace(cena);
}

void PreparaCena(const TCenaPintada& cena)
{
    glEnable(GL_LIGHTING);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kAmbienteModelo);
    glLightfv(GL_LIGHT0, GL_AMBIENT, kAmbienteLuz);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kDifusaLuz);
    glLightfv(GL_LIGHT0, GL_POSITION, kPosicaoLuz);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    DesenhaTriangulos(cena, TPrimitiva::TrianguloInicial);
}

void DesenhaFaces(const TCenaPintada& cena)
{
    const auto face = [](const TPrimitiva& p) { return p.papel == TPrimitiva::Face; };
    const bool contornos = std::any_of(cena.primitivas.begin(), cena.primitivas.end(), [&](const TPrimitiva& p) {
        return face(p) && p.tipo == TPrimitiva::Contorno;
    });
    if (contornos) {
        // A wide line's fragments all take the depth of its middle: a filled
        // face seen at a grazing angle comes nearer than that within half the
        // line's width, so it steps back by its depth's slope over a whole width.
        GLfloat largura = 1.0f;
        glGetFloatv(GL_LINE_WIDTH, &largura);
        glPolygonOffset(largura, 1.0f);
        glEnable(GL_POLYGON_OFFSET_FILL);
    }
    for (const TPrimitiva& p : cena.primitivas) {
        if (!face(p))
            continue;
        glColor3f(p.cor[0], p.cor[1], p.cor[2]);
        glBegin(p.tipo == TPrimitiva::Contorno ? GL_LINE_LOOP : GL_POLYGON);
        if (p.temNormal)
            glNormal3f(p.normal[0], p.normal[1], p.normal[2]);
        Vertices(cena, p);
        glEnd();
    }
    if (contornos)
        glDisable(GL_POLYGON_OFFSET_FILL);
}

void DesenhaNormalFace(const TCenaPintada& cena)
{
    glColor3f(1.0f, 1.0f, 1.0f);
    DesenhaTriangulos(cena, TPrimitiva::TrianguloDaFace);
}
