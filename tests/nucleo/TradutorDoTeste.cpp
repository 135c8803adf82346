// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TradutorDoTeste.h"

#include "Utf8.h"

namespace {

// What lies between <marca ...> and </marca> from inicio on; its end in fim.
std::string_view Entre(std::string_view xml, std::string_view marca, std::size_t inicio, std::size_t& fim)
{
    const std::string abre = "<" + std::string(marca);
    const std::string fecha = "</" + std::string(marca) + ">";
    std::size_t a = xml.find(abre, inicio);
    // A longer tag name that merely begins with marca is passed over: the name has to be followed
    // by '>', a space or '/'.
    while (a != std::string_view::npos && xml[a + abre.size()] != '>' && xml[a + abre.size()] != ' '
           && xml[a + abre.size()] != '/')
        a = xml.find(abre, a + 1);
    if (a == std::string_view::npos)
        return fim = std::string_view::npos, std::string_view();
    const std::size_t corpo = xml.find('>', a) + 1;
    // A self-closed tag has its '/' just before the '>', at corpo - 2. It has no body, so the
    // search resumes right after it.
    if (xml[corpo - 2] == '/')
        return fim = corpo, std::string_view();
    fim = xml.find(fecha, corpo);
    const std::string_view texto = xml.substr(corpo, fim - corpo);
    fim += fecha.size();
    return texto;
}

// One pass from left to right, never rereading its own output: "&amp;lt;" gives "&lt;", not "<".
// An entity it doesn't know is dropped.
std::string Entidades(std::string_view texto)
{
    std::string saida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '&') {
            saida += texto[i];
            continue;
        }
        const std::size_t fim = texto.find(';', i);
        // The name without '&' and ';': for "&#xe7;" it is "#xe7", whose digits "e7" are read in
        // base 16 as 231.
        const std::string_view nome = texto.substr(i + 1, fim - i - 1);
        if (nome == "lt")
            saida += '<';
        else if (nome == "gt")
            saida += '>';
        else if (nome == "amp")
            saida += '&';
        else if (nome == "quot")
            saida += '"';
        else if (nome == "apos")
            saida += '\'';
        else if (nome.size() > 2 && nome[0] == '#' && nome[1] == 'x')
            AcrescentaCodigo(saida, char32_t(std::stoul(std::string(nome.substr(2)), nullptr, 16)));
        else if (nome.size() > 1 && nome[0] == '#')
            AcrescentaCodigo(saida, char32_t(std::stoul(std::string(nome.substr(1)))));
        i = fim;
    }
    return saida;
}

}  // namespace

TTradutorDoTeste::TTradutorDoTeste(std::string_view ts)
{
    std::size_t fimContexto = 0;
    // The same variable is passed as start, by value, and as end, by reference, so each search
    // resumes after the previous block.
    for (std::string_view contexto; !(contexto = Entre(ts, "context", fimContexto, fimContexto)).empty();) {
        std::size_t fim = 0;
        const std::string nome = Entidades(Entre(contexto, "name", 0, fim));
        std::size_t fimMensagem = 0;
        for (std::string_view mensagem; !(mensagem = Entre(contexto, "message", fimMensagem, fimMensagem)).empty();) {
            const std::string fonte = Entidades(Entre(mensagem, "source", 0, fim));
            const std::size_t traducao = mensagem.find("<translation");
            // Without a type attribute the first find gives npos, the largest value, so the
            // message is kept; a type inside the opening tag skips it.
            if (traducao == std::string_view::npos || mensagem.find("type=", traducao) < mensagem.find('>', traducao))
                continue;
            // The context is part of the key, so one sentence may be translated differently in two
            // contexts; a repeated pair keeps the last.
            traducoes_[{nome, fonte}] = Entidades(Entre(mensagem, "translation", 0, fim));
        }
    }
}

std::string TTradutorDoTeste::translate(const char* contexto, const char* fonte) const
{
    const auto achada = traducoes_.find({contexto, fonte});
    // An empty translation counts as none.
    return achada == traducoes_.end() || achada->second.empty() ? std::string(fonte) : achada->second;
}
