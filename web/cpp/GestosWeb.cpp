// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GestosWeb.h"

namespace {

// What a wheel's notch comes as in a browser: 100 pixels (Chromium, Firefox
// in pixels), or 3 lines; a page counts as one notch.
constexpr double kPixelsPorEntalhe = 100;
constexpr double kLinhasPorEntalhe = 3;

TCampo CampoDaJanela(TCamposDosGestos::TCampo campo)
{
    switch (campo) {
    case TCamposDosGestos::X: return CampoX;
    case TCamposDosGestos::Y: return CampoY;
    case TCamposDosGestos::Z: return CampoZ;
    case TCamposDosGestos::Angulo: break;
    }
    return CampoAngulo;
}

}  // namespace

std::int32_t TGestosWeb::Valor(TCamposDosGestos::TCampo campo) const
{
    return janela_.Campo(CampoDaJanela(campo)).Valor();
}

void TGestosWeb::Escreve(TCamposDosGestos::TCampo campo, std::int32_t valor)
{
    janela_.EscreveCampo(CampoDaJanela(campo), valor);
}

void TGestosWeb::Ponteiro(int vista, int evento, int id, double x, double y, int largura)
{
    if (vista != TGestos::VistaCena && vista != TGestos::VistaObservador)
        return;
    const auto v = TGestos::TVista(vista);
    switch (evento) {
    case Aperta: gestos_.Aperta(v, id, x, y, largura); break;
    case Move: gestos_.Move(v, id, x, y); break;
    case Solta: gestos_.Solta(v, id, x, y); break;
    case Cancela: gestos_.Cancela(v, id); break;
    default: break;
    }
}

void TGestosWeb::Roda(double delta, int unidade)
{
    const double porEntalhe = unidade == 1 ? kLinhasPorEntalhe : unidade == 2 ? 1 : kPixelsPorEntalhe;
    // Away from the user (a negative delta, the page scrolling up) brings the observer nearer.
    gestos_.Roda(TGestos::VistaObservador, -delta / porEntalhe);
}
