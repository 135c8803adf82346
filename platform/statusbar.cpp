// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "statusbar.h"

#include <QEvent>
#include <QLabel>

TStatusBar::TStatusBar(QWidget* parent)
    : QStatusBar(parent), texto_(new QLabel(this))
{
    setSizeGripEnabled(true);
    texto_->setObjectName(QStringLiteral("SimpleText"));
    addWidget(texto_, 1);
}

QString TStatusBar::SimpleText() const
{
    return texto_->text();
}

void TStatusBar::SetSimpleText(const QString& texto)
{
    texto_->setText(texto);
}

bool TStatusBar::event(QEvent* evento)
{
    // The text covers the bar: it shows the bar's tip when the mouse rests on
    // it, and screen readers read the tip as the text's description.
    if (evento->type() == QEvent::ToolTipChange)
        texto_->setToolTip(toolTip());
    return QStatusBar::event(evento);
}
