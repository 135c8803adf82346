# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# nucleo: the program's knowledge without Qt, compiled for the page from the
# very folder the desktop builds it from (core/): the vectors and six-byte
# reals, the solid and the scene's numbers, the analysis, the removal's
# choice of faces, the scene to draw, the camera's aiming, the fields and
# the gestures, names, rounds, sets, the exercise's flow, lessons and every
# sentence both editions show. This file says where it lives for the build;
# the translations' step below reads its sources for their sentences.
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../core ${CMAKE_BINARY_DIR}/core)
