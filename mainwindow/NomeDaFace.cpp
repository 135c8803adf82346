// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NomeDaFace.h"

#include "FacesCubo.h"

#include <QString>

QString TextoDobrado(QStringView texto)
{
    const QString decomposto = texto.toString().normalized(QString::NormalizationForm_KD);
    QString semAcentos;
    semAcentos.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            semAcentos += c;
    return semAcentos.toCaseFolded().simplified();
}

int FacePeloNome(QStringView nome)
{
    const QString procurado = TextoDobrado(nome);
    if (procurado.isEmpty())
        return -1;
    for (int i = 0; i < kNumeroFaces; ++i) {
        const QString entrada = TextoDobrado(QString::fromUtf8(kFacesCubo[i].nome));
        // The entry is "Face" and the colour: either names the face.
        const QString cor = entrada.section(u' ', 1);
        if (procurado == entrada || procurado == cor)
            return i;
    }
    return -1;
}
