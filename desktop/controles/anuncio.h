// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TAnuncio: says a text to screen readers once, politely (after what they
// are saying, without taking the focus), on behalf of a widget. On Qt 6.8 and
// later it is Qt's announcement, made by the widget's window; Qt 6.4 has
// none, so the widget shows a notification named by the text, which screen
// readers speak as it appears. The notification is no child screen readers
// can visit: nobody meets it but through its appearing.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

class TAnuncio : public QObject {
    Q_OBJECT
public:
    explicit TAnuncio(QWidget* fonte);

    void Anuncia(const QString& texto);
    // The last text said.
    QString Texto() const { return texto_; }

private:
    QWidget* fonte_;
    QString texto_;
};
