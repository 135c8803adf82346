// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TSpinEdit: a whole-number field with up and down arrows.
//
// Value reads the text as a 32-bit signed whole number (an optional sign and
// decimal digits); any other text, empty included, reads as 0. There is no
// range limit and the text is never rewritten behind the user's back.
// The arrows, and the Up and Down keys, step the value by 1 and show it as a
// plain whole number; a held arrow repeats after 400 ms, then every 100 ms.
// Typed characters other than digits, the signs and the locale's decimal
// separator are refused with a beep, and so is Enter; pasting is free.
// OnChange fires once for every change of the text and never otherwise.
// Screen readers see a spin box (role, value) under the field's accessible
// name, which its editor, the part that takes the focus, carries too.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class TSpinEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int Value() const;
    void SetValue(int valor);
    QString Text() const;
    void SetText(const QString& texto);

    // Steps by +1 or -1, as the arrows do; stays put at the ends of the range.
    void Passo(int sentido);

    QLineEdit* Editor() const { return editor_; }
    QToolButton* SetaCima() const { return cima_; }
    QToolButton* SetaBaixo() const { return baixo_; }

    // Reads text the way Value does: 0 for anything that is not a 32-bit whole number.
    static int LeInteiro(const QString& texto);

signals:
    void OnChange(QObject* Sender);
    void TeclaRecusada();  // a keystroke was refused (and the bell rung)

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    bool AceitaTecla(class QKeyEvent* tecla);
    void TextoMudou(const QString& texto);

    QLineEdit* editor_;
    QToolButton* cima_;
    QToolButton* baixo_;
    QString textoAnterior_;
};
