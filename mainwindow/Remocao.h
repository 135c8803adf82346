// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Remocao: the program's one window, "Remoção de Faces Traseiras".
//
// TFormRemocao holds the two 3D views (the scene view GL1 through Camera1 and
// the observer's view GL2 through CameraObs), the observer fields SpinX, SpinY
// and SpinZ, the face list ComboFace, the scene angle SpinAngulo, the Help
// button and the status bar, all built from Remocao.ui. It owns the state of
// the face analysis: the chosen face's outward normal (Normal), the line of
// sight from the face to the observer (Visada), and whether any face has been
// analysed yet (FaceAnalisada).
#pragma once

#include "geometria.h"
#include "ui_Remocao.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class TOGLCamera;

class TFormRemocao : public QMainWindow, public Ui::FormRemocao {
    Q_OBJECT
public:
    explicit TFormRemocao(QWidget* parent = nullptr);

    TOGLCamera* Camera1;
    TOGLCamera* CameraObs;

    TVetor Normal;
    TVetor Visada;
    bool FaceAnalisada = false;

    // Analyses the chosen face for the observer point in the fields, then decides.
    void VerificaFaceAnalisada();
    // Decides from the dot product, shows the verdict and asks both views to repaint.
    void SelecionaNormalFace();

public slots:
    void ComboFaceChange(QObject* Sender);
    void SpinAnguloChange(QObject* Sender);
    // Any observer field: moves and aims the observer camera, repaints, analyses again.
    void SpinXChange(QObject* Sender);
    // Paints either view: the scene turned by the scene angle, lit, the cube and the sight triangle.
    void GL1Paint(QObject* Sender);

private:
    void FormCreate();
    // Sets the light and, before the first analysis, draws the start-up triangle.
    void PreparaCena();
    // Draws the sight triangle of the face chosen in the list (none for no face).
    void DesenhaNormalFace();

    // The face and the observer of the last analysis of a face (none yet: -1),
    // for the status bar's tip, which lists what every face gives from there.
    int faceAnalisada_ = -1;
    std::array<std::int32_t, 3> observadorAnalisado_{};
};
