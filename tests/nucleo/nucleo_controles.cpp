// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's side of the controls both editions share, the same on every
// target: a whole-number field's steps, the value an assistive tool sets,
// and what typing may put in it (in two languages' separators); and the
// gestures on the views, as sequences of pointer and wheel events over a
// set of fields, with where each leaves the fields. Where a drag leads was
// worked out by hand from the orbit (a sweep across a view is half a turn,
// the distance kept), and agrees with what the desktop's window and the
// page are held to.
#include "CampoInteiro.h"
#include "Geometria.h"
#include "Gestos.h"

#include "tabela.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kMaior = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMenor = std::numeric_limits<std::int32_t>::min();

// A missing value becomes a word that no number can produce, so it stays distinct from 0 when
// results are compared as text.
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
    // Text that is no number, or is out of range, steps from 0: "5000000000" down gives "-1". Only
    // the sign of the direction counts, so +5 takes 7 to 8. At either end the step is refused and
    // the text stays as it was, with no wrapping round.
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
        // Replaces the 0 the field was made with by the row's raw text, so the step starts from
        // what a user could have typed, including letters or nothing.
        campo.MudaTexto(l.texto);
        const bool feito = campo.Passo(l.sentido);
        t.Igual(std::string("a step: ") + l.nome, campo.Texto(), std::string(l.depois));
        t.Igual(std::string("a step taken: ") + l.nome, feito, l.feito);
        // The same step taken without a field: the text is read and the number passed to the
        // static rule. Where the field returns false and keeps its text, the rule gives no value,
        // hence "nothing" instead of the unchanged number.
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
    // 2.4999999999999996 is the double just below 2.5, so it shows that rounding does not tip over
    // early. 2147483647.6 would round to 2147483648, one past the largest int32; converting such a
    // double directly is undefined in C++, so the value has to be limited before the cast.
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
    // The last column is about the text, not about whether the input was a number: "20.4" is valid
    // but rounds to the 20 already there, so it gives false just as "abc" does.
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
        // A new field for each row, always at 20, so that the expected "unchanged" is the same
        // text throughout.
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
    // The whole text is judged at once: one character that doesn't belong refuses all of it, as in
    // "1a". Control characters alone, or no text, count as a command, but a control character
    // beside a digit is refused. Only the digits 0 to 9 pass; those of other scripts do not.
    // "\x01" "1" is split so that the escape doesn't take in the 1.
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
        // Each text is judged under both separators, because the comma and the point swap places
        // between them: "1,5" is accepted with "," and refused with ".".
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
    // Only the separator passed in is accepted; the comma has no standing of its own once the
    // language uses another.
    t.Igual("typed: another language's separator", std::string(nome(TCampoInteiro::Digitado(",", "\xD9\xAB"))),
            std::string("refused"));
}

// Fields as the gestures see them.
class TCamposDeTeste : public TCamposDosGestos {
public:
    // Indexed by TCampo: places 0 to 2 are the observer's coordinates and 3 is the scene's angle.
    // The scripts and expected values rely on this order.
    std::array<std::int32_t, 4> valores{20, 20, -20, 0};
    bool travados = false;
    // Counts calls to Escreve, even one that writes the value already there, which comparing the
    // fields before and after could not show.
    int escritas = 0;

    std::int32_t Valor(TCampo campo) const override { return valores[std::size_t(campo)]; }
    void Escreve(TCampo campo, std::int32_t valor) override
    {
        valores[std::size_t(campo)] = valor;
        ++escritas;
    }
    bool Travados() const override { return travados; }
};

// One thing done to the fields or the views.
struct TPasso {
    // One struct serves all the actions, so members change meaning with the action, and Executa is
    // the only place that interprets them. An action added here needs its case there.
    enum TAcao { Aperta, Move, Solta, Cancela, Roda, Trava, Digita } acao;
    int vista = 0;  // TGestos::TVista; the field for Digita
    int id = 1;
    double x = 0, y = 0;  // where; the notches for Roda; the value for Digita; locked (1) for Trava
};

using TRoteiro = std::vector<TPasso>;

// The views' sizes in pixels, and their middles.
constexpr int kLargura[2] = {310, 270};
constexpr double kMeioX[2] = {155, 135};
constexpr double kMeioY = 129;

// Turns an offset from the view's middle into the view's own pixels, so that the scripts can be
// read as distances dragged: 90 to the right in the observer's view is x = 135 + 90 = 225, with y
// = 129.
TPasso Em(TPasso::TAcao acao, int vista, double dx, double dy, int id = 1)
{
    return {acao, vista, id, kMeioX[vista] + dx, kMeioY + dy};
}

// A drag from the middle of the view to an offset, in moves as a hand makes them.
TRoteiro Arrasto(int vista, double dx, double dy, int passos = 5)
{
    TRoteiro roteiro{Em(TPasso::Aperta, vista, 0, 0)};
    // The moves are evenly spaced and the last one lands on the full offset: 90 pixels in 5 moves
    // pass through 18, 36, 54, 72 and 90. The release then repeats that point, so it adds no
    // distance of its own.
    for (int i = 1; i <= passos; ++i)
        roteiro.push_back(Em(TPasso::Move, vista, dx * i / passos, dy * i / passos));
    roteiro.push_back(Em(TPasso::Solta, vista, dx, dy));
    return roteiro;
}

TRoteiro operator+(TRoteiro a, const TRoteiro& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string Campos(const TCamposDeTeste& campos)
{
    const auto& v = campos.valores;
    return "(" + std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " + std::to_string(v[2]) + ") "
        + std::to_string(v[3]);
}

void Executa(TGestos& gestos, TCamposDeTeste& campos, const TRoteiro& roteiro)
{
    for (const TPasso& p : roteiro) {
        // For Digita the member vista holds a field's number, so this value means nothing there
        // and that case does not use it.
        const auto vista = p.vista == 0 ? TGestos::VistaCena : TGestos::VistaObservador;
        switch (p.acao) {
        // The width is given only at the press, and the moves that follow are measured against it.
        // It is looked up with the view's value as index, so the scene has to be 0 and the
        // observer's view 1.
        case TPasso::Aperta: gestos.Aperta(vista, p.id, p.x, p.y, kLargura[vista]); break;
        case TPasso::Move: gestos.Move(vista, p.id, p.x, p.y); break;
        case TPasso::Solta: gestos.Solta(vista, p.id, p.x, p.y); break;
        case TPasso::Cancela: gestos.Cancela(vista, p.id); break;
        case TPasso::Roda: gestos.Roda(vista, p.x); break;
        case TPasso::Trava: campos.travados = p.x != 0; break;
        // Typing writes the array directly and not through Escreve, so it isn't counted as a
        // gesture's write, and the gestures can notice it only by reading the field again.
        case TPasso::Digita: campos.valores[std::size_t(p.vista)] = std::int32_t(p.x); break;
        }
    }
}

void Gestos(TTabela& t)
{
    constexpr int C = TGestos::VistaCena, O = TGestos::VistaObservador;
    // Typing during a drag moves the drag's starting point. With 0, 0, 30 typed after the first 90
    // pixels, the next 90 turn that point by 60 degrees: x = -30 * 0.866 = -26 and z = 30 * 0.5 =
    // 15.
    const auto digita = [](int campo, std::int32_t valor) { return TPasso{TPasso::Digita, campo, 0, double(valor), 0}; };
    // An eighth of a notch takes 20 only to about 19.76, which rounds back to 20. Eight of them
    // reach 18 only if the fraction is carried from one event to the next instead of starting
    // again from the rounded field.
    const auto roda = [](int vista, long double entalhes) { return TPasso{TPasso::Roda, vista, 0, double(entalhes), 0}; };
    // The lock is a step in the script, so it can fall in the middle of a drag. It ends that drag
    // for good: after 45 pixels, 30 degrees, the observer stays at (27, 20, -7), and unlocking
    // with the pointer still down resumes nothing.
    const auto trava = [](bool sim) { return TPasso{TPasso::Trava, 0, 0, sim ? 1.0 : 0.0, 0}; };
    using A = std::array<std::int32_t, 4>;
    struct TLinha {
        const char* nome;
        A antes;
        TRoteiro roteiro;
        A depois;
    };
    // The observer stands about 34.6 from the centre, and seen from above at 45 degrees between
    // the axes, which keeps the hand calculations short.
    const A inicio{20, 20, -20, 0};
    // A sideways drag in the observer's view keeps y and turns x and z: 60 degrees from (20, 20,
    // -20) give x = 20 * 0.5 + 20 * 0.866 = 27 and z = -20 * 0.5 + 20 * 0.866 = 7. In the scene
    // only the angle changes: 62 pixels of 310 are 36 degrees, so 30 becomes 66. A wheel notch
    // divides or multiplies the distance: 20 / 1.1 rounds to 18, 20 * 1.1 is 22. Fingers going
    // from 60 to 120 pixels apart halve it to 10.
    const TLinha linhas[] = {
        // 270 pixels are half a turn: 90 of them, 60 degrees about the vertical.
        {"observer: a third of the width right", inicio, Arrasto(O, 90, 0), {27, 20, 7, 0}},
        {"observer: 45 pixels down raise it", inicio, Arrasto(O, 0, 45), {10, 31, -10, 0}},
        {"observer: there and back within one drag, the very start",
         inicio,
         {Em(TPasso::Aperta, O, 0, 0), Em(TPasso::Move, O, 23, -9), Em(TPasso::Move, O, 70, -30),
          Em(TPasso::Move, O, 31, -2), Em(TPasso::Solta, O, 0, 0)},
         inicio},
        {"observer: typed into during a drag, it goes on from the typed point",
         inicio,
         {Em(TPasso::Aperta, O, 0, 0), Em(TPasso::Move, O, 90, 0), digita(0, 0), digita(1, 0), digita(2, 30),
          Em(TPasso::Move, O, 180, 0), Em(TPasso::Solta, O, 180, 0)},
         {-26, 0, 15, 0}},
        {"observer: at the centre nothing moves", {0, 0, 0, 0}, Arrasto(O, 80, 40), {0, 0, 0, 0}},
        // 310 pixels are half a turn of the scene.
        {"scene: half the width right", inicio, Arrasto(C, 155, 20), {20, 20, -20, 90}},
        {"scene: a tenth of the width left", inicio, Arrasto(C, -31, 0), {20, 20, -20, -18}},
        {"scene: from a typed angle", {20, 20, -20, 30}, Arrasto(C, 62, 0), {20, 20, -20, 66}},
        {"scene: up and down turn nothing", {20, 20, -20, 45}, Arrasto(C, 0, 120), {20, 20, -20, 45}},
        {"scene: held at the top of the range", {20, 20, -20, 2147483600}, Arrasto(C, 155, 0),
         {20, 20, -20, kMaior}},
        {"scene: typed into during a drag, it goes on from the typed angle",
         inicio,
         {Em(TPasso::Aperta, C, 0, 0), Em(TPasso::Move, C, 155, 0), digita(3, 10), Em(TPasso::Move, C, 310, 0),
          Em(TPasso::Solta, C, 310, 0)},
         {20, 20, -20, 100}},
        // The wheel's notch: the distance by 1.1.
        {"wheel: a notch nearer", inicio, {roda(O, 1)}, {18, 18, -18, 0}},
        {"wheel: a notch further", inicio, {roda(O, -1)}, {22, 22, -22, 0}},
        {"wheel: eighths of a notch add up", inicio, TRoteiro(8, roda(O, 0.125L)), {18, 18, -18, 0}},
        {"wheel: over the scene view, nothing", inicio, {roda(C, 1), roda(C, -3)}, inicio},
        {"pinch: two fingers spread to twice the distance bring it to half",
         inicio,
         {Em(TPasso::Aperta, O, -30, 0, 1), Em(TPasso::Aperta, O, 30, 0, 2), Em(TPasso::Move, O, -45, 0, 1),
          Em(TPasso::Move, O, 45, 0, 2), Em(TPasso::Move, O, -60, 0, 1), Em(TPasso::Move, O, 60, 0, 2)},
         {10, 10, -10, 0}},
        {"pinch: the finger left drags on from where it stands",
         inicio,
         {Em(TPasso::Aperta, O, -30, 0, 1), Em(TPasso::Aperta, O, 30, 0, 2), Em(TPasso::Move, O, -60, 0, 1),
          Em(TPasso::Move, O, 60, 0, 2), Em(TPasso::Solta, O, 60, 0, 2), Em(TPasso::Move, O, 30, 0, 1),
          Em(TPasso::Solta, O, 30, 0, 1)},
         {14, 10, 4, 0}},
        {"pinch: none on the scene view, the second finger ignored",
         inicio,
         {Em(TPasso::Aperta, C, 0, 0, 1), Em(TPasso::Aperta, C, 40, 0, 2), Em(TPasso::Move, C, 155, 0, 2),
          Em(TPasso::Move, C, 31, 0, 1), Em(TPasso::Solta, C, 155, 0, 2), Em(TPasso::Solta, C, 31, 0, 1)},
         {20, 20, -20, 18}},
        {"a pointer pressed on the other view during a drag is ignored",
         inicio,
         {Em(TPasso::Aperta, O, 0, 0, 1), Em(TPasso::Aperta, C, 0, 0, 2), Em(TPasso::Move, C, 155, 0, 2),
          Em(TPasso::Move, O, 90, 0, 1), Em(TPasso::Solta, C, 155, 0, 2), Em(TPasso::Solta, O, 90, 0, 1)},
         {27, 20, 7, 0}},
        // The desktop's mouse when its release went elsewhere: pressed again, a new drag.
        {"a pointer pressed again while held starts afresh",
         inicio,
         {Em(TPasso::Aperta, O, 0, 0), Em(TPasso::Move, O, 90, 0), Em(TPasso::Aperta, O, 0, 0),
          Em(TPasso::Move, O, 90, 0), Em(TPasso::Solta, O, 90, 0)},
         {7, 20, 27, 0}},
        {"a pointer lost ends the drag without a step",
         inicio,
         {Em(TPasso::Aperta, O, 0, 0), Em(TPasso::Move, O, 90, 0), Em(TPasso::Cancela, O, 0, 0),
          Em(TPasso::Move, O, 0, 45), Em(TPasso::Solta, O, 0, 45)},
         {27, 20, 7, 0}},
        {"locked: a drag and the wheel do nothing", inicio, TRoteiro{trava(true)} + Arrasto(O, 90, 0)
             + Arrasto(C, 155, 0) + TRoteiro{roda(O, 1)}, inicio},
        {"locked during a drag: it ends, and goes on no more once unlocked",
         inicio,
         {Em(TPasso::Aperta, O, 0, 0), Em(TPasso::Move, O, 45, 0), trava(true), Em(TPasso::Move, O, 90, 0),
          trava(false), Em(TPasso::Move, O, 135, 0), Em(TPasso::Solta, O, 135, 0)},
         {27, 20, -7, 0}},
    };
    for (const TLinha& l : linhas) {
        // New fields and a new gesture object for each row: some scripts end with pointers still
        // down, as the first pinch does, and a held pointer must not reach the next row.
        TCamposDeTeste campos;
        campos.valores = l.antes;
        TGestos gestos(campos);
        Executa(gestos, campos, l.roteiro);
        // Filled only so that the expected values go through the same formatting as the real ones.
        TCamposDeTeste esperado;
        esperado.valores = l.depois;
        t.Igual(std::string("gestures: ") + l.nome, Campos(campos), Campos(esperado));
        t.Resposta("gestures", l.nome, Campos(campos));
    }

    // A gesture that lands where the fields already are writes nothing, as
    // typing the same text would change nothing.
    TCamposDeTeste quietos;
    // At the centre there is no direction to turn, and any multiple of a zero distance is still
    // zero, so both the drag and the wheel lead back to the same point.
    quietos.valores = {0, 0, 0, 0};
    TGestos noCentro(quietos);
    Executa(noCentro, quietos, Arrasto(O, 80, 40) + TRoteiro{roda(O, 2)});
    // The count is compared, not the values, since writing 0 over 0 would leave the fields looking
    // untouched.
    t.Igual("gestures: at the centre no field is written", quietos.escritas, 0);

    // Pixel by pixel, each step turns less than a unit at this distance: the
    // observer still moves all along, and ends where one quick move takes it.
    TCamposDeTeste devagar, depressa;
    TGestos gestosDevagar(devagar), gestosDepressa(depressa);
    std::vector<std::string> visitados;
    Executa(gestosDevagar, devagar, {Em(TPasso::Aperta, O, 0, 0)});
    // A pixel is 180 / 270 of a degree, so a sideways one moves the observer only about 0.33 of a
    // unit. Starting each move from the rounded fields would leave it stuck, so the exact position
    // has to last through the drag. The integer division i / 3 raises y one pixel in three, ending
    // at 60, 20.
    for (int i = 1; i <= 60; ++i) {
        // Each call runs a script of a single move; the pointer stays held between calls because
        // the gesture object outlives them.
        Executa(gestosDevagar, devagar, {Em(TPasso::Move, O, i, i / 3)});
        // Only a change from the last position is kept, so the list's size tells how often the
        // fields moved, not how many events were sent.
        if (visitados.empty() || visitados.back() != Campos(devagar))
            visitados.push_back(Campos(devagar));
    }
    Executa(gestosDevagar, devagar, {Em(TPasso::Solta, O, 60, 20)});
    // There is no move between press and release, so the release itself has to apply its position
    // for the two drags to end at the same place.
    Executa(gestosDepressa, depressa, {Em(TPasso::Aperta, O, 0, 0), Em(TPasso::Solta, O, 60, 20)});
    t.Igual("gestures: a slow drag ends where a quick one does", Campos(devagar), Campos(depressa));
    // Sixty moves have to show at least 20 positions; an observer that stood still and jumped at
    // the end would match the quick drag above yet fail here.
    t.Confere("gestures: a slow drag moves all along", visitados.size() >= 20, std::to_string(visitados.size()));
    t.Resposta("gestures", "a slow drag", Campos(devagar));
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes before any of the groups, so that they all calculate under the same floating-point
    // setup.
    ConfiguraPontoFlutuante();
    TTabela t("nucleo_controles", argc, argv);
    Passos(t);
    ValoresDeFora(t);
    Digitado(t);
    Gestos(t);
    return t.Fim();
}
