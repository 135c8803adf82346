#include "statusbar.h"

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
