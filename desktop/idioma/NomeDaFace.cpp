// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NomeDaFace.h"

#include "FacesMostradas.h"
#include "Idioma.h"
#include "TradutorDoPrograma.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

const TNomesDasFaces& NomesDasFacesDoPrograma(const TSolido& solido)
{
    // One reader a solid, made the first time it is asked for (solids live
    // as long as the program).
    static std::map<const TSolido*, TNomesDasFaces> feitos;
    // The key is the solid's address, not its contents: changes to its faces after the first call
    // would not reach the reader already made.
    auto feito = feitos.find(&solido);
    if (feito != feitos.end())
        return feito->second;
    std::vector<TNomesDeUmIdioma> idiomas;
    for (std::size_t i = 0; i < solido.faces.size(); ++i) {
        const TFaceSolido& face = solido.faces[i];
        const QStringList traducoes = TraducoesDe(face.contexto.c_str(), face.nome.c_str());
        // The table is indexed by language, then face, but filled face by face. The first face
        // sizes it: two translations and six faces give two rows of six empty names. Later faces
        // find it already that size, and with no translations it stays empty.
        idiomas.resize(std::max(idiomas.size(), std::size_t(traducoes.size())),
                       TNomesDeUmIdioma(solido.faces.size()));
        for (qsizetype t = 0; t < traducoes.size(); ++t)
            idiomas[std::size_t(t)][i] = traducoes[t].toStdString();
    }
    // A std::map does not move its elements when others are inserted, so references returned
    // earlier stay good.
    return feitos.emplace(&solido, TNomesDasFaces(solido, idiomas)).first->second;
}

int FacePeloNome(const TSolido& solido, QStringView nome)
{
    return NomesDasFacesDoPrograma(solido).Face(nome.toString().toStdString());
}

QString NomeMostrado(const TSolido& solido, int face)
{
    // The translator as first argument selects the core's overload, not this function again.
    return DoNucleo(NomeMostrado(TradutorDoPrograma(), solido, face));
}

QString CorMostrada(const TSolido& solido, int face)
{
    return DoNucleo(CorMostrada(TradutorDoPrograma(), solido, face));
}
