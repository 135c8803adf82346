// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PinturaCena.h"

#include "Cena.h"
#include "FacesCubo.h"
#include "FacesMantidas.h"
#include "FuncoesCubo.h"

#include <GL/gl.h>

namespace {

// One sight triangle: from the face's corner out to its normal's tip, then to the observer.
void DesenhaTriangulo(int face, const std::array<std::int32_t, 3>& observador)
{
    const TFaceCubo& f = kFacesCubo[face];
    glBegin(GL_POLYGON);
    glVertex3f(GLfloat(f.cantoTriangulo[0]), GLfloat(f.cantoTriangulo[1]), GLfloat(f.cantoTriangulo[2]));
    glVertex3f(GLfloat(f.pontaNormal[0]), GLfloat(f.pontaNormal[1]), GLfloat(f.pontaNormal[2]));
    glVertex3f(GLfloat(observador[0]), GLfloat(observador[1]), GLfloat(observador[2]));
    glEnd();
}

// The cube with back-face removal shown, decided as a renderer decides on
// every frame: for the observer's view only the faces kept for the observer,
// for the scene view the others as outlines.
void DesenhaCuboComRemocao(const TQuadroCena& quadro)
{
    const auto& o = quadro.observador;
    const auto mantidas = FacesMantidas(o[0], o[1], o[2], quadro.angulo);
    TDesenhoFaces desenho;
    for (int i = 0; i < kNumeroFaces; ++i)
        desenho[i] = mantidas[i]                 ? TDesenhoFace::Cheia
                     : quadro.vistaDoObservador ? TDesenhoFace::Nenhum
                                                : TDesenhoFace::Contorno;
    glLineWidth(GLfloat(kLarguraContorno * quadro.escala));
    DesenhaCubo(0, 0, 0, kArestaCubo, kArestaCubo, kArestaCubo, desenho);
    glLineWidth(1.0f);
}

}  // namespace

void PintaCena(const TQuadroCena& quadro)
{
    // The scene angle turns everything drawn after it about the vertical axis;
    // the cameras stay where they are. It goes to OpenGL within one turn:
    // there it is exact, where a large angle as a float would lose whole
    // degrees (past 2^24), and its radians as a float whole turns, so that the
    // picture would no longer be the angle typed, nor the faces the removal
    // keeps for it.
    glRotatef(GLfloat(quadro.angulo % 360), 0.0f, 1.0f, 0.0f);
    PreparaCena(quadro);
    if (quadro.remocao)
        DesenhaCuboComRemocao(quadro);
    else
        DesenhaCubo(0, 0, 0, kArestaCubo, kArestaCubo, kArestaCubo);
    if (quadro.faceAnalisada)
        DesenhaNormalFace(quadro);
}

void PreparaCena(const TQuadroCena& quadro)
{
    glEnable(GL_LIGHTING);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kAmbienteModelo);
    glLightfv(GL_LIGHT0, GL_AMBIENT, kAmbienteLuz);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kDifusaLuz);
    glLightfv(GL_LIGHT0, GL_POSITION, kPosicaoLuz);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    if (!quadro.faceAnalisada)
        DesenhaTriangulo(kFaceInicial, quadro.observador);
}

void DesenhaNormalFace(const TQuadroCena& quadro)
{
    glColor3f(1.0f, 1.0f, 1.0f);
    if (FaceValida(quadro.face))
        DesenhaTriangulo(quadro.face, quadro.observador);
}
