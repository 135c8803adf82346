// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LinhaRegistro: the results file's lines, one per answer, as CSV that a
// spreadsheet opens as columns; the file itself (opening, appending,
// syncing) is the front end's.
//
// The columns, as the header names them: Quando (ISO 8601 to the second with
// the offset from UTC, 2026-03-05T14:03:07-03:00), Arquivo and Linha (the
// set's file and line, empty for random rounds), X, Y, Z, Face (its
// Portuguese list entry), Ângulo (the scene angle in force), Tipo (visível or
// produto), Resposta certa and Resposta do aluno (V or I, or the dot
// product; the student's as typed), Resultado (certa or errada). UTF-8,
// comma-separated, lines ending in LF, the same in every language; fields
// holding a comma, a quote or a line break are quoted, quotes doubled (RFC
// 4180). Every number is a whole number, so no decimal separator can be
// misread. A file name or an answer that a spreadsheet would compute as a
// formula (starting with =, +, -, @, a tab or a carriage return, and not a
// whole number) is written with an apostrophe first. No byte order mark:
// LibreOffice Calc reads it as text of the first field. The time is handed
// in: the core has no clock.
#pragma once

#include "Rodadas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A moment as a clock on the wall shows it, and how far that clock is ahead
// of UTC (in seconds; negative west of Greenwich).
struct TQuando {
    int ano, mes, dia, hora, minuto, segundo;
    int deslocamento;
};

struct TRespostaRegistrada {
    std::optional<TQuando> quando;  // none: the column stays empty
    std::string arquivo;            // the set's file; empty for a random round
    int linhaDoArquivo = 0;         // its line there; 0 for a random round
    TRodada rodada;
    std::int32_t angulo = 0;        // the scene angle in force
    std::string resposta;           // the student's, as typed
    bool certa = false;
};

// "2026-03-05T14:03:07-03:00": the offset always written, "+00:00" for UTC,
// to the minute (seconds of an offset are dropped).
std::string Iso8601(const TQuando& quando);

// A field of free text as it is written: quoted where needed, with the
// apostrophe before what a spreadsheet would compute.
std::string CampoCsv(std::string_view texto);

// The header line and an answer's line, each ending in LF. The round is a
// round of the solid, and its face must be one of the solid's (RespostaCerta
// throws std::out_of_range otherwise).
std::string_view CabecalhoDoRegistro();
std::string LinhaDoRegistro(const TSolido& solido, const TRespostaRegistrada& resposta);
