// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComandosJanela.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The commands' words: the window's, translated in its context.
struct TTexto {
    Q_DECLARE_TR_FUNCTIONS(TFormRemocao)
};

}  // namespace

TComandosJanela::TComandosJanela(QWidget& janela, std::initializer_list<QWidget*> vistas)
    : QObject(&janela), janela_(janela), vistas_(vistas)
{
    mostrarRemocao_ = new QAction(TTexto::tr("Mostrar a remoção"), &janela_);
    mostrarRemocao_->setObjectName(QStringLiteral("MostrarRemocao"));
    mostrarRemocao_->setCheckable(true);
    mostrarRemocao_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    AdicionaComando(mostrarRemocao_);
    copiarEstado_ = new QAction(TTexto::tr("Copiar estado"), &janela_);
    copiarEstado_->setObjectName(QStringLiteral("CopiarEstado"));
    copiarEstado_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    AdicionaComando(copiarEstado_);
    // On the application rather than the fields, the filter sees each widget's events before the
    // widget does, including widgets added to the window later. Qt drops it when this object is
    // destroyed along with the window.
    QCoreApplication::instance()->installEventFilter(this);
}

void TComandosJanela::AdicionaComando(QAction* comando)
{
    AdicionaAtalho(comando);
    for (QWidget* vista : vistas_) {
        vista->setContextMenuPolicy(Qt::ActionsContextMenu);
        vista->addAction(comando);
    }
}

void TComandosJanela::AdicionaAtalho(QAction* atalho)
{
    atalho->setParent(&janela_);
    // Together with janela_.addAction, this makes the key work wherever the focus is in the
    // window. The same addAction puts the action in janela_.actions(), the list eventFilter
    // searches.
    atalho->setShortcutContext(Qt::WindowShortcut);
    janela_.addAction(atalho);
}

bool TComandosJanela::eventFilter(QObject* objeto, QEvent* evento)
{
    // Qt sends ShortcutOverride before it tries shortcuts, and a field that accepts it gets the
    // key as plain typing. Returning true below keeps the event from the field, so it stays
    // unaccepted and the shortcut fires.
    if (evento->type() == QEvent::ShortcutOverride && objeto->isWidgetType()
        && janela_.isAncestorOf(static_cast<QWidget*>(objeto))) {
        const QKeySequence tecla(static_cast<QKeyEvent*>(evento)->keyCombination());
        for (const QAction* comando : janela_.actions())
            if (comando->isEnabled() && comando->shortcuts().contains(tecla))
                return true;
    }
    return QObject::eventFilter(objeto, evento);
}
