// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Rodadas: a round of the exercise mode (an observer, a face, maybe a scene
// angle, and what is asked), its right answer, and random rounds.
//
// The right answer is the verdict's own: AnalisaFace, ProdutoEscalar on
// six-byte reals and FaceVisivel, so it cannot disagree with what the reveal
// shows. AvaliaResposta reads a student's answer (V or I; a whole number) and
// judges it; RespostaComoTexto writes the right one as the student would type
// it. Random rounds stand outside the solid and off every face's plane (see
// RodadasAleatorias). Every round is a round of a solid (Solido.h), which
// these take with it. Texts are UTF-8.
#pragma once

#include "Solido.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "visível?" (answered V or I) and "N·V" (the dot product, a whole number).
enum class TTipoPergunta { Visivel, Produto };

struct TRodada {
    std::int32_t x, y, z;               // the observer
    int face;                           // the face's index in the solid's list
    std::optional<std::int32_t> angulo; // the scene angle, when the set gives one
    TTipoPergunta tipo = TTipoPergunta::Visivel;
    int linha = 0;                      // its line in the set's file (0: a random round)
};

// The right answer, as the window shows it: the verdict and the dot product of
// the face's normal and the line of sight. The product is exact: the observer's
// coordinates are 32-bit whole numbers, so it needs at most 33 bits (an observer
// at -2147483648 is 2147483658 from Face Vermelha's plane), which a six-byte
// real holds exactly; a 32-bit field could not hold every one.
struct TResposta {
    bool visivel;
    std::int64_t produto;
};

// Throws std::out_of_range when the round's face is not a face of the solid.
TResposta RespostaCerta(const TSolido& solido, const TRodada& rodada);

// The kind's word in a set's file and in the results file: "visível" or "produto".
std::string_view NomeDoTipo(TTipoPergunta tipo);

// The right answer as the student would type it: "V" or "I"; the product in
// decimal digits ("-35").
std::string RespostaComoTexto(const TRodada& rodada, const TResposta& certa);

// Whether the student's answer to the round is right; nothing when it is not
// an answer of the round's kind at all (the round then goes on). For
// "visível?", V or I in either case; for "N·V", a whole number read as the
// fields read one (an optional sign and digits 0-9, no spaces), in 64 bits.
// Blanks around the answer do not count.
std::optional<bool> AvaliaResposta(const TSolido& solido, const TRodada& rodada, std::string_view resposta);

// How far random rounds go from the scene's centre on each axis.
inline constexpr std::int32_t kLimiteAleatorio = 60;

// quantas random rounds of the solid: whole-number observers in -60 ... 60 on
// each axis, any face, either kind, no angle (the student's own stays), linha
// 0. No observer stands in the plane of a face, where that face's dot product
// is 0 and it counts as seen edge-on, a verdict no picture can show; so the
// dot product of every face is nonzero. And none stands within the solid's
// bounding box (its faces included): never inside the solid, where no face
// is visible. For the cube, which spans -10 ... 10, that is: no coordinate
// is -10 or 10, and at least one lies beyond. The same seed gives the same
// rounds of the same solid on every machine, release and target (the drawing
// is done here, on the standard's fully specified Mersenne Twister).
std::vector<TRodada> RodadasAleatorias(const TSolido& solido, int quantas, std::uint32_t semente);

// Whether an observer may be a random round's: the rule above.
bool ObservadorAleatorioValido(const TSolido& solido, std::int32_t x, std::int32_t y, std::int32_t z);
