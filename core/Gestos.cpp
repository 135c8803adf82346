// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gestos.h"

#include <algorithm>
#include <cmath>

bool TGestos::Travados()
{
    if (!campos_.Travados())
        return false;
    dedos_.clear();
    return true;
}

bool TGestos::Aperta(TVista vista, int id, double x, double y, int largura)
{
    if (Travados())
        return false;
    const auto ainda = std::find_if(dedos_.begin(), dedos_.end(), [id](const TDedo& d) { return d.id == id; });
    if (ainda != dedos_.end())
        Tira(ainda);
    if (dedos_.empty()) {
        vista_ = vista;
        largura_ = largura;
        dedos_.push_back({id, x, y});
        Comeca(dedos_.front());
        return true;
    }
    if (vista == vista_ && vista_ == VistaObservador && dedos_.size() == 1) {
        // The second finger: a pinch from here on.
        dedos_.push_back({id, x, y});
        afastamento_ = Afastamento();
        return true;
    }
    return false;
}

bool TGestos::Move(TVista vista, int id, double x, double y)
{
    if (Travados())
        return false;
    const auto dedo = std::find_if(dedos_.begin(), dedos_.end(), [id](const TDedo& d) { return d.id == id; });
    if (dedo == dedos_.end() || vista != vista_)
        return false;
    dedo->x = x;
    dedo->y = y;
    if (dedos_.size() == 2)
        Pinca();
    else if (dedo == dedos_.begin())
        Arrasta(x, y);
    return true;
}

bool TGestos::Solta(TVista vista, int id, double x, double y)
{
    if (Travados())
        return false;
    const auto dedo = std::find_if(dedos_.begin(), dedos_.end(), [id](const TDedo& d) { return d.id == id; });
    if (dedo == dedos_.end() || vista != vista_)
        return false;
    if (dedos_.size() == 1)
        Arrasta(x, y);
    Tira(dedo);
    return true;
}

bool TGestos::Cancela(TVista vista, int id)
{
    if (Travados())
        return false;
    const auto dedo = std::find_if(dedos_.begin(), dedos_.end(), [id](const TDedo& d) { return d.id == id; });
    if (dedo == dedos_.end() || vista != vista_)
        return false;
    Tira(dedo);
    return true;
}

bool TGestos::Roda(TVista vista, long double entalhes)
{
    if (Travados() || vista != VistaObservador)
        return false;
    EscreveObservador(roda_.Gira(Observador(), entalhes));
    return true;
}

void TGestos::Tira(std::vector<TDedo>::iterator dedo)
{
    dedos_.erase(dedo);
    // One finger left of a pinch drags on from where it stands.
    if (dedos_.size() == 1)
        Comeca(dedos_.front());
}

void TGestos::Comeca(const TDedo& dedo)
{
    ultimoX_ = inicioX_ = dedo.x;
    ultimoY_ = inicioY_ = dedo.y;
    // In the view's own (logical) pixels: the same sweep on any screen density.
    grausPorPixel_ = GrausPorPixel(largura_);
    ultimoPonto_ = Observador();
    orbita_ = TOrbita(ultimoPonto_);
    ultimoAngulo_ = anguloInicial_ = campos_.Valor(TCamposDosGestos::Angulo);
}

void TGestos::Arrasta(double x, double y)
{
    if (vista_ == VistaObservador) {
        // Typed into, or moved by the wheel, since the last step: the drag
        // goes on from there, by what the pointer moved since.
        if (Observador() != ultimoPonto_) {
            orbita_ = TOrbita(Observador());
            inicioX_ = ultimoX_;
            inicioY_ = ultimoY_;
        }
        // The cube follows the hand: dragging right walks the observer to its
        // left, dragging down raises it.
        ultimoPonto_ = orbita_.Gira(-(x - inicioX_) * grausPorPixel_, (y - inicioY_) * grausPorPixel_);
        EscreveObservador(ultimoPonto_);
    } else {
        const std::int32_t angulo = campos_.Valor(TCamposDosGestos::Angulo);
        if (angulo != ultimoAngulo_) {
            anguloInicial_ = angulo;
            inicioX_ = ultimoX_;
        }
        // Dragging right turns the near side of the scene to the right.
        ultimoAngulo_ = AnguloArrastado(anguloInicial_, (x - inicioX_) * grausPorPixel_);
        if (campos_.Valor(TCamposDosGestos::Angulo) != ultimoAngulo_)
            campos_.Escreve(TCamposDosGestos::Angulo, ultimoAngulo_);
    }
    ultimoX_ = x;
    ultimoY_ = y;
}

void TGestos::Pinca()
{
    const double afastamento = Afastamento();
    if (afastamento > 0 && afastamento_ > 0)
        EscreveObservador(
            roda_.Gira(Observador(), std::log(afastamento / afastamento_) / std::log(double(kFatorEntalhe))));
    afastamento_ = afastamento;
}

double TGestos::Afastamento() const
{
    return dedos_.size() == 2 ? std::hypot(dedos_[0].x - dedos_[1].x, dedos_[0].y - dedos_[1].y) : 0;
}

TPonto TGestos::Observador() const
{
    return {campos_.Valor(TCamposDosGestos::X), campos_.Valor(TCamposDosGestos::Y),
            campos_.Valor(TCamposDosGestos::Z)};
}

void TGestos::EscreveObservador(TPonto ponto)
{
    // Field by field, as a user would type them; a field that already reads
    // its value is left as it is.
    const std::int32_t valores[3] = {ponto.X, ponto.Y, ponto.Z};
    const TCamposDosGestos::TCampo campos[3] = {TCamposDosGestos::X, TCamposDosGestos::Y, TCamposDosGestos::Z};
    for (int eixo = 0; eixo < 3; ++eixo)
        if (campos_.Valor(campos[eixo]) != valores[eixo])
            campos_.Escreve(campos[eixo], valores[eixo]);
}
