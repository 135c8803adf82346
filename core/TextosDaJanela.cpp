// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextosDaJanela.h"

#include "AnaliseFaces.h"
#include "FacesMantidas.h"
#include "FacesMostradas.h"
#include "TextosDoExercicio.h"

#include <algorithm>

namespace {

// "(0, 0, 1)"
std::string Vetor(const std::array<std::string, 3>& componentes)
{
    return "(" + componentes[0] + ", " + componentes[1] + ", " + componentes[2] + ")";
}

// Both callers print this sign before a literal 0, so the visible side is the one that includes a
// product of exactly 0.
const char* Sinal(bool visivel)
{
    return visivel ? "≥" : "<";
}

// The normal, the line of sight and their dot product worked out term by term.
std::string DicaDasContas(const TTradutor& tradutor, const TVetor& normal, const TVetor& visada)
{
    // One call yields the components, the product and the verdict, so the sign printed at the end
    // agrees with the numbers before it.
    const TContasDoVeredito contas = ContasDoVeredito(normal, visada);
    return Argumentos(tradutor.translate("TFormRemocao", "Normal da face: %1\nVisada (da face ao observador): %2\n"
                                                         "Produto escalar: %3 = %4 %5 0"),
                      {Vetor(contas.normal), Vetor(contas.visada), SomaTermoATermo(normal, visada),
                       contas.produtoEmTexto, Sinal(contas.visivel)});
}

// Every face of the list as seen from the observer of the last analysis: its
// dot product and verdict, the analysed face marked, and how many are seen.
std::string DicaDeTodasAsFaces(const TTradutor& tradutor, const TSolido& solido,
                               const std::array<std::int32_t, 3>& observador, int analisada)
{
    std::string texto = Argumentos(tradutor.translate("TFormRemocao", "Todas as faces, do observador em (%1, %2, %3):"),
                                   {std::to_string(observador[0]), std::to_string(observador[1]),
                                    std::to_string(observador[2])});
    // The whole solid is evaluated once, before the loop. The faces come back in the solid's own
    // order, since the same index i reads the result, names the face and is compared with the
    // analysed one.
    const TTodasAsFaces todas = TodasAsFaces(solido, observador[0], observador[1], observador[2]);
    for (int i = 0; i < solido.NumeroDeFaces(); ++i) {
        const TFaceDoObservador& face = todas.faces[std::size_t(i)];
        const std::string linha = Argumentos(tradutor.translate("TFormRemocao", "%1: %2 %3 0, %4"),
                                             {NomeMostrado(tradutor, solido, i), face.produtoEmTexto,
                                              Sinal(face.visivel),
                                              face.visivel ? tradutor.translate("TFormRemocao", "visível")
                                                           : tradutor.translate("TFormRemocao", "invisível")});
        // The conditional is evaluated before the +=, so each face adds exactly one line that
        // brings its own leading line break. With analisada 2, the line of index 2 starts with the
        // mark and ends in "(escolhida)"; the others are indented by four spaces instead.
        texto += i == analisada ? "\n▸ " + Argumentos(tradutor.translate("TFormRemocao", "%1 (escolhida)"), {linha})
                                : "\n    " + linha;
    }
    return texto + "\n"
           + Argumentos(tradutor.translate("TFormRemocao", "Visíveis: %1 de %2."),
                        {std::to_string(todas.visiveis), std::to_string(solido.NumeroDeFaces())});
}

// The one count of drawn faces behind the tips' note and both view descriptions, so they give the
// same number for the same observer and angle. It depends on the scene angle, unlike the list of
// all faces above, which is computed from the observer alone.
int QuantasMantidas(const TSolido& solido, const std::array<std::int32_t, 3>& observador, std::int32_t angulo)
{
    const auto mantidas = FacesMantidas(solido, observador[0], observador[1], observador[2], angulo);
    return int(std::count(mantidas.begin(), mantidas.end(), true));
}

}  // namespace

std::string Veredito(const TTradutor& tradutor, bool visivel)
{
    return visivel ? tradutor.translate("TFormRemocao", "A face é visível!")
                   : tradutor.translate("TFormRemocao", "A face é invisível!");
}

std::string DicaDoVeredito(const TTradutor& tradutor, const TSolido& solido, const TEstadoAnalise& analise)
{
    std::string dica = DicaDasContas(tradutor, analise.normal, analise.visada);
    // Without a valid face index there is no line to mark, so the tip stops after the worked
    // product. The list uses the observer stored in the analysis, which keeps it in step with the
    // normal and sight line above it.
    if (solido.FaceValida(analise.faceDaAnalise))
        dica += "\n\n" + DicaDeTodasAsFaces(tradutor, solido, analise.observador, analise.faceDaAnalise);
    return dica;
}

std::string TextoAntesDaAnalise(const TTradutor& tradutor)
{
    return tradutor.translate("FormRemocao", "Nenhuma face analisada ainda.\n"
                                             "Escolha uma face ou mude o observador para ver\n"
                                             "a normal da face, a visada e o produto escalar.");
}

TRemocaoNaJanela RemocaoNaJanela(bool pedida, bool vereditoRetido)
{
    // The request is tested first: a held verdict with no removal asked for is still Desligada.
    // Asked for and held gives Retida; asked for and not held gives Mostrada.
    if (!pedida)
        return TRemocaoNaJanela::Desligada;
    return vereditoRetido ? TRemocaoNaJanela::Retida : TRemocaoNaJanela::Mostrada;
}

std::string NotaDaRemocao(const TTradutor& tradutor, const TSolido& solido, TRemocaoNaJanela remocao,
                          const std::array<std::int32_t, 3>& observador, std::int32_t angulo)
{
    // An empty text lets the caller append the note without testing the state. The other states
    // start with two line breaks of their own, so the caller adds no separator.
    if (remocao == TRemocaoNaJanela::Desligada)
        return {};
    // Returns before any face is counted: the number of faces kept would already hint at the
    // answer.
    if (remocao == TRemocaoNaJanela::Retida)
        return "\n\n" + tradutor.translate("TFormRemocao", "A remoção aparece com a resposta.");
    std::string texto = "\n\n"
                        + Argumentos(tradutor.translate("TFormRemocao", "Faces desenhadas para o observador: %1 de %2."),
                                     {std::to_string(QuantasMantidas(solido, observador, angulo)),
                                      std::to_string(solido.NumeroDeFaces())});
    // Whole turns leave the cube as it was, so 0, 360 and -720 add nothing, while 30 and 450 do. A
    // negative angle works too: -90 % 360 is -90 in C++, which is not 0. The angle is then printed
    // as given, 450 and not 90.
    if (angulo % 360 != 0)
        texto += "\n"
                 + Argumentos(tradutor.translate("TFormRemocao",
                                                 "A remoção conta o cubo como ele está desenhado, girado em %1°;\n"
                                                 "o veredito da barra de status toma o cubo sem giro."),
                              {std::to_string(angulo)});
    return texto;
}

std::string DescricaoDaCena(const TTradutor& tradutor, const TSolido& solido, const TVistasDescritas& vistas)
{
    std::string texto = Argumentos(tradutor.translate("Pagina", "%1: o cubo visto da câmera fixa, girado em %2°, "
                                                                "com o triângulo de visada da %3."),
                                   {tradutor.translate("FormRemocao", "Visão da Cena"), std::to_string(vistas.angulo),
                                    NomeMostrado(tradutor, solido, vistas.faceDoTriangulo)});
    // Goes through RemocaoNaJanela rather than reading vistas.remocao alone, so a question that
    // holds the verdict back also keeps the count out of this description.
    if (RemocaoNaJanela(vistas.remocao, vistas.coberta) == TRemocaoNaJanela::Mostrada)
        texto += " "
                 + Argumentos(tradutor.translate("Pagina", "A remoção mostra %1 das %2 faces; as outras, só em contorno."),
                              {std::to_string(QuantasMantidas(solido, vistas.observador, vistas.angulo)),
                               std::to_string(solido.NumeroDeFaces())});
    return texto;
}

std::string DescricaoDoObservador(const TTradutor& tradutor, const TSolido& solido, const TVistasDescritas& vistas)
{
    // Must stay ahead of everything else here: while the view is covered, neither the observer's
    // sentence nor the number of faces may be spoken. It also means that the removal test further
    // down can read vistas.remocao directly, since coberta is false by then.
    if (vistas.coberta)
        return NomeDaCapa(tradutor);
    const auto& o = vistas.observador;
    std::string texto = Argumentos(tradutor.translate("Pagina", "%1: o cubo visto do observador em (%2, %3, %4), que "
                                                                "olha para o centro do cubo, com o triângulo de "
                                                                "visada da %5."),
                                   {tradutor.translate("FormRemocao", "Visão do Observador"), std::to_string(o[0]),
                                    std::to_string(o[1]), std::to_string(o[2]),
                                    NomeMostrado(tradutor, solido, vistas.faceDoTriangulo)});
    if (vistas.remocao)
        texto += " "
                 + Argumentos(tradutor.translate("Pagina", "Com a remoção, só %1 das %2 faces são desenhadas."),
                              {std::to_string(QuantasMantidas(solido, o, vistas.angulo)),
                               std::to_string(solido.NumeroDeFaces())});
    return texto;
}
