// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FacesMostradas.h"

#include "Caracteres.h"
#include "NomesDasFaces.h"

namespace {

// The colours of all the faces but the last joined by commas, then the
// sentence's word before the last.
template <class F>
std::string Lista(const TSolido& solido, const std::string& modelo, F&& cor)
{
    const int ultima = solido.NumeroDeFaces() - 1;
    // With no faces the count gives -1 here, and the text is empty.
    if (ultima < 0)
        return {};
    std::string primeiras;
    // Runs up to but not including the last face, which is kept apart for the joining word: six
    // faces put five colours here with four commas, and two faces put one colour with none.
    for (int i = 0; i < ultima; ++i)
        primeiras += (i ? ", " : "") + cor(i);
    // A single face stands alone, without the joining word; otherwise %1 takes the comma list and
    // %2 the last colour.
    return ultima == 0 ? cor(0) : Argumentos(modelo, {primeiras, cor(ultima)});
}

}  // namespace

std::string NomeMostrado(const TTradutor& tradutor, const TSolido& solido, int face)
{
    // Checked before the face is used as an index into the list.
    if (!solido.FaceValida(face))
        return {};
    const TFaceSolido& f = solido.faces[std::size_t(face)];
    return tradutor.translate(f.contexto.c_str(), f.nome.c_str());
}

std::vector<std::string> NomesMostrados(const TTradutor& tradutor, const TSolido& solido)
{
    std::vector<std::string> nomes;
    for (int i = 0; i < solido.NumeroDeFaces(); ++i)
        nomes.push_back(NomeMostrado(tradutor, solido, i));
    return nomes;
}

std::string CorMostrada(const TTradutor& tradutor, const TSolido& solido, int face)
{
    if (!solido.FaceValida(face))
        return {};
    // A colour is what sets one entry apart from the others, so the whole list is worded even for
    // one face. The two sentences below ask for each face in turn and so word the list once a
    // face.
    return EmMinusculas(SoAsCores(NomesMostrados(tradutor, solido))[std::size_t(face)]);
}

std::string CoresDasFaces(const TTradutor& tradutor, const TSolido& solido)
{
    return Lista(solido, tradutor.translate("EstadoInicial", "%1 e %2"),
                 [&](int i) { return ComInicialMaiuscula(CorMostrada(tradutor, solido, i)); });
}

std::string CoresAEscolher(const TTradutor& tradutor, const TSolido& solido)
{
    return Lista(solido, tradutor.translate("ConjuntoExercicios", "%1 ou %2"),
                 [&](int i) { return CorMostrada(tradutor, solido, i); });
}
