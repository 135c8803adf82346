# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# nucleo: the program's knowledge without Qt, compiled for the page from the
# very folder the desktop builds it from (core/): the vectors and six-byte
# reals, the solid and the scene's numbers, the analysis, the removal's
# choice of faces, the scene to draw, the camera's aiming, names, rounds,
# sets and lessons. This file alone says where it lives.
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../core ${CMAKE_BINARY_DIR}/core)
