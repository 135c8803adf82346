// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PipelineFixo: the desktop views' fixed-function OpenGL, as far as the scene
// uses it, in one WebGL 1 program: each vertex lit as OpenGL lights it (the
// colour drives the material's ambient and diffuse colour; the light model's
// ambient, and one point light with its ambient and diffuse terms and no
// fall-off, placed where the model-view put it; each channel clipped to 1),
// the colour blended across the primitive (smooth shading). What else the
// desktop's views switch on adds nothing there and is left out here: the
// lights 1 to 7 keep OpenGL's black defaults, and the material reflects no
// specular light (so light 0's white default specular term is 0). Outlines, which
// OpenGL draws as lines of any width and WebGL only one pixel wide, are quads
// built in the vertex shader the way wide lines are rasterised: widened
// across their minor axis in screen pixels, every fragment across the width
// at the depth and colour of the line's middle; the filled faces step back
// behind them by a polygon offset worked out as the desktop works it out.
//
// Made and used with its WebGL context current, the only program and
// buffer in it: what does not change from paint to paint is set once. Like OpenGL's current
// normal, the normal of the last primitive that had one carries over to the
// next that has none, from one paint to the next.
#pragma once

#include "CenaPintada.h"
#include "Matriz.h"

#include <GLES2/gl2.h>

#include <vector>

class TPipelineFixo {
public:
    // Compiles the program in the current context; false when WebGL refused it.
    bool Cria();

    // Draws the scene: the projection and model-view as the view set them,
    // the outline's width and the viewport in device pixels.
    void Desenha(const TCenaPintada& cena, const TMatriz& projecao, const TMatriz& modelView,
                 float larguraContorno, int larguraPixels, int alturaPixels);

private:
    // Where a primitive lies in the paint's one buffer, and how it is drawn.
    struct TDesenho {
        GLenum modo = GL_TRIANGLES;
        GLint primeiro = 0;
        GLsizei quantos = 0;
        float recuo = 0;
    };
    // Writes the primitive's corners at escrita (moving it on past them).
    TDesenho Prepara(const TCenaPintada& cena, const TPrimitiva& p, float*& escrita, GLint primeiro);
    // How far back a filled polygon steps behind the outlines, in window depth.
    float Recuo(const TCenaPintada& cena, const TPrimitiva& p) const;

    GLuint programa_ = 0;
    GLuint buffer_ = 0;
    GLint uMVP_ = -1, uModelView_ = -1, uLuz_ = -1, uAmbiente_ = -1, uDifusa_ = -1;
    GLint uMeiaLargura_ = -1, uViewport_ = -1, uRecuo_ = -1;
    // What the uniforms hold now (a width of 0: none set yet).
    float larguraContorno_ = 0;
    TMatriz mvp_;
    int larguraPixels_ = 0, alturaPixels_ = 0;
    float recuoAtual_ = 0;
    float normalAtual_[3] = {0, 0, 1};
    // A paint's vertices and draws, kept from paint to paint for their room.
    std::vector<float> dados_;
    std::vector<TDesenho> desenhos_;
};
