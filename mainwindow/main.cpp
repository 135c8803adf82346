// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Remoção de Faces Traseiras: shows a six-coloured cube from a scene camera
// and from an observer the user places, and tells whether the chosen face
// turns its front towards the observer.
#include "Remocao.h"

#include "geometria.h"
#include "oglview.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ConfiguraPontoFlutuante();
    TOGLView::PreparaAplicacao();
    QApplication aplicacao(argc, argv);
    // Ties the window to its installed menu entry, so a desktop shows the
    // entry's name and icon for it: on Wayland this is the window's app id (on
    // X11 the entry's StartupWMClass matches the window's class instead).
    QGuiApplication::setDesktopFileName(QStringLiteral(ID_APLICACAO));
    TFormRemocao FormRemocao;
    FormRemocao.show();
    return aplicacao.exec();
}
