// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dicas.h"

#include "AnaliseFaces.h"
#include "FacesMantidas.h"
#include "NomeDaFace.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace {

// The window's words: translated in its context, whatever file says them.
struct TTexto {
    Q_DECLARE_TR_FUNCTIONS(TFormRemocao)
};

// A text the core wrote (numbers, and the signs between them).
QString DoNucleo(const std::string& texto)
{
    return QString::fromStdString(texto);
}

// "(0, 0, 1)"
QString Vetor(const std::array<std::string, 3>& componentes)
{
    return QStringLiteral("(%1, %2, %3)").arg(DoNucleo(componentes[0]), DoNucleo(componentes[1]),
                                              DoNucleo(componentes[2]));
}

// The normal, the line of sight and their dot product worked out term by term.
QString DicaDasContas(const TVetor& normal, const TVetor& visada)
{
    const TContasDoVeredito contas = ContasDoVeredito(normal, visada);
    return TTexto::tr("Normal da face: %1\nVisada (da face ao observador): %2\nProduto escalar: %3 = %4 %5 0")
        .arg(Vetor(contas.normal), Vetor(contas.visada), DoNucleo(SomaTermoATermo(normal, visada)),
             DoNucleo(contas.produtoEmTexto), contas.visivel ? QStringLiteral("≥") : QStringLiteral("<"));
}

// Every face of the list as seen from the observer of the last analysis: its
// dot product and verdict, the analysed face marked, and how many are seen.
QString DicaDeTodasAsFaces(const TSolido& solido, const std::array<std::int32_t, 3>& observador, int analisada)
{
    QString texto = TTexto::tr("Todas as faces, do observador em (%1, %2, %3):")
                        .arg(observador[0]).arg(observador[1]).arg(observador[2]);
    const TTodasAsFaces todas = TodasAsFaces(solido, observador[0], observador[1], observador[2]);
    for (int i = 0; i < solido.NumeroDeFaces(); ++i) {
        const TFaceDoObservador& face = todas.faces[std::size_t(i)];
        const QString linha = TTexto::tr("%1: %2 %3 0, %4")
                                  .arg(NomeMostrado(solido, i), DoNucleo(face.produtoEmTexto),
                                       face.visivel ? QStringLiteral("≥") : QStringLiteral("<"),
                                       face.visivel ? TTexto::tr("visível") : TTexto::tr("invisível"));
        texto += u'\n' + (i == analisada ? QStringLiteral("▸ ") : QStringLiteral("    "))
                 + (i == analisada ? TTexto::tr("%1 (escolhida)").arg(linha) : linha);
    }
    return texto + u'\n' + TTexto::tr("Visíveis: %1 de %2.").arg(todas.visiveis).arg(solido.NumeroDeFaces());
}

}  // namespace

QString Veredito(bool visivel)
{
    return visivel ? TTexto::tr("A face é visível!") : TTexto::tr("A face é invisível!");
}

QString DicaDoVeredito(const TSolido& solido, const TEstadoAnalise& analise)
{
    QString dica = DicaDasContas(analise.normal, analise.visada);
    if (solido.FaceValida(analise.faceDaAnalise))
        dica += QStringLiteral("\n\n") + DicaDeTodasAsFaces(solido, analise.observador, analise.faceDaAnalise);
    return dica;
}

QString DicaDaRemocao(const TSolido& solido, TRemocaoNaDica remocao, const std::array<std::int32_t, 3>& observador,
                      std::int32_t angulo)
{
    if (remocao == TRemocaoNaDica::Desligada)
        return {};
    if (remocao == TRemocaoNaDica::Retida)
        return QStringLiteral("\n\n") + TTexto::tr("A remoção aparece com a resposta.");
    const auto mantidas = FacesMantidas(solido, observador[0], observador[1], observador[2], angulo);
    QString texto = QStringLiteral("\n\n")
                    + TTexto::tr("Faces desenhadas para o observador: %1 de %2.")
                          .arg(int(std::count(mantidas.begin(), mantidas.end(), true)))
                          .arg(solido.NumeroDeFaces());
    if (angulo % 360 != 0)
        texto += u'\n'
                 + TTexto::tr("A remoção conta o cubo como ele está desenhado, girado em %1°;\n"
                              "o veredito da barra de status toma o cubo sem giro.")
                       .arg(angulo);
    return texto;
}
