// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TVistaWebGL: one of the page's two views, a canvas with a WebGL context of
// its own, painting as the desktop's views paint: it clears depth and colour
// (black), sets the viewport to the whole canvas, the projection (the
// camera's perspective with the aspect of the view's size in the page, then
// its rotations about z, x and y) and the model-view (the negated camera
// position), and draws the scene's list (CenaPintada.h) with PipelineFixo.
// The canvas keeps the size of the desktop's view in the page's pixels, with
// as many of the screen's pixels behind it as the screen's density gives.
// Where the browser gives no WebGL context, the view draws nothing.
#pragma once

#include "Cena.h"
#include "CenaPintada.h"
#include "PipelineFixo.h"

#include <emscripten/html5.h>

class TVistaWebGL {
public:
    // seletor: the canvas, as a CSS selector ("#GL1"); its size in the page's pixels.
    TVistaWebGL(const char* seletor, int largura, int altura, const TCameraCena& camera);

    // Makes the context; false when the browser gives none.
    bool Cria();
    bool TemContexto() const { return pronto_; }

    // The canvas's own pixels for this density of the screen (devicePixelRatio).
    void Dimensiona(double densidade);

    TCameraCena& Camera() { return camera_; }

    void Pinta(const TCenaPintada& cena);

private:
    const char* seletor_;
    int largura_, altura_;
    int larguraPixels_, alturaPixels_;
    float densidade_ = 1;
    TCameraCena camera_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE contexto_ = 0;
    TPipelineFixo pipeline_;
    bool pronto_ = false;
};
