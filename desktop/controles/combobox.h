// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TComboBox: a drop-down list with an edit field.
//
// ItemIndex is the entry that the field's text names exactly (same letters,
// same case), or -1 when it names none, however the text got there: typed,
// pasted, chosen in the list by key, mouse or wheel, set from code
// (setEditText) or by an assistive tool. While the list is closed, its
// selection is the entry chosen; an entry that an assistive tool selects
// there (its Selection, or an entry's Toggle action) is chosen, as a click
// on it would choose it. A disabled list takes no text and no choice from
// anyone: what is written or selected there goes back at once.
// SetItemIndex selects an entry from code without raising OnChange; OnChange
// fires once for every other change of the text and for every entry chosen.
// EscolheItem chooses an entry from code as a choice in the list does: the
// entry's own text in the field and OnChange once, also when that entry was
// already the one chosen.
// Screen readers find the list's edit field and its entries under the
// list's own accessible name.
#pragma once

#include <QComboBox>

class TComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
public:
    explicit TComboBox(QWidget* parent = nullptr);

    int ItemIndex() const { return indice_; }
    void SetItemIndex(int indice);
    void EscolheItem(int indice);

    void showPopup() override;
    void hidePopup() override;

signals:
    void OnChange(QObject* Sender);

protected:
    bool event(QEvent* evento) override;

private:
    void TextoMudou(const QString& texto);
    void Escolhido();
    void SelecaoMudou();
    void MarcaNaLista();

    int indice_ = -1;
    QString textoAnterior_;
    bool calado_ = false;          // SetItemIndex at work: no change to report
    bool abrindo_ = false;         // the list is being opened
    bool marcando_ = false;        // the closed list is being made to show the entry chosen
    bool mudancaDeTexto_ = false;  // the last change reported was one of the text
};
