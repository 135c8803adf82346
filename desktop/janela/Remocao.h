// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Remocao: the program's one window, "Remoção de Faces Traseiras".
//
// TFormRemocao shows a solid it is given (Solido.h; the program gives it its
// cube), whose faces fill the face list. It holds the two 3D views (the
// scene view GL1 through Camera1 and the observer's view GL2 through
// CameraObs), the observer fields SpinX, SpinY and SpinZ, the face list
// ComboFace, the scene angle SpinAngulo, the Help button and the status bar,
// all built from Remocao.ui and kept private: from outside, the window is
// driven through its controls, which Qt's object tree finds by those names
// (ControlesRemocao.h), as a user drives it.
// It owns the state of the face analysis (the core's TEstadoAnalise), read
// through the accessors below: the analysed face's outward normal, the line
// of sight from the face to the observer, and whether any face has been
// analysed yet.
// The window wires: each change handler reads the fields and the list once
// and hands the values on, to the analysis, to the core's words for the
// status bar and the views' tips (TextosDaJanela.h) and, at each frame, to
// the scene's painting (PinturaCena.h). Its
// commands and their keys are ComandosJanela's: in the views' context menu,
// "Mostrar a remoção" (Ctrl+R) has the observer's view draw only the faces
// back-face removal keeps for it, and the scene view the faces it removes as
// outlines; "Copiar estado" (Ctrl+Shift+C) puts on the clipboard the command
// line that starts the program in the state the window shows. The exercise
// mode (ModoExercicio.h) works the window through JanelaDoExercicio.h, which
// the window implements; while its question is open, the removal waits for
// the answer, as the verdict does.
#pragma once

#include "EstadoAnalise.h"
#include "EstadoInicial.h"
#include "EstadoJanela.h"
#include "JanelaDoExercicio.h"
#include "Solido.h"

#include <QMainWindow>
#include <QRect>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class FormRemocao;
}
class QAction;
class TComandosJanela;
class TModoExercicio;
class TOGLCamera;

class TFormRemocao : public QMainWindow, public TJanelaDoExercicio {
    Q_OBJECT
public:
    // The window of the solid, which outlives it.
    explicit TFormRemocao(const TSolido& solido = SolidoCubo(), QWidget* parent = nullptr);
    ~TFormRemocao() override;

    // Analyses the chosen face for the observer point in the fields, then decides.
    void VerificaFaceAnalisada();

    // The outward normal of the face last analysed (zero before the first analysis).
    const TVetor& Normal() const { return analise_.normal; }
    // The line of sight from that face's reference corner to the observer.
    const TVetor& Visada() const { return analise_.visada; }
    // Whether a face has been analysed since the window opened.
    bool FaceAnalisada() const { return analise_.faceAnalisada; }
    // The face chosen in the list now (its index in the solid's list), -1 for none.
    int FaceEscolhida() const;
    // The face of the last analysis, -1 before the first.
    int FaceDaAnalise() const { return analise_.faceDaAnalise; }
    // The verdict the status bar shows: whether the face turns its front to
    // the observer (before any analysis, the verdict preset at start).
    bool FaceEVisivel() const { return analise_.visivel; }
    // Whether the views show the removal now: "Mostrar a remoção" is on and no
    // exercise question is open (the removed faces would give its answer away).
    bool RemocaoVisivel() const;

    // Adds a command to the views' context menu; its shortcut, if it has one,
    // works anywhere in the window. The window owns it from then on.
    void AdicionaComando(QAction* comando) override;

    // Brings the window to a state asked for on the command line, through the
    // events a user's input would raise: the fields' texts set as typing sets
    // them, the face chosen in the list as a choice there chooses it (its entry
    // in the window's language, analysed even when it was already chosen).
    // What is not given is left as it is.
    void AplicaEstado(const TEstadoInicial& estado);

    // The exercise mode (ModoExercicio.h): a student predicts each verdict.
    TModoExercicio& Exercicio() const { return *exercicio_; }

private:
    // What the fields and the list say: read once for each change (and each
    // frame) and passed on.
    struct TEntradas {
        std::array<std::int32_t, 3> observador;
        int face;
        std::int32_t angulo;
    };
    TEntradas LeEntradas() const;

    void FormCreate();

    // The change handlers, connected in the constructor once the controls
    // hold their start values.
    void ComboFaceChange(QObject* Sender);
    void SpinAnguloChange(QObject* Sender);
    // The change handler of all three observer fields (X, Y and Z), named
    // after the first: moves and aims the observer camera, repaints, analyses again.
    void SpinXChange(QObject* Sender);
    // The paint handler of both views, named after the first: the fields read
    // for this frame, painted by PintaCena. Only while the removal is shown
    // does the picture tell the views apart (Sender).
    void GL1Paint(QObject* Sender);

    void VerificaFaceAnalisada(const TEntradas& entradas);
    // Decides from the dot product, shows the verdict and asks both views to repaint.
    void SelecionaNormalFace(const TEntradas& entradas);
    // The views' tips: the form's, and what the removal adds.
    void AtualizaDicasDasVistas(const TEntradas& entradas);

    // The handlers of the window's two commands.
    void MostrarRemocaoChange(bool ligada);
    void CopiarEstadoClick();

    // What the exercise mode asks of the window (JanelaDoExercicio.h).
    QWidget* AreaDoExercicio() override;
    QRect LugarDoPainel() const override { return lugarDoPainel_; }
    QRect LugarDaVisaoDoObservador() const override;
    QRect LugarDaVisaoDaCena() const override;
    void AdicionaAtalho(QAction* atalho) override;
    void GuardaEstado() override;
    void RestauraEstado() override;
    void TravaEntradas(bool travadas) override;
    void PoeRodada(const TRodada& rodada) override;
    void RetemVeredito() override { retemVeredito_ = true; }
    void MostraPergunta(const std::string& pergunta, const std::string& curta, const std::string& dica) override;
    void MostraVeredito() override;
    std::int32_t AnguloDaCena() const override;
    const TSolido& Solido() const override { return *solido_; }

    const TSolido* solido_;
    std::unique_ptr<Ui::FormRemocao> ui;
    TOGLCamera* Camera1;
    TOGLCamera* CameraObs;
    TComandosJanela* comandos_ = nullptr;
    TModoExercicio* exercicio_ = nullptr;
    // The views' tips as the form gives them.
    QString dicaCena_;
    QString dicaObservador_;
    // The band between the field row and the status bar, as the form lays them out.
    QRect lugarDoPainel_;

    TEstadoAnalise analise_;
    // While an exercise's question is open, the verdict and its numbers are
    // worked out as ever but not shown, and the removal is not drawn.
    bool retemVeredito_ = false;
    // What the exercise mode will have put back when it ends.
    std::optional<TEstadoJanela> guardado_;
};
