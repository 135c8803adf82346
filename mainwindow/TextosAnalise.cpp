// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextosAnalise.h"

QString NumeroInteiro(long double numero)
{
    // Fifteen digits hold every whole number the fields can lead to.
    return QString::number(double(numero), 'g', 15);
}

QString VetorEmTexto(const TVetor& vetor)
{
    return QStringLiteral("(%1, %2, %3)").arg(NumeroInteiro(vetor.X), NumeroInteiro(vetor.Y), NumeroInteiro(vetor.Z));
}

QString SomaTermoATermo(const TVetor& normal, const TVetor& visada)
{
    const auto fator = [](long double x) {
        return x < 0 ? QStringLiteral("(%1)").arg(NumeroInteiro(x)) : NumeroInteiro(x);
    };
    return QStringLiteral("%1 × %2 + %3 × %4 + %5 × %6")
        .arg(fator(normal.X), fator(visada.X), fator(normal.Y), fator(visada.Y), fator(normal.Z), fator(visada.Z));
}
