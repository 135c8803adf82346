// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts, the same on every target: UTF-8 read as Unicode says,
// whole numbers read as the fields read them, blanks trimmed as the desktop
// trims them, names folded (case, accents, blanks) and a face read by any of
// its names in Portuguese and in the languages a front end gives. That the
// folding is the desktop's Qt folding is held by tst_nomedaface, code point
// by code point; here the rows a teacher or a translator would write, and
// the folding of every code point covered, written out for compara_alvos.sh.
#include "LeInteiro.h"
#include "NomesDasFaces.h"
#include "TabelaDobra.h"
#include "TextoDobrado.h"
#include "Utf8.h"

#include "oraculos.h"
#include "tabela.h"

#include <string>
#include <vector>

namespace {

// Runs five groups of rows, one function each, on the one TTabela that main makes, and ends with
// its exit status. Most expected values are written out by hand; whole numbers are held against
// the oracle's own reading instead. A failed row is counted and the run goes on, so one run shows
// them all. Codigo gives one code point as UTF-8 bytes, for the rows that start from a number
// rather than from a text.
std::string Codigo(char32_t c)
{
    std::string texto;
    AcrescentaCodigo(texto, c);
    return texto;
}

void Utf8(TTabela& t)
{
    struct TLinha {
        const char* nome;
        // A view carries its own length, so the row with a NUL keeps its three bytes; a plain
        // pointer would end at the first one.
        std::string_view bytes;
        bool bemFormado;
    };
    // The malformed rows sit beside the limits they cross: F4 8F BF BF is U+10FFFF, and F4 90 80
    // 80 would be U+110000. C0 AF and E0 80 AF both spell 0x2F in more bytes than it needs, ED A0
    // 80 would be U+D800, and E2 82 is U+20AC without its last byte.
    const TLinha linhas[] = {
        {"ASCII", "1 2 3 verde", true},
        {"accents", "Fáce Amarêla", true},
        {"the largest code point", "\xF4\x8F\xBF\xBF", true},
        {"a byte order mark", "\xEF\xBB\xBF", true},
        {"a NUL", std::string_view("a\0b", 3), true},
        {"Latin-1", "vis\xEDvel", false},
        {"an overlong slash", "\xC0\xAF", false},
        {"an overlong three-byte form", "\xE0\x80\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut short", "verde \xE2\x82", false},
        {"a lone continuation byte", "\x80", false},
        {"five bytes", "\xF8\x88\x80\x80\x80", false},
    };
    for (const TLinha& l : linhas) {
        t.Igual(std::string("well-formed UTF-8: ") + l.nome, Utf8BemFormado(l.bytes), l.bemFormado);
        t.Resposta("well-formed UTF-8", l.nome, Utf8BemFormado(l.bytes) ? "yes" : "no");
    }
    // One row for each encoded length beyond ASCII: two, three and four bytes. 0xE1 splits into
    // 00011 and 100001, which gives C3 A1.
    t.Igual("encoded: U+00E1", Codigo(0xE1), std::string("\xC3\xA1"));
    t.Igual("encoded: U+20AC", Codigo(0x20AC), std::string("\xE2\x82\xAC"));
    t.Igual("encoded: U+1F600", Codigo(0x1F600), std::string("\xF0\x9F\x98\x80"));
    t.Igual("encoded: a surrogate becomes U+FFFD", Codigo(0xD800), std::string("\xEF\xBF\xBD"));
}

void Inteiros(TTabela& t)
{
    struct TLinha {
        const char* nome;
        std::string_view texto;
    };
    // The oracle reads UTF-16; these are written so that each is one code unit a character.
    const TLinha linhas[] = {
        {"a number", "25"}, {"signs and zeros", "+007"}, {"minus zero", "-0"}, {"the smallest", "-2147483648"},
        {"the largest", "2147483647"}, {"one past", "2147483648"}, {"one below", "-2147483649"},
        {"far too many digits", "99999999999999999999999"}, {"the 64-bit end", "-9223372036854775808"},
        {"empty", ""}, {"a sign alone", "-"}, {"two signs", "+-1"}, {"a blank inside", "2 0"},
        {"a blank around", " 20"}, {"a decimal point", "1.5"}, {"an exponent", "1e3"}, {"hexadecimal", "0x10"},
        {"Arabic-Indic digits", "\xD9\xA1\xD9\xA2"}, {"fullwidth digits", "\xEF\xBC\x91"},
        {"a fullwidth minus", "\xEF\xBC\x8D" "1"}, {"a byte that is no UTF-8", "1\xFF"},
    };
    for (const TLinha& l : linhas) {
        // The oracle takes UTF-16, so the row is decoded first. A byte that does not decode
        // becomes U+FFFD, which the oracle refuses like any character above 0x7F: "1\xFF" must
        // read as no number. The cast to char16_t would cut a code point above U+FFFF, so a new
        // row must stay below that.
        std::u16string utf16;
        for (std::size_t i = 0; i < l.texto.size();) {
            const TCodigo c = LeCodigo(l.texto, i);
            utf16 += c.valido ? char16_t(c.codigo) : u'\uFFFD';
            i += c.tamanho;
        }
        const auto lido = LeInteiro32(l.texto);
        // The full 64-bit range tells a number too large for 32 bits from a text that is no
        // number: 2147483648 is none in the first reading and a value in this one.
        const auto lido64 = LeInteiroEntre(l.texto, INT64_MIN, INT64_MAX);
        t.Igual(std::string("a whole number in 32 bits: ") + l.nome, lido, oraculo::Inteiro(utf16));
        t.Igual(std::string("a whole number in 64 bits: ") + l.nome, lido64, oraculo::Inteiro64(utf16));
        // The form is apart from the range: the row of 23 nines has it, though no value fits. With
        // no sign, find_last_of gives npos and adding 1 wraps to 0; a sign in front gives 1; "+-1"
        // gives 2 and is refused.
        t.Igual(std::string("its form: ") + l.nome, TemFormaDeInteiro(l.texto),
                !l.texto.empty() && l.texto.find_first_not_of("+-0123456789") == std::string_view::npos
                    && l.texto.find_last_of("+-") + 1 <= 1 && l.texto != "-" && l.texto != "+");
        t.Resposta("whole numbers", l.nome,
                   (lido ? std::to_string(*lido) : "none") + " " + (lido64 ? std::to_string(*lido64) : "none"));
    }
}

void Brancos(TTabela& t)
{
    // Every blank the desktop's fields and files count, and some that are not.
    const char32_t brancos[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x2005,
                                0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    // Each blank stands once before the V and twice after it, so trimming must go on past the
    // first blank and, beyond ASCII, take off whole characters rather than single bytes.
    for (const char32_t c : brancos) {
        t.Confere("a blank: U+" + std::to_string(unsigned(c)), EBranco(c));
        t.Igual("trimmed around: U+" + std::to_string(unsigned(c)),
                std::string(SemBrancosNasPontas(Codigo(c) + "V" + Codigo(c) + Codigo(c))), std::string("V"));
    }
    for (const char32_t c : {char32_t(0x200B), char32_t(0xFEFF), char32_t(0x180E), char32_t(0x1F), char32_t('a')})
        t.Confere("not a blank: U+" + std::to_string(unsigned(c)), !EBranco(c));
    // The no-break space is two bytes, C2 A0, and both must go along with the ASCII blanks around
    // it.
    t.Igual("trimmed: blanks only", std::string(SemBrancosNasPontas(" \t\xC2\xA0 ")), std::string());
    t.Igual("trimmed: inside kept", std::string(SemBrancosNasPontas("  2 0\xE3\x80\x80")), std::string("2 0"));
    t.Igual("trimmed: bytes that are no UTF-8 stay", std::string(SemBrancosNasPontas(" \xFF ")), std::string("\xFF"));
}

void Dobras(TTabela& t)
{
    struct TLinha {
        const char* nome;
        const char* texto;
        const char* dobrado;
    };
    // Some literals are split in two, as in "\x9E" "E", because a hexadecimal escape takes in
    // every hex digit that follows; joined, the E would become part of the number.
    const TLinha linhas[] = {
        {"the list's entry", "Face Verde", "face verde"},
        {"capitals, accents and blanks", "  FÁCE \t AMARÊLA ", "face amarela"},
        {"the kind without its accent", "VISÍVEL", "visivel"},
        {"accents as combining marks", "Verde\xCC\x81", "verde"},
        {"a no-break space and an ideographic space", "Face\xC2\xA0\xE3\x80\x80Rosa", "face rosa"},
        {"fullwidth letters", "\xEF\xBC\xA6\xEF\xBD\x81\xEF\xBD\x83\xEF\xBD\x85", "face"},
        {"French", "Face Bleue, Jaune Éclatant", "face bleue, jaune eclatant"},
        {"German: ß is kept, as the simple folding keeps it", "GRÜNE Fläche, Straße", "grune flache, straße"},
        {"German: capital ẞ folds to ß", "STRA\xE1\xBA\x9E" "E", "straße"},
        {"Spanish", "Cara AMARILLA, Señal", "cara amarilla, senal"},
        {"Polish", "ŻÓŁTA Ściana", "zołta sciana"},
        {"Turkish: dotted capital I", "YEŞİL Yüz", "yesil yuz"},
        {"Vietnamese", "MẶT Xanh Lá", "mat xanh la"},
        {"Czech and Croatian", "Červená Đurđica", "cervena đurđica"},
        {"a ligature", "\xEF\xAC\x81" "gura", "figura"},
        {"Greek", "ΠΡΆΣΙΝΗ Έδρα", "πρασινη εδρα"},
        {"Russian", "ЗЕЛЁНАЯ Грань", "зеленая грань"},
        {"Armenian is not folded", "\xD4\xB1", "\xD4\xB1"},
        {"a mark beyond the basic plane is kept", "a\xF0\x91\x84\x80" "b", "a\xF0\x91\x84\x80" "b"},
        {"bytes that are no UTF-8 are kept", "A\xFF" "B", "a\xFF" "b"},
        {"blanks only", " \t ", ""},
    };
    for (const TLinha& l : linhas) {
        const std::string dobrado = TextoDobrado(l.texto);
        t.Igual(std::string("folded: ") + l.nome, dobrado, std::string(l.dobrado));
        t.Resposta("folded", l.nome, dobrado);
    }
    // Every code point the folding covers, the marks and the blanks: the same on every target.
    t.ComecaVarredura("every code point folded", 512);
    // Both ends of a range are included. The code point stands between "a" and "b" so that a mark
    // has a letter before it and a blank is not trimmed off as it would be at an end. Surrogates
    // are left out: Codigo turns each into U+FFFD, so they would only repeat that answer.
    for (const auto& bloco : tabela_dobra::kBlocos)
        for (char32_t c = bloco[0]; c <= bloco[1]; ++c)
            if (c < 0xD800 || c > 0xDFFF)
                t.RespostaDaVarredura(std::to_string(unsigned(c)), TextoDobrado("a" + Codigo(c) + "b"));
    // These answers carry on in the same sweep, so a block may hold the end of the ranges above
    // and the start of the marks.
    for (const auto& faixa : tabela_dobra::kMarcas)
        for (char32_t c = faixa[0]; c <= faixa[1]; ++c)
            t.RespostaDaVarredura(std::to_string(unsigned(c)), TextoDobrado("a" + Codigo(c) + "b"));
    t.TerminaVarredura();
}

void Nomes(TTabela& t)
{
    // The place in the list is the face's index, the same in every language: yellow 0, blue 1,
    // green 2, red 3, pink 4, grey 5.
    const TNomesDeUmIdioma ingles{"Yellow Face", "Blue Face", "Green Face", "Red Face", "Pink Face", "Grey Face"};
    // A language whose entries put the colour first, and one that lacks an entry.
    const TNomesDeUmIdioma frances{"Face jaune", "Face bleue", "Face verte", "Face rouge", "Face rose", "Face grise"};
    // The empty fifth entry stands for a missing translation of face 4. It must not match an empty
    // text, which the rows below expect to give -1.
    const TNomesDeUmIdioma alemao{"Gelbe Fläche", "Blaue Fläche", "Grüne Fläche", "Rote Fläche", "", "Graue Fläche"};
    const TNomesDasFaces so(SolidoCubo());
    const TNomesDasFaces nomes(SolidoCubo(), {ingles, frances, alemao});
    struct TLinha {
        const char* nome;
        const char* texto;
        int so;      // Portuguese alone
        int todos;   // with English, French and German
    };
    // -1 means no face. "GRUNE flache" gives 2 because the whole German entry matches once folded,
    // but "grüne" gives -1: with an entry missing, German offers no colours alone. "rosa" still
    // gives 4, from Portuguese. A name must come whole and from one language, so "Face Green"
    // gives -1.
    const TLinha linhas[] = {
        {"the list's entry", "Face Verde", 2, 2},
        {"the colour alone", "cinza", 5, 5},
        {"any case, accents added", " FÁCE   AMARÊLA ", 0, 0},
        {"'Face' alone", "Face", -1, -1},
        {"empty", "", -1, -1},
        {"blanks only", "   ", -1, -1},
        {"half a name", "Face Ver", -1, -1},
        {"a name and more", "Face Verde escura", -1, -1},
        {"the colour first", "Verde Face", -1, -1},
        {"the list's index", "2", -1, -1},
        {"an English entry", "Green Face", -1, 2},
        {"an English colour", "GREY", -1, 5},
        {"the words of two languages", "Face Green", -1, -1},
        {"a French colour, accents optional", "verté", -1, 2},
        {"the name a language lacks reads in the others", "rosa", 4, 4},
        {"an entry of a language that lacks one", "GRUNE flache", -1, 2},
        {"no colour alone for a language that lacks an entry", "grüne", -1, -1},
    };
    for (const TLinha& l : linhas) {
        t.Igual(std::string("a face's name, Portuguese alone: ") + l.nome, so.Face(l.texto), l.so);
        t.Igual(std::string("a face's name, four languages: ") + l.nome, nomes.Face(l.texto), l.todos);
        t.Resposta("a face's name", l.nome, std::to_string(so.Face(l.texto)) + " " + std::to_string(nomes.Face(l.texto)));
    }
    // The word the entries share goes and the colour stays: "Green Face" becomes "Green".
    const TNomesDeUmIdioma cores = SoAsCores(ingles);
    t.Igual("the colours of a language", cores[2] + " " + cores[5], std::string("Green Grey"));
    // With one entry empty nothing counts as shared, so the others come back whole.
    const TNomesDeUmIdioma semUm = SoAsCores(alemao);
    t.Igual("a language lacking an entry shares no word", semUm[0], std::string("Gelbe Fläche"));
}

}  // namespace

// The order of the calls is the order of the answer lines, which must be the same in two builds
// for their outputs to compare. The arguments go to the table, which looks for --inteiras.
int main(int argc, char** argv)
{
    TTabela t("nucleo_texto", argc, argv);
    Utf8(t);
    Inteiros(t);
    Brancos(t);
    Dobras(t);
    Nomes(t);
    return t.Fim();
}
