// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Solido.h"

#include <cstddef>
#include <iterator>
#include <utility>

// Marks a text for the translations, as Qt's macro of the same name does, so
// that Qt's lupdate (and the page's table of texts) find the faces' names
// here; Qt is never included in the core.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace {

// The cube's edge: it spans -10 ... 10 on each axis.
constexpr double kArestaCubo = 20;

struct TLinhaFace {
    const char* nome;
    float cor[3];
    int normal[3];
    int referencia[3];
    int cantoTriangulo[3];
    int pontaNormal[3];  // 10 units out along the normal; 20 for Face Azul
    int vezDeDesenho;    // 0 first, 5 last
    // Its corners in the order they are drawn, each as the box's bound per
    // axis (0 the low bound, 1 the high one).
    int cantos[4][3];
};

// One row a face, in the order of the face list. The analysis and the
// triangle take different corners of four faces (see TFaceSolido).
constexpr TLinhaFace kFacesCubo[] = {
    // nome                                   cor                  normal       referência     triângulo: canto, ponta      vez  cantos
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Amarela"), {0.9f, 0.6f, 0.0f}, {0, 0, 1}, {-10, -10, 10}, {-10, -10, 10}, {-10, -10, 20}, 1,
     {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}},   // front
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Azul"), {0.0f, 0.6f, 0.9f}, {0, 0, -1}, {10, 10, -10}, {-10, 10, -10}, {-10, 10, -30}, 0,
     {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},   // back
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Verde"), {0.0f, 0.9f, 0.6f}, {-1, 0, 0}, {-10, 10, 10}, {-10, 10, 10}, {-20, 10, 10}, 5,
     {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}},   // left
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Vermelha"), {0.9f, 0.0f, 0.0f}, {1, 0, 0}, {10, -10, -10}, {10, 10, -10}, {20, 10, -10}, 4,
     {{1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {1, 1, 0}}},   // right
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Rosa"), {0.9f, 0.0f, 0.6f}, {0, 1, 0}, {-10, 10, -10}, {10, 10, -10}, {10, 20, -10}, 2,
     {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}},   // top
    {QT_TRANSLATE_NOOP("FacesCubo", "Face Cinza"), {0.5f, 0.5f, 0.5f}, {0, -1, 0}, {10, -10, 10}, {-10, -10, 10}, {-10, -20, 10}, 3,
     {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}},   // bottom
};

// Each turn of the drawing taken by exactly one face.
static_assert([] {
    bool tomada[std::size(kFacesCubo)] = {};
    for (const TLinhaFace& linha : kFacesCubo) {
        if (linha.vezDeDesenho < 0 || linha.vezDeDesenho >= int(std::size(kFacesCubo)) || tomada[linha.vezDeDesenho])
            return false;
        tomada[linha.vezDeDesenho] = true;
    }
    return true;
}());

TCoordenadas Coordenadas(const int (&c)[3])
{
    return {double(c[0]), double(c[1]), double(c[2])};
}

TSolido ConstroiCubo()
{
    TSolido cubo;
    const double limites[2] = {-kArestaCubo / 2, kArestaCubo / 2};
    cubo.ordemDeDesenho.assign(std::size(kFacesCubo), -1);
    for (const TLinhaFace& linha : kFacesCubo) {
        TFaceSolido face;
        face.nome = linha.nome;
        face.contexto = "FacesCubo";
        face.cor = {linha.cor[0], linha.cor[1], linha.cor[2]};
        face.normal = Coordenadas(linha.normal);
        for (const auto& canto : linha.cantos)
            face.vertices.push_back({limites[canto[0]], limites[canto[1]], limites[canto[2]]});
        face.pecas = {{0, 1, 2, 3}};
        face.referencia = Coordenadas(linha.referencia);
        face.cantoTriangulo = Coordenadas(linha.cantoTriangulo);
        face.pontaNormal = Coordenadas(linha.pontaNormal);
        cubo.ordemDeDesenho[std::size_t(linha.vezDeDesenho)] = cubo.NumeroDeFaces();
        cubo.faces.push_back(std::move(face));
    }
    cubo.faceInicial = cubo.IndiceDaFace("Face Rosa");
    cubo.caixa = CaixaDasFaces(cubo.faces);
    return cubo;
}

}  // namespace

const TSolido& SolidoCubo()
{
    static const TSolido cubo = ConstroiCubo();
    return cubo;
}
