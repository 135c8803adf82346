// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tradutor.h"

#include <array>

std::string TTradutorPortugues::translate(const char* /*contexto*/, const char* fonte) const
{
    return fonte;
}

namespace {

// The marker at modelo[i] ("%7", "%12"): its number, and how many bytes it
// takes; 0 when there is none there.
int Marcador(std::string_view modelo, std::size_t i, std::size_t& tamanho)
{
    const auto algarismo = [&](std::size_t j) { return j < modelo.size() && modelo[j] >= '0' && modelo[j] <= '9'; };
    if (modelo[i] != '%' || !algarismo(i + 1))
        return 0;
    int numero = modelo[i + 1] - '0';
    tamanho = 2;
    if (algarismo(i + 2)) {
        numero = numero * 10 + (modelo[i + 2] - '0');
        tamanho = 3;
    }
    return numero;
}

}  // namespace

std::string Argumentos(std::string_view modelo, std::initializer_list<std::string_view> valores)
{
    // The markers present; each takes the value of its rank among them, lowest first.
    std::array<bool, 100> presente{};
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        std::size_t tamanho = 0;
        if (const int numero = Marcador(modelo, i, tamanho); numero > 0) {
            presente[std::size_t(numero)] = true;
            i += tamanho - 1;
        }
    }
    std::string texto;
    texto.reserve(modelo.size() + 16 * valores.size());
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        std::size_t tamanho = 0;
        const int numero = Marcador(modelo, i, tamanho);
        if (numero > 0) {
            std::size_t posto = 0;
            for (int menor = 1; menor < numero; ++menor)
                posto += presente[std::size_t(menor)];
            if (posto < valores.size()) {
                texto += *(valores.begin() + posto);
                i += tamanho - 1;
                continue;
            }
        }
        texto += modelo[i];
    }
    return texto;
}
