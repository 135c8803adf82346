// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FacesMantidas.h"

#include "TabelaSenos.h"

namespace {

// A real as the unevaluated sum of two doubles.
struct TDuplo {
    double alto;
    double baixo;
};

// a + b exactly, as a rounded sum and what the rounding lost (Knuth).
TDuplo SomaExata(double a, double b)
{
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

// a split into two halves of 26 bits each (Dekker), so their products are exact.
TDuplo Metades(double a)
{
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double alto = c - (c - a);
    return {alto, a - alto};
}

// a * b exactly, as the rounded product and what the rounding lost (Dekker).
TDuplo ProdutoExato(double a, double b)
{
    const double p = a * b;
    const TDuplo x = Metades(a), y = Metades(b);
    return {p, ((x.alto * y.alto - p) + x.alto * y.baixo + x.baixo * y.alto) + x.baixo * y.baixo};
}

// Accumulates terms whose sum is wanted to far more than a double's precision.
class TSoma {
public:
    void Mais(double termo)
    {
        const TDuplo s = SomaExata(alto_, termo);
        alto_ = s.alto;
        baixo_ += s.baixo;
    }
    void Mais(TDuplo termo)
    {
        Mais(termo.alto);
        Mais(termo.baixo);
    }
    double Valor() const { return alto_ + baixo_; }

private:
    double alto_ = 0;
    double baixo_ = 0;
};

// coeficiente * n for a whole number n of 32 bits: exact but for the low
// part's product, some 2^-53 of 2^-53 of the whole.
void MaisProduto(TSoma& soma, const TDuplo& coeficiente, std::int32_t n)
{
    soma.Mais(ProdutoExato(coeficiente.alto, double(n)));
    soma.Mais(coeficiente.baixo * double(n));
}

TDuplo Oposto(const TDuplo& a)
{
    return {-a.alto, -a.baixo};
}

}  // namespace

std::vector<bool> FacesMantidas(const TSolido& solido, std::int32_t x, std::int32_t y, std::int32_t z,
                                std::int32_t anguloCena)
{
    // The angle within one turn, then split into whole quarter turns, which
    // swap and negate the cosine and the sine exactly, and what is left of it.
    const std::int64_t graus = (std::int64_t{anguloCena} % 360 + 360) % 360;
    const int resto = int(graus % 90);
    TDuplo c{tabela_senos::kGraus[90 - resto].alto, tabela_senos::kGraus[90 - resto].baixo};
    TDuplo s{tabela_senos::kGraus[resto].alto, tabela_senos::kGraus[resto].baixo};
    for (std::int64_t quarto = 0; quarto < graus / 90; ++quarto) {
        const TDuplo cosseno = Oposto(s);
        s = c;
        c = cosseno;
    }
    // The scene angle turns the solid by (c, s) about y; the camera, turned
    // the other way, stands where the solid's own frame sees it:
    // (c x - s z, y, s x + c z). Against a normal (nx, ny, nz) that is x
    // times nx c + nz s, z times nz c - nx s, and y times ny; the face is
    // kept when the camera stands at its plane's distance, the normal times
    // its reference point, or beyond. Where a normal has one component, the
    // other's terms are exact zeros, which change no sum.
    std::vector<bool> mantidas(solido.faces.size());
    for (std::size_t i = 0; i < solido.faces.size(); ++i) {
        const TFaceSolido& face = solido.faces[i];
        const double nx = face.normal[0], ny = face.normal[1], nz = face.normal[2];
        TSoma soma;
        MaisProduto(soma, {nx * c.alto + nz * s.alto, nx * c.baixo + nz * s.baixo}, x);
        MaisProduto(soma, {nz * c.alto - nx * s.alto, nz * c.baixo - nx * s.baixo}, z);
        soma.Mais(ProdutoExato(ny, double(y)));
        for (std::size_t eixo = 0; eixo < 3; ++eixo)
            soma.Mais(Oposto(ProdutoExato(face.normal[eixo], face.referencia[eixo])));
        mantidas[i] = soma.Valor() >= 0;
    }
    return mantidas;
}
