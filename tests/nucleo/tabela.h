// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TTabela: the core's tests' own small harness, plain C++ so that the same
// programs run natively and, built by emscripten, under node.
//
// A program checks rows: each has a name, and a failure names the program,
// the row and what was wrong, on stderr; the program then ends with status 1
// (Fim). Each program also writes its answers to stdout, one line each
// ("section | row | answer", every byte beyond printable ASCII written as
// \xNN), so that the lines of two builds can be compared byte for byte
// (compara_alvos.sh). A sweep of many cases writes a digest per block of
// answers instead, and every line with --inteiras.
#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

class TTabela {
public:
    TTabela(std::string_view programa, int argc, char** argv);

    // Checks one row: on failure says which and why.
    void Confere(std::string_view linha, bool certo, std::string_view detalhe = {});
    template <class A, class B>
    void Igual(std::string_view linha, const A& obtido, const B& esperado)
    {
        if (obtido == esperado)
            return Confere(linha, true);
        std::ostringstream detalhe;
        detalhe << "got " << Mostra(obtido) << ", expected " << Mostra(esperado);
        Confere(linha, false, detalhe.str());
    }

    // An answer line for the comparison between builds.
    void Resposta(std::string_view secao, std::string_view linha, std::string_view resposta);

    // A sweep's answers, many: blocks of them as digests.
    void ComecaVarredura(std::string_view secao, int porBloco);
    void RespostaDaVarredura(std::string_view linha, std::string_view resposta);
    void TerminaVarredura();

    // Prints how many rows failed of how many; the program's exit status.
    int Fim();

private:
    template <class T>
    static std::string Mostra(const T& valor)
    {
        std::ostringstream texto;
        if constexpr (std::is_convertible_v<T, std::string_view>)
            texto << '"' << Escapado(valor) << '"';
        else
            texto << valor;
        return texto.str();
    }
    template <class T>
    static std::string Mostra(const std::optional<T>& valor)
    {
        return valor ? Mostra(*valor) : "nothing";
    }

public:
    // Printable ASCII as it is (a backslash doubled), every other byte as \xNN.
    static std::string Escapado(std::string_view texto);

private:
    void FechaBloco();

    std::string programa_;
    bool inteiras_ = false;
    int linhas_ = 0;
    int falhas_ = 0;
    std::string secao_;
    int porBloco_ = 0;
    int noBloco_ = 0;
    int bloco_ = 0;
    std::string primeira_;
    std::uint64_t resumo_ = 0;
};
