// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TSpinEdit: a whole-number field with up and down arrows.
//
// What the field reads, steps, lets be typed and takes from screen readers
// is the core's TCampoInteiro, the page's fields' too; this is the widget
// around it. Value reads the text as a 32-bit signed whole number (an
// optional sign and decimal digits); any other text, empty included, reads
// as 0. There is no range limit and the text is never rewritten behind the
// user's back. The arrows, and the Up and Down keys, step the value by 1 and
// show it as a plain whole number; a held arrow repeats after 400 ms, then
// every 100 ms. Typed text other than digits, the signs and the decimal
// separator of the language in use (translated, context "CampoInteiro") is
// refused with a beep, and so is Enter; pasting is free.
// OnChange fires once for every change of the text and never otherwise.
// Screen readers see a spin box under the field's accessible name, with its
// text and value, and hear every change of it. A value they set is rounded to
// a whole number and clamped to the 32-bit range (a number beyond 2147483647
// gives 2147483647, one below -2147483648 gives -2147483648, never a wrapped
// value); what is not a number at all changes nothing. A read-only field
// (setReadOnly) takes no step, no typing and no value from anyone: it refuses
// the keys and arrows with a beep, and screen readers hear it as read-only.
#pragma once

#include <QAbstractSpinBox>

class QLineEdit;

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int Value() const;
    void SetValue(int valor);
    QString Text() const;
    void SetText(const QString& texto);

    // Steps by +1 or -1, as the arrows do; stays put at the ends of the range
    // and when read-only.
    void Passo(int sentido);
    // The arrows and the context menu's steps: one step of 1 in the direction given.
    void stepBy(int passos) override;

    QLineEdit* Editor() const { return lineEdit(); }
    // Where an arrow lies in the field (+1 the up arrow, -1 the down arrow).
    QRect Seta(int sentido) const;

    // Reads text the way Value does: 0 for anything that is not a 32-bit whole
    // number (TCampoInteiro::Le, on the core's LeInteiro32, which the files of
    // the exercise mode and the command line share).
    static int LeInteiro(const QString& texto);

signals:
    void OnChange(QObject* Sender);
    void TeclaRecusada();  // a keystroke was refused (and the bell rung)

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    bool AceitaTecla(QKeyEvent* tecla);
    void TextoMudou(const QString& texto);

    QString textoAnterior_;
};
