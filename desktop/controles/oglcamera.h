// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TOGLCamera: the camera a 3D view (TOGLView) looks through.
//
// Position and Rotation each hold single-precision X, Y and Z that the program
// writes one at a time (CameraObs->Position.X = 20). Writing a value that
// differs from the current one emits Mudou(), on which every view that uses
// the camera requests a repaint; writing the same value does nothing.
// ViewNear, ViewFar and ViewAngle (vertical field of view, degrees) are read
// by the view on every paint.
#pragma once

#include <QObject>

class TOGLCamera;

// One coordinate of a camera: reads like a float, and a write that changes
// it tells the camera.
class TOGLCoordenada {
public:
    explicit TOGLCoordenada(TOGLCamera* camera) : camera_(camera) {}
    TOGLCoordenada(const TOGLCoordenada&) = delete;

    TOGLCoordenada& operator=(float valor);
    TOGLCoordenada& operator=(const TOGLCoordenada& outra) { return *this = float(outra); }
    operator float() const { return valor_; }  // NOLINT: reads as the plain value

private:
    TOGLCamera* camera_;
    float valor_ = 0.0f;
};

struct TOGLTerno {
    explicit TOGLTerno(TOGLCamera* camera) : X(camera), Y(camera), Z(camera) {}
    TOGLCoordenada X;
    TOGLCoordenada Y;
    TOGLCoordenada Z;
};

class TOGLCamera : public QObject {
    Q_OBJECT
public:
    explicit TOGLCamera(QObject* parent = nullptr) : QObject(parent) {}

    TOGLTerno Position{this};
    TOGLTerno Rotation{this};  // degrees about x, y and z
    double ViewNear = 1.0;
    double ViewFar = 1000.0;
    double ViewAngle = 60.0;

signals:
    void Mudou();

};

inline TOGLCoordenada& TOGLCoordenada::operator=(float valor)
{
    if (valor != valor_) {
        valor_ = valor;
        emit camera_->Mudou();
    }
    return *this;
}
