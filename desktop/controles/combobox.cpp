// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "combobox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: what the user types is what the field holds.
    setCompleter(nullptr);
    setCurrentIndex(-1);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TComboBox::TextoMudou);
    connect(this, &QComboBox::activated, this, &TComboBox::Escolhido);
    connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TComboBox::SelecaoMudou);
}

void TComboBox::SetItemIndex(int indice)
{
    if (indice < 0 || indice >= count())
        indice = -1;
    const QScopedValueRollback<bool> calado(calado_, true);
    setCurrentIndex(indice);
    // The list may already stand at this entry while the field holds typed text.
    setEditText(indice >= 0 ? itemText(indice) : QString());
    indice_ = indice;
    textoAnterior_ = currentText();
    mudancaDeTexto_ = false;
    MarcaNaLista();
}

void TComboBox::EscolheItem(int indice)
{
    if (indice < 0 || indice >= count() || !isEnabled())
        return;
    // Whatever text change this makes is reported as it happens; choosing the
    // entry the field already names is reported by Escolhido.
    mudancaDeTexto_ = false;
    {
        // The selection the list moves to on the way (Qt 6.8 moves it with
        // the current index) is this choice, not another.
        const QScopedValueRollback<bool> marcando(marcando_, true);
        setCurrentIndex(indice);
        setEditText(itemText(indice));
    }
    Escolhido();
}

bool TComboBox::event(QEvent* evento)
{
    // Names come from the form, which sets them before the window is shown.
    if (evento->type() == QEvent::Show) {
        lineEdit()->setAccessibleName(accessibleName());
        view()->setAccessibleName(accessibleName());
    }
    return QComboBox::event(evento);
}

void TComboBox::showPopup()
{
    // Opening the list marks the entry it stands at: not a choice.
    const QScopedValueRollback<bool> abrindo(abrindo_, true);
    QComboBox::showPopup();
}

void TComboBox::hidePopup()
{
    QComboBox::hidePopup();
    MarcaNaLista();
}

void TComboBox::TextoMudou(const QString& texto)
{
    if (calado_ || texto == textoAnterior_)
        return;
    if (!isEnabled()) {
        // Nothing is written into a list out of reach (an assistive tool
        // could): its text goes back as it was.
        const QScopedValueRollback<bool> calado(calado_, true);
        lineEdit()->setText(textoAnterior_);
        return;
    }
    textoAnterior_ = texto;
    indice_ = findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    mudancaDeTexto_ = true;
    MarcaNaLista();
    emit OnChange(this);
}

void TComboBox::Escolhido()
{
    // A choice from the list writes the entry's name into the field first,
    // which was reported as it happened; an entry chosen again, whose name the
    // field already held, is reported here.
    if (!mudancaDeTexto_)
        emit OnChange(this);
    mudancaDeTexto_ = false;
}

void TComboBox::SelecaoMudou()
{
    // Keys and the mouse move the selection inside the open list without
    // choosing; in the closed list only an assistive tool selects, and for it
    // selecting is choosing.
    // (Qt 6.8 also moves the closed list's selection when the current index
    // is set, as SetItemIndex does: not a choice either.)
    if (calado_ || abrindo_ || marcando_ || view()->isVisible())
        return;
    if (!isEnabled()) {
        // Nor does it take a choice: the selection goes back.
        MarcaNaLista();
        return;
    }
    const QModelIndexList selecionadas = view()->selectionModel()->selectedIndexes();
    if (selecionadas.size() != 1)
        return;
    const int linha = selecionadas.front().row();
    setCurrentIndex(linha);
    setEditText(itemText(linha));
    Escolhido();
}

void TComboBox::MarcaNaLista()
{
    // The closed list selects the entry chosen, so that assistive tools see
    // which one it is and selecting any other is a change.
    if (view()->isVisible())
        return;
    const QScopedValueRollback<bool> marcando(marcando_, true);
    if (indice_ >= 0)
        view()->selectionModel()->select(model()->index(indice_, modelColumn()), QItemSelectionModel::ClearAndSelect);
    else
        view()->selectionModel()->clearSelection();
}
