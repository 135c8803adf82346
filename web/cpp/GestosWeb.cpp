// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GestosWeb.h"

#include <algorithm>
#include <cmath>

namespace {

// What a wheel's notch comes as in a browser: 100 pixels (Chromium, Firefox
// in pixels), or 3 lines; a page counts as one notch.
constexpr double kPixelsPorEntalhe = 100;
constexpr double kLinhasPorEntalhe = 3;

}  // namespace

void TGestosWeb::Ponteiro(int vista, int evento, int id, double x, double y, int largura)
{
    const auto dedo = std::find_if(dedos_.begin(), dedos_.end(), [id](const TDedo& d) { return d.id == id; });
    switch (evento) {
    case Aperta:
        if (dedo != dedos_.end() || (!dedos_.empty() && vista != vista_))
            return;
        if (dedos_.empty()) {
            vista_ = vista;
            largura_ = largura;
            dedos_.push_back({id, x, y});
            Comeca(dedos_.front());
        } else if (dedos_.size() == 1 && vista_ == VistaObservador) {
            // The second finger: a pinch from here on.
            dedos_.push_back({id, x, y});
            afastamento_ = Afastamento();
        }
        return;
    case Move:
        if (dedo == dedos_.end())
            return;
        dedo->x = x;
        dedo->y = y;
        if (dedos_.size() == 2) {
            const double afastamento = Afastamento();
            if (afastamento > 0 && afastamento_ > 0)
                janela_.EscreveObservador(
                    roda_.Gira(janela_.Observador(), std::log(afastamento / afastamento_) / std::log(double(kFatorEntalhe))));
            afastamento_ = afastamento;
        } else if (dedo == dedos_.begin()) {
            Arrasta(x, y);
        }
        return;
    case Solta:
    case Cancela:
        if (dedo == dedos_.end())
            return;
        if (evento == Solta && dedos_.size() == 1)
            Arrasta(x, y);
        dedos_.erase(dedo);
        // One finger left of a pinch drags on from where it stands.
        if (dedos_.size() == 1)
            Comeca(dedos_.front());
        return;
    default:
        return;
    }
}

void TGestosWeb::Roda(double delta, int unidade)
{
    const double porEntalhe = unidade == 1 ? kLinhasPorEntalhe : unidade == 2 ? 1 : kPixelsPorEntalhe;
    // Away from the user (a negative delta, the page scrolling up) brings the observer nearer.
    janela_.EscreveObservador(roda_.Gira(janela_.Observador(), -delta / porEntalhe));
}

void TGestosWeb::Comeca(const TDedo& dedo)
{
    ultimoX_ = inicioX_ = dedo.x;
    ultimoY_ = inicioY_ = dedo.y;
    grausPorPixel_ = GrausPorPixel(largura_);
    ultimoPonto_ = janela_.Observador();
    orbita_ = TOrbita(ultimoPonto_);
    ultimoAngulo_ = anguloInicial_ = janela_.Campo(CampoAngulo).Valor();
}

void TGestosWeb::Arrasta(double x, double y)
{
    if (vista_ == VistaObservador) {
        // Typed into, or moved by the wheel, since the last step: the drag
        // goes on from there, by what the pointer moved since.
        if (janela_.Observador() != ultimoPonto_) {
            orbita_ = TOrbita(janela_.Observador());
            inicioX_ = ultimoX_;
            inicioY_ = ultimoY_;
        }
        // The cube follows the hand: dragging right walks the observer to its
        // left, dragging down raises it.
        ultimoPonto_ = orbita_.Gira(-(x - inicioX_) * grausPorPixel_, (y - inicioY_) * grausPorPixel_);
        janela_.EscreveObservador(ultimoPonto_);
    } else if (vista_ == VistaCena) {
        const std::int32_t angulo = janela_.Campo(CampoAngulo).Valor();
        if (angulo != ultimoAngulo_) {
            anguloInicial_ = angulo;
            inicioX_ = ultimoX_;
        }
        // Dragging right turns the near side of the scene to the right.
        ultimoAngulo_ = AnguloArrastado(anguloInicial_, (x - inicioX_) * grausPorPixel_);
        if (janela_.Campo(CampoAngulo).Valor() != ultimoAngulo_)
            janela_.EscreveCampo(CampoAngulo, ultimoAngulo_);
    }
    ultimoX_ = x;
    ultimoY_ = y;
}

double TGestosWeb::Afastamento() const
{
    return dedos_.size() == 2 ? std::hypot(dedos_[0].x - dedos_[1].x, dedos_[0].y - dedos_[1].y) : 0;
}
