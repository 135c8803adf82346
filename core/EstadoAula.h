// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// EstadoAula: a lesson's start (where the observer stands, the face analysed,
// the scene angle), read from the words a command line or a link gives and
// written back as such.
//
// The options and their values are the same everywhere, in every language:
// observador=X,Y,Z (three 32-bit whole numbers as the fields read them,
// blanks around each allowed), face=NOME (a face as NomesDasFaces reads it)
// and angulo=GRAUS (a 32-bit whole number, blanks around allowed). The
// desktop takes them as --observador=... on its command line (its parser
// and help texts are its own); a link carries them as its query,
// ?observador=30,-15,-25&face=azul&angulo=-30. A value that does not read is
// refused as data (which option, the value as given, why), which
// TextosDaAula.h puts in words; a refused value changes nothing.
#pragma once

#include "NomesDasFaces.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What is not given stays as the front end starts.
struct TEstadoAula {
    std::optional<std::array<std::int32_t, 3>> observador;
    std::optional<int> face;  // the face's index in the solid's list
    std::optional<std::int32_t> angulo;

    bool operator==(const TEstadoAula&) const = default;
};

enum class TOpcaoAula { Observador, Face, Angulo };

// "observador", "face", "angulo".
std::string_view NomeDaOpcao(TOpcaoAula opcao);
// The option of that name, exactly as written above; nothing for another.
std::optional<TOpcaoAula> OpcaoPeloNome(std::string_view nome);

struct TRecusaAula {
    enum class TMotivo {
        Vazio,     // nothing but blanks
        Contagem,  // observador: not three numbers separated by commas
        Numero,    // numero (without the blanks around it) is no 32-bit whole number
        Face,      // no face has that name
    };
    TOpcaoAula opcao;
    std::string valor;   // as given
    TMotivo motivo;
    std::string numero;  // for Numero
    bool operator==(const TRecusaAula&) const = default;
};

// Reads one option's value into estado; a refusal leaves estado as it was.
std::optional<TRecusaAula> LeOpcaoDaAula(TOpcaoAula opcao, std::string_view valor, const TNomesDasFaces& nomes,
                                        TEstadoAula& estado);

// A link's query, "observador=30,-15,-25&face=azul&angulo=-30" (a leading "?"
// allowed): its pairs split at "&" and "=", each name and value
// percent-decoded, "+" as a space (as browsers send a form). Names that are
// not options are left alone; the last of an option given twice counts; the
// first value that does not read refuses the whole.
std::variant<TEstadoAula, TRecusaAula> LeConsultaDaAula(std::string_view consulta, const TNomesDasFaces& nomes);

// The value an option is written with: "30,-15,-25"; the face's colour alone
// (its name without its first word), Portuguese, in small letters ("azul"),
// the fewest letters that name it; "-30". Empty when the state does not give
// the option (or no face of the solid).
std::string ValorDaOpcao(TOpcaoAula opcao, const TEstadoAula& estado, const TSolido& solido);

// The command line that starts programa in the state given, of the solid:
// the program, then --observador, --face and --angulo, each as the state
// gives them, each argument quoted where a shell or a desktop launcher needs it.
std::string ComandoDoEstado(std::string_view programa, const TEstadoAula& estado, const TSolido& solido);
// One argument as a POSIX shell and a desktop entry's Exec key both read it:
// as it is when it holds only letters, digits and _ @ + = : , . / - (ASCII);
// otherwise in double quotes, with \ " $ and ` escaped by a backslash.
std::string ArgumentoCitado(std::string_view argumento);

// The state as a link's query, without the "?": "observador=30,-15,-25&face=azul&angulo=-30",
// each value percent-encoded (what it holds never needs it but for what a
// link cannot carry as it is).
std::string ConsultaDoEstado(const TEstadoAula& estado, const TSolido& solido);
// Bytes as a link's query carries them: ASCII letters, digits and - . _ ~ ,
// as they are, every other byte as %XX (capitals).
std::string CodificaParaConsulta(std::string_view texto);
// The reverse: %XX to its byte (a "%" not followed by two hexadecimal digits
// stays as it is), and "+" to a space.
std::string DecodificaDaConsulta(std::string_view texto);
