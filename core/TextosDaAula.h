// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TextosDaAula: a lesson's value refused (EstadoAula.h), in the language of
// the translator given, with the same reasons on the desktop's command line
// ("valor inválido para --face: \"roxa\": nenhuma face tem esse nome; as
// faces são Amarela, ... e Cinza") and in the page's link ("Link recusado:
// valor inválido para face: ..."). The value and the number are shown as
// given, what is no UTF-8 in them as U+FFFD.
#pragma once

#include "EstadoAula.h"
#include "Solido.h"
#include "Tradutor.h"

#include <string>
#include <string_view>

// Why the value was refused: "está vazio", "são três números inteiros ...".
std::string MotivoDaRecusa(const TTradutor& tradutor, const TRecusaAula& recusa, const TSolido& solido);
// The command line's refusal of one option's value: "valor inválido para --%1: \"%2\": %3".
std::string ValorInvalido(const TTradutor& tradutor, std::string_view opcao, std::string_view valor,
                          std::string_view motivo);
std::string RecusaDaLinhaDeComando(const TTradutor& tradutor, const TRecusaAula& recusa, const TSolido& solido);
// The link's: "Link recusado: ... A página abriu no estado inicial."
std::string RecusaDoLink(const TTradutor& tradutor, const TRecusaAula& recusa, const TSolido& solido);
