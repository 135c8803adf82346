// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FluxoExercicio: the exercise mode, decided once for both editions: the
// student predicts each verdict before seeing it.
//
// It owns where the set stands (SessaoExercicio.h) and begins it: random
// rounds from a seed the front end draws (the source it is given), a
// teacher's set from its bytes (read by the core, refused whole with one
// message naming its line), or rounds the front end read itself. A round
// reaches the window (JanelaDoFluxo.h) as typing it would, the fields and
// the face list locked, the verdict, its numbers and the removal held back
// and the question shown where the verdict stands; the answer (V or I, or
// N·V typed) is judged by the core and revealed, the verdict shown again;
// after the last round comes the summary, and from it another random set.
// Leaving puts the whole window back as it was, the removal asked for
// included. Every answer judged becomes a line of the results file
// (LinhaRegistro.h), with the time the front end hands in.
//
// What each moment offers is decided here too: which of the mode's controls
// show, which keys work (V and I to a question of that kind, N or Enter
// after a reveal and at the end, Esc while the mode is on) and where the
// focus goes. Every text comes in the language of the translator given,
// worded when asked for (TextosDoExercicio.h), so a switch of language
// rewords the mode at once. The front end keeps its widgets or its page,
// its dialogs, the announcing and the results file on disk.
#pragma once

#include "ConjuntoExercicios.h"
#include "JanelaDoFluxo.h"
#include "LinhaRegistro.h"
#include "NomesDasFaces.h"
#include "SessaoExercicio.h"
#include "TextosDoConjunto.h"
#include "Tradutor.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TFluxoExercicio {
public:
    static constexpr int kRodadasAleatorias = 10;

    // Off; a question of either kind open; its reveal; the summary.
    enum class TFase { Fora, Visivel, Produto, Revelada, Fim };

    // What the mode offers now.
    enum class TFoco { Nenhum, BotaoVisivel, CampoResposta, BotaoProxima };
    struct TOferta {
        bool instrucao = false;
        bool visivelInvisivel = false;  // the V and I buttons, and the keys V and I
        bool produto = false;           // the N·V field, its label and its button (Enter there answers)
        bool proxima = false;           // the button that goes on, and the keys N and Enter
        bool sai = false;               // Esc leaves the mode
        TFoco foco = TFoco::Nenhum;     // where the focus goes as the moment begins
        bool operator==(const TOferta&) const = default;
    };

    // Works in janela, in the language of tradutor; random sets are drawn
    // from the seeds sorteio gives. All three outlive the mode.
    TFluxoExercicio(TJanelaDoFluxo& janela, const TTradutor& tradutor, std::function<std::uint32_t()> sorteio);

    // A new random set of kRodadasAleatorias rounds.
    void ComecaAleatorio();
    // A teacher's set: its first bytes (at most one more than the limit), the
    // file's whole size (0 when unknown), its name as given; its faces named
    // as nomes reads them. False, with Recusa(), when refused.
    bool ComecaComConjunto(std::string_view bytes, std::uint64_t tamanho, std::string arquivo,
                           const TNomesDasFaces& nomes);
    // Rounds of the window's solid, from the named set (empty for random
    // rounds); false when there are none.
    bool Comeca(std::vector<TRodada> rodadas, std::string arquivo);
    // A set's file that could not be had (detalhe: what the system or the browser said).
    void RecusaArquivo(TFalhaDoArquivo falha, std::string arquivo, std::string detalhe = {});
    // Leaves the mode: the window goes back to what it was.
    void Sai();

    // The answers; false when no question of that kind is open, or, for
    // N·V, the text is no whole number (then RespostaRecusada and a result
    // that says so, and the round goes on). quando: the clock at the
    // answer, for the results' line (none leaves its column empty).
    bool RespondeVisivel(bool visivel, const std::optional<TQuando>& quando);
    bool RespondeProduto(std::string_view texto, const std::optional<TQuando>& quando);
    // After a reveal, the next question or the summary; at the summary,
    // another random set.
    TPassoExercicio Avanca();

    // Whether typing this into the N·V field is allowed: digits and signs.
    static bool AceitaDigitado(std::string_view texto);

    bool Ativo() const { return sessao_.Ativa(); }
    TFase Fase() const;
    TOferta Oferta() const;
    const TSessaoExercicio& Sessao() const { return sessao_; }
    // Puts the open question into the window again, in the language in use.
    void Atualiza();

    // The texts, in the language in use; empty where they have no place now.
    std::string Alterna() const;        // the command that enters or leaves the mode
    std::string Rodada() const;         // "2/5", "Fim"
    std::string RodadaFalada() const;   // "Rodada 2 de 5", "Fim do conjunto"
    std::string Instrucao() const;
    std::string Resultado() const;      // the reveal, the summary or the refused answer
    std::string ResultadoMostrado() const;  // the same in lines, each term of a sum whole
    std::string Placar() const;
    std::string Proxima() const;        // the button that goes on
    std::string Capa() const;           // over the observer's view while a question is open
    std::string NomeDaCapa() const;
    std::string Recusa() const;         // why a set was refused; empty when none was
    bool RespostaRecusada() const { return respostaRecusada_; }
    // What to announce, and how many times something was: the same words
    // twice are said twice.
    const std::string& Anuncio() const { return anuncio_; }
    int Anuncios() const { return anuncios_; }

    // The last answer judged, as the results file records it.
    const TRespostaRegistrada& UltimaResposta() const { return ultima_; }
    // The results of every answer judged: the header and a line each.
    const std::string& Registro() const { return registro_; }

private:
    struct TRecusa {
        bool doArquivo = false;
        TFalhaDoArquivo falha = TFalhaDoArquivo::NaoExiste;
        TErroConjunto erro{};
        std::string arquivo;
        std::string detalhe;
    };
    struct TRevelacao {
        TJulgamento julgamento;
        std::string resposta;
    };

    void Pergunta();
    bool Responde(std::string resposta, const std::optional<TQuando>& quando);
    void Anuncia(std::string texto);

    TJanelaDoFluxo& janela_;
    const TTradutor& tradutor_;
    std::function<std::uint32_t()> sorteio_;
    TSessaoExercicio sessao_;
    std::string arquivo_;
    std::optional<TRevelacao> revelacao_;
    bool respostaRecusada_ = false;
    std::optional<TRecusa> recusa_;
    std::string anuncio_;
    int anuncios_ = 0;
    TRespostaRegistrada ultima_{};
    std::string registro_;
};
