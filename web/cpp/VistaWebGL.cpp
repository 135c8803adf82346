// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VistaWebGL.h"

#include <cmath>

TVistaWebGL::TVistaWebGL(const char* seletor, int largura, int altura, const TCameraCena& camera)
    : seletor_(seletor), largura_(largura), altura_(altura), larguraPixels_(largura), alturaPixels_(altura),
      camera_(camera)
{
}

bool TVistaWebGL::Cria()
{
    EmscriptenWebGLContextAttributes atributos;
    emscripten_webgl_init_context_attributes(&atributos);
    atributos.alpha = false;
    atributos.depth = true;
    atributos.stencil = false;
    // The desktop's views draw without multisampling: edges as sharp here.
    atributos.antialias = false;
    // What was drawn stays readable after the frame is shown (tests, screenshots).
    atributos.preserveDrawingBuffer = true;
    atributos.majorVersion = 1;
    atributos.minorVersion = 0;
    contexto_ = emscripten_webgl_create_context(seletor_, &atributos);
    if (contexto_ <= 0)
        return false;
    emscripten_webgl_make_context_current(contexto_);
    pronto_ = pipeline_.Cria();
    // The state the desktop's views paint with, the same on every paint.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    return pronto_;
}

void TVistaWebGL::Dimensiona(double densidade)
{
    densidade_ = float(densidade);
    larguraPixels_ = int(std::lround(largura_ * densidade));
    alturaPixels_ = int(std::lround(altura_ * densidade));
    emscripten_set_canvas_element_size(seletor_, larguraPixels_, alturaPixels_);
}

void TVistaWebGL::Pinta(const TCenaPintada& cena)
{
    if (!pronto_)
        return;
    emscripten_webgl_make_context_current(contexto_);

    glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    glViewport(0, 0, larguraPixels_, alturaPixels_);

    // Projection: perspective with the aspect of the view in the page's pixels...
    TMatriz projecao;
    projecao.Perspectiva(camera_.angulo, float(largura_) / float(altura_), camera_.perto, camera_.longe);
    // ...model-view: a scene point is first moved by the negated camera position...
    TMatriz modelView;
    modelView.Translada(-camera_.posicao[0], -camera_.posicao[1], -camera_.posicao[2]);
    // ...then turned about y, then x, then z, on the projection side.
    projecao.Gira(camera_.rotacao[2], 0.0f, 0.0f, 1.0f);
    projecao.Gira(camera_.rotacao[0], 1.0f, 0.0f, 0.0f);
    projecao.Gira(camera_.rotacao[1], 0.0f, 1.0f, 0.0f);

    pipeline_.Desenha(cena, projecao, modelView, kLarguraContorno * densidade_, larguraPixels_, alturaPixels_);
}
