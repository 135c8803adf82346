// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TextosAnalise: the analysis's numbers as the window writes them, in the
// status bar's tip and in the exercise's answers: whole numbers with all their
// digits, vectors in brackets, the dot product term by term with negative
// factors in brackets.
#pragma once

#include "geometria.h"

#include <QString>

QString NumeroInteiro(long double numero);
QString VetorEmTexto(const TVetor& vetor);
// "0 × 30 + 1 × 10 + 0 × (-10)"
QString SomaTermoATermo(const TVetor& normal, const TVetor& visada);
