// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Matriz.h"

#include <cmath>
#include <numbers>

// Builds up a transform in place: a rotation or perspective is written over a fresh identity and
// multiplied in on the right, while a translation updates the last column directly. Because each
// step goes on the right, the last one called is the first to reach a point, so the order of calls
// matters. Degenerate arguments leave the matrix as it was.
TMatriz::TMatriz() : m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

TMatriz TMatriz::operator*(const TMatriz& outra) const
{
    // A separate result keeps both operands intact while they are read, so the product can be
    // assigned back to either.
    TMatriz produto;
    for (int linha = 0; linha < 4; ++linha)
        for (int coluna = 0; coluna < 4; ++coluna) {
            float soma = 0;
            for (int k = 0; k < 4; ++k)
                soma += (*this)(linha, k) * outra(k, coluna);
            produto.m_[coluna * 4 + linha] = soma;
        }
    return produto;
}

void TMatriz::Gira(float graus, float x, float y, float z)
{
    const float s = float(std::sin(double(graus) * std::numbers::pi / 180.0));
    const float c = float(std::cos(double(graus) * std::numbers::pi / 180.0));
    TMatriz giro;
    auto& r = giro.m_;
    if (x == 0 && y == 0 && z != 0) {
        // Only the axis's sign counts here, not its length: 90 degrees about (0, 0, -2) gives sz =
        // -1, a turn of -90 about +z.
        const float sz = z < 0 ? -s : s;
        r[0] = c, r[4] = -sz, r[1] = sz, r[5] = c;
    } else if (x == 0 && z == 0 && y != 0) {
        const float sy = y < 0 ? -s : s;
        r[0] = c, r[8] = sy, r[2] = -sy, r[10] = c;
    } else if (y == 0 && z == 0 && x != 0) {
        const float sx = x < 0 ? -s : s;
        r[5] = c, r[9] = -sx, r[6] = sx, r[10] = c;
    } else {
        const float tamanho = std::sqrt(x * x + y * y + z * z);
        if (tamanho == 0)
            return;
        x /= tamanho, y /= tamanho, z /= tamanho;
        const float um = 1 - c;
        r[0] = um * x * x + c, r[4] = um * x * y - z * s, r[8] = um * z * x + y * s;
        r[1] = um * x * y + z * s, r[5] = um * y * y + c, r[9] = um * y * z - x * s;
        r[2] = um * z * x - y * s, r[6] = um * y * z + x * s, r[10] = um * z * z + c;
    }
    *this = *this * giro;
}

void TMatriz::Translada(float x, float y, float z)
{
    // The first three columns are only read, so no temporary is needed; the fourth row is included
    // because a perspective leaves it other than 0, 0, 0, 1.
    for (int linha = 0; linha < 4; ++linha)
        m_[12 + linha] = m_[linha] * x + m_[4 + linha] * y + m_[8 + linha] * z + m_[12 + linha];
}

void TMatriz::Perspectiva(double angulo, double aspecto, double perto, double longe)
{
    const double radianos = angulo / 2 * std::numbers::pi / 180;
    const double profundidade = longe - perto;
    const double seno = std::sin(radianos);
    if (profundidade == 0 || seno == 0 || aspecto == 0)
        return;
    const double cotangente = std::cos(radianos) / seno;
    TMatriz perspectiva;
    auto& p = perspectiva.m_;
    p[0] = float(cotangente / aspecto);
    p[5] = float(cotangente);
    p[10] = float(-(longe + perto) / profundidade);
    p[11] = -1;
    // With perto 1 and longe 3, p[10] is -2 and p[14] is -3: z = -1 gives depth -1 / 1 = -1, z =
    // -3 gives 3 / 3 = 1.
    p[14] = float(-2 * perto * longe / profundidade);
    p[15] = 0;
    *this = *this * perspectiva;
}

std::array<float, 4> TMatriz::Aplica(const float ponto[4]) const
{
    // The result is not divided by w; callers wanting window coordinates divide by its fourth
    // value.
    std::array<float, 4> resultado{};
    for (int linha = 0; linha < 4; ++linha)
        resultado[linha] = (*this)(linha, 0) * ponto[0] + (*this)(linha, 1) * ponto[1]
            + (*this)(linha, 2) * ponto[2] + (*this)(linha, 3) * ponto[3];
    return resultado;
}
