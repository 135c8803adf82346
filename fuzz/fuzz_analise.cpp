// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The face analysis and the observer's aiming for any 32-bit observer point:
// the verdict is the comparison of the observer with the face's plane, the
// aiming angles stay in range and point the camera at the cube's centre, the
// faces back-face removal keeps are, unturned, those the verdict sees, and
// nothing on the way is undefined (the sanitizers of this build watch that).
#include "AnaliseFaces.h"
#include "FacesMantidas.h"
#include "MiraDaCamera.h"
#include "Geometria.h"
#include "Solido.h"

#include "oraculos.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Falha(const char* o_que, int face, long double x, long double y, long double z)
{
    std::fprintf(stderr, "%s: face %d, observer (%.0Lf, %.0Lf, %.0Lf)\n", o_que, face, x, y, z);
    std::abort();
}

bool Iguais(const TVetor& a, const TVetor& b)
{
    return a.X.Bytes() == b.X.Bytes() && a.Y.Bytes() == b.Y.Bytes() && a.Z.Bytes() == b.Z.Bytes();
}

void ConfereAnalise(int face, std::int32_t x, std::int32_t y, std::int32_t z)
{
    TVetor Normal, Visada;
    Normal.X = 7; Normal.Y = -7; Normal.Z = 0.5L;
    Visada.X = 3; Visada.Y = 0; Visada.Z = -3;
    const TVetor normalAntes = Normal, visadaAntes = Visada;

    const bool analisou = AnalisaFace(SolidoCubo(), face, x, y, z, Normal, Visada);
    if (analisou != (face >= 0 && face < 6))
        Falha("AnalisaFace disagrees on which indices are faces", face, x, y, z);
    if (!analisou) {
        // No face chosen: the last analysis stands.
        if (!Iguais(Normal, normalAntes) || !Iguais(Visada, visadaAntes))
            Falha("no face, yet the vectors changed", face, x, y, z);
        return;
    }
    const long double d = ProdutoEscalar(Normal, Visada);
    if (FaceVisivel(d) != oraculo::Visivel(face, x, y, z))
        Falha("the verdict is not the plane comparison", face, x, y, z);
    // All whole numbers well inside 2^40: the product is the distance from the plane, exactly.
    if (d != static_cast<long double>(oraculo::DistanciaAoPlano(face, x, y, z)))
        Falha("the dot product is not the distance from the face's plane", face, x, y, z);
}

void ConfereRemocao(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t angulo)
{
    const TSolido& cubo = SolidoCubo();
    const auto semGiro = FacesMantidas(cubo, x, y, z, 0);
    for (int face = 0; face < cubo.NumeroDeFaces(); ++face)
        if (semGiro[std::size_t(face)] != oraculo::Visivel(face, x, y, z))
            Falha("unturned, the faces kept are not those the verdict sees", face, x, y, z);
    const auto girado = FacesMantidas(cubo, x, y, z, angulo);
    // A face and the one opposite it are never both kept.
    for (std::size_t face = 0; face < cubo.faces.size(); ++face)
        for (std::size_t outra = 0; outra < cubo.faces.size(); ++outra) {
            const TCoordenadas& n = cubo.faces[face].normal;
            const TCoordenadas& m = cubo.faces[outra].normal;
            if (n[0] == -m[0] && n[1] == -m[1] && n[2] == -m[2] && girado[face] && girado[outra])
                Falha("a face and the opposite one both kept", int(face), x, y, z);
        }
    // A whole turn more or less draws the same cube.
    const std::int64_t outro = std::int64_t{angulo} + (angulo < 0 ? 360 : -360);
    if (FacesMantidas(cubo, x, y, z, static_cast<std::int32_t>(outro)) != girado)
        Falha("a whole turn changes the faces kept", -1, x, y, z);
}

void ConfereMira(long double x, long double y, long double z)
{
    constexpr std::int32_t kIntocadoY = 123456789, kIntocadoX = -987654321;
    std::int32_t anguloY = kIntocadoY, anguloX = kIntocadoX;
    CalculaAngulos(anguloY, anguloX, x, y, z, 0, 0, 0);
    if (x == 0 && y == 0 && z == 0) {
        if (anguloY != kIntocadoY || anguloX != kIntocadoX)
            Falha("an observer at the target got angles", -1, x, y, z);
        return;
    }
    if (anguloY < -180 || anguloY > 180 || anguloX < -90 || anguloX > 90)
        Falha("an angle out of range", -1, x, y, z);
    const double desvio = oraculo::DesvioDaMira(anguloY, anguloX, x, y, z);
    if (!(desvio <= oraculo::kDesvioMaximo)) {
        std::fprintf(stderr, "AnguloY %d, AnguloX %d look %.3f degrees off\n", int(anguloY), int(anguloX), desvio);
        Falha("the camera does not look at the centre", -1, x, y, z);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ConfiguraPontoFlutuante();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    FuzzedDataProvider entrada(dados, tamanho);
    const int face = entrada.ConsumeIntegralInRange(-2, 7);  // the six faces, and no face
    const auto x = entrada.ConsumeIntegral<std::int32_t>();
    const auto y = entrada.ConsumeIntegral<std::int32_t>();
    const auto z = entrada.ConsumeIntegral<std::int32_t>();
    const auto angulo = entrada.ConsumeIntegral<std::int32_t>();

    ConfereAnalise(face, x, y, z);
    ConfereRemocao(x, y, z, angulo);
    // The window aims from the observer camera's single-precision position;
    // the exact point is aimed at too.
    ConfereMira(float(x), float(y), float(z));
    ConfereMira(x, y, z);
    return 0;
}
