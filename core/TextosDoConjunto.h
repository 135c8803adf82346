// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TextosDoConjunto: what is wrong with a teacher's set, in the language of
// the translator given, for both editions: each error of its reading
// (ConjuntoExercicios.h) said with the file's name and the line
// ("aulas.txt, linha 7: face desconhecida ..."), or with the file's name
// alone when it is the file as a whole ("aulas.txt: o arquivo está vazio:
// nenhuma rodada"), and the file that could not be had at all (missing,
// unreadable, or, for the page, a link it may not follow). The words of the
// file's own format (visível, produto, the faces' names) stay as the file
// writes them.
//
// A field of the line is quoted by one rule: cut after 40 UTF-16 units
// (never inside a character), an ellipsis where it was cut, and every
// character that does not print (Caracteres.h) replaced by U+FFFD.
#pragma once

#include "ConjuntoExercicios.h"
#include "Solido.h"
#include "Tradutor.h"

#include <string>
#include <string_view>

// "\"verde\"", as a message quotes a field of the line.
std::string CampoCitado(std::string_view campo);

// What is wrong, without the file's name and line: "campos de menos (3): uma
// rodada é X Y Z FACE [ÂNGULO] [visível|produto]".
std::string DescreveErroDoConjunto(const TTradutor& tradutor, const TErroConjunto& erro, const TSolido& solido);
// The whole message, the file named as given.
std::string ErroDoConjunto(const TTradutor& tradutor, std::string_view arquivo, const TErroConjunto& erro,
                           const TSolido& solido);

// "aulas.txt: what is wrong".
std::string NoArquivo(std::string_view arquivo, std::string_view oQue);

// A set's file that could not be had: it is not there, it could not be read
// (detalhe: what the system or the browser said), or, for a set a link
// names, a page opened from the disk or an address of another server.
enum class TFalhaDoArquivo { NaoExiste, NaoLido, LinkNoDisco, LinkDeOutraOrigem };
std::string FalhaDoArquivo(const TTradutor& tradutor, std::string_view arquivo, TFalhaDoArquivo falha,
                           std::string_view detalhe = {});
