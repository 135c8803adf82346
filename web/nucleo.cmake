# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# nucleo: the program's knowledge without Qt, compiled for the page from the
# very files the desktop builds: the vectors and six-byte reals, the face
# table and the scene's numbers, the analysis and the removal's choice of
# faces, the camera's aiming. This file alone says where they live.
set(REMOCAO_RAIZ ${CMAKE_CURRENT_LIST_DIR}/..)
add_library(nucleo STATIC
    ${REMOCAO_RAIZ}/geometry/real48.cpp
    ${REMOCAO_RAIZ}/geometry/geometria.cpp
    ${REMOCAO_RAIZ}/mainwindow/AnaliseFaces.cpp
    # CalculaAngulos; the same file's DesenhaCubo, written for the desktop's
    # OpenGL 1.1, is never called here and leaves the link unused.
    ${REMOCAO_RAIZ}/cube/FuncoesCubo.cpp)
target_include_directories(nucleo PUBLIC
    ${REMOCAO_RAIZ}/geometry
    ${REMOCAO_RAIZ}/cube
    ${REMOCAO_RAIZ}/mainwindow)
