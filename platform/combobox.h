// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TComboBox: a drop-down list with an edit field.
//
// ItemIndex is the position of the chosen entry, or -1 once the user has typed
// a text that is not exactly one of the entries. SetItemIndex selects an entry
// from code without raising OnChange; OnChange fires for every entry the user
// chooses and for every change the user makes to the text.
#pragma once

#include <QComboBox>

class TComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
public:
    explicit TComboBox(QWidget* parent = nullptr);

    int ItemIndex() const { return indice_; }
    void SetItemIndex(int indice);

signals:
    void OnChange(QObject* Sender);

private:
    void Escolhido(int indice);
    void Editado(const QString& texto);

    int indice_ = -1;
    QString textoAnterior_;
};
