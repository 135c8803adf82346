// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// JanelaWeb: the desktop window's state and handlers, for the page: the
// observer fields X, Y, Z and the scene angle (TCampoInteiro), the face
// chosen, the removal shown or not, the analysis (the core's TEstadoAnalise:
// the face's normal, the line of sight, the verdict) and the observer camera,
// moved and aimed as the desktop's window moves and aims it. The page's
// controls tell it what the user did (a text typed, a step, a face chosen);
// it works out the rest with the core and gives back, in the language of
// the translator it is given, every text the page shows, as the core words
// it (TextosDaJanela.h): the verdict, the numbers behind it, the note the
// views' tips add for the removal, what each view shows.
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
// For the exercise mode it is the core's window (JanelaDoFluxo.h), as the
// desktop's window is: its whole state kept and put back, the removal asked
// for included; the fields and the face list locked against the user (and
// the gestures with them); a round put in as typing it would; and, while a
// question is open, the verdict, its numbers and the removal held back and
// the question shown where the verdict stands.
#pragma once

#include "CampoInteiro.h"
#include "Cena.h"
#include "CenaPintada.h"
#include "EstadoAnalise.h"
#include "EstadoAula.h"
#include "Geometria.h"
#include "JanelaDoFluxo.h"
#include "Orbita.h"
#include "Rodadas.h"
#include "Solido.h"
#include "Tradutor.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

enum TCampo { CampoX, CampoY, CampoZ, CampoAngulo, kNumeroCampos };

class TJanelaWeb final : public TJanelaDoFluxo {
public:
    // The window of the solid, in the language of tradutor; both outlive it.
    TJanelaWeb(const TSolido& solido, const TTradutor& tradutor);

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

    // The exercise mode's part (JanelaDoFluxo.h).
    void GuardaEstado() override;
    void RestauraEstado() override;
    void TravaEntradas(bool travadas) override { e_.travadas = travadas; }
    void PoeRodada(const TRodada& rodada) override;
    void RetemVeredito() override;
    void MostraPergunta(const std::string& pergunta, const std::string& curta, const std::string& dica) override;
    void MostraVeredito() override;
    std::int32_t AnguloDaCena() const override { return e_.campos[CampoAngulo].Valor(); }
    const TSolido& Solido() const override { return *solido_; }

    bool Travadas() const { return e_.travadas; }
    bool VereditoRetido() const { return e_.retido; }
    const TCampoInteiro& Campo(int campo) const { return e_.campos[campo]; }
    TPonto Observador() const;
    int Face() const { return e_.face; }
    bool Remocao() const { return e_.remocao; }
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
    std::string Numeros() const;         // the numbers behind it (the desktop's status-bar tip)
    std::string NotaDaRemocao() const;   // what the views' tips add for the removal
    std::string DescricaoDaCena() const;  // what each view shows, as words
    std::string DescricaoDoObservador() const;

private:
    // Everything the window shows and has worked out: what the mode keeps and puts back.
    struct TEstado {
        std::array<TCampoInteiro, kNumeroCampos> campos;
        int face;
        bool remocao = false;
        bool travadas = false;
        bool retido = false;
        std::string pergunta;
        std::string perguntaCurta;
        std::string dicaDaPergunta;
        TEstadoAnalise analise;
        std::array<float, 3> posicaoCamera;
        std::array<float, 3> rotacaoCamera;
    };

    void MudouCampo(int campo);
    void SpinXChange();
    void VerificaFaceAnalisada();
    void SelecionaNormalFace();

    const TSolido* solido_;
    const TTradutor* tradutor_;
    TEstado e_;
    std::optional<TEstado> guardado_;
    bool invalida_ = true;
};
