// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's side of the controls both editions share, the same on every
// target: a whole-number field's steps, the value an assistive tool sets,
// and what typing may put in it (in two languages' separators).
#include "CampoInteiro.h"

#include "tabela.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr std::int32_t kMaior = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMenor = std::numeric_limits<std::int32_t>::min();

std::string Opcional(const std::optional<std::int32_t>& valor)
{
    return valor ? std::to_string(*valor) : "nothing";
}

void Passos(TTabela& t)
{
    struct TLinha {
        const char* nome;
        const char* texto;
        int sentido;
        const char* depois;  // the text after the step
        bool feito;
    };
    const TLinha linhas[] = {
        {"up", "20", +1, "21", true},
        {"down through zero", "0", -1, "-1", true},
        {"an empty field up gives 1", "", +1, "1", true},
        {"letters up give 1", "abc", +1, "1", true},
        {"shown as a plain number", "+020", +1, "21", true},
        {"a number beyond the range reads as 0", "5000000000", -1, "-1", true},
        {"any positive direction is one up", "7", +5, "8", true},
        {"refused at the top", "2147483647", +1, "2147483647", false},
        {"refused at the bottom", "-2147483648", -1, "-2147483648", false},
        {"down from the top", "2147483647", -1, "2147483646", true},
        {"up from the bottom", "-2147483648", +1, "-2147483647", true},
    };
    for (const TLinha& l : linhas) {
        TCampoInteiro campo(0);
        campo.MudaTexto(l.texto);
        const bool feito = campo.Passo(l.sentido);
        t.Igual(std::string("a step: ") + l.nome, campo.Texto(), std::string(l.depois));
        t.Igual(std::string("a step taken: ") + l.nome, feito, l.feito);
        t.Igual(std::string("a step, the rule alone: ") + l.nome,
                Opcional(TCampoInteiro::Passado(TCampoInteiro::Le(l.texto), l.sentido)),
                std::string(l.feito ? l.depois : "nothing"));
        t.Resposta("a step", l.nome, campo.Texto());
    }
}

void ValoresDeFora(TTabela& t)
{
    const double infinito = std::numeric_limits<double>::infinity();
    struct TReal {
        const char* nome;
        double valor;
        std::optional<std::int32_t> inteiro;
    };
    const TReal reais[] = {
        {"whole", 25, 25},
        {"halves round away from zero", 2.5, 3},
        {"negative halves too", -2.5, -3},
        {"a hair below a half", 2.4999999999999996, 2},
        {"the largest", 2147483647.0, kMaior},
        {"the smallest", -2147483648.0, kMenor},
        {"just past the top", 2147483647.6, kMaior},
        {"1e10 is held, not wrapped", 1e10, kMaior},
        {"-3e9 is held, the sign kept", -3e9, kMenor},
        {"infinity", infinito, kMaior},
        {"minus infinity", -infinito, kMenor},
        {"not a number", std::nan(""), std::nullopt},
    };
    for (const TReal& l : reais) {
        const auto inteiro = TCampoInteiro::ValorLimitado(l.valor);
        t.Igual(std::string("a value from outside: ") + l.nome, Opcional(inteiro), Opcional(l.inteiro));
        t.Resposta("a value from outside", l.nome, Opcional(inteiro));
    }

    // As the browser writes the number it was given into the field.
    struct TTexto {
        const char* texto;
        const char* depois;  // the field's text, "20" before
        bool mudou;
    };
    const TTexto textos[] = {
        {"12.699999809265137", "13", true},
        {"-2.5", "-3", true},
        {"4.999999913984e+12", "2147483647", true},
        {"-1e12", "-2147483648", true},
        {" 7 ", "7", true},
        {"20.4", "20", false},
        {"abc", "20", false},
        {"7x", "20", false},
        {"", "20", false},
        {"NaN", "20", false},
    };
    for (const TTexto& l : textos) {
        TCampoInteiro campo(20);
        const bool mudou = campo.MudaValorDeFora(l.texto);
        t.Igual(std::string("a value from outside as text: \"") + l.texto + "\"", campo.Texto(), std::string(l.depois));
        t.Igual(std::string("a value from outside changes the text: \"") + l.texto + "\"", mudou, l.mudou);
        t.Resposta("a value from outside as text", l.texto, campo.Texto());
    }
}

void Digitado(TTabela& t)
{
    using D = TCampoInteiro::TDigitado;
    struct TLinha {
        const char* nome;
        std::string_view texto;
        D portugues;  // with the separator ","
        D ingles;     // with "."
    };
    const TLinha linhas[] = {
        {"a digit", "7", D::Aceito, D::Aceito},
        {"digits and signs", "+-70", D::Aceito, D::Aceito},
        {"a comma", ",", D::Aceito, D::Recusado},
        {"a point", ".", D::Recusado, D::Aceito},
        {"a number written at once", "1,5", D::Aceito, D::Recusado},
        {"a letter", "a", D::Recusado, D::Recusado},
        {"a space", " ", D::Recusado, D::Recusado},
        {"an emoji beyond the basic plane", "\xF0\x9F\x98\x80", D::Recusado, D::Recusado},
        {"a combining mark", "\xCC\x81", D::Recusado, D::Recusado},
        {"a zero-width space", "\xE2\x80\x8B", D::Recusado, D::Recusado},
        {"a private-use character", "\xEE\x80\x80", D::Recusado, D::Recusado},
        {"an Arabic-Indic digit", "\xD9\xA3", D::Recusado, D::Recusado},
        {"a fullwidth digit", "\xEF\xBC\x91", D::Recusado, D::Recusado},
        {"the Arabic decimal separator", "\xD9\xAB", D::Recusado, D::Recusado},
        {"a digit and a letter", "1a", D::Recusado, D::Recusado},
        {"a byte that is no UTF-8", "\xFF", D::Recusado, D::Recusado},
        {"a control character with a digit", "\x01" "1", D::Recusado, D::Recusado},
        // The keys that edit carry control characters, or nothing.
        {"no text (an arrow, Home)", "", D::Comando, D::Comando},
        {"Backspace", "\b", D::Comando, D::Comando},
        {"Delete", "\x7F", D::Comando, D::Comando},
        {"Enter", "\r", D::Comando, D::Comando},
        {"Tab", "\t", D::Comando, D::Comando},
        {"Esc", "\x1B", D::Comando, D::Comando},
        {"a C1 control", "\xC2\x85", D::Comando, D::Comando},
    };
    const auto nome = [](D d) { return d == D::Comando ? "command" : d == D::Aceito ? "accepted" : "refused"; };
    for (const TLinha& l : linhas) {
        const D portugues = TCampoInteiro::Digitado(l.texto, ",");
        const D ingles = TCampoInteiro::Digitado(l.texto, ".");
        t.Igual(std::string("typed, separator \",\": ") + l.nome, std::string(nome(portugues)),
                std::string(nome(l.portugues)));
        t.Igual(std::string("typed, separator \".\": ") + l.nome, std::string(nome(ingles)), std::string(nome(l.ingles)));
        t.Resposta("typed", l.nome, std::string(nome(portugues)) + " " + nome(ingles));
    }
    // A separator of more than one byte, as another language may have.
    t.Igual("typed: a language's own separator", std::string(nome(TCampoInteiro::Digitado("1\xD9\xAB" "5", "\xD9\xAB"))),
            std::string("accepted"));
    t.Igual("typed: another language's separator", std::string(nome(TCampoInteiro::Digitado(",", "\xD9\xAB"))),
            std::string("refused"));
}

}  // namespace

int main(int argc, char** argv)
{
    TTabela t("nucleo_controles", argc, argv);
    Passos(t);
    ValoresDeFora(t);
    Digitado(t);
    return t.Fim();
}
