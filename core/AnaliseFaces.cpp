// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnaliseFaces.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>

// Builds the two vectors of the back-face test for a face and an observer, and writes the test's
// numbers as text. AnalisaFace supplies the normal and line of sight; ContasDoVeredito works on
// such a pair, while TodasAsFaces calls AnalisaFace for the faces in list order. The text
// functions get their digits from NumeroInteiro, so a number looks the same wherever it is shown.
// Nothing is kept between calls.
bool AnalisaFace(const TSolido& solido, int i, std::int32_t x, std::int32_t y, std::int32_t z, TVetor& Normal,
                 TVetor& Visada)
{
    if (!solido.FaceValida(i))
        return false;
    const TFaceSolido& face = solido.faces[std::size_t(i)];
    Normal.X = face.normal[0];
    Normal.Y = face.normal[1];
    Normal.Z = face.normal[2];
    // x is widened before the subtraction: 2147483647 - (-10) gives 2147483657, which 32 bits
    // could not hold.
    Visada.X = Estendido(static_cast<long double>(x) - face.referencia[0]);
    Visada.Y = Estendido(static_cast<long double>(y) - face.referencia[1]);
    Visada.Z = Estendido(static_cast<long double>(z) - face.referencia[2]);
    return true;
}

std::string NumeroInteiro(long double numero)
{
    // As a double, as the window always wrote it: fifteen digits hold every
    // whole number the fields can lead to.
    const double valor = double(numero);
    char texto[32];
    // Negative zero is taken first: the branch below would accept it, and its cast to long long
    // would drop the sign.
    if (valor == 0 && std::signbit(valor))
        return "-0";
    // The bound also keeps the cast within long long. 1e15 itself goes to snprintf and comes out
    // as "1e+15".
    if (std::isfinite(valor) && valor == std::trunc(valor) && std::fabs(valor) < 1e15) {
        // to_chars writes no terminator, so the string is built up to the end it returns. Fifteen
        // digits and a sign always fit in the buffer.
        const auto fim = std::to_chars(texto, texto + sizeof texto, static_cast<long long>(valor)).ptr;
        return std::string(texto, fim);
    }
    std::snprintf(texto, sizeof texto, "%.15g", valor);
    std::string escrito = texto;
    // The C library writes the decimal point of the process's locale.
    const std::string_view ponto = std::localeconv()->decimal_point;
    // An empty ponto would be found at position 0, and the replace would then put a point before
    // the first digit.
    if (const std::size_t onde = escrito.find(ponto); !ponto.empty() && ponto != "." && onde != std::string::npos)
        escrito.replace(onde, ponto.size(), ".");
    return escrito;
}

std::string VetorEmTexto(const TVetor& vetor)
{
    return "(" + NumeroInteiro(vetor.X) + ", " + NumeroInteiro(vetor.Y) + ", " + NumeroInteiro(vetor.Z) + ")";
}

std::string SomaTermoATermo(const TVetor& normal, const TVetor& visada)
{
    const auto fator = [](long double x) { return x < 0 ? "(" + NumeroInteiro(x) + ")" : NumeroInteiro(x); };
    return fator(normal.X) + " × " + fator(visada.X) + " + " + fator(normal.Y) + " × " + fator(visada.Y) + " + "
        + fator(normal.Z) + " × " + fator(visada.Z);
}

TContasDoVeredito ContasDoVeredito(const TVetor& normal, const TVetor& visada)
{
    const long double produto = ProdutoEscalar(normal, visada);
    // The verdict comes from the long double product, not from its text, so rounding to a double
    // for writing cannot change it.
    return {{NumeroInteiro(normal.X), NumeroInteiro(normal.Y), NumeroInteiro(normal.Z)},
            {NumeroInteiro(visada.X), NumeroInteiro(visada.Y), NumeroInteiro(visada.Z)},
            produto,
            NumeroInteiro(produto),
            FaceVisivel(produto)};
}

TTodasAsFaces TodasAsFaces(const TSolido& solido, std::int32_t x, std::int32_t y, std::int32_t z)
{
    TTodasAsFaces todas;
    todas.faces.reserve(solido.faces.size());
    for (int i = 0; i < solido.NumeroDeFaces(); ++i) {
        TVetor normal, visada;
        AnalisaFace(solido, i, x, y, z, normal, visada);
        const long double produto = ProdutoEscalar(normal, visada);
        // One entry is added for each i, so entry i of todas.faces belongs to face i of the solid.
        todas.faces.push_back({produto, NumeroInteiro(produto), FaceVisivel(produto)});
        todas.visiveis += FaceVisivel(produto);
    }
    return todas;
}
