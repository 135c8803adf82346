// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ExercicioWeb: the exercise mode in the page, as the desktop's mode runs
// it, on the core's session (SessaoExercicio.h): random rounds from a seed
// the script draws, or a teacher's set from its bytes (a file the user
// chose, or one the link names) read by the core, refused whole with the
// desktop's one message naming its line. A round is put into the window
// (JanelaWeb) as typing it would, the fields and the face list locked, the
// verdict, its numbers and the removal held back and the question shown
// where the verdict stands; the answer (V, I, or N·V typed) is judged by the
// core and revealed in the desktop's words, with the score, the next round
// and the summary at the end. Leaving puts the window back exactly as it was.
//
// Every answer judged becomes the results file's line (LinhaRegistro.h),
// with the time the script hands in; Registro() is the whole file, header
// first, that the desktop's --registro would hold for the same answers.
// Every text is given in the language in use when asked for, so that a
// switch of language rewords the mode at once.
#pragma once

#include "ConjuntoExercicios.h"
#include "JanelaWeb.h"
#include "LinhaRegistro.h"
#include "SessaoExercicio.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TExercicioWeb {
public:
    static constexpr int kRodadasAleatorias = 10;

    // What the mode shows: nothing (off), a question of either kind, a
    // reveal, the summary.
    enum class TFase { Fora, Visivel, Produto, Revelada, Fim };

    // Why a set the link named could not be had at all.
    enum class TFalhaDoLink { NaoExiste, NaoLido, NoDisco, OutraOrigem };

    explicit TExercicioWeb(TJanelaWeb& janela) : janela_(janela) {}

    void ComecaAleatorio(std::uint32_t semente);
    // A teacher's set: its first bytes (at most one more than the limit),
    // the file's whole size, its name. False, with Recusa(), when refused.
    bool ComecaComConjunto(std::string_view bytes, std::uint64_t tamanho, std::string nome);
    // A set named by the link that could not be fetched (detalhe: what the
    // browser said, for NaoLido).
    void RecusaDoLink(TFalhaDoLink falha, std::string nome, std::string detalhe);
    void Sai();

    // The answers; false when there is no question of that kind open, or
    // the text is no whole number (then said in Resultado()).
    bool RespondeVisivel(bool visivel, const TQuando& quando);
    bool RespondeProduto(std::string_view texto, const TQuando& quando);
    // After a reveal, the next question or the summary; after the summary,
    // another random set from this seed.
    void Avanca(std::uint32_t semente);

    // Whether typing this into the N·V field is allowed: digits and signs.
    static bool AceitaDigitado(std::string_view texto);

    bool Ativo() const { return sessao_.Ativa(); }
    TFase Fase() const;
    // Puts the open question into the window in the language in use.
    void Atualiza();

    // The texts, in the language in use.
    std::string Alterna() const;      // the command: "Exercício…" or "Sair do exercício"
    std::string Rodada() const;       // "2/5", "Fim"
    std::string RodadaFalada() const; // "Rodada 2 de 5", "Fim do conjunto"
    std::string Instrucao() const;
    std::string Resultado() const;    // the reveal, the summary or a refused answer
    std::string Placar() const;
    std::string Proxima() const;      // the button that goes on
    std::string Capa() const;         // over the observer's view while a question is open
    std::string Recusa() const;       // why a set was refused; empty when none was
    // What to announce, and how many times something was (the same words twice are said twice).
    const std::string& Anuncio() const { return anuncio_; }
    int Anuncios() const { return anuncios_; }

    // The results file of every answer of this page: the header and a line each.
    const std::string& Registro() const { return registro_; }

private:
    struct TRecusa {
        bool doLink = false;
        TFalhaDoLink falha = TFalhaDoLink::NaoExiste;
        TErroConjunto erro{};
        std::string nome;
        std::string detalhe;
    };
    struct TRevelacao {
        TJulgamento julgamento;
        std::string resposta;
    };

    void Comeca(std::vector<TRodada> rodadas, std::string arquivo);
    void Pergunta();
    bool Responde(std::string resposta, const TQuando& quando);
    void Anuncia(std::string texto);

    TJanelaWeb& janela_;
    TSessaoExercicio sessao_;
    std::string arquivo_;
    std::optional<TJanelaWeb> guardada_;
    std::optional<TRevelacao> revelacao_;
    bool respostaRecusada_ = false;
    std::optional<TRecusa> recusa_;
    std::string anuncio_;
    int anuncios_ = 0;
    std::string registro_;
};
