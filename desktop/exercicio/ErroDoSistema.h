// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ErroDoSistema: what a failed system call on a file means, in the program's
// words (in its language, Idioma.h), for the messages of the exercise files. The C library's
// own texts follow the system's language, which is often not installed.
#pragma once

#include <QString>

// The errno value erro said as the end of a sentence: "o disco está cheio",
// "sem permissão", ...; an unusual one keeps the system's name for it.
QString DescreveErro(int erro);
