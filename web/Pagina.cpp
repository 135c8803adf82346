// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's two views and the state they show, and what the page's script
// calls: remocao_inicia once the canvases are in the page, remocao_estado to
// show a state (the observer fields, the face, the scene angle, the removal),
// remocao_mostra_remocao to show the removal or not, remocao_quadros for how
// many times both views have been painted. The
// observer's camera is aimed as the desktop aims it (CalculaAngulos), and
// keeps its last rotation when the observer stands at the centre.
#include "AnaliseFaces.h"
#include "Cena.h"
#include "CenaPintada.h"
#include "MiraDaCamera.h"
#include "VistaWebGL.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>

namespace {

// The views' sizes in the page's pixels: those of the desktop's views.
TVistaWebGL gl1("#GL1", 310, 258, kCamera1);
TVistaWebGL gl2("#GL2", 270, 258, kCameraObs);
TEstadoCena estado = [] {
    TEstadoCena inicial;
    inicial.face = kFaceInicial;
    return inicial;
}();
int quadros = 0;

void PintaAsDuas()
{
    gl1.Pinta(PintaCena(estado, false));
    gl2.Pinta(PintaCena(estado, true));
    ++quadros;
}

void Dimensiona()
{
    const double densidade = emscripten_get_device_pixel_ratio();
    gl1.Dimensiona(densidade);
    gl2.Dimensiona(densidade);
}

// A change of the screen's density (a zoom, another screen) comes as a resize.
EM_BOOL Redimensionada(int, const EmscriptenUiEvent*, void*)
{
    Dimensiona();
    PintaAsDuas();
    return EM_FALSE;
}

}  // namespace

extern "C" {

// Both views made and painted in the start state; 0 when the browser gave
// either no WebGL context.
EMSCRIPTEN_KEEPALIVE int remocao_inicia()
{
    const bool cena = gl1.Cria();
    const bool observador = gl2.Cria();
    Dimensiona();
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, Redimensionada);
    PintaAsDuas();
    return cena && observador;
}

// The state as typing it into the window would leave it: the observer at
// (x, y, z), the face of row face (-1, none), the scene angle, the removal
// shown or not; a face has been analysed from then on. Both views paint it.
EMSCRIPTEN_KEEPALIVE void remocao_estado(std::int32_t x, std::int32_t y, std::int32_t z, int face,
                                         std::int32_t angulo, int remocao)
{
    estado.observador[0] = x;
    estado.observador[1] = y;
    estado.observador[2] = z;
    estado.face = face;
    estado.angulo = angulo;
    estado.remocao = remocao != 0;
    estado.faceAnalisada = true;

    TCameraCena& camera = gl2.Camera();
    for (int eixo = 0; eixo < 3; ++eixo)
        camera.posicao[eixo] = float(estado.observador[eixo]);
    std::int32_t anguloY = std::int32_t(camera.rotacao[1]);
    std::int32_t anguloX = -std::int32_t(camera.rotacao[0]);
    CalculaAngulos(anguloY, anguloX, camera.posicao[0], camera.posicao[1], camera.posicao[2], 0, 0, 0);
    camera.rotacao[0] = float(-anguloX);
    camera.rotacao[1] = float(anguloY);
    camera.rotacao[2] = 0.0f;
    PintaAsDuas();
}

// The removal shown or not, as Ctrl+R leaves it; nothing else changes.
EMSCRIPTEN_KEEPALIVE void remocao_mostra_remocao(int remocao)
{
    estado.remocao = remocao != 0;
    PintaAsDuas();
}

EMSCRIPTEN_KEEPALIVE int remocao_quadros()
{
    return quadros;
}

}  // extern "C"
