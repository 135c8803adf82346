// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Textos.h"

#include "Traducoes.h"

#include <algorithm>
#include <cstring>
#include <map>

// Marks a text for the table of translations (gerador/gera-textos.mjs finds it), as Qt's macro does.
#define QT_TRANSLATE_NOOP(contexto, fonte) fonte

namespace {

// The language in use: its index in kIdiomasTraduzidos, -1 for Portuguese.
int idiomaEmUso = -1;

// Takes the bare tag or one followed by a region after either separator, so "pt-BR" and "pt_BR"
// pass while "ptx" and "PT" do not.
bool Portugues(std::string_view idioma)
{
    return idioma == "pt" || idioma.starts_with("pt-") || idioma.starts_with("pt_");
}

// Exact, case-sensitive match; the -1 for an unknown name is the same value that makes Traducao
// return the source text.
int IndiceDoIdioma(std::string_view idioma)
{
    for (std::size_t i = 0; i < kQuantosIdiomasTraduzidos; ++i)
        if (idioma == kIdiomasTraduzidos[i])
            return int(i);
    return -1;
}

// The text's translation into the language of that index, or its Portuguese.
const char* Traducao(int idioma, const char* contexto, const char* fonte)
{
    if (idioma < 0)
        return fonte;
    const TFonteDoTexto* fim = kFontesDosTextos + kQuantosTextos;
    // Must order entries exactly as the table is sorted, or the binary search misses texts that
    // are there.
    const auto menor = [](const TFonteDoTexto& a, const TFonteDoTexto& b) {
        const int c = std::strcmp(a.contexto, b.contexto);
        return c != 0 ? c < 0 : std::strcmp(a.fonte, b.fonte) < 0;
    };
    const TFonteDoTexto procurado{contexto, fonte};
    const TFonteDoTexto* achado = std::lower_bound(kFontesDosTextos, fim, procurado, menor);
    // lower_bound gives the first entry not less than the one sought, which may be another text;
    // it is a match only if the one sought is not less than it either.
    if (achado == fim || menor(procurado, *achado))
        return fonte;
    // One row per text, one column per language: with 2 languages, text 3 in language 1 is at 3 *
    // 2 + 1 = 7.
    const char* traducao = kTraducoes[std::size_t(achado - kFontesDosTextos) * kQuantosIdiomasTraduzidos
                                      + std::size_t(idioma)];
    return traducao && *traducao ? traducao : fonte;
}

// One entry per face, in the order of solido.faces; an untranslated face keeps its Portuguese
// name, so no position is skipped.
TNomesDeUmIdioma EntradasEm(const TSolido& solido, int idioma)
{
    TNomesDeUmIdioma entradas;
    for (const TFaceSolido& face : solido.faces)
        entradas.push_back(Traducao(idioma, face.contexto.c_str(), face.nome.c_str()));
    return entradas;
}

class TTradutorDaPagina final : public TTradutor {
public:
    std::string translate(const char* contexto, const char* fonte) const override
    {
        return Traducao(idiomaEmUso, contexto, fonte);
    }
};

}  // namespace

const TTradutor& TradutorDaPagina()
{
    // One instance serves every language, since translate reads idiomaEmUso at each call.
    static const TTradutorDaPagina tradutor;
    return tradutor;
}

const char* TextoTraduzido(const char* contexto, const char* fonte)
{
    return Traducao(idiomaEmUso, contexto, fonte);
}

std::vector<std::string> IdiomasTraduzidos()
{
    return {kIdiomasTraduzidos, kIdiomasTraduzidos + kQuantosIdiomasTraduzidos};
}

std::string EscolheIdioma(const std::vector<std::string>& idiomasDoNavegador)
{
    for (const std::string& entrada : idiomasDoNavegador) {
        // These settle the choice at once, even if a later entry has a translation: {"C", "en"}
        // gives "pt".
        if (Portugues(entrada) || entrada == "C" || entrada == "POSIX")
            return "pt";
        // "en-Latn-US" is looked for as en_Latn_US, en_Latn, then en.
        std::string nome = entrada.substr(0, entrada.find_first_of(".@"));
        std::replace(nome.begin(), nome.end(), '-', '_');
        while (!nome.empty()) {
            if (IndiceDoIdioma(nome) >= 0)
                return nome;
            const std::size_t corte = nome.rfind('_');
            // No shorter form is left, so the next browser language is tried; resizing to npos
            // would throw.
            if (corte == std::string::npos || corte == 0)
                break;
            nome.resize(corte);
        }
    }
    return "pt";
}

void UsaIdioma(std::string_view idioma)
{
    // An unknown name resets to Portuguese rather than keeping the previous language.
    idiomaEmUso = IndiceDoIdioma(idioma);
}

std::string_view IdiomaEmUso()
{
    return idiomaEmUso < 0 ? std::string_view("pt") : std::string_view(kIdiomasTraduzidos[idiomaEmUso]);
}

std::string NomeDoIdioma(std::string_view idioma)
{
    // Each translation names its own language as the translation of this one's name.
    return Traducao(IndiceDoIdioma(idioma), "Pagina", QT_TRANSLATE_NOOP("Pagina", "Português"));
}

const TNomesDasFaces& NomesDasFacesDaPagina(const TSolido& solido)
{
    // Keyed by the solid's address, so later changes to its faces are not picked up. Adding to a
    // std::map leaves references already handed out valid.
    static std::map<const TSolido*, TNomesDasFaces> feitos;
    auto feito = feitos.find(&solido);
    if (feito != feitos.end())
        return feito->second;
    std::vector<TNomesDeUmIdioma> idiomas;
    // Takes every language, not just the one in use, so UsaIdioma does not make the stored result
    // stale.
    for (std::size_t i = 0; i < kQuantosIdiomasTraduzidos; ++i)
        idiomas.push_back(EntradasEm(solido, int(i)));
    return feitos.emplace(&solido, TNomesDasFaces(solido, idiomas)).first->second;
}
