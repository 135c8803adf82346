// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tabela.h"

#include <cstdio>

namespace {

// Counts checked rows, reports failures on stderr and writes escaped answers to stdout. A sweep
// gathers its answers into blocks, each closed with a 64-bit digest, and its state lives in the
// members: ComecaVarredura sets it up before the first answer, and TerminaVarredura must follow
// the last.
constexpr std::uint64_t kFnvInicio = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrimo = 0x100000001b3ull;

// FNV-1a, with a newline mixed in after each text so that "ab", "c" and "a", "bc" give different
// digests.
std::uint64_t Fnv(std::uint64_t h, std::string_view texto)
{
    for (const char c : texto)
        h = (h ^ static_cast<unsigned char>(c)) * kFnvPrimo;
    return (h ^ '\n') * kFnvPrimo;
}

}  // namespace

TTabela::TTabela(std::string_view programa, int argc, char** argv) : programa_(programa)
{
    for (int i = 1; i < argc; ++i)
        inteiras_ |= std::string_view(argv[i]) == "--inteiras";
}

std::string TTabela::Escapado(std::string_view texto)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string saida;
    for (const char c : texto) {
        // Unsigned, since a negative char would index outside kHex.
        const auto b = static_cast<unsigned char>(c);
        // Doubled, so that a text holding \x41 is not mistaken for an escaped byte.
        if (b == '\\') {
            saida += "\\\\";
        } else if (b >= 0x20 && b < 0x7F) {
            saida += c;
        } else {
            saida += "\\x";
            saida += kHex[b >> 4];
            saida += kHex[b & 0xF];
        }
    }
    return saida;
}

void TTabela::Confere(std::string_view linha, bool certo, std::string_view detalhe)
{
    ++linhas_;
    if (certo)
        return;
    ++falhas_;
    std::fprintf(stderr, "FAIL %s: %s%s%s\n", programa_.c_str(), Escapado(linha).c_str(), detalhe.empty() ? "" : ": ",
                 std::string(detalhe).c_str());
}

void TTabela::Resposta(std::string_view secao, std::string_view linha, std::string_view resposta)
{
    std::printf("%s | %s | %s\n", Escapado(secao).c_str(), Escapado(linha).c_str(), Escapado(resposta).c_str());
}

void TTabela::ComecaVarredura(std::string_view secao, int porBloco)
{
    secao_ = secao;
    porBloco_ = porBloco;
    noBloco_ = 0;
    bloco_ = 0;
    resumo_ = kFnvInicio;
}

void TTabela::RespostaDaVarredura(std::string_view linha, std::string_view resposta)
{
    // The first block is written in full even without --inteiras.
    if (inteiras_ || bloco_ == 0)
        Resposta(secao_, linha, resposta);
    if (noBloco_ == 0)
        primeira_ = linha;
    resumo_ = Fnv(Fnv(resumo_, linha), resposta);
    if (++noBloco_ == porBloco_)
        FechaBloco();
}

void TTabela::FechaBloco()
{
    // Sixteen hex digits and the closing NUL.
    char digesto[17];
    std::snprintf(digesto, sizeof digesto, "%016llx", static_cast<unsigned long long>(resumo_));
    Resposta(secao_, "block " + std::to_string(bloco_) + " from " + primeira_ + ", " + std::to_string(noBloco_)
                         + " answers",
             digesto);
    // Starting afresh keeps a difference within its own block's digest.
    ++bloco_;
    noBloco_ = 0;
    resumo_ = kFnvInicio;
}

void TTabela::TerminaVarredura()
{
    // Closes a last, partly filled block; a full one was closed already.
    if (noBloco_ > 0)
        FechaBloco();
}

int TTabela::Fim()
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %d rows checked, %d failed\n", programa_.c_str(), linhas_, falhas_);
    return falhas_ == 0 ? 0 : 1;
}
