// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ModoExercicio: the student predicts each verdict before seeing it.
//
// A round sets the observer fields and the face (and the scene angle when a
// teacher's set gives one), covers the observer's view, holds back the
// verdict and its numbers, and asks in the status bar (in fewer words where
// the whole question is wider than the bar). The fields and the face list
// cannot be edited meanwhile, and the views' gestures do nothing. The
// student answers "visível?" with V or I (or the two buttons) and "N·V" by
// typing the dot product and Enter. The reveal uncovers the view, shows the
// verdict and its numbers as ever, and says "Certo!" or "Errado: ..." with
// the right answer worked out term by term; Enter or N goes on. The score
// stays in view; after the last round a summary offers another random set.
// Esc, Ctrl+E or the context menu leave the mode, and the window is then
// exactly as it was before it began, "Mostrar a remoção" included. The
// mode's controls, the round's number, the instruction and the score live in
// a band between the fields and the status bar, shown only in the mode; the
// result, the summary and a refused answer are written whole, in as many
// lines as they take, over the foot of the scene view. The question, the
// result and the score are announced to screen readers, and each text is
// read whole where it stands.
// Answers can be appended to a results file (RegistroRespostas).
//
// What the mode does, which controls and keys each moment offers, where the
// focus goes and every word it shows or says are the core's
// (FluxoExercicio.h), handed the program's translator; here are the widgets,
// the actions, the dialogs, the announcing and the results file. The mode
// makes its widgets when it first begins; it reaches the window only
// through JanelaDoExercicio.h. It tells what happens through its signals.
#pragma once

#include "FluxoExercicio.h"
#include "RegistroRespostas.h"
#include "Rodadas.h"

#include <QObject>
#include <QRandomGenerator>

#include <cstdint>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TAnuncio;
class TJanelaDoExercicio;

class TModoExercicio : public QObject {
    Q_OBJECT
public:
    // How many rounds a random set has.
    static constexpr int kRodadasAleatorias = TFluxoExercicio::kRodadasAleatorias;

    // Works in janela; dono owns the mode.
    TModoExercicio(TJanelaDoExercicio& janela, QObject* dono);

    bool Ativo() const { return fluxo_.Ativo(); }

    // Asks how to start (random rounds or a teacher's file), or leaves the
    // mode when it is on: what Ctrl+E and the context menu do.
    void Alterna();
    // A new random set.
    void ComecaAleatorio();
    // Draws the random sets from this seed from now on, the same sets for the
    // same seed (a run that must be replayed); by default each set is new.
    void SementeDasRodadas(std::uint32_t semente) { sorteio_.seed(semente); }
    // A teacher's set from a file. A set that cannot be read is refused with
    // one message (file, line, what is wrong) and the mode does not begin.
    bool ComecaComArquivo(const QString& caminho);
    // The given rounds of the window's solid, from the named file (empty for random rounds).
    void Comeca(std::vector<TRodada> rodadas, const QString& arquivo);
    // Leaves the mode: the window goes back to what it was.
    void Sai();

    // Appends every answer to this results file from now on; a message
    // (also shown) when it cannot be opened.
    QString UsaRegistro(const QString& caminho);

    // Where the set stands: rounds answered and answered right.
    int Respondidas() const { return fluxo_.Sessao().Respondidas(); }
    int Certas() const { return fluxo_.Sessao().Certas(); }

signals:
    // An answer was judged and revealed.
    void RespostaJulgada(bool certa);
    // The set's last round was answered and moved on from: its summary shows.
    void ConjuntoTerminou(int certas, int respondidas);
    // The mode began, asked, revealed, summed up or ended: something to see.
    void Mudou();

private:
    void CriaPainel();
    // The widgets and the actions as the core's mode stands now.
    void Mostra();
    void MostraResultado(const QString& texto);
    // Says what the core's mode announced since the last time.
    void Anuncia();
    void RespondeVisivel(bool visivel);
    void RespondeProduto();
    void Revelada();
    void Avanca();
    void Registra();
    void Avisa(const QString& titulo, const QString& mensagem);

    TJanelaDoExercicio& janela_;
    QRandomGenerator sorteio_{QRandomGenerator::securelySeeded()};
    TFluxoExercicio fluxo_;
    int anunciados_ = 0;
    TRegistroRespostas registro_;
    bool comRegistro_ = false;

    QAction* alterna_ = nullptr;
    QAction* visivel_ = nullptr;
    QAction* invisivel_ = nullptr;
    QAction* proxima_ = nullptr;
    QAction* sai_ = nullptr;

    QWidget* painel_ = nullptr;
    QLabel* rodada_ = nullptr;
    QLabel* instrucao_ = nullptr;
    QPushButton* botaoVisivel_ = nullptr;
    QPushButton* botaoInvisivel_ = nullptr;
    QLabel* rotuloResposta_ = nullptr;
    QLineEdit* resposta_ = nullptr;
    QPushButton* botaoResponde_ = nullptr;
    QPushButton* botaoProxima_ = nullptr;
    QLabel* placar_ = nullptr;
    QLabel* capa_ = nullptr;
    QLabel* resultado_ = nullptr;
    TAnuncio* anuncio_ = nullptr;
};
