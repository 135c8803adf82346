// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Gestos: the gestures on the two views, as one more way to edit the
// fields, for both editions. Each edition turns its own events into these
// calls (its mouse, pen or fingers, and its wheel's units as notches) and
// shows its own cursors; where a gesture leads is worked out here, with
// Orbita's arithmetic.
//
// On the observer's view a drag walks the observer around the cube's
// centre, and the wheel, or two fingers pinching, brings it nearer or
// takes it further (fingers spread to twice the distance: the observer at
// half of it); on the scene view a sideways drag turns the scene. A sweep
// across the whole view is half a turn, in the view's own pixels. The
// result is written into X, Y, Z or the scene angle as typing would write
// it, a field at a time and only where it reads another value, so that the
// fields' change handlers do all the rest. The fields stay the one place
// the observer and the angle live: typed into, or moved by the wheel,
// during a drag, the drag goes on from there. While the fields are locked
// a gesture does nothing, and one under way ends.
//
// Pointers are told apart by an id (a mouse is one pointer): the first
// pressed on a view drags; a second one on the observer's view pinches
// with it; one left of a pinch drags on from where it stands. A press of a
// pointer still held (its release went elsewhere) starts afresh.
#pragma once

#include "Orbita.h"

#include <cstdint>
#include <vector>

// The fields a gesture reads and writes.
class TCamposDosGestos {
public:
    enum TCampo { X, Y, Z, Angulo };

    // The value the field reads now.
    virtual std::int32_t Valor(TCampo campo) const = 0;
    // The value written into the field as a plain whole number, as typing would.
    virtual void Escreve(TCampo campo, std::int32_t valor) = 0;
    // Whether the fields are locked against the user.
    virtual bool Travados() const = 0;

protected:
    ~TCamposDosGestos() = default;
};

class TGestos {
public:
    enum TVista { VistaCena = 0, VistaObservador = 1 };

    explicit TGestos(TCamposDosGestos& campos) : campos_(campos) {}

    // Each call says whether the gesture took the event (false: not the
    // gestures', or nothing is done while the fields are locked). x and y
    // are in the view's own pixels from its top left corner; largura is the
    // view's width in them.
    bool Aperta(TVista vista, int id, double x, double y, int largura);
    bool Move(TVista vista, int id, double x, double y);
    // Let go there: the last step, then the pointer is gone.
    bool Solta(TVista vista, int id, double x, double y);
    // Lost (the release went elsewhere, the system took the pointer): gone without a step.
    bool Cancela(TVista vista, int id);
    // The wheel over a view, in notches (positive nearer, fractions allowed).
    bool Roda(TVista vista, long double entalhes);

    // Whether the fields are locked; if so, a gesture under way ends here.
    bool Travados();
    // The view being dragged, or -1.
    int Arrastada() const { return dedos_.empty() ? -1 : vista_; }

private:
    struct TDedo {
        int id;
        double x, y;
    };

    void Comeca(const TDedo& dedo);
    void Arrasta(double x, double y);
    void Pinca();
    void Tira(std::vector<TDedo>::iterator dedo);
    double Afastamento() const;
    TPonto Observador() const;
    void EscreveObservador(TPonto ponto);

    TCamposDosGestos& campos_;
    TVista vista_ = VistaCena;
    int largura_ = 0;
    std::vector<TDedo> dedos_;  // the pointers pressed on the view, in the order they came

    // The drag under way, from where it began or went on from.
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
