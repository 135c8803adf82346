// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GestosVistas: the mouse in the two views, as one more way to edit the fields.
//
// Where each gesture leads is the core's (Gestos, the page's gestures too):
// in the observer's view a drag with the left button walks the observer
// around the cube's centre and the wheel brings it nearer or takes it
// further; in the scene view a sideways drag turns the scene; while the
// fields are read-only nothing happens. Here the mouse's events become its
// calls, in the view's own (logical) pixels, and Qt's wheel units become
// notches: 120 eighths of a degree, or, for smooth scrolling that comes in
// pixels only, 60 of them, what a notch scrolls a list. The result is
// written into X, Y, Z or the scene angle through the fields' own
// interface, as typing would, so their change handlers do all the rest.
// The views show an open hand, a closed one while dragging, and take no focus.
#pragma once

#include "Gestos.h"

#include <QObject>

class TOGLView;
class TSpinEdit;

class TGestosVistas : public QObject, private TCamposDosGestos {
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
    std::int32_t Valor(TCampo campo) const override;
    void Escreve(TCampo campo, std::int32_t valor) override;
    bool Travados() const override;

    TSpinEdit* Campo(TCampo campo) const;
    // The closed hand over the view being dragged, the open one elsewhere.
    void MostraCursores();

    TOGLView* cena_;
    TOGLView* observador_;
    TCampos campos_;
    TGestos gestos_{*this};
    int arrastadaMostrada_ = -1;
};
