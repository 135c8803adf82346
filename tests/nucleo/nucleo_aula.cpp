// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's start, the same on every target: each option's value read or
// refused as data (which option, the value as given, why), a link's query
// read whole or refused, and a state written as a command line and as a
// link's query that read back as the same state.
#include "EstadoAula.h"
#include "Solido.h"

#include "tabela.h"

#include <random>
#include <string>

namespace {

using TMotivo = TRecusaAula::TMotivo;

// An option that is absent becomes "-", so it can't be mistaken for one set to 0: an empty state
// gives "- - -", while observer 7,7,7 with face 1 and angle 7 gives "7,7,7 1 7". The tables
// compare these texts instead of the states, so a failed row shows all three options at once.
std::string Escrito(const TEstadoAula& e)
{
    std::string texto;
    texto += e.observador ? std::to_string((*e.observador)[0]) + "," + std::to_string((*e.observador)[1]) + ","
                                + std::to_string((*e.observador)[2])
                          : "-";
    texto += " " + (e.face ? std::to_string(*e.face) : std::string("-"));
    texto += " " + (e.angulo ? std::to_string(*e.angulo) : std::string("-"));
    return texto;
}

std::string Escrita(const TRecusaAula& r)
{
    // Indexed by the reason's numeric value, so the order here has to follow the declaration of
    // TMotivo; a reason added there needs its name at the same place here, or the lookup names the
    // wrong one or runs past the end.
    static const char* const kMotivos[] = {"Vazio", "Contagem", "Numero", "Face"};
    std::string texto = std::string(NomeDaOpcao(r.opcao)) + " \"" + r.valor + "\" " + kMotivos[int(r.motivo)];
    // Only a refusal that singles out one number carries its text, as in observador "1,2.5,3"
    // Numero "2.5"; the others end at the reason.
    if (!r.numero.empty())
        texto += " \"" + r.numero + "\"";
    return texto;
}

// Puts both outcomes of reading a query into one text that a table row can state. The prefix
// "refused: " keeps a refusal from being taken for a state, and std::get is reached only once
// get_if has found no state.
std::string Lido(const std::variant<TEstadoAula, TRecusaAula>& lido)
{
    if (const auto* estado = std::get_if<TEstadoAula>(&lido))
        return Escrito(*estado);
    return "refused: " + Escrita(std::get<TRecusaAula>(lido));
}

const TNomesDasFaces& Nomes()
{
    // Built on the first call and shared by all the tables. A name's place in the list is its
    // face's index, which the expected values rely on: yellow is 0, blue 1, green 2, red 3, pink 4
    // and grey 5, so "Face Verde" has to read as 2.
    static const TNomesDasFaces nomes(SolidoCubo(),
                                      {{"Yellow Face", "Blue Face", "Green Face", "Red Face", "Pink Face", "Grey Face"}});
    return nomes;
}

void Opcoes(TTabela& t)
{
    const auto O = TOpcaoAula::Observador;
    const auto F = TOpcaoAula::Face;
    const auto A = TOpcaoAula::Angulo;
    struct TLinha {
        const char* nome;
        TOpcaoAula opcao;
        const char* valor;
        const char* lido;  // the state after it, from "7,7,7 1 7"; or the refusal
    };
    // The no-break space and the 2 after it are separate literals because a \x escape takes in
    // every hexadecimal digit that follows. The rows also fix which reason wins: blanks alone are
    // Vazio, not Contagem, and "1,,3" is a wrong count, not a bad number.
    const TLinha linhas[] = {
        {"the observer", O, "-30,15,25", "-30,15,25 1 7"},
        {"signs and zeros", O, "+5,007,-0", "5,7,0 1 7"},
        {"blanks around the numbers, a no-break space too", O, " 1 ,\xC2\xA0" "2,3 ", "1,2,3 1 7"},
        {"the ends of the 32-bit range", O, "2147483647,-2147483648,0", "2147483647,-2147483648,0 1 7"},
        {"the face by its entry", F, "Face Verde", "7,7,7 2 7"},
        {"the face by its colour, capitals and accents", F, "AMARÊLA", "7,7,7 0 7"},
        {"the face in English", F, "grey", "7,7,7 5 7"},
        {"the angle", A, "-720", "7,7,7 1 -720"},
        {"the largest angle, blanks around", A, " 2147483647\t", "7,7,7 1 2147483647"},
        {"two numbers", O, "1,2", "refused: observador \"1,2\" Contagem"},
        {"four numbers", O, "1,2,3,4", "refused: observador \"1,2,3,4\" Contagem"},
        {"a number left out", O, "1,,3", "refused: observador \"1,,3\" Contagem"},
        {"a decimal point", O, "1,2.5,3", "refused: observador \"1,2.5,3\" Numero \"2.5\""},
        {"beyond the range", O, "2147483648,0,0", "refused: observador \"2147483648,0,0\" Numero \"2147483648\""},
        {"a sign alone, blanks around", O, "0, - ,0", "refused: observador \"0, - ,0\" Numero \"-\""},
        {"an empty observer", O, "", "refused: observador \"\" Vazio"},
        {"blanks for an observer", O, " \t", "refused: observador \" \t\" Vazio"},
        {"a face of no colour of the cube", F, "roxa", "refused: face \"roxa\" Face"},
        {"'Face' alone", F, "Face", "refused: face \"Face\" Face"},
        {"the list's index for a face", F, "2", "refused: face \"2\" Face"},
        {"blanks for a face", F, "  ", "refused: face \"  \" Vazio"},
        {"an angle with a decimal point", A, "1.5", "refused: angulo \"1.5\" Numero \"1.5\""},
        {"an angle in hexadecimal", A, "0x10", "refused: angulo \"0x10\" Numero \"0x10\""},
        {"an angle with its unit", A, "30°", "refused: angulo \"30°\" Numero \"30°\""},
        {"an empty angle", A, "", "refused: angulo \"\" Vazio"},
    };
    for (const TLinha& l : linhas) {
        // Rebuilt for each row with all three options already set, so a read that touches an
        // option other than its own shows up in the text: the angle "-720" has to leave "7,7,7 1"
        // in front of it.
        TEstadoAula estado{{{7, 7, 7}}, 1, 7};
        // The result holds a refusal or is empty; when it is empty, the value read has been
        // written into estado.
        const auto recusa = LeOpcaoDaAula(l.opcao, l.valor, Nomes(), estado);
        const std::string lido = recusa ? "refused: " + Escrita(*recusa) : Escrito(estado);
        t.Igual(std::string("an option's value: ") + l.nome, lido, std::string(l.lido));
        // A refusal has to leave the state whole, even when part of the value was good: "1,2.5,3"
        // must not leave its 1 in the observer.
        if (recusa)
            t.Igual(std::string("a refusal changes nothing: ") + l.nome, Escrito(estado), std::string("7,7,7 1 7"));
        t.Resposta("an option's value", l.nome, lido);
    }
    for (const TOpcaoAula opcao : {O, F, A})
        t.Confere("an option by its name: " + std::string(NomeDaOpcao(opcao)), OpcaoPeloNome(NomeDaOpcao(opcao)) == opcao);
    // Names are matched with their case, so "Face" is not the option "face". The row with
    // "Face=azul" in Consultas depends on this: the pair is passed over as another name, and the
    // face stays absent.
    t.Confere("an option by its name: not another's", !OpcaoPeloNome("Face") && !OpcaoPeloNome("exercicio"));
}

void Consultas(TTabela& t)
{
    struct TLinha {
        const char* nome;
        const char* consulta;
        const char* lido;
    };
    // A query starts from an empty state, so options not given stay "-". Decoding comes before
    // reading: in "angulo=+30" the plus turns into a space, which is then skipped as a blank,
    // leaving 30. Names are decoded too, so "%61ngulo" is matched as "angulo".
    const TLinha linhas[] = {
        {"a lesson", "?observador=30,-15,-25&face=azul&angulo=-30", "30,-15,-25 1 -30"},
        {"without the question mark", "face=verde", "- 2 -"},
        {"nothing", "", "- - -"},
        {"a question mark alone", "?", "- - -"},
        {"other names are left alone", "?utm=x&observador=1,2,3&Face=azul&lang=en", "1,2,3 - -"},
        {"the last of an option given twice", "angulo=10&angulo=20", "- - 20"},
        {"percent-encoded", "observador=30%2C-15%2c-25&face=Face%20Amar%C3%A9la", "30,-15,-25 0 -"},
        {"a plus as a space", "face=Face+Verde&angulo=+30", "- 2 30"},
        {"a name percent-encoded", "%61ngulo=5", "- - 5"},
        {"a refused value refuses the whole", "observador=1,2,3&face=roxa&angulo=5",
         "refused: face \"roxa\" Face"},
        {"an option without its value", "?face", "refused: face \"\" Vazio"},
        {"a broken percent stays as it is", "angulo=3%G0", "refused: angulo \"3%G0\" Numero \"3%G0\""},
        {"a percent at the end", "angulo=30%", "refused: angulo \"30%\" Numero \"30%\""},
        {"bytes that are no UTF-8", "face=%FF", "refused: face \"\xFF\" Face"},
        {"markup is only text", "face=%3Cscript%3E", "refused: face \"<script>\" Face"},
    };
    for (const TLinha& l : linhas) {
        // One refused option discards the others: with "observador=1,2,3&face=roxa&angulo=5" the
        // result is the face's refusal alone, and neither the observer nor the angle survives.
        const std::string lido = Lido(LeConsultaDaAula(l.consulta, Nomes()));
        t.Igual(std::string("a link's query: ") + l.nome, lido, std::string(l.lido));
        t.Resposta("a link's query", l.nome, lido);
    }
    // Encoding works byte by byte with capital hexadecimal digits, so "ç", two bytes in UTF-8,
    // becomes %C3%A7. The comma stays as it is, which keeps the observer's three numbers readable
    // in a link.
    t.Igual("encoded for a query", CodificaParaConsulta("a b&c=d+e/f,g~h.i_j-k%ç"),
            std::string("a%20b%26c%3Dd%2Be%2Ff,g~h.i_j-k%25%C3%A7"));
    // A percent sign without two hexadecimal digits after it is copied unchanged, both before
    // other letters (%zz) and when the text ends too soon (%4).
    t.Igual("decoded from a query", DecodificaDaConsulta("a%20b%26c+d%zz%4"), std::string("a b&c d%zz%4"));
}

void Escritas(TTabela& t)
{
    struct TLinha {
        const char* nome;
        const char* programa;
        TEstadoAula estado;
        const char* comando;
        const char* consulta;
    };
    const TLinha linhas[] = {
        {"the start", "remocao-faces-traseiras", {{{20, 20, -20}}, 4, 0},
         "remocao-faces-traseiras --observador=20,20,-20 --face=rosa --angulo=0", "observador=20,20,-20&face=rosa&angulo=0"},
        {"a lesson", "/usr/bin/remocao-faces-traseiras", {{{-30, 15, 25}}, 2, 30},
         "/usr/bin/remocao-faces-traseiras --observador=-30,15,25 --face=verde --angulo=30",
         "observador=-30,15,25&face=verde&angulo=30"},
        {"no face chosen, a path with a space", "/opt/o cubo/remocao", {{{1, -2, 3}}, {}, -45},
         "\"/opt/o cubo/remocao\" --observador=1,-2,3 --angulo=-45", "observador=1,-2,3&angulo=-45"},
        {"what a shell would expand", "/tmp/$HOME/`x`/a\\b/\"c\"/remocao", {{}, 3, {}},
         "\"/tmp/\\$HOME/\\`x\\`/a\\\\b/\\\"c\\\"/remocao\" --face=vermelha", "face=vermelha"},
        {"accented letters are quoted", "/home/prof/Área/remocao", {{}, 5, {}}, "\"/home/prof/Área/remocao\" --face=cinza",
         "face=cinza"},
        {"the ends of the range", "remocao", {{{-2147483647 - 1, 2147483647, 0}}, 0, -2147483647 - 1},
         "remocao --observador=-2147483648,2147483647,0 --face=amarela --angulo=-2147483648",
         "observador=-2147483648,2147483647,0&face=amarela&angulo=-2147483648"},
        {"an empty program's name", "", {}, "\"\"", ""},
    };
    for (const TLinha& l : linhas) {
        const std::string comando = ComandoDoEstado(l.programa, l.estado, SolidoCubo());
        const std::string consulta = ConsultaDoEstado(l.estado, SolidoCubo());
        t.Igual(std::string("the command line: ") + l.nome, comando, std::string(l.comando));
        t.Igual(std::string("the link's query: ") + l.nome, consulta, std::string(l.consulta));
        t.Resposta("written", l.nome, comando + " ?" + consulta);
    }
    // Any state, written as a query, reads back as itself.
    std::mt19937 gerador(99);
    // The seed is fixed and the standard defines the sequence of mt19937, so each target goes
    // through the same states and a failure can be repeated.
    t.ComecaVarredura("a state's query read back", 500);
    for (int i = 0; i < 5000; ++i) {
        TEstadoAula estado;
        // Each option is left out about one time in four, so queries with some or none of them are
        // covered. The braces evaluate the three draws from left to right, which keeps the
        // sequence the same on every compiler. The outer coordinates span the whole 32-bit range,
        // the middle one -100 to 100.
        if (gerador() % 4)
            estado.observador = std::array<std::int32_t, 3>{std::int32_t(gerador()), std::int32_t(gerador() % 201) - 100,
                                                           std::int32_t(gerador())};
        if (gerador() % 4)
            estado.face = int(gerador() % SolidoCubo().faces.size());
        if (gerador() % 4)
            estado.angulo = std::int32_t(gerador());
        const std::string consulta = ConsultaDoEstado(estado, SolidoCubo());
        // With every option absent the query is empty, and the "?" alone has to read back as the
        // empty state.
        const auto lido = LeConsultaDaAula("?" + consulta, Nomes());
        // The alternative is tested first, since std::get would throw on a refusal and end the run
        // instead of failing this one check.
        t.Confere("read back: " + consulta, std::holds_alternative<TEstadoAula>(lido) && std::get<TEstadoAula>(lido) == estado);
        t.RespostaDaVarredura(Escrito(estado), consulta);
    }
    t.TerminaVarredura();
}

}  // namespace

int main(int argc, char** argv)
{
    // The three groups report into the same table, and what Fim returns becomes the exit status,
    // so it has to come after the last of them.
    TTabela t("nucleo_aula", argc, argv);
    Opcoes(t);
    Consultas(t);
    Escritas(t);
    return t.Fim();
}
