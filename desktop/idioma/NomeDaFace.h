// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NomeDaFace: the faces' names in the languages the desktop speaks.
//
// NomesDasFacesDoPrograma gives the core's reader of names (NomesDasFaces.h)
// for a solid, with the list entries of every translation built into the
// program (Idioma.h), so that a name reads the same face in Portuguese and
// in any of them, whatever language the program speaks now: "Face Verde",
// "verde", "Green Face" and "green" alike, in any case, accents optional.
// FacePeloNome reads a name with it. NomeMostrado and CorMostrada are a
// face's names as the window shows them, in the language in use: the core's
// (FacesMostradas.h), as Qt's texts.
#pragma once

#include "NomesDasFaces.h"
#include "Solido.h"

#include <QStringView>

class QString;

// The core's reader of names for the solid, made once, with every
// translation's entries. The solid outlives the program's use of it.
const TNomesDasFaces& NomesDasFacesDoPrograma(const TSolido& solido);

// The face's index in the solid's list, or -1 when the text names none.
int FacePeloNome(const TSolido& solido, QStringView nome);

// The face's list entry in the language the program speaks ("Face Verde",
// "Green Face"), as the window shows it; empty for no face of the solid.
QString NomeMostrado(const TSolido& solido, int face);
// Its colour alone in that language, in small letters ("verde", "green").
QString CorMostrada(const TSolido& solido, int face);
