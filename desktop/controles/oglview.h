// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TOGLView: a 3D view that paints through a camera with immediate-mode OpenGL.
//
// On every paint, with its context current, the view clears depth and colour
// (BackgroundColor), and if a camera is assigned it sets the viewport, the
// projection (perspective, then the camera's rotations about z, x and y), the
// model-view (translation by the negated camera position) and a fixed state,
// then emits OnPaint for the program to draw. Without a camera only the
// background shows and OnPaint is not emitted. Invalidate() only requests a
// repaint; requests made before the next paint merge into one.
//
// Where no OpenGL context can be had (no GL on the display, or only one
// without immediate mode), the view shows nothing, never emits OnPaint, and
// everything else in the window goes on working.
#pragma once

#include "oglcamera.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QSurfaceFormat>
#include <QWidget>

class TOGLSuperficie;

class TOGLView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(QColor ColorAmbient READ ColorAmbient WRITE SetColorAmbient)
    Q_PROPERTY(bool Lighting READ Lighting WRITE SetLighting)
public:
    struct TCoordinates {
        bool Visible = false;
        float Length = 30.0f;
        QColor ColorX = Qt::red;
        QColor ColorY = Qt::green;
        QColor ColorZ = Qt::blue;
    };
    struct TFog {
        bool Enabled = false;
        float Density = 1.0f;
        float Start = 0.0f;
        float End = 1.0f;
        QColor Color = Qt::white;
    };

    explicit TOGLView(QWidget* parent = nullptr);

    TOGLCamera* Camera() const { return camera_; }
    void SetCamera(TOGLCamera* camera);

    QColor BackgroundColor() const { return fundo_; }
    void SetBackgroundColor(const QColor& cor);
    QColor ColorAmbient() const { return ambiente_; }
    void SetColorAmbient(const QColor& cor);
    bool Lighting() const { return iluminacao_; }
    void SetLighting(bool ligada);
    const TCoordinates& Coordinates() const { return eixos_; }
    void SetCoordinates(const TCoordinates& eixos);
    const TFog& Fog() const { return neblina_; }
    void SetFog(const TFog& neblina);

    // Asks for a repaint from the event loop; never paints at once.
    void Invalidate();

    // True while the view has a context it can draw with.
    bool TemContexto() const;
    // The last frame, as drawn (empty when there is no context).
    QImage CapturaQuadro();

    // The format every view asks for: double-buffered RGBA with 24 colour bits,
    // a 32-bit depth buffer, a compatibility context in which immediate mode works.
    static QSurfaceFormat FormatoPedido();
    // Has the views share one context that Qt makes at start-up, which also
    // tells whether the display has OpenGL; call before QApplication exists.
    // Only the views ask for FormatoPedido: the window's own composition
    // needs no depth buffer. It also keeps the large blocks each frame's
    // composition allocates in the process, so that a frame whose widgets
    // changed beside the views does not map them anew.
    static void PreparaAplicacao();
    // Whether this display can give the views an OpenGL context at all (asked once).
    static bool OpenGLDisponivel();

signals:
    void OnPaint(QObject* Sender);
    void QuadroMostrado();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    friend class TOGLSuperficie;
    void Pinta(int larguraDispositivo, int alturaDispositivo);
    void DesenhaEixos() const;

    TOGLSuperficie* superficie_ = nullptr;
    QPointer<TOGLCamera> camera_;
    QMetaObject::Connection ligacaoCamera_;
    QColor fundo_ = Qt::black;
    QColor ambiente_ = Qt::white;
    bool iluminacao_ = false;
    TCoordinates eixos_;
    TFog neblina_;
};
