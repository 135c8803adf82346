// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Matriz: a 4 x 4 single-precision matrix, column by column as OpenGL keeps
// it, with the steps the desktop's views take on their matrix stacks, worked
// out the way OpenGL and GLU work them out: a rotation's sine and cosine in
// double precision then stored as floats, the perspective in double precision
// then stored as floats, every product in floats. A renderer without those
// stacks (WebGL) gets the same matrices, and so the same pixels.
#pragma once

#include <array>

class TMatriz {
public:
    // The identity.
    TMatriz();

    const float* Dados() const { return m_.data(); }
    float operator()(int linha, int coluna) const { return m_[coluna * 4 + linha]; }

    // This matrix times another (the other applied to a point first), as
    // glMultMatrix does.
    TMatriz operator*(const TMatriz& outra) const;

    // Multiplies this matrix by a rotation of graus degrees about (x, y, z),
    // as glRotatef does; the axes of the scene as they are, any other axis normalised.
    void Gira(float graus, float x, float y, float z);
    // Multiplies it by a translation, as glTranslatef does.
    void Translada(float x, float y, float z);
    // Multiplies it by a perspective projection, as gluPerspective does:
    // vertical field of view in degrees, width over height, near and far planes.
    void Perspectiva(double angulo, double aspecto, double perto, double longe);

    // The point (x, y, z, w) through this matrix.
    std::array<float, 4> Aplica(const float ponto[4]) const;

private:
    std::array<float, 16> m_;
};
