// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dicas: the window's words beyond its form, in the program's language: the
// verdict the status bar shows, the numbers behind it (the status bar's tip:
// the normal, the line of sight and their dot product term by term, then
// every face as seen from the observer of the analysis, the analysed one
// marked), and what the views' tips add while "Mostrar a remoção" is on (how
// many faces are drawn for the observer, and, with the scene turned, that the
// removal counts the turned cube; while a question holds the verdict back,
// that the removal comes with the answer). The numbers are the core's,
// written by it (AnaliseFaces.h); the words are here.
#pragma once

#include "EstadoAnalise.h"
#include "Solido.h"

#include <QString>

#include <array>
#include <cstdint>

// "A face é visível!" or "A face é invisível!".
QString Veredito(bool visivel);

// The status bar's tip for the analysis of the solid as it stands.
QString DicaDoVeredito(const TSolido& solido, const TEstadoAnalise& analise);

// What the views' tips add to the form's own for the removal.
enum class TRemocaoNaDica { Desligada, Retida, Mostrada };
QString DicaDaRemocao(const TSolido& solido, TRemocaoNaDica remocao, const std::array<std::int32_t, 3>& observador,
                      std::int32_t angulo);
