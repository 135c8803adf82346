// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ComandosJanela: the window's commands and their keys.
//
// It makes the window's own two commands (QActions named MostrarRemocao and
// CopiarEstado): "Mostrar a remoção" (Ctrl+R, on or off) and "Copiar estado"
// (Ctrl+Shift+C); the window connects them to what they do. A command added
// (AdicionaComando: these, and the exercise mode's) goes into both views'
// context menu and its shortcut works anywhere in the window; a key alone
// (AdicionaAtalho: an answer's key) only works anywhere in the window. The
// window owns each from then on. Inside the window a command's key comes
// before a text field's own binding of the same key (Ctrl+E moves to the end
// of a line in any text field): while a command is enabled, no field of the
// window takes its key.
#pragma once

#include <QObject>

#include <initializer_list>
#include <vector>

class QAction;
class QWidget;

class TComandosJanela : public QObject {
    Q_OBJECT
public:
    // For the window and its views, for as long as the window lives.
    TComandosJanela(QWidget& janela, std::initializer_list<QWidget*> vistas);

    QAction* MostrarRemocao() const { return mostrarRemocao_; }
    QAction* CopiarEstado() const { return copiarEstado_; }

    void AdicionaComando(QAction* comando);
    void AdicionaAtalho(QAction* atalho);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget& janela_;
    std::vector<QWidget*> vistas_;
    QAction* mostrarRemocao_;
    QAction* copiarEstado_;
};
