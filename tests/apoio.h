// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the tests that open windows.
#pragma once

#include "oglview.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// Shows a window and makes it the active one. Xvfb has no window manager,
// so the window asks for the focus itself, as a manager would give it.
inline bool MostraEAtiva(QWidget* janela)
{
    janela->show();
    if (!QTest::qWaitForWindowExposed(janela))
        return false;
    janela->activateWindow();
    return QTest::qWaitForWindowActive(janela);
}

// Asks both views for a frame and waits until both have painted it. The views
// are in one window, whose repaint paints every view that has asked: whatever
// was asked before is painted by then, so the paints counted from here on are
// those that follow. Without an OpenGL context nothing ever paints.
inline bool PintaAsDuasVistas(TOGLView* a, TOGLView* b)
{
    if (!a->TemContexto() || !b->TemContexto())
        return true;
    QSignalSpy pintouA(a, &TOGLView::OnPaint);
    QSignalSpy pintouB(b, &TOGLView::OnPaint);
    a->Invalidate();
    b->Invalidate();
    return QTest::qWaitFor([&] { return pintouA.count() > 0 && pintouB.count() > 0; });
}
