// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NomeDaFace.h"

#include "FacesCubo.h"
#include "Idioma.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

const TNomesDasFaces& NomesDasFacesDoPrograma()
{
    static const TNomesDasFaces nomes = [] {
        std::vector<TNomesDeUmIdioma> idiomas;
        for (int i = 0; i < kNumeroFaces; ++i) {
            const QStringList traducoes = TraducoesDe("FacesCubo", kFacesCubo[i].nome);
            idiomas.resize(std::max(idiomas.size(), std::size_t(traducoes.size())));
            for (qsizetype t = 0; t < traducoes.size(); ++t)
                idiomas[std::size_t(t)][i] = traducoes[t].toStdString();
        }
        return TNomesDasFaces(idiomas);
    }();
    return nomes;
}

int FacePeloNome(QStringView nome)
{
    return NomesDasFacesDoPrograma().Face(nome.toString().toStdString());
}

QString NomeMostrado(int face)
{
    return FaceValida(face) ? QCoreApplication::translate("FacesCubo", kFacesCubo[face].nome) : QString();
}

QString CorMostrada(int face)
{
    if (!FaceValida(face))
        return {};
    TNomesDeUmIdioma entradas;
    for (int i = 0; i < kNumeroFaces; ++i)
        entradas[i] = NomeMostrado(i).toStdString();
    return QString::fromStdString(SoAsCores(entradas)[face]).toLower();
}
