// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "statusbar.h"

#include "anuncio.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QSizeGrip>

namespace {

// The bar as screen readers see it: its name and its text; the grip, which
// only the mouse uses, is left out. The numbers are the text's description,
// not the bar's, so that they are read once.
class TStatusBarAcessivel : public QAccessibleWidget {
public:
    explicit TStatusBarAcessivel(QWidget* barra) : QAccessibleWidget(barra, QAccessible::StatusBar) {}

    QString text(QAccessible::Text tipo) const override
    {
        if (tipo == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(tipo);
    }
    int childCount() const override { return int(Filhos().size()); }
    QAccessibleInterface* child(int indice) const override { return Filhos().value(indice); }
    int indexOfChild(const QAccessibleInterface* filho) const override
    {
        return int(Filhos().indexOf(const_cast<QAccessibleInterface*>(filho)));
    }

private:
    QList<QAccessibleInterface*> Filhos() const
    {
        QList<QAccessibleInterface*> filhos;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* filho = QAccessibleWidget::child(i);
            if (filho && !qobject_cast<QSizeGrip*>(filho->object()))
                filhos << filho;
        }
        return filhos;
    }
};

QAccessibleInterface* FabricaAcessivel(const QString& classe, QObject* objeto)
{
    if (classe == QLatin1String("TStatusBar") && objeto && objeto->isWidgetType())
        return new TStatusBarAcessivel(static_cast<QWidget*>(objeto));
    return nullptr;
}


}  // namespace

TStatusBar::TStatusBar(QWidget* parent)
    : QStatusBar(parent), rotulo_(new QLabel(this))
{
    static const bool fabricaInstalada = (QAccessible::installFactory(FabricaAcessivel), true);
    Q_UNUSED(fabricaInstalada);
    setSizeGripEnabled(true);
    rotulo_->setObjectName(QStringLiteral("SimpleText"));
    // A text wider than the bar is cut at its edge: it never holds the
    // window wider than its user made it.
    rotulo_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rotulo_->installEventFilter(this);
    addWidget(rotulo_, 1);
    anuncio_ = new TAnuncio(this);
}

void TStatusBar::SetSimpleText(const QString& texto, const QString& curto)
{
    if (texto == texto_ && curto == curto_)
        return;
    const bool novo = texto != texto_;
    texto_ = texto;
    curto_ = curto;
    MostraTexto();
    // Nothing is said for a window nobody sees yet.
    if (novo && isVisible())
        anuncio_->Anuncia(texto);
}

void TStatusBar::MostraTexto()
{
    const bool cabe = curto_.isEmpty()
        || rotulo_->fontMetrics().horizontalAdvance(texto_) <= rotulo_->contentsRect().width();
    rotulo_->setText(cabe ? texto_ : curto_);
    // Screen readers read the whole text whichever form shows.
    const QString nome = cabe ? QString() : texto_;
    if (rotulo_->accessibleName() != nome)
        rotulo_->setAccessibleName(nome);
}

bool TStatusBar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == rotulo_ && evento->type() == QEvent::Resize && !curto_.isEmpty())
        MostraTexto();
    return QStatusBar::eventFilter(objeto, evento);
}

bool TStatusBar::event(QEvent* evento)
{
    // The text covers the bar: it shows the bar's tip when the mouse rests on
    // it, and screen readers read the tip as the text's description.
    if (evento->type() == QEvent::ToolTipChange)
        rotulo_->setToolTip(toolTip());
    return QStatusBar::event(evento);
}
