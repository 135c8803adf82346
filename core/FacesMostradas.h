// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FacesMostradas: a solid's faces as people read them, in the language of
// the translator given (Tradutor.h): a face's list entry ("Face Verde",
// "Green Face"), its colour alone in small letters ("verde", "green": the
// words of its entry that not every entry has, Caracteres.h's small
// letters), and the colours as a sentence lists them: every face named
// ("Amarela, Azul, ... e Cinza") or one to choose ("amarela, azul, ... ou
// cinza").
#pragma once

#include "Solido.h"
#include "Tradutor.h"

#include <string>
#include <vector>

// The face's list entry; empty for no face of the solid.
std::string NomeMostrado(const TTradutor& tradutor, const TSolido& solido, int face);
// Every entry of the list, in the solid's order.
std::vector<std::string> NomesMostrados(const TTradutor& tradutor, const TSolido& solido);
// The face's colour alone, in small letters; empty for no face of the solid.
std::string CorMostrada(const TTradutor& tradutor, const TSolido& solido, int face);
// "Amarela, Azul, Verde, Vermelha, Rosa e Cinza": each colour with a capital.
std::string CoresDasFaces(const TTradutor& tradutor, const TSolido& solido);
// "amarela, azul, verde, vermelha, rosa ou cinza".
std::string CoresAEscolher(const TTradutor& tradutor, const TSolido& solido);
