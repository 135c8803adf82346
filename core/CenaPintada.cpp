// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CenaPintada.h"

#include "FacesMantidas.h"

#include <algorithm>

namespace {

std::array<float, 3> EmFloat(const TCoordenadas& c)
{
    return {float(c[0]), float(c[1]), float(c[2])};
}

// Opens a primitive whose corners start at the present end of cena.pontos. The caller must set
// quantos and append that many points before the next Nova, which may also move the list and leave
// the returned reference dangling.
TPrimitiva& Nova(TCenaPintada& cena, TPrimitiva::TPapel papel, int face)
{
    TPrimitiva& p = cena.primitivas.emplace_back();
    p.papel = papel;
    p.face = face;
    p.primeiro = int(cena.pontos.size());
    return p;
}

// A face's sight triangle: its corner, the tip of its normal, the observer.
void Triangulo(TCenaPintada& cena, const TSolido& solido, TPrimitiva::TPapel papel, int face,
               const TEstadoCena& estado)
{
    const TFaceSolido& f = solido.faces[std::size_t(face)];
    TPrimitiva& p = Nova(cena, papel, face);
    p.quantos = 3;
    cena.pontos.push_back(EmFloat(f.cantoTriangulo));
    cena.pontos.push_back(EmFloat(f.pontaNormal));
    // A float holds whole numbers exactly only up to 16777216; an observer further out may be
    // painted at a neighbouring point. The removal below uses the integer coordinates instead.
    cena.pontos.push_back({float(estado.observador[0]), float(estado.observador[1]), float(estado.observador[2])});
}

}  // namespace

TCenaPintada MontaCena(const TSolido& solido, const TEstadoCena& estado, bool vistaDoObservador)
{
    TCenaPintada cena;
    // Within one turn, where a float holds every whole degree exactly.
    cena.anguloCena = float(estado.angulo % 360);

    // Triangulo indexes the face list without checking, so the face is checked here.
    if (!estado.faceAnalisada && solido.FaceValida(solido.faceInicial))
        Triangulo(cena, solido, TPrimitiva::TrianguloInicial, solido.faceInicial, estado);

    // Every face starts as kept, so without the removal the loop below draws them all filled.
    std::vector<bool> mantidas(solido.faces.size(), true);
    if (estado.remocao)
        mantidas = FacesMantidas(solido, estado.observador[0], estado.observador[1], estado.observador[2],
                                 estado.angulo);
    // True only when the scene view has an outline to draw; if the removal keeps every face, none
    // steps back in depth.
    const bool contornos = !vistaDoObservador && std::find(mantidas.begin(), mantidas.end(), false) != mantidas.end();
    for (const int i : solido.ordemDeDesenho) {
        // i is the face's number, not its place in the drawing order, and mantidas is indexed by
        // the same number.
        const bool mantida = mantidas[std::size_t(i)];
        if (!mantida && vistaDoObservador)
            continue;
        const TFaceSolido& face = solido.faces[std::size_t(i)];
        // Adds one primitive from a list of indices into the face's vertices: called once for each
        // piece of a filled face, once for an outline.
        const auto poe = [&](const std::vector<int>& cantos) {
            TPrimitiva& p = Nova(cena, TPrimitiva::Face, i);
            p.tipo = mantida ? TPrimitiva::Poligono : TPrimitiva::Contorno;
            p.recua = contornos && mantida;
            p.cor = face.cor;
            p.temNormal = true;
            p.normal = EmFloat(face.normal);
            p.quantos = int(cantos.size());
            for (const int v : cantos)
                cena.pontos.push_back(EmFloat(face.vertices[std::size_t(v)]));
        };
        if (mantida) {
            for (const std::vector<int>& peca : face.pecas)
                poe(peca);
        } else {
            // The outline takes all the vertices in order (0, 1, 2, 3 for four corners) rather
            // than the pieces, whose shared inner edges would show as lines.
            std::vector<int> todos(face.vertices.size());
            for (std::size_t v = 0; v < todos.size(); ++v)
                todos[v] = int(v);
            poe(todos);
        }
    }

    // mantidas is not consulted: the chosen face's triangle is painted even when the face itself
    // was left out.
    if (estado.faceAnalisada && solido.FaceValida(estado.face))
        Triangulo(cena, solido, TPrimitiva::TrianguloDaFace, estado.face, estado);
    return cena;
}
