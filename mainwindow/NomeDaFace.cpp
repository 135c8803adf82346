// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NomeDaFace.h"

#include "FacesCubo.h"
#include "Idioma.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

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

namespace {

// The words of each entry that not all six share: "Face Verde" → "verde".
std::array<QString, kNumeroFaces> SoAsCores(const std::array<QString, kNumeroFaces>& entradas)
{
    QSet<QString> comuns;
    for (int i = 0; i < kNumeroFaces; ++i) {
        const QStringList palavras = entradas[i].split(u' ', Qt::SkipEmptyParts);
        const QSet<QString> destas(palavras.cbegin(), palavras.cend());
        comuns = i == 0 ? destas : comuns.intersect(destas);
    }
    std::array<QString, kNumeroFaces> cores;
    for (int i = 0; i < kNumeroFaces; ++i) {
        QStringList cor = entradas[i].split(u' ', Qt::SkipEmptyParts);
        cor.removeIf([&](const QString& palavra) { return comuns.contains(palavra); });
        cores[i] = cor.join(u' ');
    }
    return cores;
}

// Every way a face may be named, folded: its list entry in Portuguese and in
// each translation, and each of those without the words that all six entries
// of that language share ("Face Verde" → "verde", "Green Face" → "green").
using TNomes = std::array<QStringList, kNumeroFaces>;

TNomes NomesDasFaces()
{
    std::vector<std::array<QString, kNumeroFaces>> idiomas(1);
    for (int i = 0; i < kNumeroFaces; ++i) {
        idiomas[0][i] = TextoDobrado(QString::fromUtf8(kFacesCubo[i].nome));
        const QStringList traducoes = TraducoesDe("FacesCubo", kFacesCubo[i].nome);
        idiomas.resize(std::max(idiomas.size(), std::size_t(traducoes.size()) + 1));
        for (qsizetype t = 0; t < traducoes.size(); ++t)
            idiomas[std::size_t(t) + 1][i] = TextoDobrado(traducoes[t]);
    }
    TNomes nomes;
    for (const auto& entradas : idiomas) {
        const auto cores = SoAsCores(entradas);
        for (int i = 0; i < kNumeroFaces; ++i) {
            if (entradas[i].isEmpty())
                continue;
            nomes[i] << entradas[i];
            if (!cores[i].isEmpty())
                nomes[i] << cores[i];
        }
    }
    return nomes;
}

}  // namespace

int FacePeloNome(QStringView nome)
{
    static const TNomes nomes = NomesDasFaces();
    const QString procurado = TextoDobrado(nome);
    if (procurado.isEmpty())
        return -1;
    for (int i = 0; i < kNumeroFaces; ++i)
        if (nomes[i].contains(procurado))
            return i;
    return -1;
}

QString NomeMostrado(int face)
{
    return FaceValida(face) ? QCoreApplication::translate("FacesCubo", kFacesCubo[face].nome) : QString();
}

QString CorMostrada(int face)
{
    if (!FaceValida(face))
        return {};
    std::array<QString, kNumeroFaces> entradas;
    for (int i = 0; i < kNumeroFaces; ++i)
        entradas[i] = NomeMostrado(i);
    return SoAsCores(entradas)[face].toLower();
}
