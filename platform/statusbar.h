// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TStatusBar: a status bar with one text area (SimpleText) and a size grip
// at its right end. Its tooltip shows over the whole bar, text included. A
// text wider than the bar is cut at its right edge; the window's minimum
// width never depends on it.
//
// Screen readers find the bar under its accessible name with the text inside
// it, the tooltip as the text's description and no grip. Every new text is
// announced to them once, politely, without their asking; setting the text
// it already shows announces nothing.
#pragma once

#include <QStatusBar>

class QLabel;
class TAnuncio;

class TStatusBar : public QStatusBar {
    Q_OBJECT
    Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText)
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    QString SimpleText() const;
    void SetSimpleText(const QString& texto);

protected:
    bool event(QEvent* evento) override;

private:
    QLabel* texto_;
    TAnuncio* anuncio_;
};
