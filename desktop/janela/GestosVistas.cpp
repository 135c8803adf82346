// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GestosVistas.h"

#include "oglview.h"
#include "spinedit.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// A wheel's notch is 120 eighths of a degree. Smooth scrolling that comes in
// pixels only counts a notch for every 60 of them, what a notch scrolls a list.
constexpr long double kOitavosPorEntalhe = 120;
constexpr long double kPixelsPorEntalhe = 60;

}  // namespace

TGestosVistas::TGestosVistas(TOGLView* cena, TOGLView* observador, const TCampos& campos, QObject* dono)
    : QObject(dono), cena_(cena), observador_(observador), campos_(campos)
{
    for (TOGLView* vista : {cena_, observador_}) {
        vista->setCursor(Qt::OpenHandCursor);
        vista->installEventFilter(this);
    }
}

TPonto TGestosVistas::Observador() const
{
    return {campos_.X->Value(), campos_.Y->Value(), campos_.Z->Value()};
}

void TGestosVistas::EscreveObservador(TPonto ponto)
{
    // Field by field, as a user would type them; a field that already reads
    // its value is left as it is.
    if (campos_.X->Value() != ponto.X)
        campos_.X->SetValue(ponto.X);
    if (campos_.Y->Value() != ponto.Y)
        campos_.Y->SetValue(ponto.Y);
    if (campos_.Z->Value() != ponto.Z)
        campos_.Z->SetValue(ponto.Z);
}

bool TGestosVistas::eventFilter(QObject* objeto, QEvent* evento)
{
    TOGLView* vista = objeto == cena_ ? cena_ : objeto == observador_ ? observador_ : nullptr;
    if (!vista)
        return QObject::eventFilter(objeto, evento);
    // A gesture edits the fields: where they cannot be edited, it does nothing.
    if (campos_.X->isReadOnly() || campos_.Angulo->isReadOnly()) {
        Termina();
        return QObject::eventFilter(objeto, evento);
    }
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() != Qt::LeftButton)
            break;
        Comeca(vista, mouse->position());
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (vista != arrastada_)
            break;
        if (!(mouse->buttons() & Qt::LeftButton)) {
            // The release went elsewhere (the window lost the mouse).
            Termina();
            break;
        }
        Arrasta(mouse->position());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() != Qt::LeftButton || vista != arrastada_)
            break;
        Arrasta(mouse->position());
        Termina();
        return true;
    }
    case QEvent::Wheel:
        if (vista != observador_)
            break;
        Roda(*static_cast<QWheelEvent*>(evento));
        return true;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

void TGestosVistas::Comeca(TOGLView* vista, QPointF ondeMouse)
{
    arrastada_ = vista;
    ultimoMouse_ = inicioMouse_ = ondeMouse;
    // In the view's own (logical) pixels: the same sweep on any screen density.
    grausPorPixel_ = GrausPorPixel(vista->width());
    ultimoPonto_ = Observador();
    orbita_ = TOrbita(ultimoPonto_);
    ultimoAngulo_ = anguloInicial_ = campos_.Angulo->Value();
    vista->setCursor(Qt::ClosedHandCursor);
}

void TGestosVistas::Arrasta(QPointF ondeMouse)
{
    if (arrastada_ == observador_) {
        // Typed into, or moved by the wheel, since the last step: the drag
        // goes on from there, by what the mouse moved since.
        if (Observador() != ultimoPonto_) {
            orbita_ = TOrbita(Observador());
            inicioMouse_ = ultimoMouse_;
        }
        const QPointF desvio = ondeMouse - inicioMouse_;
        // The cube follows the hand: dragging right walks the observer to its
        // left, dragging down raises it.
        ultimoPonto_ = orbita_.Gira(-desvio.x() * grausPorPixel_, desvio.y() * grausPorPixel_);
        EscreveObservador(ultimoPonto_);
    } else if (arrastada_ == cena_) {
        if (campos_.Angulo->Value() != ultimoAngulo_) {
            anguloInicial_ = campos_.Angulo->Value();
            inicioMouse_ = ultimoMouse_;
        }
        // Dragging right turns the near side of the scene to the right.
        ultimoAngulo_ = AnguloArrastado(anguloInicial_, (ondeMouse.x() - inicioMouse_.x()) * grausPorPixel_);
        if (campos_.Angulo->Value() != ultimoAngulo_)
            campos_.Angulo->SetValue(ultimoAngulo_);
    }
    ultimoMouse_ = ondeMouse;
}

void TGestosVistas::Termina()
{
    if (arrastada_)
        arrastada_->setCursor(Qt::OpenHandCursor);
    arrastada_ = nullptr;
}

void TGestosVistas::Roda(const QWheelEvent& roda)
{
    // Away from the user (a positive delta) brings the observer nearer.
    const long double entalhes = !roda.angleDelta().isNull() ? roda.angleDelta().y() / kOitavosPorEntalhe
                                                              : roda.pixelDelta().y() / kPixelsPorEntalhe;
    EscreveObservador(roda_.Gira(Observador(), entalhes));
}
