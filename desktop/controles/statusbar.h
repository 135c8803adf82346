// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TStatusBar: a status bar with one text area (SimpleText) and a size grip
// at its right end. Its tooltip shows over the whole bar, text included. A
// text may come with a shorter form of itself, shown in its place whenever
// the bar, as wide as it is then, cannot hold the whole; a text wider than
// the bar with no shorter form, or both wider, is cut at its right edge: the
// window's minimum width never depends on it.
//
// Screen readers find the bar under its accessible name with the text inside
// it, whole whichever form shows, the tooltip as the text's description and
// no grip. Every new text is announced to them once, politely, without their
// asking, whole; setting the text it already shows announces nothing, and
// neither does a change of the form shown as the bar is resized.
#pragma once

#include <QStatusBar>

class QLabel;
class TAnuncio;

class TStatusBar : public QStatusBar {
    Q_OBJECT
    Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText)
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    QString SimpleText() const { return texto_; }
    void SetSimpleText(const QString& texto, const QString& curto = QString());

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MostraTexto();

    QLabel* rotulo_;
    TAnuncio* anuncio_;
    QString texto_;
    QString curto_;
};
