// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GestosWeb: pointers (a mouse's left button, a pen, a finger) and the wheel
// on the page's two views, as one more way to edit the fields. Where each
// gesture leads is the core's (Gestos, the desktop's gestures too): a drag
// on the observer's view walks the observer around the cube's centre, the
// wheel or two fingers pinching bring it nearer or take it further, a
// sideways drag on the scene view turns the scene. Here the browser's
// pointer events become its calls, in the page's pixels, and the browser's
// wheel units become notches; the fields are the window's (JanelaWeb),
// written as typing writes them, so their change handlers do the rest.
#pragma once

#include "Gestos.h"
#include "JanelaWeb.h"

class TGestosWeb : private TCamposDosGestos {
public:
    enum TEvento { Aperta = 0, Move = 1, Solta = 2, Cancela = 3 };

    explicit TGestosWeb(TJanelaWeb& janela) : janela_(janela) {}

    // A pointer event on a view (0 the scene's, 1 the observer's): x, y in
    // the page's pixels from the view's top left corner; largura, the view's
    // width in those pixels.
    void Ponteiro(int vista, int evento, int id, double x, double y, int largura);
    // The wheel over the observer's view, as the browser gives it: deltaY,
    // and its unit (deltaMode: 0 pixels, 1 lines, 2 pages).
    void Roda(double delta, int unidade);

private:
    std::int32_t Valor(TCampo campo) const override;
    void Escreve(TCampo campo, std::int32_t valor) override;
    bool Travados() const override { return janela_.Travadas(); }

    TJanelaWeb& janela_;
    TGestos gestos_{*this};
};
