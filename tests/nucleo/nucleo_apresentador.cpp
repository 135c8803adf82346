// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every sentence the editions show or speak, as the core composes it once,
// in both languages: Portuguese, the sources' own, and English through the
// program's own translation (translations/remocao-faces-traseiras_en.ts,
// read by TTradutorDoTeste), so each row holds the words a user reads. A
// text the translation lacks comes out in Portuguese and fails its English
// row. Also the rules under them: markers filled as Qt's arg() fills them,
// what prints, small and capital letters, a field quoted.
#include "AnaliseFaces.h"
#include "Caracteres.h"
#include "EstadoAnalise.h"
#include "FacesMostradas.h"
#include "Solido.h"
#include "TextosDaAula.h"
#include "TextosDaJanela.h"
#include "TextosDoConjunto.h"
#include "TextosDoExercicio.h"
#include "Tradutor.h"
#include "Utf8.h"

#include "TraducaoInglesaGerada.h"
#include "TradutorDoTeste.h"
#include "tabela.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Feeds hand-built states, errors, refusals and rounds to the core's text functions and compares
// the strings that come back with literals. The sentence tables go through Confere, which runs a
// row's function once with kPortugues and once with Ingles(); the marker, character and quoting
// tables need no translator and loop for themselves. Results gather in the one TTabela that main
// creates and passes by reference, and main returns what its Fim gives. The test functions share
// nothing else but constant objects, so their order matters only to the order of the results, as
// long as Fim comes last.
const TTradutorPortugues kPortugues;

// Hands out the English translator as its base type, the same parameter type the Portuguese one is
// passed as, so a row's function cannot tell which language it composes for. main casts the
// reference back to TTradutorDoTeste, which holds only while the object below is of that type.
const TTradutor& Ingles()
{
    // Built from kTsIngles on the first call and reused afterwards, so the translation is read
    // once however many rows ask for it. Being static, it outlives the call and the returned
    // reference stays good.
    static const TTradutorDoTeste ingles(kTsIngles);
    return ingles;
}

// One sentence, composed in each language.
struct TFrase {
    // A bare pointer is enough because the rows name themselves with string literals, which last
    // for the whole run.
    const char* nome;
    // Holds the composition unrun, so that Confere can run it with one translator and then the
    // other. Many rows capture locals of the test function by reference; that works because
    // Confere calls them before the test function returns, so a row must not be kept beyond that.
    std::function<std::string(const TTradutor&)> compoe;
    std::string pt;
    std::string en;
};

// Runs a table of sentences in both languages. A row gives two comparisons and two recorded
// answers, labelled by section, language and name, so a failure in one language can be told from a
// failure in the other. Names should differ within a section, or their results cannot be told
// apart.
void Confere(TTabela& t, const char* secao, const std::vector<TFrase>& frases)
{
    for (const TFrase& f : frases) {
        const std::string pt = f.compoe(kPortugues), en = f.compoe(Ingles());
        t.Igual(std::string(secao) + ", pt: " + f.nome, pt, f.pt);
        t.Igual(std::string(secao) + ", en: " + f.nome, en, f.en);
        // Records the text obtained, not the one expected, so the record shows what the core
        // really composed.
        t.Resposta(secao, std::string(f.nome) + " (pt)", pt);
        t.Resposta(secao, std::string(f.nome) + " (en)", en);
    }
}

// Covers the filling of numbered markers. This function hides the core's function of the same name
// inside the unnamed namespace, hence the leading :: in the rows: without it the call would find
// this one, which takes a TTabela. In main both are visible, and the argument's type picks this
// one.
void Argumentos(TTabela& t)
{
    struct TLinha {
        const char* nome;
        std::string obtido;
        std::string esperado;
    };
    // The numbers in the markers give an order, not an index: in "%3 e %5" the lowest, %3, takes
    // "a" and %5 takes "b". In "%10 %2" the lowest is %2, so it takes "dois" and %10 takes "dez",
    // giving "dez dois"; read as %1 followed by a zero, it would come out otherwise. With the
    // single value "x", %1 is filled and %2 and %3 stay as typed. The calls run while this array
    // is built, and the loop below only compares.
    const TLinha linhas[] = {
        {"in order", ::Argumentos("%1 de %2", {"3", "6"}), "3 de 6"},
        {"the markers in another order", ::Argumentos("%2 é visível de %1?", {"(1, 2, 3)", "Face Verde"}),
         "Face Verde é visível de (1, 2, 3)?"},
        {"the lowest marker takes the first value", ::Argumentos("%3 e %5", {"a", "b"}), "a e b"},
        {"a value holding a marker is not read again", ::Argumentos("%1, linha %2", {"a%2.txt", "7"}),
         "a%2.txt, linha 7"},
        {"a marker beyond the values stays", ::Argumentos("%1 %2 %3", {"x"}), "x %2 %3"},
        {"two digits make one marker", ::Argumentos("%10 %2", {"dois", "dez"}), "dez dois"},
        {"a lone percent sign stays", ::Argumentos("100% de %1", {"6"}), "100% de 6"},
        {"a marker used twice", ::Argumentos("%1 e %1", {"z"}), "z e z"},
    };
    for (const TLinha& l : linhas) {
        t.Igual(std::string("markers: ") + l.nome, l.obtido, l.esperado);
        t.Resposta("markers", l.nome, l.obtido);
    }
}

// Covers two rules about single characters: which code points print, and how letters change case.
// The first is put to Imprime one code point at a time, the second to whole UTF-8 strings.
void Caracteres(TTabela& t)
{
    struct TLinha {
        const char* nome;
        // A char32_t holds any code point in one value, including those beyond 16 bits such as
        // 0x1F600. It also lets the table hold the surrogate 0xD800 as a plain number, which no
        // character literal or valid UTF-8 string could carry.
        char32_t codigo;
        bool imprime;
    };
    // Letters, ideographs, emoji and the two spaces print. Controls, format characters, the line
    // and paragraph separators, surrogates, private use, noncharacters and unassigned code points
    // do not. The no-break space and the soft hyphen, 0xA0 and 0xAD, lie close together in Latin-1
    // and fall on opposite sides, so a test by range alone would fail one of them.
    const TLinha linhas[] = {
        {"a letter", U'a', true},         {"a space", U' ', true},
        {"a no-break space", 0xA0, true}, {"an emoji", 0x1F600, true},
        {"a tab", U'\t', false},          {"DEL", 0x7F, false},
        {"a C1 control", 0x85, false},    {"a soft hyphen (a format)", 0xAD, false},
        {"U+0378, unassigned", 0x378, false}, {"a zero-width joiner", 0x200D, false},
        {"the line separator", 0x2028, false}, {"the paragraph separator", 0x2029, false},
        {"a byte order mark", 0xFEFF, false}, {"a surrogate", 0xD800, false},
        {"private use", 0xE000, false},   {"a noncharacter", 0xFFFF, false},
        {"plane 15, private use", 0xF0000, false}, {"the last code point", 0x10FFFF, false},
        {"a CJK ideograph", 0x4E2D, true},
    };
    for (const TLinha& l : linhas) {
        t.Igual(std::string("prints: ") + l.nome, Imprime(l.codigo), l.imprime);
        t.Resposta("prints", l.nome, Imprime(l.codigo) ? "yes" : "no");
    }
    struct TCaixa {
        const char* nome;
        std::string obtido;
        std::string esperado;
    };
    // Case changes one code point for one code point and leaves the rest alone. İ would become two
    // code points in small letters and ß two capitals, so both stay. In Latin Extended-A the
    // capitals are even at Ā (U+0100) but odd at Ł (U+0141), so one parity rule for the block
    // would miss some. The Deseret bytes are U+10400 going to U+10428. The literal "A\xFF" "B" is
    // split because B is a hexadecimal digit and would otherwise be read as part of the escape.
    const TCaixa caixas[] = {
        {"small: ASCII", EmMinusculas("Face VERDE"), "face verde"},
        {"small: Latin-1", EmMinusculas("ÁGUA ÇÃO"), "água ção"},
        {"small: Latin Extended-A, every other code point", EmMinusculas("ĀĂĄ ŁŃ"), "āăą łń"},
        {"small: Greek and Cyrillic", EmMinusculas("ΠΡΆΣΙΝΟ ЗЕЛЁНЫЙ"), "πράσινο зелёный"},
        {"small: a letter of two code points stays", EmMinusculas("İ"), "İ"},
        {"small: Deseret, beyond the basic plane", EmMinusculas("\xF0\x90\x90\x80"), "\xF0\x90\x90\xA8"},
        {"small: bytes that are no UTF-8 stay", EmMinusculas("A\xFF" "B"), "a\xFF" "b"},
        {"capital first: Latin", ComInicialMaiuscula("verde escuro"), "Verde escuro"},
        {"capital first: an accent", ComInicialMaiuscula("âmbar"), "Âmbar"},
        {"capital first: Cyrillic", ComInicialMaiuscula("зелёный"), "Зелёный"},
        {"capital first: ß has none of one code point", ComInicialMaiuscula("ßx"), "ßx"},
        {"capital first: nothing", ComInicialMaiuscula(""), ""},
    };
    for (const TCaixa& c : caixas) {
        t.Igual(std::string("case: ") + c.nome, c.obtido, c.esperado);
        t.Resposta("case", c.nome, c.obtido);
    }
}

// Covers how CampoCitado puts a field from the user between quotation marks: what it replaces, and
// where it cuts. The replacements follow the same line as the table of printing characters above,
// so a change to Imprime's rule is likely to need both tables changed.
void Citados(TTabela& t)
{
    // Sits exactly on the limit, so it must come back whole, while one more character brings the
    // cut and the ellipsis. The parentheses matter: with braces, 40 and 'x' would be taken as a
    // list of two characters.
    const std::string quarenta(40, 'x');
    struct TLinha {
        const char* nome;
        std::string campo;
        std::string citado;
    };
    // The limit of 40 counts UTF-16 units, in which an emoji takes two. With 39 x's and an emoji
    // there are 41 units and the emoji would fill the 40th and 41st, so the cut falls back to 39
    // rather than split it. With 38 x's, an emoji and a z there are also 41, but the emoji ends on
    // the 40th and is kept, and only the z goes. Characters that do not print become U+FFFD one
    // for one, and the ellipsis stands inside the closing quotation mark, beyond the 40.
    const TLinha linhas[] = {
        {"as it is", "roxa", "\"roxa\""},
        {"exactly 40", quarenta, "\"" + quarenta + "\""},
        {"41 cut after 40", quarenta + "y", "\"" + quarenta + "…\""},
        {"an emoji shown as itself", "a😀b", "\"a😀b\""},
        {"an emoji that would cross the 40th unit is left out", std::string(39, 'x') + "😀", "\"" + std::string(39, 'x') + "…\""},
        {"an emoji counts two units", std::string(38, 'x') + "😀z", "\"" + std::string(38, 'x') + "😀…\""},
        {"U+0378 unassigned, replaced", "a\u0378b", "\"a\uFFFDb\""},
        {"a soft hyphen, replaced", "c\u00ADd", "\"c\uFFFDd\""},
        {"a control, replaced", "ver\x01" "de", "\"ver\uFFFDde\""},
        {"a byte order mark, replaced", "\xEF\xBB\xBF" "4", "\"\uFFFD4\""},
        {"a zero-width joiner, replaced", "a\u200Db", "\"a\uFFFDb\""},
        {"a no-break space, shown", "a\u00A0b", "\"a\u00A0b\""},
        {"accents, shown", "amarêla", "\"amarêla\""},
    };
    for (const TLinha& l : linhas) {
        t.Igual(std::string("quoted: ") + l.nome, CampoCitado(l.campo), l.citado);
        t.Resposta("quoted", l.nome, CampoCitado(l.campo));
    }
}

// Covers the names and colours of the cube's faces, alone and joined into lists. The solid knows
// its faces by their Portuguese names; the English ones appear only through the translator.
void Faces(TTabela& t)
{
    const TSolido& cubo = SolidoCubo();
    // Looked up by name rather than written as a number, so the rows do not depend on the place of
    // the face in the solid.
    const int verde = cubo.IndiceDaFace("Face Verde");
    // The row for no face tries both ends, -1 for the name and 6 for the colour, one past the last
    // of the six faces; the two results are joined, so both must be empty to pass. The two colour
    // lists differ in more than the last conjunction: CoresDasFaces starts its colours with a
    // capital and ends with "e", CoresAEscolher writes them small and ends with "ou", since it
    // offers a choice.
    Confere(t, "faces", {
        {"a face's entry", [&](const TTradutor& tr) { return NomeMostrado(tr, cubo, verde); }, "Face Verde",
         "Green Face"},
        {"no face", [&](const TTradutor& tr) { return NomeMostrado(tr, cubo, -1) + CorMostrada(tr, cubo, 6); }, "", ""},
        {"a face's colour", [&](const TTradutor& tr) { return CorMostrada(tr, cubo, verde); }, "verde", "green"},
        {"the list's entries",
         [&](const TTradutor& tr) {
             // The entries are joined into one string, so a single comparison checks the names,
             // their number and their order. The semicolon after each one keeps two neighbours
             // from running together unnoticed.
             std::string lista;
             for (const std::string& nome : NomesMostrados(tr, cubo))
                 lista += nome + ";";
             return lista;
         },
         "Face Amarela;Face Azul;Face Verde;Face Vermelha;Face Rosa;Face Cinza;",
         "Yellow Face;Blue Face;Green Face;Red Face;Pink Face;Grey Face;"},
        {"every colour", [&](const TTradutor& tr) { return CoresDasFaces(tr, cubo); },
         "Amarela, Azul, Verde, Vermelha, Rosa e Cinza", "Yellow, Blue, Green, Red, Pink and Grey"},
        {"a colour to choose", [&](const TTradutor& tr) { return CoresAEscolher(tr, cubo); },
         "amarela, azul, verde, vermelha, rosa ou cinza", "yellow, blue, green, red, pink or grey"},
    });
}

// Gives a state taken through both of its steps, first Analisa with the face and the observer,
// then Decide, ready for the texts that read it.
TEstadoAnalise Analise(int face, std::array<std::int32_t, 3> observador)
{
    TEstadoAnalise analise;
    analise.Analisa(SolidoCubo(), face, observador);
    analise.Decide();
    return analise;
}

// Covers the window's verdict, its hint with the numbers, the note about the removal of hidden
// faces, and the descriptions of the page's two views. The expected numbers are worked out for a
// cube whose faces lie at 10 and -10 on the three axes.
void Janela(TTabela& t)
{
    const TSolido& cubo = SolidoCubo();
    // From this observer the sight vector runs from the point (10, 10, -10) of the face: (30 - 10,
    // -15 - 10, -25 + 10) = (20, -25, -15). With the normal (0, 0, -1) the product is 15, so the
    // face is visible. Three faces are visible from here and three are not, so the list in the
    // hint shows both verdicts.
    const TEstadoAnalise azul = Analise(cubo.IndiceDaFace("Face Azul"), {30, -15, -25});
    TEstadoAnalise nenhuma;  // the list's text named no face, before any was analysed
    // Decided without a call to Analisa, so its normal and sight vector are still zero. The
    // product is then 0, which the hint prints as 0 ≥ 0, and the list of all the faces is left
    // out.
    nenhuma.Decide();
    // Used where the removal is off or held back. Those rows pass an angle of 30 as well, yet
    // expect no count and no word about the turn, so neither input may leak into the note.
    const std::array<std::int32_t, 3> o{30, -15, -25};
    // The removal's counts can be checked by hand, a face being visible when the observer lies on
    // its plane or beyond it. From (20, 20, -20), unturned, three coordinates pass 10 in size, so
    // 3 faces show. From (3, -4, 5) the observer is inside the cube, where no face shows, and -720
    // degrees is two whole turns, so the sentence about the turn is left out. An angle of 450 is a
    // whole turn and a quarter: that sentence stays and gives the number unreduced.
    Confere(t, "window", {
        {"visible", [](const TTradutor& tr) { return Veredito(tr, true); }, "A face é visível!",
         "The face is visible!"},
        {"invisible", [](const TTradutor& tr) { return Veredito(tr, false); }, "A face é invisível!",
         "The face is invisible!"},
        {"the numbers, Face Azul from (30, -15, -25)",
         [&](const TTradutor& tr) { return DicaDoVeredito(tr, cubo, azul); },
         "Normal da face: (0, 0, -1)\nVisada (da face ao observador): (20, -25, -15)\n"
         "Produto escalar: 0 × 20 + 0 × (-25) + (-1) × (-15) = 15 ≥ 0\n\n"
         "Todas as faces, do observador em (30, -15, -25):\n    Face Amarela: -35 < 0, invisível\n"
         "▸ Face Azul: 15 ≥ 0, visível (escolhida)\n    Face Verde: -40 < 0, invisível\n"
         "    Face Vermelha: 20 ≥ 0, visível\n    Face Rosa: -25 < 0, invisível\n    Face Cinza: 5 ≥ 0, visível\n"
         "Visíveis: 3 de 6.",
         "Face's normal: (0, 0, -1)\nLine of sight (from the face to the observer): (20, -25, -15)\n"
         "Dot product: 0 × 20 + 0 × (-25) + (-1) × (-15) = 15 ≥ 0\n\n"
         "All the faces, from the observer at (30, -15, -25):\n    Yellow Face: -35 < 0, invisible\n"
         "▸ Blue Face: 15 ≥ 0, visible (chosen)\n    Green Face: -40 < 0, invisible\n    Red Face: 20 ≥ 0, visible\n"
         "    Pink Face: -25 < 0, invisible\n    Grey Face: 5 ≥ 0, visible\nVisible: 3 of 6."},
        {"the numbers before any face was analysed", [&](const TTradutor& tr) { return DicaDoVeredito(tr, cubo, nenhuma); },
         "Normal da face: (0, 0, 0)\nVisada (da face ao observador): (0, 0, 0)\nProduto escalar: 0 × 0 + 0 × 0 + 0 × 0 = 0 ≥ 0",
         "Face's normal: (0, 0, 0)\nLine of sight (from the face to the observer): (0, 0, 0)\n"
         "Dot product: 0 × 0 + 0 × 0 + 0 × 0 = 0 ≥ 0"},
        {"before any analysis", [](const TTradutor& tr) { return TextoAntesDaAnalise(tr); },
         "Nenhuma face analisada ainda.\nEscolha uma face ou mude o observador para ver\n"
         "a normal da face, a visada e o produto escalar.",
         "No face analysed yet.\nChoose a face or move the observer to see\n"
         "the face's normal, the line of sight and the dot product."},
        {"the removal off", [&](const TTradutor& tr) { return NotaDaRemocao(tr, cubo, TRemocaoNaJanela::Desligada, o, 30); },
         "", ""},
        {"the removal held back by a question",
         [&](const TTradutor& tr) { return NotaDaRemocao(tr, cubo, TRemocaoNaJanela::Retida, o, 30); },
         "\n\nA remoção aparece com a resposta.", "\n\nThe removal shows with the answer."},
        {"the removal, the scene unturned",
         [&](const TTradutor& tr) { return NotaDaRemocao(tr, cubo, TRemocaoNaJanela::Mostrada, {20, 20, -20}, 0); },
         "\n\nFaces desenhadas para o observador: 3 de 6.", "\n\nFaces drawn for the observer: 3 of 6."},
        // From (20, 5, 0) the unturned cube shows Face Vermelha alone; turned by 45 degrees, the camera
        // stands off a vertical edge of the cube as drawn, and two faces show.
        {"the removal, the scene turned by 45°",
         [&](const TTradutor& tr) { return NotaDaRemocao(tr, cubo, TRemocaoNaJanela::Mostrada, {20, 5, 0}, 45); },
         "\n\nFaces desenhadas para o observador: 2 de 6.\nA remoção conta o cubo como ele está desenhado, girado "
         "em 45°;\no veredito da barra de status toma o cubo sem giro.",
         "\n\nFaces drawn for the observer: 2 of 6.\nThe removal takes the cube as it is drawn, turned by 45°;\n"
         "the status bar's verdict takes the cube unturned."},
        {"the removal, the same observer unturned",
         [&](const TTradutor& tr) { return NotaDaRemocao(tr, cubo, TRemocaoNaJanela::Mostrada, {20, 5, 0}, 0); },
         "\n\nFaces desenhadas para o observador: 1 de 6.", "\n\nFaces drawn for the observer: 1 of 6."},
        // Straight above, the turn changes nothing but the note, which names the angle as typed.
        {"the removal, from above, turned by a whole turn and a quarter",
         [&](const TTradutor& tr) { return NotaDaRemocao(tr, cubo, TRemocaoNaJanela::Mostrada, {0, 30, 0}, 450); },
         "\n\nFaces desenhadas para o observador: 1 de 6.\nA remoção conta o cubo como ele está desenhado, girado "
         "em 450°;\no veredito da barra de status toma o cubo sem giro.",
         "\n\nFaces drawn for the observer: 1 of 6.\nThe removal takes the cube as it is drawn, turned by 450°;\n"
         "the status bar's verdict takes the cube unturned."},
        {"the removal, a whole turn is no turn",
         [&](const TTradutor& tr) { return NotaDaRemocao(tr, cubo, TRemocaoNaJanela::Mostrada, {3, -4, 5}, -720); },
         "\n\nFaces desenhadas para o observador: 0 de 6.", "\n\nFaces drawn for the observer: 0 of 6."},
    });
    // Whether the removal is drawn: only asked for and with no question holding the verdict back.
    struct TRegra {
        // The two conditions that decide the removal: whether the user asked for it, and whether a
        // question is holding the verdict back.
        bool pedida, retido;
        TRemocaoNaJanela remocao;
    };
    // All four combinations are here. When the removal is not asked for, the answer is Desligada
    // whether or not a question is open, so the note stays empty; Retida needs both conditions and
    // is what brings the promise that the removal shows with the answer.
    const TRegra regras[] = {{false, false, TRemocaoNaJanela::Desligada},
                             {false, true, TRemocaoNaJanela::Desligada},
                             {true, true, TRemocaoNaJanela::Retida},
                             {true, false, TRemocaoNaJanela::Mostrada}};
    // The states are compared as whole numbers, so a failure shows a number; the label spells out
    // the two conditions to say which row it was.
    for (const TRegra& r : regras)
        t.Igual(std::string("the removal, asked for ") + (r.pedida ? "yes" : "no") + ", held back " +
                    (r.retido ? "yes" : "no"),
                int(RemocaoNaJanela(r.pedida, r.retido)), int(r.remocao));
    // The same observer and face as in the window's rows above, with the scene turned by -30
    // degrees and neither the removal nor the cover on. The two states below are copied from this
    // one and change one field more, so a difference in the text comes from that field.
    const TVistasDescritas vistas{{30, -15, -25}, -30, cubo.IndiceDaFace("Face Azul"), false, false};
    TVistasDescritas comRemocao = vistas;
    comRemocao.remocao = true;
    // Keeps the removal on while the view is covered, the case where a description could give the
    // answer away. The scene's text must then fall back to the one without the removal, with no
    // count of visible faces, and the observer's must say only that it is covered, without the
    // position or the face.
    TVistasDescritas coberta = comRemocao;
    coberta.coberta = true;
    Confere(t, "the page's views", {
        {"the scene", [&](const TTradutor& tr) { return DescricaoDaCena(tr, cubo, vistas); },
         "Visão da Cena: o cubo visto da câmera fixa, girado em -30°, com o triângulo de visada da Face Azul.",
         "Scene View: the cube from the fixed camera, turned by -30°, with the sight triangle of Blue Face."},
        {"the observer", [&](const TTradutor& tr) { return DescricaoDoObservador(tr, cubo, vistas); },
         "Visão do Observador: o cubo visto do observador em (30, -15, -25), que olha para o centro do cubo, com o "
         "triângulo de visada da Face Azul.",
         "Observer's View: the cube seen by the observer at (30, -15, -25), looking at the cube's centre, with the "
         "sight triangle of Blue Face."},
        {"the scene with the removal", [&](const TTradutor& tr) { return DescricaoDaCena(tr, cubo, comRemocao); },
         "Visão da Cena: o cubo visto da câmera fixa, girado em -30°, com o triângulo de visada da Face Azul. A "
         "remoção mostra 3 das 6 faces; as outras, só em contorno.",
         "Scene View: the cube from the fixed camera, turned by -30°, with the sight triangle of Blue Face. The "
         "removal shows 3 of the 6 faces; the others only as outlines."},
        {"the observer with the removal", [&](const TTradutor& tr) { return DescricaoDoObservador(tr, cubo, comRemocao); },
         "Visão do Observador: o cubo visto do observador em (30, -15, -25), que olha para o centro do cubo, com o "
         "triângulo de visada da Face Azul. Com a remoção, só 3 das 6 faces são desenhadas.",
         "Observer's View: the cube seen by the observer at (30, -15, -25), looking at the cube's centre, with the "
         "sight triangle of Blue Face. With the removal, only 3 of the 6 faces are drawn."},
        {"the scene while a question holds the removal", [&](const TTradutor& tr) { return DescricaoDaCena(tr, cubo, coberta); },
         "Visão da Cena: o cubo visto da câmera fixa, girado em -30°, com o triângulo de visada da Face Azul.",
         "Scene View: the cube from the fixed camera, turned by -30°, with the sight triangle of Blue Face."},
        {"the observer's view covered", [&](const TTradutor& tr) { return DescricaoDoObservador(tr, cubo, coberta); },
         "Visão do Observador, coberta até a resposta", "Observer's View, covered until the answer"},
    });
}

// Builds an error for the table below. The defaults stand for details that a kind of error does
// not have: no field, no axis, no count. A size of 0 means the size is not known, and the text
// then says that the file is over the limit instead of giving its bytes.
TErroConjunto Erro(TTipoErroConjunto tipo, std::string campo = {}, int eixo = -1, std::size_t quantos = 0,
                   std::uint64_t tamanho = 0)
{
    // The braces give the fields a defined start, so one that is not set below cannot carry a
    // stray value into a sentence.
    TErroConjunto erro{};
    erro.tipo = tipo;
    erro.linha = 7;
    erro.campo = std::move(campo);
    erro.eixo = eixo;
    erro.quantos = quantos;
    erro.tamanho = tamanho;
    return erro;
}

// Covers what is said when a set of exercises cannot be used: errors in its contents, then
// failures to get the file at all. DescreveErroDoConjunto gives the bare description,
// ErroDoConjunto adds the file and the line, and FalhaDoArquivo speaks of a file whose contents
// were not read.
void Conjunto(TTabela& t)
{
    const TSolido& cubo = SolidoCubo();
    using E = TTipoErroConjunto;
    // Turns an error into a row's function. The inner lambda copies the error because the
    // parameter is gone once descreve returns, while Confere calls the function later; a capture
    // by reference there would dangle. The cube may go by reference, since it is not a local of
    // descreve.
    const auto descreve = [&](TErroConjunto erro) {
        return [&cubo, erro](const TTradutor& tr) { return DescreveErroDoConjunto(tr, erro, cubo); };
    };
    // The placeholder for the angle is translated, but visível and produto stay in Portuguese in
    // both, because they are the words a file must contain, whatever the language of the program.
    const std::string formatoPt = "X Y Z FACE [ÂNGULO] [visível|produto]", formatoEn = "X Y Z FACE [ANGLE] [visível|produto]";
    // The bounds of a signed 32-bit integer, shared by the coordinates and the angle. The rows go
    // one step beyond them: 2147483648 is one above the highest and -2147483649 one below the
    // lowest.
    const std::string limitesPt = "(de -2147483648 a 2147483647)", limitesEn = "(from -2147483648 to 2147483647)";
    // Fields from the file are quoted by the rule that Citados checks, so the unknown face comes
    // out with U+FFFD for its unassigned character and its soft hyphen but keeps its emoji. The
    // axis counts from 0, so 1 is Y and 2 is Z. The limit is 1024 × 1024 = 1048576 bytes. The name
    // a%2.txt makes sure that a marker inside a file's name is printed as it is, and not filled
    // with the line's number.
    Confere(t, "a set's errors", {
        {"too big, its size told", descreve(Erro(E::Grande, {}, -1, 0, 2000000)),
         "o arquivo tem 2000000 bytes, mais que o limite de um conjunto de exercícios, 1 MiB (1048576 bytes)",
         "the file has 2000000 bytes, more than the limit of an exercise set, 1 MiB (1048576 bytes)"},
        {"too big, its size unknown", descreve(Erro(E::Grande)),
         "o arquivo passa de 1048576 bytes, mais que o limite de um conjunto de exercícios, 1 MiB (1048576 bytes)",
         "the file is over 1048576 bytes, more than the limit of an exercise set, 1 MiB (1048576 bytes)"},
        {"empty", descreve(Erro(E::Vazio)), "o arquivo está vazio: nenhuma rodada", "the file is empty: no rounds"},
        {"no rounds", descreve(Erro(E::SemRodadas)),
         "nenhuma rodada: o arquivo só tem linhas em branco e texto depois de #",
         "no rounds: the file has only blank lines and text after #"},
        {"UTF-16", descreve(Erro(E::Utf16)), "o arquivo está em UTF-16; salve-o como texto UTF-8",
         "the file is in UTF-16; save it as UTF-8 text"},
        {"not UTF-8", descreve(Erro(E::NaoUtf8)),
         "a linha tem bytes que não são texto UTF-8 (outra codificação, como Latin-1?); salve o arquivo como UTF-8",
         "the line has bytes that are not UTF-8 text (another encoding, such as Latin-1?); save the file as UTF-8"},
        {"too few fields", descreve(Erro(E::CamposDeMenos, {}, -1, 3)), "campos de menos (3): uma rodada é " + formatoPt,
         "too few fields (3): a round is " + formatoEn},
        {"a coordinate that is no whole number", descreve(Erro(E::CoordenadaNaoInteira, "1.5", 1)),
         "a coordenada Y \"1.5\" não é um número inteiro", "the coordinate Y \"1.5\" is not a whole number"},
        {"a coordinate beyond 32 bits", descreve(Erro(E::CoordenadaGrande, "2147483648", 2)),
         "a coordenada Z \"2147483648\" não cabe num inteiro de 32 bits " + limitesPt,
         "the coordinate Z \"2147483648\" does not fit in a 32-bit integer " + limitesEn},
        {"no colour", descreve(Erro(E::FaltaCor, "Face")), "falta a cor depois de \"Face\": uma rodada é " + formatoPt,
         "the colour is missing after \"Face\": a round is " + formatoEn},
        {"an unknown face, quoted by the rule", descreve(Erro(E::FaceDesconhecida, "a\u0378b😀c\u00AD")),
         "face desconhecida \"a\uFFFDb😀c\uFFFD\": escreva o nome da lista (\"Face Verde\") ou só a cor: amarela, azul, "
         "verde, vermelha, rosa ou cinza",
         "unknown face \"a\uFFFDb😀c\uFFFD\": write its name in the list (\"Green Face\") or only its colour: yellow, "
         "blue, green, red, pink or grey"},
        {"too many fields", descreve(Erro(E::CamposDemais, "extra")),
         "campos demais: depois da face vêm no máximo o ângulo e o tipo de pergunta, e sobra \"extra\"",
         "too many fields: after the face come at most the angle and the kind of question, and \"extra\" is left over"},
        {"neither an angle nor a kind", descreve(Erro(E::NemAnguloNemTipo, "22.5")),
         "\"22.5\" não é um ângulo (um número inteiro) nem um tipo de pergunta (visível ou produto)",
         "\"22.5\" is neither an angle (a whole number) nor a kind of question (visível or produto)"},
        {"an angle that is no whole number", descreve(Erro(E::AnguloNaoInteiro, "trinta")),
         "o ângulo \"trinta\" não é um número inteiro", "the angle \"trinta\" is not a whole number"},
        {"an angle beyond the field", descreve(Erro(E::AnguloGrande, "-2147483649")),
         "o ângulo \"-2147483649\" não cabe no campo Ângulo da Cena " + limitesPt,
         "the angle \"-2147483649\" does not fit in the Scene Angle field " + limitesEn},
        {"an unknown kind", descreve(Erro(E::TipoDesconhecido, "visto")),
         "\"visto\" não é um tipo de pergunta (visível ou produto)", "\"visto\" is not a kind of question (visível or produto)"},
        {"the angle after the kind", descreve(Erro(E::AnguloDepoisDoTipo)),
         "o ângulo vem antes do tipo de pergunta: uma rodada é " + formatoPt,
         "the angle comes before the kind of question: a round is " + formatoEn},
        {"something after the kind", descreve(Erro(E::TipoNaoEOUltimo, "produto")),
         "o tipo de pergunta é o último campo, e sobra \"produto\"",
         "the kind of question is the last field, and \"produto\" is left over"},
        {"with its line", [&](const TTradutor& tr) { return ErroDoConjunto(tr, "a%2.txt", Erro(E::TipoDesconhecido, "x"), cubo); },
         "a%2.txt, linha 7: \"x\" não é um tipo de pergunta (visível ou produto)",
         "a%2.txt, line 7: \"x\" is not a kind of question (visível or produto)"},
        {"the file as a whole",
         [&](const TTradutor& tr) {
             TErroConjunto vazio = Erro(E::Vazio);
             vazio.linha = 0;
             return ErroDoConjunto(tr, "aula.txt", vazio, cubo);
         },
         "aula.txt: o arquivo está vazio: nenhuma rodada", "aula.txt: the file is empty: no rounds"},
        {"missing", [](const TTradutor& tr) { return FalhaDoArquivo(tr, "aula.txt", TFalhaDoArquivo::NaoExiste); },
         "aula.txt: o arquivo não existe", "aula.txt: the file does not exist"},
        {"unreadable", [](const TTradutor& tr) { return FalhaDoArquivo(tr, "aula.txt", TFalhaDoArquivo::NaoLido, "HTTP 500"); },
         "aula.txt: o arquivo não pode ser lido: HTTP 500", "aula.txt: the file cannot be read: HTTP 500"},
        {"a link's set, the page from the disk",
         [](const TTradutor& tr) { return FalhaDoArquivo(tr, "aula.txt", TFalhaDoArquivo::LinkNoDisco); },
         "aula.txt: um conjunto de exercícios no link só é lido quando a página vem de um servidor (http ou https); "
         "aberta do disco, escolha o arquivo em Abrir um conjunto…",
         "aula.txt: a set of exercises in the link is read only when the page comes from a server (http or https); "
         "opened from the disk, choose the file with Open a set…"},
        {"a link's set from another server",
         [](const TTradutor& tr) { return FalhaDoArquivo(tr, "aula.txt", TFalhaDoArquivo::LinkDeOutraOrigem); },
         "aula.txt: um conjunto de exercícios no link vem do mesmo servidor que a página, por um endereço relativo",
         "aula.txt: a set of exercises in the link comes from the same server as the page, by a relative address"},
    });
}

// Builds a refusal from its parts in the order of the type's fields. The last one is the piece of
// the value that failed to read as a number; it is given only with the motive Numero and stays
// empty for the others.
TRecusaAula Recusa(TOpcaoAula opcao, std::string valor, TRecusaAula::TMotivo motivo, std::string numero = {})
{
    return {opcao, std::move(valor), motivo, std::move(numero)};
}

// Covers the refusal of the options that open a lesson, given on the command line or in a link.
// MotivoDaRecusa gives the reason alone, and the other two functions wrap it for the place the
// option came from.
void Aula(TTabela& t)
{
    const TSolido& cubo = SolidoCubo();
    using M = TRecusaAula::TMotivo;
    // One refusal for two rows, so the difference between them is only the wrapping: the command
    // line names the option as --face, while the link says face without the dashes and adds that
    // the page opened in its start state.
    const TRecusaAula face = Recusa(TOpcaoAula::Face, "roxa", M::Face);
    // Holds the whole value and the piece at fault apart, since the sentence quotes both. The byte
    // 0xFF cannot occur in UTF-8, so it must show as U+FFFD in the two places, leaving the message
    // itself valid text.
    const TRecusaAula numero = Recusa(TOpcaoAula::Observador, "1,\xFF,3", M::Numero, "\xFF");
    // The names of the options, such as observador and registro, are the same in both languages,
    // because they are what the user types. The last row gives ValorInvalido a name, a value and a
    // reason as plain text; the empty value still shows its pair of quotation marks, so the reader
    // sees that nothing was given.
    Confere(t, "a lesson refused", {
        {"empty", [&](const TTradutor& tr) { return MotivoDaRecusa(tr, Recusa(TOpcaoAula::Face, " ", M::Vazio), cubo); },
         "está vazio", "it is empty"},
        {"a wrong count", [&](const TTradutor& tr) { return MotivoDaRecusa(tr, Recusa(TOpcaoAula::Observador, "1,2", M::Contagem), cubo); },
         "são três números inteiros separados por vírgulas, X,Y,Z",
         "it takes three whole numbers separated by commas, X,Y,Z"},
        {"no number", [&](const TTradutor& tr) { return MotivoDaRecusa(tr, Recusa(TOpcaoAula::Angulo, "1.5", M::Numero, "1.5"), cubo); },
         "\"1.5\" não é um número inteiro de 32 bits", "\"1.5\" is not a 32-bit whole number"},
        {"on the command line", [&](const TTradutor& tr) { return RecusaDaLinhaDeComando(tr, face, cubo); },
         "valor inválido para --face: \"roxa\": nenhuma face tem esse nome; as faces são Amarela, Azul, Verde, "
         "Vermelha, Rosa e Cinza",
         "invalid value for --face: \"roxa\": no face has that name; the faces are Yellow, Blue, Green, Red, Pink and "
         "Grey"},
        {"in a link", [&](const TTradutor& tr) { return RecusaDoLink(tr, face, cubo); },
         "Link recusado: valor inválido para face: \"roxa\": nenhuma face tem esse nome; as faces são Amarela, Azul, "
         "Verde, Vermelha, Rosa e Cinza. A página abriu no estado inicial.",
         "Link refused: invalid value for face: \"roxa\": no face has that name; the faces are Yellow, Blue, Green, "
         "Red, Pink and Grey. The page opened in its start state."},
        {"bytes that are no UTF-8, shown as marks", [&](const TTradutor& tr) { return RecusaDoLink(tr, numero, cubo); },
         "Link recusado: valor inválido para observador: \"1,\uFFFD,3\": \"\uFFFD\" não é um número inteiro de 32 bits. "
         "A página abriu no estado inicial.",
         "Link refused: invalid value for observador: \"1,\uFFFD,3\": \"\uFFFD\" is not a 32-bit whole number. The page "
         "opened in its start state."},
        {"an option of the command line's own", [](const TTradutor& tr) { return ValorInvalido(tr, "registro", "", "-"); },
         "valor inválido para --registro: \"\": -", "invalid value for --registro: \"\": -"},
    });
}

// Builds a round from a face's Portuguese name, which is turned into the index a round stores. A
// misspelt name would not give the round of any intended face, so the names must match the
// solid's.
TRodada Rodada(std::int32_t x, std::int32_t y, std::int32_t z, const char* face, TTipoPergunta tipo)
{
    // Starts the fields that this function does not set at a defined value instead of leaving them
    // unset.
    TRodada r{};
    r.x = x;
    r.y = y;
    r.z = z;
    r.face = SolidoCubo().IndiceDaFace(face);
    r.tipo = tipo;
    return r;
}

// Builds the judgement of a round with the numbers worked out by the core but the outcome chosen
// by the caller. A row can thus ask for the text of a right or a wrong answer without going
// through the judging of what was typed.
TJulgamento Julgamento(const TRodada& r, bool certa)
{
    TVetor normal, visada;
    // Fills normal and visada, which the sum below needs, so it must come first. For Face Vermelha
    // from (30, 5, 0) they are (1, 0, 0) and (20, 15, 10), and the sum reads 1 × 20 + 0 × 15 + 0 ×
    // 10 = 20.
    AnalisaFace(SolidoCubo(), r.face, r.x, r.y, r.z, normal, visada);
    return {certa, RespostaCerta(SolidoCubo(), r), SomaTermoATermo(normal, visada)};
}

// Covers the exercise from its first choice to its summary: the questions, the instructions, the
// answer revealed, the score, the buttons and the cover over the observer's view.
void Exercicio(TTabela& t)
{
    const TSolido& cubo = SolidoCubo();
    const TRodada vermelha = Rodada(30, 5, 0, "Face Vermelha", TTipoPergunta::Visivel);
    // The other kind of question, with negative numbers in it. The sight vector is (-15, 50, 2)
    // and the normal (0, 0, 1), so the product is 2; the term 0 × (-15) shows that a negative
    // factor goes between parentheses.
    const TRodada amarela = Rodada(-25, 40, 12, "Face Amarela", TTipoPergunta::Produto);
    // The fields are the right answers, the rounds in the set, the wrong rounds named, and how
    // many more were wrong. They add up to the total: in the last one, 0 right, 10 named and 20
    // more make 30. The four cover the forms of the sentence: none wrong, the singular, the plural
    // with its conjunction, and the list cut short with "and 20 more".
    const TResumoExercicio nenhuma{4, 4, {}, 0}, uma{3, 4, {2}, 0}, tres{1, 4, {1, 2, 3}, 0},
        muitas{0, 30, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 20};
    // Revelacao goes by the judgement it is handed, and repeats the typed text only when an N·V is
    // wrong, as the number it reads as: "+007" becomes 7. The two flags of BotaoProxima give three
    // captions: next, then the summary once the first is set, then another set when both are.
    // RodadaMostrada gives the short form for the eye, 2/5, and RodadaFalada the full one for
    // speech.
    Confere(t, "the exercise", {
        {"a question, visible?", [&](const TTradutor& tr) { return Pergunta(tr, cubo, vermelha, 2, 5); },
         "Rodada 2 de 5: do observador em (30, 5, 0), a Face Vermelha é visível?",
         "Round 2 of 5: from the observer at (30, 5, 0), is the Red Face visible?"},
        {"a question, N·V", [&](const TTradutor& tr) { return Pergunta(tr, cubo, amarela, 10, 10); },
         "Rodada 10 de 10: do observador em (-25, 40, 12), quanto vale N·V da Face Amarela?",
         "Round 10 of 10: from the observer at (-25, 40, 12), what is N·V of the Yellow Face?"},
        {"in fewer words, visible?", [&](const TTradutor& tr) { return PerguntaCurta(tr, cubo, vermelha); },
         "A Face Vermelha é visível de (30, 5, 0)?", "Is the Red Face visible from (30, 5, 0)?"},
        {"in fewer words, N·V", [&](const TTradutor& tr) { return PerguntaCurta(tr, cubo, amarela); },
         "Quanto vale N·V da Face Amarela vista de (-25, 40, 12)?", "What is N·V of the Yellow Face from (-25, 40, 12)?"},
        {"in place of the numbers", [](const TTradutor& tr) { return DicaDaPergunta(tr); },
         "Responda primeiro: a normal, a visada e o produto escalar\naparecem com a resposta.",
         "Answer first: the normal, the line of sight and the dot product\nshow with the answer."},
        {"the instruction, visible?", [](const TTradutor& tr) { return Instrucao(tr, TTipoPergunta::Visivel); },
         "Visível (V) ou invisível (I)?", "Visible (V) or invisible (I)?"},
        {"the instruction, N·V", [](const TTradutor& tr) { return Instrucao(tr, TTipoPergunta::Produto); },
         "Digite N·V e tecle Enter.", "Type N·V and press Enter."},
        {"right to visible?", [&](const TTradutor& tr) { return Revelacao(tr, vermelha, Julgamento(vermelha, true), "V"); },
         "Certo! N·V = 1 × 20 + 0 × 15 + 0 × 10 = 20 ≥ 0: a face é visível.",
         "Right! N·V = 1 × 20 + 0 × 15 + 0 × 10 = 20 ≥ 0: the face is visible."},
        {"wrong to visible?", [&](const TTradutor& tr) { return Revelacao(tr, vermelha, Julgamento(vermelha, false), "I"); },
         "Errado: a face é visível, pois N·V = 1 × 20 + 0 × 15 + 0 × 10 = 20 ≥ 0.",
         "Wrong: the face is visible, since N·V = 1 × 20 + 0 × 15 + 0 × 10 = 20 ≥ 0."},
        {"right to N·V", [&](const TTradutor& tr) { return Revelacao(tr, amarela, Julgamento(amarela, true), "-8"); },
         "Certo! N·V = 0 × (-15) + 0 × 50 + 1 × 2 = 2.", "Right! N·V = 0 × (-15) + 0 × 50 + 1 × 2 = 2."},
        {"wrong to N·V, the student's number as it reads",
         [&](const TTradutor& tr) { return Revelacao(tr, amarela, Julgamento(amarela, false), "+007"); },
         "Errado: N·V = 0 × (-15) + 0 × 50 + 1 × 2 = 2, não 7.", "Wrong: N·V = 0 × (-15) + 0 × 50 + 1 × 2 = 2, not 7."},
        {"an N·V refused", [](const TTradutor& tr) { return RespostaRecusada(tr); },
         "N·V é um número inteiro: digite os algarismos, com o sinal se for negativo.",
         "N·V is a whole number: type its digits, with the sign if it is negative."},
        {"the score", [](const TTradutor& tr) { return Placar(tr, 3, 4); }, "3 de 4 certas", "3 of 4 right"},
        {"the round shown", [](const TTradutor& tr) { return RodadaMostrada(tr, 2, 5, false); }, "2/5", "2/5"},
        {"the end shown", [](const TTradutor& tr) { return RodadaMostrada(tr, 5, 5, true); }, "Fim", "End"},
        {"the round said", [](const TTradutor& tr) { return RodadaFalada(tr, 2, 5, false); }, "Rodada 2 de 5",
         "Round 2 of 5"},
        {"the end said", [](const TTradutor& tr) { return RodadaFalada(tr, 5, 5, true); }, "Fim do conjunto",
         "End of the set"},
        {"next", [](const TTradutor& tr) { return BotaoProxima(tr, false, false); }, "Próxima (N)", "Next (N)"},
        {"to the summary", [](const TTradutor& tr) { return BotaoProxima(tr, true, false); }, "Resumo (N)", "Summary (N)"},
        {"another set", [](const TTradutor& tr) { return BotaoProxima(tr, true, true); }, "Outro conjunto (N)",
         "Another set (N)"},
        {"the cover", [](const TTradutor& tr) { return TextoDaCapa(tr); },
         "O que o observador vê aparece\ndepois da sua resposta.", "What the observer sees shows\nafter your answer."},
        {"the cover's name", [](const TTradutor& tr) { return NomeDaCapa(tr); },
         "Visão do Observador, coberta até a resposta", "Observer's View, covered until the answer"},
        {"the summary, none wrong", [&](const TTradutor& tr) { return Resumo(tr, nenhuma); },
         "Fim: 4 de 4 certas. Nenhuma errada!", "End: 4 of 4 right. None wrong!"},
        {"the summary, one wrong", [&](const TTradutor& tr) { return Resumo(tr, uma); },
         "Fim: 3 de 4 certas. Errada: a rodada 2.", "End: 3 of 4 right. Wrong: round 2."},
        {"the summary, three wrong", [&](const TTradutor& tr) { return Resumo(tr, tres); },
         "Fim: 1 de 4 certas. Erradas: as rodadas 1, 2 e 3.", "End: 1 of 4 right. Wrong: rounds 1, 2 and 3."},
        {"the summary, more wrong than it names", [&](const TTradutor& tr) { return Resumo(tr, muitas); },
         "Fim: 0 de 30 certas. Erradas: as rodadas 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 e mais 20.",
         "End: 0 of 30 right. Wrong: rounds 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 20 more."},
        {"said after the summary", [](const TTradutor& tr) { return DepoisDoResumo(tr); },
         "N começa outro conjunto aleatório; Esc volta à janela.", "N starts another random set; Esc goes back to the window."},
        {"the command, outside", [](const TTradutor& tr) { return AlternaExercicio(tr, false); }, "Exercício…", "Exercise…"},
        {"the command, inside", [](const TTradutor& tr) { return AlternaExercicio(tr, true); }, "Sair do exercício",
         "Leave the exercise"},
        {"the choice",
         [](const TTradutor& tr) {
             const TEscolhaDoExercicio e = EscolhaDoExercicio(tr);
             // The four texts of the choice are joined by bars, so one row checks them all and a
             // text in the wrong field shows as a change of order.
             return e.titulo + "|" + e.explicacao + "|" + e.aleatorias + "|" + e.conjunto;
         },
         "Exercício|Em cada rodada o programa põe o observador e escolhe a face; você diz se a face é visível (ou "
         "quanto vale N·V) antes de ver.|Rodadas aleatórias|Abrir um conjunto…",
         "Exercise|In each round the program places the observer and chooses the face; you say whether the face is "
         "visible (or what N·V is) before you see it.|Random rounds|Open a set…"},
    });
    // The spaces on both sides of × become no-break spaces, while those around + and = stay plain,
    // so a long sum may break between its terms but not inside one. It needs no translator, hence
    // a direct comparison rather than a row of Confere.
    t.Igual("a term keeps its factors on one line", SemQuebraNosTermos("N·V = 1 × 20 + 0 × (-15) = 20"),
            std::string("N·V = 1\u00A0×\u00A020 + 0\u00A0×\u00A0(-15) = 20"));
}

}  // namespace

int main(int argc, char** argv)
{
    TTabela t("nucleo_apresentador", argc, argv);
    // Comes before the tables so that a translation that was not read shows up as its own failure,
    // instead of having to be guessed from a long run of English rows that came out in Portuguese.
    // The bound of 100 is a loose floor, not the exact number, so adding texts does not break it.
    t.Confere("the English translation read", static_cast<const TTradutorDoTeste&>(Ingles()).Quantas() > 100);
    Argumentos(t);
    Caracteres(t);
    Citados(t);
    Faces(t);
    Janela(t);
    Conjunto(t);
    Aula(t);
    Exercicio(t);
    // Ends the table after the last test and makes its result the program's exit status; a test
    // called after this point would not count in it.
    return t.Fim();
}
