// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise mode's core, the same on every target: the right answer and
// the judging of a student's, random rounds for a seed, a set's progress
// (rounds asked, answered, revealed, the end and its summary), a teacher's set read
// to its rounds or to its one error as data (what, which line, which field,
// the field as written), the results file's CSV lines, and the mode that
// runs a set in a window (what it asks of the window, what each moment
// offers, what it says and records). Answers are worked out by hand or held
// against tests/oraculos.h.
#include "ConjuntoExercicios.h"
#include "FluxoExercicio.h"
#include "Geometria.h"
#include "LinhaRegistro.h"
#include "Rodadas.h"
#include "SessaoExercicio.h"
#include "Solido.h"

#include "oraculos.h"
#include "tabela.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds a round from value-initialised fields, so the angle stays absent and only the position,
// the face index and the kind are set. The tests that need an angle get it from a parsed set or
// from the recorded answer.
TRodada Rodada(std::int32_t x, std::int32_t y, std::int32_t z, int face, TTipoPergunta tipo = TTipoPergunta::Visivel)
{
    TRodada r{};
    r.x = x;
    r.y = y;
    r.z = z;
    r.face = face;
    r.tipo = tipo;
    return r;
}

// Flattens a round to "line: x y z face angle kind" so that a whole round is compared as one
// string. An absent angle is written "-", which keeps it apart from an angle of 0: "3: 10 20 30 2
// - visível" has none, "1: 1 2 3 4 90 produto" has 90.
std::string Escrita(const TRodada& r)
{
    return std::to_string(r.linha) + ": " + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.z)
        + " " + std::to_string(r.face) + " " + (r.angulo ? std::to_string(*r.angulo) : std::string("-")) + " "
        + std::string(NomeDoTipo(r.tipo));
}

// Judges typed answers against one face whose product is x - 10, then holds the right answers for
// all the cube's faces against the oracle. Varying x alone reaches each case needed: 30 gives 20,
// 0 gives -10, 10 gives exactly 0, and the smallest 32-bit x gives -2147483658, which needs 64-bit
// arithmetic.
void Respostas(TTabela& t)
{
    const auto V = TTipoPergunta::Visivel;
    const auto P = TTipoPergunta::Produto;
    struct TLinha {
        const char* nome;
        TTipoPergunta tipo;
        std::int32_t x;
        const char* resposta;
        int julgada;  // 1 right, 0 wrong, -1 not an answer of the kind
    };
    // Face Vermelha (x = 10) from x = 30 is visible, product 20; from x = 0 not, product -10.
    const TLinha linhas[] = {
        {"V, visible", V, 30, "V", 1},
        {"v in small letters", V, 30, "v", 1},
        {"I, visible", V, 30, "I", 0},
        {"i, invisible", V, 0, "i", 1},
        {"blanks around, a tab and a no-break space", V, 30, " V\t\xC2\xA0", 1},
        {"V with a combining accent is no answer", V, 30, "V\xCC\x81", -1},
        {"a fullwidth V is no answer", V, 30, "\xEF\xBC\xB6", -1},
        {"both letters", V, 30, "VI", -1},
        {"nothing", V, 30, "", -1},
        {"a number to a yes-or-no question", V, 30, "20", -1},
        {"the product", P, 30, "20", 1},
        {"with a plus sign and zeros", P, 30, "+0020", 1},
        {"blanks around the number", P, 30, "\xE3\x80\x80" "20 ", 1},
        {"the wrong sign", P, 30, "-20", 0},
        {"minus zero is zero", P, 10, "-0", 1},
        {"a decimal point", P, 30, "20.0", -1},
        {"a blank inside", P, 30, "2 0", -1},
        {"digits of another script", P, 30, "\xD9\xA2\xD9\xA0", -1},
        {"beyond 32 bits, right", P, -2147483647 - 1, "-2147483658", 1},
        {"the 64-bit end still reads", P, 30, "-9223372036854775808", 0},
        {"beyond 64 bits", P, 30, "9223372036854775808", -1},
    };
    // The observer stays on the x axis and the face is index 3 in each row, so a row differs only
    // in x, the kind of question and the typed text.
    for (const TLinha& l : linhas) {
        const std::optional<bool> juizo = AvaliaResposta(SolidoCubo(), Rodada(l.x, 0, 0, 3, l.tipo), l.resposta);
        // Folds the optional verdict into one number. An empty optional means the text is not an
        // answer of that kind, which must stay distinct from a well-formed wrong answer: "20.0" to
        // a product gives -1, while "-20" gives 0.
        const int julgada = juizo ? int(*juizo) : -1;
        t.Igual(std::string("an answer judged: ") + l.nome, julgada, l.julgada);
        t.Resposta("an answer judged", l.nome, std::to_string(julgada));
    }
    // Takes the expected values from the oracle's own computation and not from the code under
    // test. The round is a yes-or-no one, yet its product is checked too, so the product has to be
    // worked out whatever the kind asked.
    for (int face = 0; face < SolidoCubo().NumeroDeFaces(); ++face) {
        const TResposta certa = RespostaCerta(SolidoCubo(), Rodada(-30, 15, 25, face));
        t.Igual("the right answer: face " + std::to_string(face), certa.produto,
                oraculo::DistanciaAoPlano(face, -30, 15, 25));
        t.Igual("as typed: face " + std::to_string(face), RespostaComoTexto(Rodada(-30, 15, 25, face), certa),
                std::string(oraculo::Visivel(face, -30, 15, 25) ? "V" : "I"));
        // Reuses the answer computed for the yes-or-no round: position and face are the same, and
        // only the kind in the round passed here decides whether the text is a letter or the
        // number.
        t.Igual("as typed, a product: face " + std::to_string(face),
                RespostaComoTexto(Rodada(-30, 15, 25, face, P), certa), std::to_string(certa.produto));
    }
    bool recusada = false;
    try {
        // Face indices run from 0 to NumeroDeFaces() - 1, so this one is the first past the end.
        // Only std::out_of_range is caught; any other exception would leave the function and stop
        // the remaining tests.
        RespostaCerta(SolidoCubo(), Rodada(0, 0, 30, SolidoCubo().NumeroDeFaces()));
    } catch (const std::out_of_range&) {
        recusada = true;
    }
    t.Confere("a round without a face of the cube has no right answer", recusada);
}

// Tests the generator in two ways: three rounds of one seed must come out exactly as pinned, and a
// sweep of 200 seeds with ten rounds each must keep the rules on where an observer may stand.
void Aleatorias(TTabela& t)
{
    // The first rounds of seed 2026, as drawn when the mode was written.
    const std::vector<TRodada> fixas = RodadasAleatorias(SolidoCubo(), 3, 2026);
    const char* const esperadas[] = {"0: -39 -52 -20 0 - produto", "0: -42 54 -20 0 - produto",
                                     "0: 53 -38 -32 4 - visível"};
    for (std::size_t i = 0; i < 3; ++i)
        t.Igual("seed 2026, round " + std::to_string(i + 1), Escrita(fixas[i]), std::string(esperadas[i]));
    t.ComecaVarredura("random rounds", 100);
    for (std::uint32_t semente = 0; semente < 200; ++semente) {
        // The unsigned product wraps modulo 2 to the 32, which is well defined. The factor is odd,
        // so different values of semente still give different seeds: 0 stays 0, 1 gives 2654435761
        // and 2 gives 1013904226.
        for (const TRodada& r : RodadasAleatorias(SolidoCubo(), 10, semente * 2654435761u)) {
            t.Confere("a random round's observer: " + Escrita(r),
                      ObservadorAleatorioValido(SolidoCubo(), r.x, r.y, r.z));
            // A product of 0 puts the observer in the plane of the face asked about, right on the
            // border between the two answers, so a drawn round must avoid it.
            t.Confere("no random round in a plane: " + Escrita(r), RespostaCerta(SolidoCubo(), r).produto != 0);
            t.RespostaDaVarredura(std::to_string(semente), Escrita(r));
        }
    }
    t.TerminaVarredura();
}

// Sums up the session as phase, round and score, such as "revealed 1/3, 1 of 1". Without a set it
// returns early, so the phase and the counts are read only while a set is active. Atual() counts
// from 0, hence the added 1.
std::string Fase(const TSessaoExercicio& s)
{
    if (!s.Ativa())
        return "no set";
    // Indexed by the numeric value of the phase, with no range check. The texts must follow the
    // order of the enumerators, and a new phase needs its text here at the matching place.
    const char* const fases[] = {"question", "revealed", "end"};
    return std::string(fases[int(s.Fase())]) + " " + std::to_string(s.Atual() + 1) + "/" + std::to_string(s.Total())
        + ", " + std::to_string(s.Certas()) + " of " + std::to_string(s.Respondidas());
}

// Writes out a judgement, or "not judged" when the session took no answer. The visibility and the
// product shown are those of the right answer, not the student's: 12 typed where 10 is right reads
// "wrong, visible 10 = ...".
std::string Julgado(const std::optional<TJulgamento>& j)
{
    if (!j)
        return "not judged";
    return std::string(j->certa ? "right" : "wrong") + ", " + (j->resposta.visivel ? "visible" : "invisible") + " "
        + std::to_string(j->resposta.produto) + " = " + j->somaTermoATermo;
}

// Lists the wrong rounds by the numbers the summary holds, which count from 1. When the summary
// could not name all of them, the remainder is added as a count.
std::string Resumido(const TResumoExercicio& r)
{
    std::string texto = std::to_string(r.certas) + " of " + std::to_string(r.respondidas) + ", wrong:";
    for (const int n : r.erradas)
        texto += " " + std::to_string(n);
    if (r.erradasAlem > 0)
        texto += " and " + std::to_string(r.erradasAlem) + " more";
    return texto;
}

// Walks one session object through its states in order. Each check relies on the state left by the
// calls before it, so a step moved or removed changes what the later lines should expect.
void Sessao(TTabela& t)
{
    const auto P = TTipoPergunta::Produto;
    // Turns a step into text by its enumerator's value, so these four texts must keep the
    // enumerators' order.
    const auto passo = [](TPassoExercicio p) {
        const char* const passos[] = {"nothing", "question", "end", "another set"};
        return std::string(passos[int(p)]);
    };
    // Compares the text with the expected one and also hands it to the table as an answer under
    // the same label.
    const auto confere = [&t](const std::string& linha, const std::string& obtido, const char* esperado) {
        t.Igual("a set's progress: " + linha, obtido, std::string(esperado));
        t.Resposta("a set's progress", linha, obtido);
    };

    TSessaoExercicio s;
    confere("before any set", Fase(s), "no set");
    confere("no answer without a set", Julgado(s.Responde("V")), "not judged");
    confere("no step without a set", passo(s.Avanca()), "nothing");
    t.Confere("a set without rounds does not begin", !s.Comeca(SolidoCubo(), {}) && !s.Ativa());

    // Face Amarela from (0, 0, 30): seen, 20. Face Verde from x = 30: not seen,
    // -40. Face Rosa from the start point: 10.
    t.Confere("a set of three begins",
              s.Comeca(SolidoCubo(), {Rodada(0, 0, 30, 0), Rodada(30, 0, 0, 2), Rodada(20, 20, -20, 4, P)}));
    confere("its first question", Fase(s), "question 1/3, 0 of 0");
    confere("no step while the question is open", passo(s.Avanca()), "nothing");
    // Text that is no answer of the kind neither closes the question nor counts as answered. The
    // next check proves it: the score is still 0 of 0.
    confere("a number is no answer to visible?", Julgado(s.Responde("20")), "not judged");
    confere("still open", Fase(s), "question 1/3, 0 of 0");
    // The sum is the face's normal times the line from a vertex of the face to the observer. From
    // (0, 0, 30) to the vertex (-10, -10, 10) that line is (10, 10, 20), and with the normal (0,
    // 0, 1) the product is 20.
    confere("V, right", Julgado(s.Responde(" v ")), "right, visible 20 = 0 × 10 + 0 × 10 + 1 × 20");
    confere("revealed", Fase(s), "revealed 1/3, 1 of 1");
    // Once a round is revealed its answer is settled. Taking a second one would let a student read
    // the solution and then raise the score.
    confere("a second answer counts for nothing", Julgado(s.Responde("I")), "not judged");
    confere("still 1 of 1", Fase(s), "revealed 1/3, 1 of 1");
    t.Confere("not the last round", !s.Ultima());
    confere("on to the second", passo(s.Avanca()), "question");
    // The normal of this face is (-1, 0, 0) and the line from its vertex (-10, 10, 10) to (30, 0,
    // 0) is (40, -10, -10), which gives -40. The right answer is therefore I, and V is judged
    // wrong and uses up the round.
    confere("V, wrong", Julgado(s.Responde("V")), "wrong, invisible -40 = (-1) × 40 + 0 × (-10) + 0 × (-10)");
    confere("on to the third", passo(s.Avanca()), "question");
    t.Confere("the last round", s.Ultima());
    confere("a letter is no answer to N·V", Julgado(s.Responde("V")), "not judged");
    // Unlike the letter just before, 12 is a well-formed number, so it is judged and closes the
    // round. The right value is 10, from the normal (0, 1, 0) and the line (30, 10, -10).
    confere("12 to N·V, wrong", Julgado(s.Responde("12")), "wrong, visible 10 = 0 × 30 + 1 × 10 + 0 × (-10)");
    confere("the end", passo(s.Avanca()), "end");
    confere("at the end, the last round stands", Fase(s), "end 3/3, 1 of 3");
    confere("the summary", Resumido(s.Resumo()), "1 of 3, wrong: 2 3");
    confere("no answer at the end", Julgado(s.Responde("10")), "not judged");
    // The session only reports that another set is wanted. It stays at the end with its score, as
    // the next check shows, until the caller gives it new rounds through Comeca.
    confere("at the end, another set", passo(s.Avanca()), "another set");
    confere("asked for, not yet begun", Fase(s), "end 3/3, 1 of 3");

    // A long set: the summary names ten wrong and counts the rest.
    std::vector<TRodada> longa(12, Rodada(30, 0, 0, 2));
    // The fifth round is the only one where V is right. The other eleven ask about a face not seen
    // from x = 30, one more than the summary names, so rounds 1 to 4 and 6 to 11 are listed and
    // round 12 becomes "1 more".
    longa[4] = Rodada(30, 0, 0, 3);
    t.Confere("another set begins", s.Comeca(SolidoCubo(), longa));
    confere("from nothing answered", Fase(s), "question 1/12, 0 of 0");
    // Both calls are needed in this order: a step does nothing while a question is open, so
    // without the answer the loop would stay on the first round. The step after the twelfth answer
    // leads to the end.
    for (std::size_t i = 0; i < longa.size(); ++i) {
        s.Responde("V");
        s.Avanca();
    }
    confere("twelve answered, one right", Fase(s), "end 12/12, 1 of 12");
    confere("the summary of a long set", Resumido(s.Resumo()), "1 of 12, wrong: 1 2 3 4 6 7 8 9 10 11 and 1 more");
    s.Termina();
    confere("ended", Fase(s), "no set");
}

// Turns either outcome of reading a set into one string: the rounds joined by "; ", or the error
// with its kind, its line and the details that apply. A test can then expect a success or a
// failure in the same column.
std::string Lido(const std::variant<std::vector<TRodada>, TErroConjunto>& lido)
{
    if (const auto* rodadas = std::get_if<std::vector<TRodada>>(&lido)) {
        std::string texto;
        for (const TRodada& r : *rodadas)
            texto += (texto.empty() ? "" : "; ") + Escrita(r);
        return texto;
    }
    const TErroConjunto& e = std::get<TErroConjunto>(lido);
    // Looked up by the numeric value of the error kind. The names must stay in the enumerators'
    // order, or a failure would be reported under another kind's name.
    static const char* const kTipos[] = {
        "Grande", "Vazio", "SemRodadas", "Utf16", "NaoUtf8", "CamposDeMenos", "CoordenadaNaoInteira",
        "CoordenadaGrande", "FaltaCor", "FaceDesconhecida", "CamposDemais", "NemAnguloNemTipo", "AnguloNaoInteiro",
        "AnguloGrande", "TipoDesconhecido", "AnguloDepoisDoTipo", "TipoNaoEOUltimo"};
    std::string texto = std::string(kTipos[int(e.tipo)]) + " line " + std::to_string(e.linha);
    if (e.eixo >= 0)
        texto += " axis " + std::to_string(e.eixo);
    if (!e.campo.empty())
        texto += " \"" + e.campo + "\"";
    if (e.quantos > 0)
        texto += " fields " + std::to_string(e.quantos);
    if (e.tamanho > 0)
        texto += " bytes " + std::to_string(e.tamanho);
    return texto;
}

// Reads sets given as bytes and compares the rounds or the single error. The English entries are
// listed by face index, from Yellow Face at 0 to Grey Face at 5, which is why "GREEN" and "verde"
// both read as face 2.
void Conjuntos(TTabela& t)
{
    const TNomesDasFaces nomes(SolidoCubo(),
                               {{"Yellow Face", "Blue Face", "Green Face", "Red Face", "Pink Face", "Grey Face"}});
    struct TLinha {
        const char* nome;
        // A view and not a C string, because the UTF-16 row holds zero bytes. Its length of 6 is
        // given explicitly; measured as a C string it would end after the third byte.
        std::string_view bytes;
        const char* lido;
    };
    // Literals are split after some hex escapes because an escape takes in every hex digit that
    // follows: "\xBF" joined to "1" would be read as one number. Some rows also fix which error
    // wins. In the row with the lone CR, the fields after verde are 4, 5, 6 and azul; 5 is no
    // kind, yet the surplus field "6" is what gets reported.
    const TLinha linhas[] = {
        // Good rounds, after a comment and a blank line.
        {"a colour alone", "# r\n\n10 20 30 verde\n", "3: 10 20 30 2 - visível"},
        {"the list's entry, in capitals", "1 2 3 FACE VERMELHA", "1: 1 2 3 3 - visível"},
        {"accents added", "1 2 3 Fáce Amarêla", "1: 1 2 3 0 - visível"},
        {"an English colour", "1 2 3 GREEN produto", "1: 1 2 3 2 - produto"},
        {"an English entry, its two words two fields", "1 2 3 Green Face", "1: 1 2 3 2 - visível"},
        {"an English entry with angle and kind", "1 2 3 RED  face 45 produto", "1: 1 2 3 3 45 produto"},
        {"an English colour before a kind", "1 2 3 pink visivel", "1: 1 2 3 4 - visível"},
        {"angle and kind", "1 2 3 Face Rosa 90 produto", "1: 1 2 3 4 90 produto"},
        {"the kind without its accent", "1 2 3 rosa 5 VISIVEL", "1: 1 2 3 4 5 visível"},
        {"signs and zeros", "+5 -0 007 verde +010", "1: 5 0 7 2 10 visível"},
        {"the ends of the 32-bit range", "-2147483648 2147483647 0 azul -2147483648 produto",
         "1: -2147483648 2147483647 0 1 -2147483648 produto"},
        {"a comment right after a field", "1 2 3 verde#x", "1: 1 2 3 2 - visível"},
        {"tabs, a no-break space and CR LF", "1\t2\xC2\xA0" "3  Face\t\tVerde 30\tproduto\r\n4 5 6 azul\r\n",
         "1: 1 2 3 2 30 produto; 2: 4 5 6 1 - visível"},
        {"a byte order mark opening the file and a later line", "\xEF\xBB\xBF" "1 2 3 verde\n\xEF\xBB\xBF" "4 5 6 azul",
         "1: 1 2 3 2 - visível; 2: 4 5 6 1 - visível"},
        // One error each, on line 2 after a good round.
        {"too few fields", "1 2 3 verde\n1 2 3\n", "CamposDeMenos line 2 fields 3"},
        {"'Face' without a colour", "1 2 3 verde\n1 2 3 Face\n", "FaltaCor line 2 \"Face\""},
        {"an unknown colour", "1 2 3 verde\n1 2 3 laranja\n", "FaceDesconhecida line 2 \"laranja\""},
        {"'Face' and an unknown colour", "1 2 3 verde\n1 2 3 Face  Laranja 30\n",
         "FaceDesconhecida line 2 \"Face Laranja\""},
        {"'Face' and an English colour is no entry", "1 2 3 verde\n1 2 3 Face Green\n",
         "FaceDesconhecida line 2 \"Face Green\""},
        {"an English colour and a word that is no kind", "1 2 3 verde\n1 2 3 Grey Laranja\n",
         "NemAnguloNemTipo line 2 \"Laranja\""},
        {"an English entry, then too many fields", "1 2 3 verde\n1 2 3 Blue Face 30 produto extra\n",
         "CamposDemais line 2 \"extra\""},
        {"a decimal comma", "1 2 3 verde\n1 2,5 3 verde\n", "CoordenadaNaoInteira line 2 axis 1 \"2,5\""},
        {"a sign alone", "1 2 3 verde\n1 2 - verde\n", "CoordenadaNaoInteira line 2 axis 2 \"-\""},
        {"digits of another script", "1 2 3 verde\n\xD9\xA1 2 3 verde\n",
         "CoordenadaNaoInteira line 2 axis 0 \"\xD9\xA1\""},
        {"one past the largest", "1 2 3 verde\n2147483648 0 0 verde\n",
         "CoordenadaGrande line 2 axis 0 \"2147483648\""},
        {"an angle the field cannot hold", "1 2 3 verde\n1 2 3 verde 2147483648\n",
         "AnguloGrande line 2 \"2147483648\""},
        {"an angle with a fraction", "1 2 3 verde\n1 2 3 verde 22.5\n", "NemAnguloNemTipo line 2 \"22.5\""},
        {"a word where the angle goes", "1 2 3 verde\n1 2 3 verde trinta produto\n",
         "AnguloNaoInteiro line 2 \"trinta\""},
        {"an unknown kind after the angle", "1 2 3 verde\n1 2 3 verde 30 visto\n", "TipoDesconhecido line 2 \"visto\""},
        {"the kind before the angle", "1 2 3 verde\n1 2 3 verde produto 30\n", "AnguloDepoisDoTipo line 2"},
        {"two kinds", "1 2 3 verde\n1 2 3 verde visível produto\n", "TipoNaoEOUltimo line 2 \"produto\""},
        {"too many fields", "1 2 3 verde\n1 2 3 Face Verde 30 produto extra\n", "CamposDemais line 2 \"extra\""},
        {"a control character, as written", "1 2 3 verde\n1 2 3 ver\x01" "de\n",
         "FaceDesconhecida line 2 \"ver\x01" "de\""},
        {"a second byte order mark is a character", "1 2 3 verde\n\xEF\xBB\xBF\xEF\xBB\xBF" "4 5 6 azul\n",
         "CoordenadaNaoInteira line 2 axis 0 \"\xEF\xBB\xBF" "4\""},
        {"Latin-1", "1 2 3 verde\n1 2 3 verde vis\xEDvel\n", "NaoUtf8 line 2"},
        {"Latin-1 in a comment", "1 2 3 verde\n1 2 3 verde # f\xE1" "cil\n", "NaoUtf8 line 2"},
        {"a surrogate", "1 2 3 verde\n\xED\xA0\x80\n", "NaoUtf8 line 2"},
        {"CR alone ends no line", "1 2 3 verde\n1 2 3 verde\r4 5 6 azul\n", "CamposDemais line 2 \"6\""},
        // The file as a whole.
        {"UTF-16", std::string_view("\xFF\xFE" "1\0 \0", 6), "Utf16 line 1"},
        {"empty", "", "Vazio line 0"},
        {"comments and blank lines only", "# c\n\n  \t\n", "SemRodadas line 0"},
        {"a byte order mark alone", "\xEF\xBB\xBF", "SemRodadas line 0"},
    };
    for (const TLinha& l : linhas) {
        const std::string lido = Lido(LeConjuntoExercicios(l.bytes, nomes));
        t.Igual(std::string("a teacher's set: ") + l.nome, lido, std::string(l.lido));
        t.Resposta("a teacher's set", l.nome, lido);
    }
    // 1 MiB is the limit: exactly that reads, a byte more does not.
    std::string mebibyte = "1 2 3 verde\n" + std::string(std::size_t(kTamanhoMaximoConjunto) - 13, '#') + "\n";
    // The round's line takes 12 bytes, the filler 1048563 and the last line break 1, together
    // 1048576. The filler is made of # signs, so it reads as a comment and adds no round.
    t.Igual("a teacher's set: exactly 1 MiB", Lido(LeConjuntoExercicios(mebibyte, nomes)),
            std::string("1: 1 2 3 2 - visível"));
    t.Igual("a teacher's set: 1 MiB and a byte", Lido(LeConjuntoExercicios(mebibyte + "\n", nomes)),
            std::string("Grande line 0 bytes 1048577"));
    std::string longa;
    for (int i = 0; i < 999; ++i)
        longa += "1 2 3 verde\n";
    // The last line has several faults, since "4" is no face and "7" is one field too many. The
    // face is reported, and with the number 1000, so lines are still counted correctly after 999
    // good ones.
    t.Igual("a teacher's set: the first bad line after many", Lido(LeConjuntoExercicios(longa + "1 2 3 4 5 6 7\n", nomes)),
            std::string("FaceDesconhecida line 1000 \"4\""));
}

// Checks the results file from its parts to the whole: the time, the quoting of one field, the
// header, and then complete lines in which these come together.
void Registro(TTabela& t)
{
    struct TLinhaQuando {
        const char* nome;
        TQuando quando;
        const char* iso;
    };
    // The last number is the offset from UTC in seconds, positive to the east: 5 * 3600 + 1800
    // gives +05:30. Seconds are cut off but the sign survives, so -59 gives -00:00. Years are
    // padded to four digits.
    const TLinhaQuando quandos[] = {
        {"three hours west", {2026, 3, 5, 14, 3, 7, -3 * 3600}, "2026-03-05T14:03:07-03:00"},
        {"UTC", {2026, 12, 31, 23, 59, 59, 0}, "2026-12-31T23:59:59+00:00"},
        {"half an hour east", {2026, 1, 2, 3, 4, 5, 5 * 3600 + 1800}, "2026-01-02T03:04:05+05:30"},
        {"seconds of an offset dropped", {999, 1, 1, 0, 0, 0, -59}, "0999-01-01T00:00:00-00:00"},
    };
    for (const TLinhaQuando& l : quandos) {
        t.Igual(std::string("ISO 8601: ") + l.nome, Iso8601(l.quando), std::string(l.iso));
        t.Resposta("ISO 8601", l.nome, Iso8601(l.quando));
    }
    struct TLinhaCampo {
        const char* nome;
        const char* texto;
        const char* campo;
    };
    // Two separate measures are at work. A comma, a quote or a line break puts the field in
    // quotes, with inner quotes doubled. Text a spreadsheet could take for a formula gets a
    // leading apostrophe, placed inside the quotes when both apply. A sign followed by digits is
    // exempt, so a student's -19 stays a number.
    const TLinhaCampo campos[] = {
        {"plain", "aula.txt", "aula.txt"},
        {"a comma", "a,b.txt", "\"a,b.txt\""},
        {"quotes doubled", "o \"cubo\".txt", "\"o \"\"cubo\"\".txt\""},
        {"a line break", "a\nb", "\"a\nb\""},
        {"a formula", "=1+1.txt", "'=1+1.txt"},
        {"a formula with a comma", "@SUM(A1,A2)", "\"'@SUM(A1,A2)\""},
        {"a negative number is no formula", "-19", "-19"},
        {"a plus and digits is no formula", "+007", "+007"},
        {"a minus and letters is", "-x", "'-x"},
        {"a tab first", "\tx", "'\tx"},
        {"accents as they are", "Ângulo", "Ângulo"},
    };
    for (const TLinhaCampo& l : campos) {
        t.Igual(std::string("a CSV field: ") + l.nome, CampoCsv(l.texto), std::string(l.campo));
        t.Resposta("a CSV field", l.nome, CampoCsv(l.texto));
    }
    t.Igual("the header", std::string(CabecalhoDoRegistro()),
            std::string("Quando,Arquivo,Linha,X,Y,Z,Face,Ângulo,Tipo,Resposta certa,Resposta do aluno,Resultado\n"));
    // The angle written comes from this record, here 30, and not from the round, whose own angle
    // is absent. The right answer is not stored either: the line works it out from the solid,
    // giving 20 for x = -30 on this face.
    TRespostaRegistrada produto{TQuando{2026, 3, 5, 14, 3, 7, -3 * 3600}, "aula.txt", 21, {}, 30, "-19", false};
    produto.rodada = Rodada(-30, 15, 25, 2, TTipoPergunta::Produto);
    TRespostaRegistrada visivel{TQuando{2026, 3, 5, 14, 3, 31, -3 * 3600}, "aula.txt", 23, {}, 90, "I", true};
    visivel.rodada = Rodada(-30, 15, 25, 3);
    TRespostaRegistrada aleatoria{TQuando{2026, 3, 5, 14, 5, 2, -3 * 3600}, "", 0, {}, -15, "3", true};
    aleatoria.rodada = Rodada(-13, -24, 18, 2, TTipoPergunta::Produto);
    // Covers the missing time, which leaves the first cell empty, together with the smallest x.
    // That x is written as a subtraction because 2147483648 does not fit a 32-bit int. Its
    // product, -2147483658, must reach the file without wrapping.
    TRespostaRegistrada semHora{std::nullopt, "=1+1.txt", 2, {}, 0, "+007", false};
    semHora.rodada = Rodada(-2147483647 - 1, 0, 0, 3, TTipoPergunta::Produto);
    const std::pair<const char*, const TRespostaRegistrada*> respostas[] = {
        {"a product, wrong", &produto}, {"visible, right", &visivel}, {"a random round", &aleatoria},
        {"no time, a formula's name, beyond 32 bits", &semHora}};
    const char* const esperadas[] = {
        "2026-03-05T14:03:07-03:00,aula.txt,21,-30,15,25,Face Verde,30,produto,20,-19,errada\n",
        "2026-03-05T14:03:31-03:00,aula.txt,23,-30,15,25,Face Vermelha,90,visível,I,I,certa\n",
        "2026-03-05T14:05:02-03:00,,,-13,-24,18,Face Verde,-15,produto,3,3,certa\n",
        ",'=1+1.txt,2,-2147483648,0,0,Face Vermelha,0,produto,-2147483658,+007,errada\n",
    };
    // The two arrays are paired by index, so a new record needs its expected line at the same
    // place.
    for (std::size_t i = 0; i < std::size(respostas); ++i) {
        const std::string linha = LinhaDoRegistro(SolidoCubo(), *respostas[i].second);
        t.Igual(std::string("an answer's line: ") + respostas[i].first, linha, std::string(esperadas[i]));
        t.Resposta("an answer's line", respostas[i].first, linha);
    }
}

// A window that writes down what the mode asks of it.
class TJanelaAnotada final : public TJanelaDoFluxo {
public:
    // Holds the calls in the order they came, since the tests check the order as well as the calls
    // themselves. Novos() empties it.
    std::vector<std::string> pedidos;
    // Stands for the angle of the scene. It starts at 0, is changed only by a round that brings
    // its own angle, and is what AnguloDaCena() gives back to the mode for the recorded answer.
    std::int32_t angulo = 0;

    void GuardaEstado() override { pedidos.push_back("guarda"); }
    void RestauraEstado() override { pedidos.push_back("restaura"); }
    void TravaEntradas(bool travadas) override { pedidos.push_back(travadas ? "trava" : "destrava"); }
    void PoeRodada(const TRodada& r) override
    {
        // A round without an angle leaves the scene's angle as it was, so the old value is what an
        // answer to that round records.
        if (r.angulo)
            angulo = *r.angulo;
        pedidos.push_back("rodada " + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.z) + " "
                          + std::to_string(r.face));
    }
    void RetemVeredito() override { pedidos.push_back("retem"); }
    void MostraPergunta(const std::string& pergunta, const std::string& curta, const std::string& dica) override
    {
        // Only the first line of the hint is noted. When the hint has no line break, find returns
        // npos and substr keeps the whole text.
        pedidos.push_back("pergunta " + pergunta + " | " + curta + " | " + dica.substr(0, dica.find('\n')));
    }
    void MostraVeredito() override { pedidos.push_back("veredito"); }
    std::int32_t AnguloDaCena() const override { return angulo; }
    const TSolido& Solido() const override { return SolidoCubo(); }

    // What was asked since the last call, joined.
    std::string Novos()
    {
        std::string texto;
        for (const std::string& p : pedidos)
            texto += (texto.empty() ? "" : "; ") + p;
        // Without this, each later check would see the earlier calls again. It also gives the
        // empty string a meaning: nothing was asked of the window since the last look.
        pedidos.clear();
        return texto;
    }
};

// Writes what the mode currently offers as words in a fixed order, followed by where the focus
// goes. The focus texts are picked by enumerator value and must keep that order.
std::string Oferta(const TFluxoExercicio& f)
{
    const TFluxoExercicio::TOferta o = f.Oferta();
    static const char* const kFocos[] = {"-", "V", "N·V", "N"};
    return std::string(o.instrucao ? "instrucao " : "") + (o.visivelInvisivel ? "V/I " : "") + (o.produto ? "N·V " : "")
           + (o.proxima ? "proxima " : "") + (o.sai ? "Esc " : "") + "foco " + kFocos[int(o.foco)];
}

// Runs one mode object through a teacher's set, a random set, leaving, and refused sets. After
// each action it compares the calls the window received and the texts the mode shows, so the order
// of the steps matters throughout.
void Fluxo(TTabela& t)
{
    const TTradutorPortugues portugues;
    TJanelaAnotada janela;
    int sorteios = 0;
    // The seed source is a counter. It makes the random sets repeatable and also shows how often a
    // seed was asked for. The mode is declared after the window, the translator and the counter it
    // uses, so it is destroyed before them.
    TFluxoExercicio f(janela, portugues, [&] { return std::uint32_t(++sorteios); });
    const auto oferta = [&](const char* quando, const char* esperada) {
        t.Igual(std::string("the mode offers, ") + quando, Oferta(f), std::string(esperada));
        t.Resposta("the mode offers", quando, Oferta(f));
    };
    oferta("off", "foco -");
    t.Igual("off: the command", f.Alterna(), std::string("Exercício…"));

    // A teacher's set of two rounds, from its bytes.
    const TNomesDasFaces nomes(SolidoCubo());
    const std::string conjunto = "30 5 0 vermelha\n-25 40 12 amarela 90 produto\n";
    t.Confere("a set begins", f.ComecaComConjunto(conjunto, conjunto.size(), "aula.txt", nomes));
    // The window's state is saved before its inputs are locked and the first round is placed, so
    // what is saved is the user's own. The verdict is held back before the round is set.
    t.Igual("the window, as a set begins", janela.Novos(),
            std::string("guarda; trava; retem; rodada 30 5 0 3; pergunta Rodada 1 de 2: do observador em (30, 5, 0), a "
                        "Face Vermelha é visível? | A Face Vermelha é visível de (30, 5, 0)? | Responda primeiro: a "
                        "normal, a visada e o produto escalar"));
    oferta("a question, visible?", "instrucao V/I Esc foco V");
    t.Igual("the cover while a question is open", f.Capa(),
            std::string("O que o observador vê aparece\ndepois da sua resposta."));
    t.Igual("the round", f.Rodada() + " | " + f.RodadaFalada() + " | " + f.Instrucao() + " | " + f.Placar(),
            std::string("1/2 | Rodada 1 de 2 | Visível (V) ou invisível (I)? | 0 de 0 certas"));
    t.Confere("N·V to a yes-or-no question counts for nothing", !f.RespondeProduto("20", std::nullopt));
    // Kept so that a later check can tell that the answer caused exactly one announcement, however
    // many were made before it.
    const int antes = f.Anuncios();
    t.Confere("V answers it", f.RespondeVisivel(true, TQuando{2026, 3, 5, 14, 3, 7, -3 * 3600}));
    t.Igual("the window, at the reveal", janela.Novos(), std::string("veredito"));
    oferta("a reveal", "proxima Esc foco N");
    // The observer (30, 5, 0) seen from the vertex (10, -10, -10) gives (20, 15, 10), and the
    // normal (1, 0, 0) leaves 20. The spoken text is the shown one with the score added.
    t.Igual("the reveal, and what is said", f.Resultado() + " || " + f.Anuncio(),
            std::string("Certo! N·V = 1 × 20 + 0 × 15 + 0 × 10 = 20 ≥ 0: a face é visível. || Certo! N·V = 1 × 20 + "
                        "0 × 15 + 0 × 10 = 20 ≥ 0: a face é visível. 1 de 1 certas."));
    t.Igual("said once", f.Anuncios(), antes + 1);
    t.Igual("no cover after the answer", f.Capa(), std::string());
    // The angle in this line is 0: the round gives none, so it is taken from the scene, which no
    // round has turned yet.
    t.Igual("the answer's line", f.Registro(),
            std::string(CabecalhoDoRegistro())
                + "2026-03-05T14:03:07-03:00,aula.txt,1,30,5,0,Face Vermelha,0,visível,V,V,certa\n");
    t.Confere("V again counts for nothing", !f.RespondeVisivel(false, std::nullopt));

    t.Igual("on to the next", int(f.Avanca()), int(TPassoExercicio::Pergunta));
    // Neither saving nor locking comes again here. Saving a second time would replace the user's
    // state with that of the exercise, and leaving would then restore the wrong one.
    t.Igual("the window, the next round", janela.Novos(),
            std::string("retem; rodada -25 40 12 0; pergunta Rodada 2 de 2: do observador em (-25, 40, 12), quanto "
                        "vale N·V da Face Amarela? | Quanto vale N·V da Face Amarela vista de (-25, 40, 12)? | Responda "
                        "primeiro: a normal, a visada e o produto escalar"));
    oferta("a question, N·V", "instrucao N·V Esc foco N·V");
    t.Igual("the last round goes on to the summary", f.Proxima(), std::string("Resumo (N)"));
    // The answer has to be given before the refusal is read, and the order of the && ensures it.
    // The refused text leaves the question open, as the unchanged offer below confirms.
    t.Confere("a letter to N·V is refused", !f.RespondeProduto(" x ", std::nullopt) && f.RespostaRecusada());
    t.Igual("the refusal, shown and said", f.Resultado() + " || " + f.Anuncio(),
            std::string("N·V é um número inteiro: digite os algarismos, com o sinal se for negativo. || N·V é um "
                        "número inteiro: digite os algarismos, com o sinal se for negativo."));
    oferta("a question still, after a refusal", "instrucao N·V Esc foco N·V");
    // Blanks, sign and zeros are accepted, so " +007 " is taken as 7 and judged wrong against 2,
    // which is 12 - 10 along the normal (0, 0, 1). A judged answer also clears the earlier
    // refusal, even when it is wrong.
    t.Confere("N·V typed answers", f.RespondeProduto(" +007 ", std::nullopt) && !f.RespostaRecusada());
    t.Igual("the wrong N·V revealed", f.Resultado(),
            std::string("Errado: N·V = 0 × (-15) + 0 × 50 + 1 × 2 = 2, não 7."));
    t.Igual("the scene angle the round gave, in its line", f.UltimaResposta().angulo, 90);
    t.Igual("the student's answer as typed, blanks aside", f.UltimaResposta().resposta, std::string("+007"));
    t.Igual("the window, at the second reveal", janela.Novos(), std::string("veredito"));

    t.Igual("the summary", int(f.Avanca()), int(TPassoExercicio::Fim));
    oferta("the summary", "proxima Esc foco N");
    t.Igual("the summary, shown and said", f.Rodada() + " | " + f.Resultado() + " || " + f.Anuncio(),
            std::string("Fim | Fim: 1 de 2 certas. Errada: a rodada 2. || Fim: 1 de 2 certas. Errada: a rodada 2. N "
                        "começa outro conjunto aleatório; Esc volta à janela."));
    t.Igual("the window, at the summary", janela.Novos(), std::string());
    // Here the mode itself begins a new random set, whereas the bare session only reports the wish
    // for one.
    t.Igual("another set", int(f.Avanca()), int(TPassoExercicio::OutroConjunto));
    t.Igual("drawn from one seed", sorteios, 1);
    // Only the 14 bytes of "retem; rodada " are compared, because the position after them is
    // drawn. They are enough to show that the state is not saved again on going from one set to
    // the next.
    t.Igual("random rounds, the window kept once", janela.Novos().substr(0, 14), std::string("retem; rodada "));
    t.Igual("ten random rounds", f.Sessao().Total(), std::size_t(TFluxoExercicio::kRodadasAleatorias));
    t.Igual("in the mode: the command", f.Alterna(), std::string("Sair do exercício"));

    // Leaving undoes the beginning in reverse: the inputs are unlocked first, then the saved state
    // is put back. A second call must ask for nothing, or it would restore that state over
    // whatever the user has done since.
    f.Sai();
    t.Igual("the window, on leaving", janela.Novos(), std::string("destrava; restaura"));
    oferta("left", "foco -");
    t.Igual("left: nothing to show", f.Rodada() + f.Resultado() + f.Placar() + f.Capa(), std::string());
    f.Sai();
    t.Igual("leaving twice asks nothing", janela.Novos(), std::string());

    // Sets refused: the mode does not begin, and says why.
    struct TRecusado {
        const char* nome;
        std::string bytes;
        std::uint64_t tamanho;
        const char* recusa;
    };
    // Either the size told or the bytes themselves can pass the limit. The second row has 12 bytes
    // but is told 2000000; the third is told 0 but holds one byte too many, so its message can
    // only say the limit was passed. The byte 0xFF in the file name is not valid UTF-8 and appears
    // as U+FFFD.
    const TRecusado recusados[] = {
        {"a bad line", "1 2 3 roxa\n", 11,
         "a\xEF\xBF\xBD.txt, linha 1: face desconhecida \"roxa\": escreva o nome da lista (\"Face Verde\") ou só a cor: "
         "amarela, azul, verde, vermelha, rosa ou cinza"},
        {"too big, its size told", "1 2 3 verde\n", 2000000,
         "a\xEF\xBF\xBD.txt: o arquivo tem 2000000 bytes, mais que o limite de um conjunto de exercícios, 1 MiB "
         "(1048576 bytes)"},
        {"past the limit, no size told", std::string(std::size_t(kTamanhoMaximoConjunto) + 1, '#'), 0,
         "a\xEF\xBF\xBD.txt: o arquivo passa de 1048576 bytes, mais que o limite de um conjunto de exercícios, 1 MiB "
         "(1048576 bytes)"},
    };
    for (const TRecusado& r : recusados) {
        t.Confere(std::string("refused: ") + r.nome, !f.ComecaComConjunto(r.bytes, r.tamanho, "a\xFF.txt", nomes));
        t.Igual(std::string("refused, why: ") + r.nome, f.Recusa(), std::string(r.recusa));
        t.Resposta("a set refused", r.nome, f.Recusa());
    }
    // An empty list of calls shows that a refusal comes before anything is saved or locked, so
    // there is nothing to undo.
    t.Igual("refused: the window untouched", janela.Novos() + Oferta(f), std::string("foco -"));
    f.RecusaArquivo(TFalhaDoArquivo::NaoLido, "aula.txt", "HTTP 500");
    t.Igual("a file that could not be had", f.Recusa(), std::string("aula.txt: o arquivo não pode ser lido: HTTP 500"));
    f.ComecaAleatorio();
    t.Igual("a set begun forgets the refusal", f.Recusa(), std::string());

    struct TDigitado {
        const char* texto;
        bool aceito;
    };
    // This filter judges text still being typed, so the beginnings of a number must pass: empty,
    // or a sign alone. It is stricter than the final answer about blanks, which are refused here
    // but ignored around a submitted number.
    const TDigitado digitados[] = {{"7", true}, {"-12", true}, {"+", true}, {"", true}, {"1.5", false}, {"a", false},
                                   {" ", false}, {"\xD9\xA2", false}};
    for (const TDigitado& d : digitados)
        t.Igual(std::string("typed into N·V: \"") + d.texto + "\"", TFluxoExercicio::AceitaDigitado(d.texto), d.aceito);
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes before the table and the tests so that whatever it sets is in force for all of them.
    ConfiguraPontoFlutuante();
    TTabela t("nucleo_exercicio", argc, argv);
    Respostas(t);
    Aleatorias(t);
    Sessao(t);
    Conjuntos(t);
    Registro(t);
    Fluxo(t);
    // The groups share only this table, so one result covers them all and becomes the program's
    // exit status.
    return t.Fim();
}
