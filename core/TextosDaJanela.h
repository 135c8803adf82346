// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TextosDaJanela: the window's words beyond its form, for both editions, in
// the language of the translator given: the verdict the status line shows,
// the numbers behind it (the normal, the line of sight and their dot product
// term by term, then every face as seen from the observer of the analysis,
// the analysed one marked, and how many are seen), what stands there before
// any analysis, the note the views' tips add while the removal is asked for
// (how many faces are drawn for the observer, and, with the scene turned,
// that the removal counts the turned solid; while a question holds the
// verdict back, that the removal comes with the answer, and whether it is
// drawn), and the page's descriptions of its two views for screen readers.
// The numbers are the core's (AnaliseFaces.h); the words are here.
#pragma once

#include "EstadoAnalise.h"
#include "Solido.h"
#include "Tradutor.h"

#include <array>
#include <cstdint>
#include <string>

// "A face é visível!" or "A face é invisível!".
std::string Veredito(const TTradutor& tradutor, bool visivel);

// The numbers behind the verdict of the analysis as it stands (the status
// line's tip); the faces from its observer once a face of the solid was analysed.
std::string DicaDoVeredito(const TTradutor& tradutor, const TSolido& solido, const TEstadoAnalise& analise);
// What stands where the numbers go before the first analysis.
std::string TextoAntesDaAnalise(const TTradutor& tradutor);

// The removal as either window shows it: off unless asked for; while a
// question holds the verdict back, asked for but not drawn (the faces it
// removes would give the answer away); drawn otherwise.
enum class TRemocaoNaJanela { Desligada, Retida, Mostrada };
TRemocaoNaJanela RemocaoNaJanela(bool pedida, bool vereditoRetido);

// What the views' tips add to their own for the removal: nothing while it
// is off; from two line breaks on, the count of the faces kept for this
// observer and scene angle, or, while a question holds it back, that it
// comes with the answer.
std::string NotaDaRemocao(const TTradutor& tradutor, const TSolido& solido, TRemocaoNaJanela remocao,
                          const std::array<std::int32_t, 3>& observador, std::int32_t angulo);

// What each of the page's views shows, in words: the solid from the fixed
// camera turned by the scene angle, or from the observer, each with the
// sight triangle of the face given, and, while the removal shows, how many
// faces it draws; the observer's view while a question covers it.
struct TVistasDescritas {
    std::array<std::int32_t, 3> observador;
    std::int32_t angulo;
    int faceDoTriangulo;
    bool remocao;   // asked for
    bool coberta;   // a question holds the verdict: the observer's view covered, the removal not drawn
};
std::string DescricaoDaCena(const TTradutor& tradutor, const TSolido& solido, const TVistasDescritas& vistas);
std::string DescricaoDoObservador(const TTradutor& tradutor, const TSolido& solido, const TVistasDescritas& vistas);
