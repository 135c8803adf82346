// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the views should show, worked out without OpenGL: where a scene point
// lands in a view's frame, which faces of the cube a camera sees, and the
// colours the light gives a face. The render tests compare frames with this.
#pragma once

#include "oglcamera.h"

#include <QColor>
#include <QImage>
#include <QMatrix4x4>
#include <QPointF>
#include <QString>
#include <QVector3D>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

struct TFaceEsperada {
    const char* nome;  // the face list's entry
    QVector3D normal;
    QVector3D cor;
    // The sight triangle drawn for the face: from this corner of it, out to the
    // tip of its normal, then to the observer.
    QVector3D canto;
    QVector3D ponta;
};

// The cube of the scene: edge 20 about the origin.
inline const std::array<TFaceEsperada, 6>& FacesEsperadas()
{
    static const std::array<TFaceEsperada, 6> faces{{
        {"Face Amarela", {0, 0, 1}, {0.9f, 0.6f, 0.0f}, {-10, -10, 10}, {-10, -10, 20}},
        // The one normal drawn twice as long.
        {"Face Azul", {0, 0, -1}, {0.0f, 0.6f, 0.9f}, {-10, 10, -10}, {-10, 10, -30}},
        {"Face Verde", {-1, 0, 0}, {0.0f, 0.9f, 0.6f}, {-10, 10, 10}, {-20, 10, 10}},
        {"Face Vermelha", {1, 0, 0}, {0.9f, 0.0f, 0.0f}, {10, 10, -10}, {20, 10, -10}},
        {"Face Rosa", {0, 1, 0}, {0.9f, 0.0f, 0.6f}, {10, 10, -10}, {10, 20, -10}},
        {"Face Cinza", {0, -1, 0}, {0.5f, 0.5f, 0.5f}, {-10, -10, 10}, {-10, -20, 10}},
    }};
    return faces;
}

// The point of a face at (u, v) in [0, 1]^2 across it.
inline QVector3D PontoNaFace(const TFaceEsperada& face, float u, float v)
{
    const QVector3D n = face.normal;
    const int eixo = n.x() != 0 ? 0 : n.y() != 0 ? 1 : 2;
    QVector3D p = n * 10.0f;
    p[(eixo + 1) % 3] = -10.0f + 20.0f * u;
    p[(eixo + 2) % 3] = -10.0f + 20.0f * v;
    return p;
}

// One view as the test sees it: its camera, the scene angle, the frame size in device pixels.
struct TVistaEsperada {
    QVector3D posicao;
    QVector3D rotacao;
    float perto, longe, angulo;
    float anguloCena;
    QSize quadro;
    float aspecto;  // client width / client height, in logical pixels

    static TVistaEsperada De(const TOGLCamera& c, float anguloCena, QSize quadro, QSize cliente)
    {
        return {{c.Position.X, c.Position.Y, c.Position.Z},
                {c.Rotation.X, c.Rotation.Y, c.Rotation.Z},
                float(c.ViewNear), float(c.ViewFar), float(c.ViewAngle), anguloCena, quadro,
                float(cliente.width()) / float(cliente.height())};
    }

    QMatrix4x4 Matriz() const
    {
        QMatrix4x4 projecao;
        projecao.perspective(angulo, aspecto, perto, longe);
        projecao.rotate(rotacao.z(), 0, 0, 1);
        projecao.rotate(rotacao.x(), 1, 0, 0);
        projecao.rotate(rotacao.y(), 0, 1, 0);
        QMatrix4x4 modelo;
        modelo.translate(-posicao);
        modelo.rotate(anguloCena, 0, 1, 0);
        return projecao * modelo;
    }

    // The eye, in the coordinates of the unturned scene.
    QVector3D Olho() const
    {
        QMatrix4x4 desfaz;
        desfaz.rotate(-anguloCena, 0, 1, 0);
        return desfaz.map(posicao);
    }

    // Where a scene point lands in the frame (y down), if it is in front of the eye.
    std::optional<QPointF> NaTela(const QVector3D& p) const
    {
        const QVector4D c = Matriz() * QVector4D(p, 1.0f);
        if (c.w() <= 0)
            return std::nullopt;
        const float x = c.x() / c.w(), y = c.y() / c.w();
        return QPointF((x + 1) / 2 * quadro.width(), (1 - y) / 2 * quadro.height());
    }

    bool VeAFace(const TFaceEsperada& face) const
    {
        return QVector3D::dotProduct(Olho() - face.normal * 10.0f, face.normal) > 0;
    }

    // Whether the segment from the eye to p passes through the cube, or
    // through a cube of another half edge about the same centre (slab test).
    bool CuboEsconde(const QVector3D& p, float meiaAresta = 10) const
    {
        const QVector3D o = Olho();
        const QVector3D d = p - o;
        float t0 = 0.0f, t1 = 0.999f;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(d[i]) < 1e-6f) {
                if (o[i] < -meiaAresta || o[i] > meiaAresta)
                    return false;
                continue;
            }
            float a = (-meiaAresta - o[i]) / d[i], b = (meiaAresta - o[i]) / d[i];
            if (a > b)
                std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            if (t0 > t1)
                return false;
        }
        return true;
    }
};

// The colour light 0 gives a face at one of its points: ambient light yields
// the colour itself, the diffuse term adds 0.8 * max(0, n . l) of it, clipped.
inline QVector3D CorIluminada(const TFaceEsperada& face, const QVector3D& ponto)
{
    const QVector3D luz(30, 30, 0);
    const float nl = std::max(0.0f, QVector3D::dotProduct(face.normal, (luz - ponto).normalized()));
    const QVector3D c = face.cor * (1.0f + 0.8f * nl);
    return {std::min(1.0f, c.x()), std::min(1.0f, c.y()), std::min(1.0f, c.z())};
}

// The range of colours a face may show: smooth shading blends its corners' colours.
struct TFaixaCor {
    QVector3D minimo{1, 1, 1}, maximo{0, 0, 0};

    static TFaixaCor DaFace(const TFaceEsperada& face)
    {
        TFaixaCor faixa;
        for (float u : {0.0f, 1.0f})
            for (float v : {0.0f, 1.0f}) {
                const QVector3D c = CorIluminada(face, PontoNaFace(face, u, v));
                for (int i = 0; i < 3; ++i) {
                    faixa.minimo[i] = std::min(faixa.minimo[i], c[i]);
                    faixa.maximo[i] = std::max(faixa.maximo[i], c[i]);
                }
            }
        return faixa;
    }

    // Eight-bit channels, with a little room for rounding and dithering.
    bool Contem(QRgb pixel, int folga = 3) const
    {
        const int canal[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        for (int i = 0; i < 3; ++i)
            if (canal[i] < minimo[i] * 255 - folga || canal[i] > maximo[i] * 255 + folga)
                return false;
        return true;
    }
};

inline bool EBranco(QRgb pixel)
{
    return qRed(pixel) >= 250 && qGreen(pixel) >= 250 && qBlue(pixel) >= 250;
}
