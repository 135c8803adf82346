// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Caracteres.h"

#include "TabelaCaracteres.h"
#include "Utf8.h"

#include <cstdint>

namespace {

// Reads the table's numbers one after another.
class TLeitor {
public:
    TLeitor(const char* bytes, unsigned tamanho) : bytes_(bytes), fim_(bytes + tamanho) {}
    bool Acabou() const { return bytes_ == fim_; }
    // Seven bits a byte, lowest group first; a set high bit means another byte follows. The bytes
    // 0xAC 0x02 give 44 + (2 << 7) = 300. With no bytes left it returns 0.
    std::uint32_t Numero()
    {
        std::uint32_t numero = 0;
        for (int deslocamento = 0; bytes_ != fim_; deslocamento += 7) {
            const auto byte = static_cast<unsigned char>(*bytes_++);
            numero |= std::uint32_t(byte & 0x7F) << deslocamento;
            if (!(byte & 0x80))
                break;
        }
        return numero;
    }

private:
    const char* bytes_;
    const char* fim_;
};

// c in a table of runs of letters, each becoming itself plus its run's difference.
char32_t Mapeado(const char* tabela, unsigned tamanho, char32_t c)
{
    TLeitor leitor(tabela, tamanho);
    char32_t primeiro = 0;
    while (!leitor.Acabou()) {
        // Each run stores its distance from the start of the run before, so the starts only grow
        // and the search can stop once one passes c.
        primeiro += leitor.Numero();
        // The order of the three reads is the order in the table. quantos and passo are stored one
        // less, so a stored 0 means one letter, or a step of 1.
        const std::uint32_t quantos = leitor.Numero() + 1, passo = leitor.Numero() + 1, dobro = leitor.Numero();
        if (primeiro > c)
            break;
        const char32_t distancia = c - primeiro;
        // With primeiro 0x100, passo 2 and quantos 3, the run holds 0x100, 0x102 and 0x104. 0x101
        // is not in it, and the search goes on to the next run.
        if (distancia % passo == 0 && distancia / passo < quantos) {
            // The sign is in the lowest bit: even numbers are positive, odd ones negative. 64
            // gives +32 and 63 gives -32.
            const std::int32_t diferenca = dobro % 2 ? -std::int32_t((dobro + 1) / 2) : std::int32_t(dobro / 2);
            return char32_t(std::int32_t(c) + diferenca);
        }
    }
    return c;
}

template <class F>
std::string Mapeia(std::string_view texto, F&& mapa)
{
    std::string saida;
    // Only a first estimate: a mapped letter may take more or fewer bytes than the original, and
    // the string grows as needed.
    saida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const TCodigo c = LeCodigo(texto, i);
        if (c.valido)
            AcrescentaCodigo(saida, mapa(c.codigo, i));
        else
            saida.append(texto.substr(i, c.tamanho));
        i += c.tamanho;
    }
    return saida;
}

}  // namespace

bool Imprime(char32_t c)
{
    TLeitor leitor(tabela_caracteres::kNaoImprimem, tabela_caracteres::kNaoImprimemTamanho);
    char32_t fim = 0;
    while (!leitor.Acabou()) {
        // The table alternates the gap since the last run with the run's length less one. The
        // numbers 5, 2, 3 make 5 to 7 not print and start the next run at 8 + 3 = 11.
        const char32_t primeiro = fim + leitor.Numero();
        const char32_t ultimo = primeiro + leitor.Numero();
        // c lies in the gap before this run, so no later run can hold it.
        if (c < primeiro)
            return true;
        if (c <= ultimo)
            return false;
        fim = ultimo + 1;
    }
    return true;
}

char32_t Minuscula(char32_t c)
{
    return Mapeado(tabela_caracteres::kMinusculas, tabela_caracteres::kMinusculasTamanho, c);
}

char32_t Maiuscula(char32_t c)
{
    return Mapeado(tabela_caracteres::kMaiusculas, tabela_caracteres::kMaiusculasTamanho, c);
}

std::string EmMinusculas(std::string_view texto)
{
    return Mapeia(texto, [](char32_t c, std::size_t) { return Minuscula(c); });
}

std::string ComInicialMaiuscula(std::string_view texto)
{
    // i is a byte offset, so 0 is the first character whatever its width. If the text opens with
    // an invalid byte, nothing is made a capital.
    return Mapeia(texto, [](char32_t c, std::size_t i) { return i == 0 ? Maiuscula(c) : c; });
}
