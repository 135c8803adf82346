// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Orbita.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long double kRadianosPorGrau = 3.14159265358979323846264338327950288L / 180;
constexpr long double kMaiorInteiro = 2147483647.0L;
constexpr long double kMenorInteiro = -2147483648.0L;

long double Comprimento(long double x, long double y, long double z)
{
    return std::sqrt(x * x + y * y + z * z);
}

long double Comprimento(TPonto p)
{
    return Comprimento(p.X, p.Y, p.Z);
}

// A point to the nearest whole numbers that the fields hold. One that lies
// past the 32-bit range is first brought in along its line to the centre
// until it fits; escalado receives the point so brought in.
TPonto Arredonda(const long double (&v)[3], long double (&escalado)[3])
{
    long double escala = 1;
    for (const long double c : v) {
        if (c > kMaiorInteiro)
            escala = std::min(escala, kMaiorInteiro / c);
        else if (c < kMenorInteiro)
            escala = std::min(escala, kMenorInteiro / c);
    }
    std::int32_t inteiros[3];
    for (int i = 0; i < 3; ++i) {
        escalado[i] = v[i] * escala;
        inteiros[i] = static_cast<std::int32_t>(std::clamp(std::round(escalado[i]), kMenorInteiro, kMaiorInteiro));
    }
    return {inteiros[0], inteiros[1], inteiros[2]};
}

TPonto Arredonda(const long double (&v)[3])
{
    long double escalado[3];
    return Arredonda(v, escalado);
}

std::int32_t& Coordenada(TPonto& p, int i)
{
    return i == 0 ? p.X : i == 1 ? p.Y : p.Z;
}

// Rounded to the nearest, a point meant to lie on a limit of the wheel's range
// may end a fraction past it. The coordinates whose rounding carried it there
// are rounded the other way instead, the largest fraction first, until it is
// back within (rounding them all the other way always is).
TPonto DentroDaFaixa(TPonto ponto, const long double (&alvo)[3], long double minimo, long double maximo)
{
    for (int volta = 0; volta < 3 && Comprimento(ponto) < minimo; ++volta) {
        int pior = -1;
        long double falta = 0;
        for (int i = 0; i < 3; ++i) {
            const long double f = std::fabs(alvo[i]) - std::fabs(static_cast<long double>(Coordenada(ponto, i)));
            if (f > falta) {
                falta = f;
                pior = i;
            }
        }
        if (pior < 0)
            break;
        const long double fora = alvo[pior] < 0 ? std::floor(alvo[pior]) : std::ceil(alvo[pior]);
        Coordenada(ponto, pior) = static_cast<std::int32_t>(std::clamp(fora, kMenorInteiro, kMaiorInteiro));
    }
    for (int volta = 0; volta < 3 && Comprimento(ponto) > maximo; ++volta) {
        int pior = -1;
        long double sobra = 0;
        for (int i = 0; i < 3; ++i) {
            const long double f = std::fabs(static_cast<long double>(Coordenada(ponto, i))) - std::fabs(alvo[i]);
            if (f > sobra) {
                sobra = f;
                pior = i;
            }
        }
        if (pior < 0)
            break;
        Coordenada(ponto, pior) = static_cast<std::int32_t>(std::trunc(alvo[pior]));
    }
    return ponto;
}

}  // namespace

long double GrausPorPixel(int largura)
{
    return largura > 0 ? 180.0L / largura : 0;
}

TOrbita::TOrbita(TPonto inicio)
    : inicio_(inicio),
      distancia_(Comprimento(inicio)),
      azimute_(std::atan2(static_cast<long double>(inicio.X), static_cast<long double>(inicio.Z))),
      elevacao_(std::atan2(static_cast<long double>(inicio.Y), std::hypot(static_cast<long double>(inicio.X),
                                                                         static_cast<long double>(inicio.Z))))
{
}

TPonto TOrbita::Gira(long double giro, long double elevacao) const
{
    if (NoCentro() || (giro == 0 && elevacao == 0) || !std::isfinite(giro) || !std::isfinite(elevacao))
        return inicio_;
    const long double azimute = azimute_ + giro * kRadianosPorGrau;
    // Short of the poles, so that the observer never goes over the top; one
    // that stood nearer a pole keeps what it had.
    const long double limite = kElevacaoMaxima * kRadianosPorGrau;
    const long double altura = std::clamp(elevacao_ + elevacao * kRadianosPorGrau, std::min(-limite, elevacao_),
                                          std::max(limite, elevacao_));
    const long double horizontal = distancia_ * std::cos(altura);
    const long double ponto[3] = {horizontal * std::sin(azimute), distancia_ * std::sin(altura),
                                  horizontal * std::cos(azimute)};
    return Arredonda(ponto);
}

std::int32_t AnguloArrastado(std::int32_t inicio, long double graus)
{
    if (!std::isfinite(graus))
        return inicio;
    const long double angulo = inicio + std::round(graus);
    return static_cast<std::int32_t>(std::clamp(angulo, kMenorInteiro, kMaiorInteiro));
}

TPonto TRoda::Gira(TPonto atual, long double entalhes)
{
    if (entalhes == 0 || !std::isfinite(entalhes))
        return atual;
    const long double distanciaAtual = Comprimento(atual);
    if (distanciaAtual == 0)
        return atual;
    if (!lembra_ || atual != ultimo_) {
        direcao_[0] = atual.X / distanciaAtual;
        direcao_[1] = atual.Y / distanciaAtual;
        direcao_[2] = atual.Z / distanciaAtual;
        distancia_ = distanciaAtual;
        lembra_ = true;
    }
    // Measured from where the observer stands now: outside the range it may
    // only come towards it.
    const long double minimo = std::min(kDistanciaMinima, distanciaAtual);
    const long double maximo = std::max(kDistanciaMaxima, distanciaAtual);
    distancia_ = std::clamp(distancia_ * std::pow(kFatorEntalhe, -entalhes), minimo, maximo);

    const long double alvo[3] = {direcao_[0] * distancia_, direcao_[1] * distancia_, direcao_[2] * distancia_};
    long double escalado[3];
    TPonto novo = DentroDaFaixa(Arredonda(alvo, escalado), escalado, minimo, maximo);
    // Whatever the rounding, a turn nearer never takes the observer further, nor the other way.
    const long double distanciaNova = Comprimento(novo);
    if (entalhes > 0 ? distanciaNova > distanciaAtual : distanciaNova < distanciaAtual)
        novo = atual;
    ultimo_ = novo;
    return novo;
}
