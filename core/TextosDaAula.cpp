// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextosDaAula.h"

#include "FacesMostradas.h"
#include "Utf8.h"

// Words the refusal of a lesson's value for two places, the command line and the page's link. Both
// take their reason from MotivoDaRecusa, so the same mistake is explained alike in each. The
// command line goes through ValorInvalido, which accepts a reason as ready text, while
// RecusaDoLink fills a sentence of its own. The refused value and number pass through
// TextoMostravel before they enter a message.
std::string MotivoDaRecusa(const TTradutor& tradutor, const TRecusaAula& recusa, const TSolido& solido)
{
    switch (recusa.motivo) {
    case TRecusaAula::TMotivo::Vazio:
        return tradutor.translate("EstadoInicial", "está vazio");
    case TRecusaAula::TMotivo::Contagem:
        return tradutor.translate("EstadoInicial", "são três números inteiros separados por vírgulas, X,Y,Z");
    case TRecusaAula::TMotivo::Numero:
        return Argumentos(tradutor.translate("EstadoInicial", "\"%1\" não é um número inteiro de 32 bits"),
                          {TextoMostravel(recusa.numero)});
    case TRecusaAula::TMotivo::Face:
        // Leaves the switch for the return below, so a motive outside these cases would also be
        // reported as an unknown face.
        break;
    }
    return Argumentos(tradutor.translate("EstadoInicial", "nenhuma face tem esse nome; as faces são %1"),
                      {CoresDasFaces(tradutor, solido)});
}

std::string ValorInvalido(const TTradutor& tradutor, std::string_view opcao, std::string_view valor,
                          std::string_view motivo)
{
    return Argumentos(tradutor.translate("EstadoInicial", "valor inválido para --%1: \"%2\": %3"),
                      {opcao, TextoMostravel(valor), motivo});
}

std::string RecusaDaLinhaDeComando(const TTradutor& tradutor, const TRecusaAula& recusa, const TSolido& solido)
{
    return ValorInvalido(tradutor, NomeDaOpcao(recusa.opcao), recusa.valor, MotivoDaRecusa(tradutor, recusa, solido));
}

std::string RecusaDoLink(const TTradutor& tradutor, const TRecusaAula& recusa, const TSolido& solido)
{
    return Argumentos(tradutor.translate("Pagina", "Link recusado: valor inválido para %1: \"%2\": %3. "
                                                   "A página abriu no estado inicial."),
                      {NomeDaOpcao(recusa.opcao), TextoMostravel(recusa.valor), MotivoDaRecusa(tradutor, recusa, solido)});
}
