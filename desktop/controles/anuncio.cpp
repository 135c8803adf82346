// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "anuncio.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The notification as screen readers see it: named by the text said last,
// in the widget that said it.
class TNotificacaoAcessivel : public QAccessibleObject {
public:
    TNotificacaoAcessivel(TAnuncio* anuncio, QWidget* fonte) : QAccessibleObject(anuncio), anuncio_(anuncio), fonte_(fonte)
    {
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(fonte_); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text tipo) const override
    {
        return tipo == QAccessible::Name ? anuncio_->Texto() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override { return fonte_->rect().translated(fonte_->mapToGlobal(QPoint(0, 0))); }

private:
    TAnuncio* anuncio_;
    QWidget* fonte_;
};
#endif

}  // namespace

TAnuncio::TAnuncio(QWidget* fonte)
    : QObject(fonte), fonte_(fonte)
{
    setObjectName(QStringLiteral("Notificacao"));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::registerAccessibleInterface(new TNotificacaoAcessivel(this, fonte));
#endif
}

void TAnuncio::Anuncia(const QString& texto)
{
    texto_ = texto;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Made by the widget's window: Orca 48 drops an announcement made by most
    // objects without the focus (the status bar, say) when another came less
    // than 0.1 s before it, and of two new verdicts typed in quick succession
    // would leave the user with the first. One made by the window it never drops.
    QAccessibleAnnouncementEvent anuncio(fonte_->window(), texto);
    anuncio.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&anuncio);
#else
    QAccessibleEvent apareceu(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&apareceu);
#endif
}
