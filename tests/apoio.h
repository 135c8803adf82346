// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the tests that open windows.
#pragma once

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
