// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GestosVistas.h"

#include "oglview.h"
#include "spinedit.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// As long double, these keep fractions of a notch: an angle delta of 60 gives 0.5, where an
// integer division would give 0.
constexpr long double kOitavosPorEntalhe = 120;
constexpr long double kPixelsPorEntalhe = 60;
// The mouse is one pointer.
constexpr int kMouse = 0;

}  // namespace

TGestosVistas::TGestosVistas(TOGLView* cena, TOGLView* observador, const TCampos& campos, QObject* dono)
    : QObject(dono), cena_(cena), observador_(observador), campos_(campos)
{
    for (TOGLView* vista : {cena_, observador_}) {
        vista->setCursor(Qt::OpenHandCursor);
        vista->installEventFilter(this);
    }
}

TSpinEdit* TGestosVistas::Campo(TCampo campo) const
{
    switch (campo) {
    case X: return campos_.X;
    case Y: return campos_.Y;
    case Z: return campos_.Z;
    // The angle leaves the switch for the return below, so a field is returned on every path.
    case Angulo: break;
    }
    return campos_.Angulo;
}

std::int32_t TGestosVistas::Valor(TCampo campo) const
{
    return Campo(campo)->Value();
}

void TGestosVistas::Escreve(TCampo campo, std::int32_t valor)
{
    Campo(campo)->SetValue(valor);
}

bool TGestosVistas::Travados() const
{
    // Two fields stand for the four: TravaEntradas locks and unlocks X, Y, Z and the angle
    // together. Locking only Y or Z would not stop the gestures.
    return campos_.X->isReadOnly() || campos_.Angulo->isReadOnly();
}

bool TGestosVistas::eventFilter(QObject* objeto, QEvent* evento)
{
    TOGLView* widget = objeto == cena_ ? cena_ : objeto == observador_ ? observador_ : nullptr;
    if (!widget)
        return QObject::eventFilter(objeto, evento);
    // Any event on a view while the fields are locked ends a drag under way.
    if (gestos_.Travados()) {
        MostraCursores();
        return QObject::eventFilter(objeto, evento);
    }
    const TGestos::TVista vista = widget == cena_ ? TGestos::VistaCena : TGestos::VistaObservador;
    bool tomado = false;
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a quick pair as a double click in place of a press. Without
    // this case, a drag begun with that press would not start.
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::LeftButton)
            tomado = gestos_.Aperta(vista, kMouse, mouse->position().x(), mouse->position().y(), widget->width());
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        // A move event carries no button of its own, so the buttons held down are what tell a drag
        // from a plain move.
        if (mouse->buttons() & Qt::LeftButton)
            tomado = gestos_.Move(vista, kMouse, mouse->position().x(), mouse->position().y());
        else
            gestos_.Cancela(vista, kMouse);  // the release went elsewhere (the window lost the mouse)
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::LeftButton)
            tomado = gestos_.Solta(vista, kMouse, mouse->position().x(), mouse->position().y());
        break;
    }
    case QEvent::Wheel: {
        const auto* roda = static_cast<QWheelEvent*>(evento);
        // Away from the user (a positive delta) brings the observer nearer.
        const long double entalhes = !roda->angleDelta().isNull() ? roda->angleDelta().y() / kOitavosPorEntalhe
                                                                   : roda->pixelDelta().y() / kPixelsPorEntalhe;
        // An angle delta of 120 gives one notch, and 30 pixels without an angle delta give half of
        // one. A purely sideways wheel has an angle delta whose y is 0, so it gives 0 notches and
        // the pixels are not consulted.
        tomado = gestos_.Roda(vista, entalhes);
        break;
    }
    default:
        break;
    }
    MostraCursores();
    // A gesture that was taken stops here and the view does not see the event; the rest, such as
    // the right button's press for the context menu, goes on to the view.
    return tomado || QObject::eventFilter(objeto, evento);
}

void TGestosVistas::MostraCursores()
{
    const int arrastada = gestos_.Arrastada();
    if (arrastada == arrastadaMostrada_)
        return;
    // Stored before the cursors change, because setCursor sends the view a CursorChange event that
    // comes back through eventFilter to this method. With the new value already in place, that
    // inner call returns at the check above instead of recursing.
    arrastadaMostrada_ = arrastada;
    cena_->setCursor(arrastada == TGestos::VistaCena ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    observador_->setCursor(arrastada == TGestos::VistaObservador ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}
