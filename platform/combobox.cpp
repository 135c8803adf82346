// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "combobox.h"

#include <QLineEdit>

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: what the user types is what the field holds.
    setCompleter(nullptr);
    setCurrentIndex(-1);
    // Choices made from code or by the list itself (the first entry added to an
    // empty list becomes current) move the index without raising OnChange.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int indice) {
        indice_ = indice;
        textoAnterior_ = currentText();
    });
    connect(this, &QComboBox::activated, this, &TComboBox::Escolhido);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::Editado);
}

void TComboBox::SetItemIndex(int indice)
{
    if (indice < 0 || indice >= count())
        indice = -1;
    setCurrentIndex(indice);
    // The list may already stand at this entry while the field holds typed text.
    setEditText(indice >= 0 ? itemText(indice) : QString());
    indice_ = indice;
    textoAnterior_ = currentText();
}

void TComboBox::Escolhido(int indice)
{
    indice_ = indice;
    textoAnterior_ = currentText();
    emit OnChange(this);
}

void TComboBox::Editado(const QString& texto)
{
    if (texto == textoAnterior_)
        return;
    textoAnterior_ = texto;
    indice_ = findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    emit OnChange(this);
}
