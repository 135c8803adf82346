// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// EstadoInicial: the window's state on the command line, both ways.
//
// Reading: --observador=X,Y,Z, --face=NOME and --angulo=GRAUS, each optional,
// read by the core (EstadoAula.h: 32-bit whole numbers written as the fields
// read them, blanks around allowed; a face as FacePeloNome reads it, in every
// language the program has). Anything else (a wrong count, a decimal point, a
// number out of range, an unknown face, an empty value) is refused with a
// message, in the program's language, that names the option and the value.
// The last of an option given twice counts.
// --exercicio[=ARQUIVO] starts the exercise mode (random rounds without a
// file, a teacher's set with one) and --registro=ARQUIVO names the results
// file; both files are opened by the window, which says there what is wrong
// with them. They are no part of the state the command line is written for.
// Writing: the command line that starts the program in a given state, each
// argument quoted where a terminal or a desktop launcher needs it (the
// core's, given the program as this program names itself).
#pragma once

#include "EstadoAula.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class QCommandLineParser;

// The state the options ask for; what is not given stays as the window
// starts: the lesson's (the observer, the face, the angle, as the core's
// TEstadoAula holds them), and the exercise's files.
struct TEstadoInicial {
    std::optional<std::array<std::int32_t, 3>> observador;
    std::optional<int> face;  // the face's index in the solid's list
    std::optional<std::int32_t> angulo;
    std::optional<QString> exercicio = std::nullopt;  // the set's file; empty for random rounds
    std::optional<QString> registro = std::nullopt;   // the results file

    TEstadoAula Aula() const { return {observador, face, angulo}; }
    bool operator==(const TEstadoInicial&) const = default;
};

// The arguments as the parser takes them: a bare --exercicio (which the
// parser would refuse for its missing value) becomes --exercicio=.
QStringList ArgumentosDeEstado(QStringList argumentos);
// Adds the options, with their help texts (which name the solid's faces), to a parser.
void AdicionaOpcoesDeEstado(QCommandLineParser& leitor, const TSolido& solido);
// Reads them, a face as one of the solid's, from a parser that has parsed
// the arguments. On a malformed value, returns false and says in erro which
// option and value, and why.
bool LeOpcoesDeEstado(const QCommandLineParser& leitor, const TSolido& solido, TEstadoInicial& estado, QString& erro);

// The command line that starts programa in the state given, of the solid:
// the program, then --observador, --face (when a face is given) and --angulo
// (the core's ComandoDoEstado, as a QString).
QString ComandoDoEstado(const QString& programa, const TEstadoInicial& estado, const TSolido& solido);
// One argument quoted as the core's ArgumentoCitado quotes it.
QString ArgumentoCitado(const QString& argumento);
// How the command names this program: by its name where the PATH finds this
// very program under it (an installed program), by its full path otherwise.
QString ProgramaParaOComando();
