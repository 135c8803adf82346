// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// registro-de-respostas: the results file the exercise mode writes for a
// teacher's set and a student's answers, worked out by the core alone (the
// set's reading, the session's judging, the results' lines), for the
// browser edition's test to hold the page's download against.
//
//   registro-de-respostas CONJUNTO NOME QUANDO ANGULO RESPOSTA...
//
// NOME: the set's name in the file's Arquivo column; QUANDO: the time of
// every answer as ano,mes,dia,hora,minuto,segundo,deslocamento (seconds
// ahead of UTC); ANGULO: the scene angle in force before the first round
// (a round that gives one sets it, and it stays). Each RESPOSTA is typed to
// the question open: one that is no answer of its kind is passed over, as
// the window refuses it. Prints the header and a line per answer judged.
#include "ConjuntoExercicios.h"
#include "LinhaRegistro.h"
#include "NomesDasFaces.h"
#include "SessaoExercicio.h"
#include "Solido.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "uso: registro-de-respostas CONJUNTO NOME QUANDO ANGULO RESPOSTA...\n";
        return 2;
    }
    std::ifstream arquivo(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
    auto lido = LeConjuntoExercicios(bytes, TNomesDasFaces(SolidoCubo()));
    if (!std::holds_alternative<std::vector<TRodada>>(lido)) {
        std::cerr << "registro-de-respostas: the set does not read\n";
        return 1;
    }
    TQuando quando{};
    if (std::sscanf(argv[3], "%d,%d,%d,%d,%d,%d,%d", &quando.ano, &quando.mes, &quando.dia, &quando.hora,
                    &quando.minuto, &quando.segundo, &quando.deslocamento) != 7) {
        std::cerr << "registro-de-respostas: QUANDO is ano,mes,dia,hora,minuto,segundo,deslocamento\n";
        return 2;
    }
    std::int32_t angulo = std::stoi(argv[4]);

    TSessaoExercicio sessao;
    sessao.Comeca(SolidoCubo(), std::get<std::vector<TRodada>>(std::move(lido)));
    std::string registro(CabecalhoDoRegistro());
    for (int i = 5; i < argc && sessao.Fase() == TFaseExercicio::Pergunta; ++i) {
        const TRodada rodada = sessao.Rodada();
        angulo = rodada.angulo.value_or(angulo);
        const auto julgamento = sessao.Responde(argv[i]);
        if (!julgamento)
            continue;
        registro += LinhaDoRegistro(SolidoCubo(),
                                    {quando, argv[2], rodada.linha, rodada, angulo, argv[i], julgamento->certa});
        sessao.Avanca();
    }
    std::cout << registro;
    return 0;
}
