// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// JanelaWeb: the desktop window's state and handlers, for the page: the
// observer fields X, Y, Z and the scene angle (TCampoInteiro), the face
// chosen, the removal shown or not, the analysis (the face's normal, the
// line of sight, the verdict) and the observer camera, moved and aimed as
// the desktop's window moves and aims it. The page's controls tell it what
// the user did (a text typed, a step, a face chosen); it works out the rest
// with the core and gives back, in the language in use, every text the page
// shows: the verdict, the numbers behind it, what each view shows.
//
// The handlers are the desktop's: a change of X, Y or Z moves the observer
// camera to the fields' point and aims it at the cube's centre (keeping its
// last rotation at the centre itself), then analyses the chosen face; a face
// chosen or a change of the scene angle analyses it again. The verdict is the
// core's (AnalisaFace, ProdutoEscalar, FaceVisivel), for the unturned solid.
// The window shows a solid it is given (Solido.h; the page gives it its
// cube), whose faces the list holds.
// Until the first analysis the status shows "A face é visível!" and the
// views the start-up triangle. Every change that alters a picture marks the
// views to be painted again (Invalida).
//
// For the exercise mode (ExercicioWeb.h), as the desktop's window offers it
// to its mode: the fields and the face list locked against the user (and
// the gestures with them), a round put in as typing it would, and, while a
// question is open, the verdict, its numbers and the removal held back and
// the question shown where the verdict stands. The window's whole state is a
// value: the mode keeps a copy and puts it back.
#pragma once

#include "CampoInteiro.h"
#include "Cena.h"
#include "CenaPintada.h"
#include "EstadoAula.h"
#include "Geometria.h"
#include "Orbita.h"
#include "Rodadas.h"
#include "Solido.h"

#include <array>
#include <cstdint>
#include <string>

enum TCampo { CampoX, CampoY, CampoZ, CampoAngulo, kNumeroCampos };

class TJanelaWeb {
public:
    // The window of the solid, which outlives it.
    explicit TJanelaWeb(const TSolido& solido);

    // What the user did with the controls.
    void Digitado(int campo, std::string_view texto);  // the field's text as it is now
    bool Passo(int campo, int sentido);                 // an arrow or Up/Down; false when refused
    void ValorDeFora(int campo, std::string_view numero);  // a value an assistive tool set
    void EscolheFace(int face);                         // a choice in the face list
    void MostraRemocao(bool sim);
    // A field written as the gestures write it: the value as a whole number.
    void EscreveCampo(int campo, std::int32_t valor);
    // A lesson's start, as the desktop applies its command line: the fields'
    // texts as typing sets them, the face as a choice in the list (analysed
    // even when it was already chosen). What is not given stays.
    void AplicaAula(const TEstadoAula& aula);

    // The exercise mode's part (above).
    void TravaEntradas(bool travadas) { travadas_ = travadas; }
    bool Travadas() const { return travadas_; }
    void PoeRodada(const TRodada& rodada);
    // The question where the verdict stands: whole, and in fewer words for a
    // status line too narrow for it (an observer far away).
    void RetemVeredito(std::string pergunta, std::string curta, std::string dica);
    void MostraVeredito();
    bool VereditoRetido() const { return retido_; }
    // After the whole state was put back: both views painted again.
    void PintaDeNovo() { invalida_ = true; }

    const TSolido& Solido() const { return *solido_; }
    const TCampoInteiro& Campo(int campo) const { return campos_[campo]; }
    TPonto Observador() const;
    int Face() const { return face_; }
    bool Remocao() const { return remocao_; }
    // What the window shows, as a lesson: the values as the fields read them.
    TEstadoAula Aula() const;

    // What the views paint, and the observer camera as it is now.
    TEstadoCena EstadoDasVistas() const;
    TCameraCena CameraDoObservador() const;
    // Whether a picture changed since the last call (and forgets it).
    bool Invalida();

    // The texts shown, in the language in use.
    // The status line; while a question stands, its whole form, then U+001F
    // and the form in fewer words, for the page to show the one that fits.
    std::string Veredito() const;
    std::string Numeros() const;            // the numbers behind it (the desktop's status-bar tip)
    std::string DicaDaCena() const;         // the views' tips: how to drag them, and the removal
    std::string DicaDoObservador() const;
    std::string DescricaoDaCena() const;    // what each view shows, as words
    std::string DescricaoDoObservador() const;

private:
    void MudouCampo(int campo);
    void SpinXChange();
    void VerificaFaceAnalisada();
    void SelecionaNormalFace();
    int FacesMantidasAgora() const;

    const TSolido* solido_;
    std::array<TCampoInteiro, kNumeroCampos> campos_;
    int face_;
    bool remocao_ = false;
    bool travadas_ = false;
    bool retido_ = false;
    std::string pergunta_;
    std::string perguntaCurta_;
    std::string dicaDaPergunta_;

    TVetor normal_{};
    TVetor visada_{};
    bool faceAnalisada_ = false;
    bool visivel_ = true;
    int faceDaAnalise_ = -1;
    std::array<std::int32_t, 3> observadorAnalisado_{};

    std::array<float, 3> posicaoCamera_;
    std::array<float, 3> rotacaoCamera_;
    bool invalida_ = true;
};
