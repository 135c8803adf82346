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

std::array<bool, kNumeroFaces> FacesMantidas(std::int32_t x, std::int32_t y, std::int32_t z,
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
    // The scene angle turns the cube by (c, s) about y; the camera, turned the
    // other way, stands where the cube's own frame sees it:
    // (c x - s z, y, s x + c z). Each face's normal picks one of those
    // coordinates, with a sign; the face is kept when the camera stands at
    // its plane's distance, 10, or beyond.
    std::array<bool, kNumeroFaces> mantidas{};
    for (int i = 0; i < kNumeroFaces; ++i) {
        const TFaceCubo& face = kFacesCubo[i];
        TSoma soma;
        if (face.normal[0] != 0) {
            MaisProduto(soma, face.normal[0] > 0 ? c : Oposto(c), x);
            MaisProduto(soma, face.normal[0] > 0 ? Oposto(s) : s, z);
        } else if (face.normal[2] != 0) {
            MaisProduto(soma, face.normal[2] > 0 ? s : Oposto(s), x);
            MaisProduto(soma, face.normal[2] > 0 ? c : Oposto(c), z);
        } else {
            soma.Mais(double(face.normal[1]) * double(y));
        }
        // The face's plane: its normal times its reference corner (10 for every face).
        soma.Mais(-double(face.normal[0] * face.referencia[0] + face.normal[1] * face.referencia[1]
                          + face.normal[2] * face.referencia[2]));
        mantidas[i] = soma.Valor() >= 0;
    }
    return mantidas;
}
