// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Remocao: the program's one window, "Remoção de Faces Traseiras".
//
// TFormRemocao holds the two 3D views (the scene view GL1 through Camera1 and
// the observer's view GL2 through CameraObs), the observer fields SpinX, SpinY
// and SpinZ, the face list ComboFace, the scene angle SpinAngulo, the Help
// button and the status bar, all built from Remocao.ui and kept private: from
// outside, the window is driven through its controls, which Qt's object tree
// finds by those names (ControlesRemocao.h), as a user drives it.
// It owns the state of the face analysis, read through the accessors below:
// the analysed face's outward normal, the line of sight from the face to the
// observer, and whether any face has been analysed yet.
// The views' context menu holds two commands of the window's own (QActions
// named MostrarRemocao and CopiarEstado): "Mostrar a remoção" (Ctrl+R) has
// the observer's view draw only the faces back-face removal keeps for it,
// and the scene view the faces it removes as outlines; "Copiar estado"
// (Ctrl+Shift+C) puts on the clipboard the command line that starts the
// program in the state the window shows. While an exercise's question is
// open, the removal waits for the answer, as the verdict does.
#pragma once

#include "EstadoInicial.h"
#include "Geometria.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace Ui {
class FormRemocao;
}
class QAction;
class TModoExercicio;
class TOGLCamera;

class TFormRemocao : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormRemocao(QWidget* parent = nullptr);
    ~TFormRemocao() override;

    // Analyses the chosen face for the observer point in the fields, then decides.
    void VerificaFaceAnalisada();
    // Decides from the dot product, shows the verdict and asks both views to repaint.
    void SelecionaNormalFace();

    // The outward normal of the face last analysed (zero before the first analysis).
    const TVetor& Normal() const { return normal_; }
    // The line of sight from that face's reference corner to the observer.
    const TVetor& Visada() const { return visada_; }
    // Whether a face has been analysed since the window opened.
    bool FaceAnalisada() const { return faceAnalisada_; }
    // The face chosen in the list now (its row in the face table), -1 for none.
    int FaceEscolhida() const;
    // The face of the last analysis, -1 before the first.
    int FaceDaAnalise() const { return faceDaAnalise_; }
    // The verdict the status bar shows: whether the face turns its front to
    // the observer (before any analysis, the verdict preset at start).
    bool FaceEVisivel() const { return visivel_; }
    // Whether the views show the removal now: "Mostrar a remoção" is on and no
    // exercise question is open (the removed faces would give its answer away).
    bool RemocaoVisivel() const;

    // Adds a command to the views' context menu; its shortcut, if it has one,
    // works anywhere in the window. The window owns it from then on.
    void AdicionaComando(QAction* comando);

    // Brings the window to a state asked for on the command line, through the
    // events a user's input would raise: the fields' texts set as typing sets
    // them, the face chosen in the list as a choice there chooses it (its entry
    // in the window's language, analysed even when it was already chosen).
    // What is not given is left as it is.
    void AplicaEstado(const TEstadoInicial& estado);

    // The exercise mode (ModoExercicio.h): a student predicts each verdict.
    TModoExercicio& Exercicio() const { return *exercicio_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The exercise mode works the window from inside: it sets the fields and
    // the face, holds the verdict back, covers the observer's view, and puts
    // the window back as it was (EstadoJanela, RestauraEstado).
    friend class TModoExercicio;

    // All the window shows and has worked out, to be put back later exactly:
    // the controls' texts, the analysis, the status bar, the observer camera.
    struct TEstadoJanela {
        QString x, y, z, angulo, lista;  // the fields' and the list's texts
        int face = -1;                   // the entry the list's text names, if any
        QString veredito, numeros;       // the status bar's text and tip
        TVetor normal, visada;
        bool faceAnalisada = false;
        bool visivel = true;
        int faceDaAnalise = -1;
        std::array<std::int32_t, 3> observadorAnalisado{};
        std::array<float, 3> posicao{}, rotacao{};  // the observer camera
        QPointer<QWidget> foco;
    };
    TEstadoJanela EstadoJanela() const;
    void RestauraEstado(const TEstadoJanela& estado);

    void FormCreate();

    // The change handlers, connected in the constructor once the controls
    // hold their start values.
    void ComboFaceChange(QObject* Sender);
    void SpinAnguloChange(QObject* Sender);
    // The change handler of all three observer fields (X, Y and Z), named
    // after the first: moves and aims the observer camera, repaints, analyses again.
    void SpinXChange(QObject* Sender);
    // The paint handler of both views, named after the first: the scene turned
    // by the scene angle, lit, the cube and the sight triangle. Only while the
    // removal is shown does it tell the views apart (Sender).
    void GL1Paint(QObject* Sender);

    // The handlers of the window's two commands.
    void MostrarRemocaoChange(bool ligada);
    void CopiarEstadoClick();

    // The cube with back-face removal shown: for the observer's view only the
    // faces kept for the observer, for the scene view the others as outlines.
    void DesenhaCuboComRemocao(QObject* vista);
    // The views' tips: how to drag them and, while the removal is shown, how
    // many faces are drawn for the observer.
    void AtualizaDicasDasVistas();

    // Sets the light and, before the first analysis, draws the start-up triangle.
    void PreparaCena();
    // Draws the sight triangle of the face chosen in the list (none for no face).
    void DesenhaNormalFace();
    // One sight triangle: from face's corner out to its normal's tip, then to the observer.
    void DesenhaTriangulo(int face);

    std::unique_ptr<Ui::FormRemocao> ui;
    TModoExercicio* exercicio_ = nullptr;
    // While an exercise's question is open, the verdict and its numbers are
    // worked out as ever but not shown, and the removal is not drawn.
    bool retemVeredito_ = false;
    TOGLCamera* Camera1;
    TOGLCamera* CameraObs;
    QAction* MostrarRemocao;
    QAction* CopiarEstado;
    // The views' tips as the form gives them.
    QString dicaCena_;
    QString dicaObservador_;

    TVetor normal_;
    TVetor visada_;
    bool faceAnalisada_ = false;
    bool visivel_ = true;

    // The face and the observer of the last analysis of a face (none yet: -1),
    // for the status bar's tip, which lists what every face gives from there.
    int faceDaAnalise_ = -1;
    std::array<std::int32_t, 3> observadorAnalisado_{};
};
