// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NomeDaFace: a face as people write its name, on the command line or in a
// teacher's file: its list entry ("Face Verde") or its colour alone
// ("verde"), in any case, with or without accents ("Face Cinza", "cinza",
// "FACE AMARELA"), with any spaces around and between the words; in
// Portuguese or in any language the program has a translation for ("Green
// Face", "green"), whatever language the program speaks, so that a name
// reads the same face everywhere.
#pragma once

#include <QStringView>

class QString;

// The face's row in the face table (FacesCubo.h), or -1 when the text names none.
int FacePeloNome(QStringView nome);

// The face's list entry in the language the program speaks ("Face Verde",
// "Green Face"), as the window shows it.
QString NomeMostrado(int face);
// Its colour alone in that language, in small letters ("verde", "green"):
// the words of its entry that not every entry has.
QString CorMostrada(int face);

// A text as names are compared here: letters without their accents, folded to
// one case, words single-spaced ("  Visível " and "visivel" fold alike). Other
// words people write in those files (the kind of a question) are read with it.
QString TextoDobrado(QStringView texto);
