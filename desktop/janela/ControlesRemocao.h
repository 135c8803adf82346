// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ControlesRemocao: the window's controls, cameras and commands, found by
// their names in Qt's object tree, for the programs that drive the window from outside as a
// user drives it (the tests, the benchmark, the screenshot tool). The window
// keeps its form private; what it has worked out is read through its own
// accessors (Janela->Normal(), ...), what it shows through these controls.
#pragma once

#include "Remocao.h"
#include "combobox.h"
#include "oglview.h"
#include "spinedit.h"
#include "statusbar.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

struct TControlesRemocao {
    explicit TControlesRemocao(TFormRemocao& janela)
        : Janela(&janela),
          GL1(Acha<TOGLView>("GL1")),
          GL2(Acha<TOGLView>("GL2")),
          Camera1(GL1 ? GL1->Camera() : nullptr),
          CameraObs(GL2 ? GL2->Camera() : nullptr),
          GroupBox1(Acha<QGroupBox>("GroupBox1")),
          SpinX(Acha<TSpinEdit>("SpinX")),
          SpinY(Acha<TSpinEdit>("SpinY")),
          SpinZ(Acha<TSpinEdit>("SpinZ")),
          ComboFace(Acha<TComboBox>("ComboFace")),
          SpinAngulo(Acha<TSpinEdit>("SpinAngulo")),
          BitBtnHelp(Acha<QPushButton>("BitBtnHelp")),
          StatusBar1(Acha<TStatusBar>("StatusBar1")),
          MostrarRemocao(Acha<QAction>("MostrarRemocao")),
          CopiarEstado(Acha<QAction>("CopiarEstado"))
    {
    }

    // Whether every control was found.
    bool Completos() const
    {
        return GL1 && GL2 && Camera1 && CameraObs && GroupBox1 && SpinX && SpinY && SpinZ && ComboFace
            && SpinAngulo && BitBtnHelp && StatusBar1 && MostrarRemocao && CopiarEstado;
    }

    TFormRemocao* Janela;
    TOGLView* GL1;
    TOGLView* GL2;
    TOGLCamera* Camera1;
    TOGLCamera* CameraObs;
    QGroupBox* GroupBox1;
    TSpinEdit* SpinX;
    TSpinEdit* SpinY;
    TSpinEdit* SpinZ;
    TComboBox* ComboFace;
    TSpinEdit* SpinAngulo;
    QPushButton* BitBtnHelp;
    TStatusBar* StatusBar1;
    // The views' context menu's commands: the removal shown, the state copied.
    QAction* MostrarRemocao;
    QAction* CopiarEstado;

private:
    template <typename T>
    T* Acha(const char* nome) const
    {
        return Janela->findChild<T*>(QLatin1String(nome));
    }
};
