// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ConjuntoExercicios: a teacher's set of rounds, read from its bytes.
//
// UTF-8 text, one round a line: X Y Z FACE [ÂNGULO] [visível|produto]. The
// face by its list entry ("Face Verde") or its colour alone ("verde"), in
// Portuguese or in another language the front end gives, of the solid the
// reader of names was made for (NomesDasFaces.h);
// the kind's word (Portuguese only, the file's own) likewise in any case and
// with accents optional (TextoDobrado.h); whole numbers as the fields read
// them (LeInteiro.h), each within 32 bits, the angle too (the scene-angle
// field is a 32-bit field); the kind "visível" when none is given, the
// student's angle when none is given. "#" to the end of a line is a comment;
// blank lines count for the line numbers only. Fields are separated by
// blanks (Utf8.h). Lines may end in LF or CR LF (a CR alone ends no line),
// and a UTF-8 byte order mark may open the file, or a line (where files were
// joined); anywhere else it is a character like any other. The observer may
// stand anywhere, inside the solid or in a face's plane included: a teacher
// may mean it.
//
// All or nothing: the rounds are handed back only when every line reads;
// otherwise one error, as data, which TextosDoConjunto.h puts in words:
// what is wrong, on which line (the first that does not read), in which
// field, with the field as the file writes it. Opening and reading the file
// (and its size before reading) are the front end's.
#pragma once

#include "NomesDasFaces.h"
#include "Rodadas.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The largest set read: 1 MiB.
inline constexpr std::int64_t kTamanhoMaximoConjunto = 1024 * 1024;

enum class TTipoErroConjunto {
    // The file as a whole (linha 0).
    Grande,          // more than kTamanhoMaximoConjunto bytes: tamanho says how many
    Vazio,           // no bytes at all
    SemRodadas,      // blank lines and comments only
    // A line (linha from 1).
    Utf16,           // the file starts with UTF-16's byte order mark (linha 1)
    NaoUtf8,         // the line's bytes are not UTF-8
    CamposDeMenos,   // fewer than four fields: quantos says how many
    CoordenadaNaoInteira,  // eixo (0 X, 1 Y, 2 Z) and campo: no whole number
    CoordenadaGrande,      // eixo and campo: a whole number beyond 32 bits
    FaltaCor,              // campo is "Face" (in any spelling), the last field
    FaceDesconhecida,      // campo: the name, "Face" and the next field joined by one space
    CamposDemais,          // campo: the first field after the face, the angle and the kind
    NemAnguloNemTipo,      // campo: the only field after the face, neither
    AnguloNaoInteiro,      // campo: the first of two fields after the face, not a whole number
    AnguloGrande,          // campo: a whole number beyond 32 bits
    TipoDesconhecido,      // campo: after the angle, not a kind
    AnguloDepoisDoTipo,    // a whole number after the kind
    TipoNaoEOUltimo,       // campo: something else after the kind
};

struct TErroConjunto {
    TTipoErroConjunto tipo;
    int linha = 0;
    int eixo = -1;
    std::string campo;      // as the file writes it (UTF-8, of the line that is UTF-8)
    std::size_t quantos = 0;
    std::uint64_t tamanho = 0;
    bool operator==(const TErroConjunto&) const = default;
};

// The rounds of the set in bytes, each with its line number, in the file's
// order; or the one error.
std::variant<std::vector<TRodada>, TErroConjunto> LeConjuntoExercicios(std::string_view bytes,
                                                                      const TNomesDasFaces& nomes);
