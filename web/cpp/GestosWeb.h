// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GestosWeb: pointers (a mouse's left button, a pen, a finger) and the wheel
// on the page's two views, as one more way to edit the fields, worked out
// as the desktop's views work out the mouse (the core's Orbita).
//
// On the observer's view a drag walks the observer around the cube's centre
// and the wheel brings it nearer or takes it further; two fingers pinching
// do what the wheel does, by as much as they spread or close (spread to
// twice the distance: the observer at half of it). On the scene view a
// sideways drag turns the scene. A sweep across the whole view is half a
// turn, in the page's pixels. The result is written into X, Y, Z or the
// scene angle as the desktop's gestures write it (JanelaWeb), so the
// fields' change handlers do the rest, and a drag goes on from whatever
// the fields say.
#pragma once

#include "JanelaWeb.h"
#include "Orbita.h"

#include <vector>

class TGestosWeb {
public:
    enum TVista { VistaCena = 0, VistaObservador = 1 };
    enum TEvento { Aperta = 0, Move = 1, Solta = 2, Cancela = 3 };

    explicit TGestosWeb(TJanelaWeb& janela) : janela_(janela) {}

    // A pointer event on a view: x, y in the page's pixels from the view's
    // top left corner; largura, the view's width in those pixels.
    void Ponteiro(int vista, int evento, int id, double x, double y, int largura);
    // The wheel over the observer's view, as the browser gives it: deltaY,
    // and its unit (deltaMode: 0 pixels, 1 lines, 2 pages).
    void Roda(double delta, int unidade);

    bool Arrastando() const { return !dedos_.empty(); }

private:
    struct TDedo {
        int id;
        double x, y;
    };
    void Comeca(const TDedo& dedo);
    void Arrasta(double x, double y);
    double Afastamento() const;

    TJanelaWeb& janela_;
    int vista_ = -1;
    int largura_ = 0;
    std::vector<TDedo> dedos_;  // the pointers pressed on the view, in the order they came

    // The drag under way, as the desktop's (GestosVistas).
    double inicioX_ = 0, inicioY_ = 0, ultimoX_ = 0, ultimoY_ = 0;
    long double grausPorPixel_ = 0;
    TOrbita orbita_{TPonto{}};
    TPonto ultimoPonto_;
    std::int32_t anguloInicial_ = 0;
    std::int32_t ultimoAngulo_ = 0;

    // Two fingers on the observer's view: how far apart they were at the last step.
    double afastamento_ = 0;
    TRoda roda_;
};
