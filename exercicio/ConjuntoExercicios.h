// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ConjuntoExercicios: a teacher's set of rounds, read from a text file.
//
// UTF-8 text, one round a line: X Y Z FACE [ÂNGULO] [visível|produto]. The
// face by its list entry ("Face Verde") or its colour alone ("verde"), in
// Portuguese or in a language the program is translated into ("Green Face"),
// the kind's word (Portuguese only, the file's own) likewise in any case and with accents optional (FacePeloNome,
// TextoDobrado); whole numbers as the fields read them (leinteiro.h), each
// within 32 bits, the angle too (the scene-angle field is a 32-bit field); the
// kind "visível" when none is given, the student's angle when none is given.
// "#" to the end of a line is a comment; blank lines count for the line
// numbers only. Lines may end in LF or CR LF (a CR alone ends no line), and a
// UTF-8 byte order mark may open the file, or a line (where files were joined). The observer may stand anywhere, inside the cube or in a
// face's plane included: a teacher may mean it.
//
// All or nothing: a set is handed back only when every line reads; otherwise
// one message (for the user, in the program's language) naming the file, the
// first line that does not read and what is wrong with it ("aulas.txt, linha 7: face
// desconhecida ..."), or what is wrong with the file as a whole ("aulas.txt:
// o arquivo não existe"): missing or unreadable, a folder, over 1 MiB, or
// without a single round. Qt Core only; no window.
#pragma once

#include "Rodadas.h"

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

struct TConjunto {
    QString arquivo;                // the file's name, as it was given
    std::vector<TRodada> rodadas;   // in the file's order, each with its line number
};

// The largest set file read: 1 MiB.
inline constexpr qint64 kTamanhoMaximoConjunto = 1024 * 1024;

// Reads the file at caminho (named in messages as it is written here).
std::variant<TConjunto, QString> LeConjunto(const QString& caminho);

// Reads a set from the file's bytes; nome names it in the set and the messages.
std::variant<TConjunto, QString> LeConjuntoDeBytes(const QByteArray& bytes, const QString& nome);
