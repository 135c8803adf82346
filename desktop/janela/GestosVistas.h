// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GestosVistas: the mouse in the two views, as one more way to edit the fields.
//
// In the observer's view a drag with the left button walks the observer around
// the cube's centre and the wheel (or a trackpad's smooth scrolling) brings it
// nearer or takes it further; in the scene view a sideways drag turns the
// scene. Orbita works out where each gesture leads; the result is written into
// X, Y, Z or the scene angle through the fields' own interface, as typing
// would, so their change handlers do all the rest. The fields stay the one
// place the observer and the angle live: a drag goes on from whatever they say.
// The views show an open hand, a closed one while dragging, and take no focus.
#pragma once

#include "Orbita.h"

#include <QObject>
#include <QPointF>

class QMouseEvent;
class QWheelEvent;
class TOGLView;
class TSpinEdit;

class TGestosVistas : public QObject {
    Q_OBJECT
public:
    struct TCampos {
        TSpinEdit* X;
        TSpinEdit* Y;
        TSpinEdit* Z;
        TSpinEdit* Angulo;
    };

    // Watches both views for as long as it lives (the window owns it).
    TGestosVistas(TOGLView* cena, TOGLView* observador, const TCampos& campos, QObject* dono);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Comeca(TOGLView* vista, QPointF ondeMouse);
    void Arrasta(QPointF ondeMouse);
    void Termina();
    void Roda(const QWheelEvent& roda);

    TPonto Observador() const;
    void EscreveObservador(TPonto ponto);

    TOGLView* cena_;
    TOGLView* observador_;
    TCampos campos_;

    // The drag under way (arrastada_ is null between drags).
    TOGLView* arrastada_ = nullptr;
    QPointF inicioMouse_;
    QPointF ultimoMouse_;
    long double grausPorPixel_ = 0;
    TOrbita orbita_{TPonto{}};
    TPonto ultimoPonto_;
    std::int32_t anguloInicial_ = 0;
    std::int32_t ultimoAngulo_ = 0;

    TRoda roda_;
};
