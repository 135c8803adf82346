// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ArquivoConjunto: a teacher's set of rounds read from its file, and what is
// wrong with one said in the program's language (the core's words,
// TextosDoConjunto.h, but for what only a file on a disk has).
//
// The set's format and its reading are the core's (ConjuntoExercicios.h),
// its faces the given solid's, named in every language the program has
// (NomesDasFacesDoPrograma). Here: the file (opened, its size looked at
// before anything is read, read to at most 1 MiB and a byte) and the
// message. All or nothing: a set is handed back only when every line reads;
// otherwise one message naming the file, the first line that does not read
// and what is wrong with it ("aulas.txt, linha 7: face desconhecida ..."), or
// what is wrong with the file as a whole ("aulas.txt: o arquivo não existe"):
// missing or unreadable, a folder, over 1 MiB, or without a single round.
#pragma once

#include "ConjuntoExercicios.h"
#include "Rodadas.h"
#include "Solido.h"

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

struct TConjunto {
    QString arquivo;                // the file's name, as it was given
    std::vector<TRodada> rodadas;   // in the file's order, each with its line number
};

// Reads the file at caminho (named in messages as it is written here), a
// set of rounds of the solid.
std::variant<TConjunto, QString> LeConjunto(const QString& caminho, const TSolido& solido);

// Reads a set from the file's bytes; nome names it in the set and the messages.
std::variant<TConjunto, QString> LeConjuntoDeBytes(const QByteArray& bytes, const QString& nome,
                                                   const TSolido& solido);
