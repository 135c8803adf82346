// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's arithmetic, the same on every target: six-byte reals and the
// dot product (with a product the x87 rounds twice), the verdict and the
// numbers behind it, the analysis's state as a front end keeps it (a face
// analysed, none chosen, its verdict), the faces the removal keeps, the camera's aiming and
// the observer camera, and the orbit. And a solid that is not the cube, off
// the centre and with a slanted face and one of two convex pieces, for what
// the cube's symmetry would hide: the removal, the rounds' rule, the names
// and the scene to draw read every number from the solid. Answers are held against
// tests/oraculos.h and rules worked out here in whole numbers; every answer
// is also written out for compara_alvos.sh, which holds the WebAssembly
// build's to the native one's, including large seeded sweeps.
#include "AnaliseFaces.h"
#include "CenaPintada.h"
#include "EstadoAnalise.h"
#include "FacesMantidas.h"
#include "Geometria.h"
#include "MiraDaCamera.h"
#include "NomesDasFaces.h"
#include "Orbita.h"
#include "Rodadas.h"
#include "Solido.h"

#include "oraculos.h"
#include "tabela.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using TReal = long double;

std::string Bytes(const Real48& r)
{
    char texto[13];
    for (int i = 0; i < 6; ++i)
        std::snprintf(texto + 2 * i, 3, "%02x", r.Bytes()[std::size_t(i)]);
    return texto;
}

std::string Ponto(long double x, long double y, long double z)
{
    return "(" + NumeroInteiro(x) + ", " + NumeroInteiro(y) + ", " + NumeroInteiro(z) + ")";
}

std::string Mantidas(const std::vector<bool>& mantidas)
{
    std::string texto;
    for (const bool m : mantidas)
        texto += m ? '1' : '0';
    return texto;
}

// The x87's rule for a product of two whole numbers below 2^40 stored as a
// six-byte real, worked out in 128-bit whole numbers: the exact product
// rounded to 64 bits (ties to even), then to 40 (ties away from zero).
using TInteiro128 = unsigned __int128;

int Bits(TInteiro128 x)
{
    int n = 0;
    for (; x != 0; x >>= 1)
        ++n;
    return n;
}

TInteiro128 Arredonda(TInteiro128 x, int bits, bool empateParaLonge)
{
    const int sobra = Bits(x) - bits;
    if (sobra <= 0)
        return x;
    TInteiro128 q = x >> sobra;
    const TInteiro128 resto = x & ((TInteiro128(1) << sobra) - 1), meio = TInteiro128(1) << (sobra - 1);
    if (resto > meio || (resto == meio && (empateParaLonge || (q & 1))))
        ++q;
    return q << sobra;
}

long double ProdutoComoNoX87(std::uint64_t a, std::uint64_t b)
{
    const TInteiro128 p = Arredonda(Arredonda(TInteiro128(a) * b, 64, false), 40, true);
    return std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(p >> 64)), 64)
        + static_cast<long double>(static_cast<std::uint64_t>(p));
}

void SeisBytes(TTabela& t)
{
    struct TLinha {
        const char* nome;
        long double valor;
        const char* bytes;
    };
    const TLinha linhas[] = {
        {"one", 1.0L, "810000000000"},
        {"minus one", -1.0L, "810000000080"},
        {"one half", 0.5L, "800000000000"},
        {"ten", 10.0L, "840000000020"},
        {"zero", 0.0L, "000000000000"},
        {"negative zero stored as zero", -0.0L, "000000000000"},
        {"largest", std::ldexp(1.0L, 127) - std::ldexp(1.0L, 87), "ffffffffff7f"},
        {"2^40+1 halfway goes away from zero", std::ldexp(1.0L, 40) + 1, "a90100000000"},
        {"2^41+1 below halfway goes down", std::ldexp(1.0L, 41) + 1, "aa0000000000"},
        {"2^-129 becomes zero", std::ldexp(1.0L, -129), "000000000000"},
        {"the smallest, 2^-128", std::ldexp(1.0L, -128), "010000000000"},
        {"-2147483658, the farthest product", -2147483658.0L, "a0000a000080"},
    };
    for (const TLinha& l : linhas) {
        const std::string bytes = Bytes(Real48(l.valor));
        t.Igual(std::string("six bytes: ") + l.nome, bytes, std::string(l.bytes));
        t.Resposta("six bytes", l.nome, bytes);
    }
    for (const long double grande : {std::ldexp(1.0L, 127), -std::ldexp(1.0L, 130), 1e39L}) {
        bool recusado = false;
        try {
            Real48 r(grande);
        } catch (const Real48Overflow&) {
            recusado = true;
        }
        t.Confere("six bytes: 2^127 and beyond cannot be stored", recusado);
    }
}

void ProdutosDeSeisBytes(TTabela& t)
{
    // Whole numbers of 40 bits: their product has up to 80, which the x87
    // rounds to 64 before the six bytes round it to 40. For the first pair
    // the 64-bit rounding lands on the 40-bit halfway point, which then goes
    // up, where the exact product would round down.
    const std::uint64_t pares[][2] = {{1034174372465, 1056701506273}, {558665004897, 1098429694753},
                                      {1048577, 1048577}, {1099511627775, 1099511627775}};
    for (const auto& par : pares) {
        TVetor a, b;
        a.X = static_cast<long double>(par[0]);
        b.X = static_cast<long double>(par[1]);
        const long double produto = ProdutoEscalar(a, b);
        const std::string nome = std::to_string(par[0]) + " x " + std::to_string(par[1]);
        t.Confere("product as the x87 rounds it: " + nome, produto == ProdutoComoNoX87(par[0], par[1]),
                  Bytes(Real48(produto)));
        t.Resposta("dot product", nome, Bytes(Real48(produto)));
    }
    // Any six-byte reals: products and sums at every scale, the same bytes on every target.
    std::mt19937_64 gerador(20260401);
    t.ComecaVarredura("dot products of six-byte reals", 1000);
    for (int i = 0; i < 20000; ++i) {
        const auto real = [&] {
            const long double mantissa = static_cast<long double>(gerador() >> 24) + 1;
            const int expoente = int(gerador() % 120) - 80;
            return (gerador() & 1 ? -1 : 1) * std::ldexp(mantissa, expoente);
        };
        TVetor a, b;
        a.X = real(); a.Y = real(); a.Z = real();
        b.X = real(); b.Y = real(); b.Z = real();
        std::string resposta;
        try {
            resposta = Bytes(Real48(ProdutoEscalar(a, b)));
        } catch (const Real48Overflow&) {
            resposta = "overflow";
        }
        t.RespostaDaVarredura(Bytes(a.X) + Bytes(a.Y) + Bytes(a.Z) + "." + Bytes(b.X) + Bytes(b.Y) + Bytes(b.Z),
                              resposta);
    }
    t.TerminaVarredura();
}

void Vereditos(TTabela& t)
{
    struct TLinha {
        const char* nome;
        std::int32_t x, y, z;
        int face;
        const char* normal;
        const char* visada;
        const char* soma;
        const char* produto;
    };
    const TLinha linhas[] = {
        {"Face Rosa from the start's observer", 20, 20, -20, 4, "(0, 1, 0)", "(30, 10, -10)",
         "0 × 30 + 1 × 10 + 0 × (-10)", "10"},
        {"Face Amarela from (20, 20, 15)", 20, 20, 15, 0, "(0, 0, 1)", "(30, 30, 5)", "0 × 30 + 0 × 30 + 1 × 5", "5"},
        {"Face Verde from (-30, 15, 25)", -30, 15, 25, 2, "(-1, 0, 0)", "(-20, 5, 15)",
         "(-1) × (-20) + 0 × 5 + 0 × 15", "20"},
        {"Face Vermelha from the far left", -2147483647 - 1, 0, 0, 3, "(1, 0, 0)", "(-2147483658, 10, 10)",
         "1 × (-2147483658) + 0 × 10 + 0 × 10", "-2147483658"},
        {"Face Cinza from the far bottom", 0, -2147483647 - 1, 0, 5, "(0, -1, 0)", "(-10, -2147483638, -10)",
         "0 × (-10) + (-1) × (-2147483638) + 0 × (-10)", "2147483638"},
        {"in the face's plane: zero, seen", 10, 40, 40, 3, "(1, 0, 0)", "(0, 50, 50)", "1 × 0 + 0 × 50 + 0 × 50", "0"},
    };
    for (const TLinha& l : linhas) {
        TVetor normal, visada;
        AnalisaFace(SolidoCubo(), l.face, l.x, l.y, l.z, normal, visada);
        const TContasDoVeredito contas = ContasDoVeredito(normal, visada);
        const std::string escritos = "(" + contas.normal[0] + ", " + contas.normal[1] + ", " + contas.normal[2] + ") ("
            + contas.visada[0] + ", " + contas.visada[1] + ", " + contas.visada[2] + ")";
        t.Igual(std::string("normal and line of sight: ") + l.nome, escritos,
                std::string(l.normal) + " " + l.visada);
        t.Igual(std::string("vector as text: ") + l.nome, VetorEmTexto(visada), std::string(l.visada));
        t.Igual(std::string("term by term: ") + l.nome, SomaTermoATermo(normal, visada), std::string(l.soma));
        t.Igual(std::string("product: ") + l.nome, contas.produtoEmTexto, std::string(l.produto));
        t.Igual(std::string("verdict: ") + l.nome, contas.visivel, oraculo::Visivel(l.face, l.x, l.y, l.z));
        t.Resposta("numbers behind the verdict", l.nome,
                   escritos + " " + SomaTermoATermo(normal, visada) + " = " + contas.produtoEmTexto
                       + (contas.visivel ? " seen" : " unseen"));
    }
    t.Igual("a whole number beyond fifteen digits", NumeroInteiro(1e15L), std::string("1e+15"));
    t.Igual("not a whole number", NumeroInteiro(0.1L), std::string("0.1"));

    // Every face from observers all round, inside, in planes, at the ends.
    std::mt19937 gerador(2026);
    t.ComecaVarredura("all faces from one observer", 500);
    for (int i = 0; i < 5000; ++i) {
        const auto coordenada = [&]() -> std::int32_t {
            switch (gerador() % 4) {
            case 0: return std::int32_t(gerador() % 41) - 20;
            case 1: return gerador() % 2 ? 10 : -10;
            case 2: return std::int32_t(gerador());
            default: return std::int32_t(gerador() % 2001) - 1000;
            }
        };
        const std::int32_t x = coordenada(), y = coordenada(), z = coordenada();
        const TTodasAsFaces todas = TodasAsFaces(SolidoCubo(), x, y, z);
        std::string resposta;
        int esperadas = 0;
        for (int face = 0; face < SolidoCubo().NumeroDeFaces(); ++face) {
            const TFaceDoObservador& f = todas.faces[std::size_t(face)];
            resposta += f.produtoEmTexto + (f.visivel ? "+ " : "- ");
            esperadas += oraculo::Visivel(face, x, y, z);
            if (f.visivel != oraculo::Visivel(face, x, y, z)
                || f.produto != static_cast<long double>(oraculo::DistanciaAoPlano(face, x, y, z)))
                t.Confere("every face's verdict and product: " + Ponto(x, y, z), false, resposta);
        }
        t.Igual("how many are visible: " + Ponto(x, y, z), todas.visiveis, esperadas);
        t.RespostaDaVarredura(Ponto(x, y, z), resposta + std::to_string(todas.visiveis));
    }
    t.TerminaVarredura();
}

void EstadoDaAnalise(TTabela& t)
{
    const auto escrito = [](const TEstadoAnalise& e) {
        return std::string(e.faceAnalisada ? "analysed" : "nothing analysed") + ", face " + std::to_string(e.faceDaAnalise)
            + " from (" + std::to_string(e.observador[0]) + ", " + std::to_string(e.observador[1]) + ", "
            + std::to_string(e.observador[2]) + "), " + VetorEmTexto(e.normal) + " " + VetorEmTexto(e.visada) + ", "
            + (e.visivel ? "visible" : "invisible");
    };
    const auto confere = [&](const std::string& linha, const TEstadoAnalise& e, const char* esperado) {
        t.Igual("the analysis's state: " + linha, escrito(e), std::string(esperado));
        t.Resposta("the analysis's state", linha, escrito(e));
    };
    TEstadoAnalise e;
    confere("at the start", e, "nothing analysed, face -1 from (0, 0, 0), (0, 0, 0) (0, 0, 0), visible");
    // The zero vectors give 0: the verdict shown at start.
    t.Confere("the start's verdict", e.Decide());
    t.Confere("no face chosen: nothing analysed", !e.Analisa(SolidoCubo(), -1, {20, 20, -20}) && !e.faceAnalisada);
    t.Confere("Face Amarela from the start's observer", e.Analisa(SolidoCubo(), 0, {20, 20, -20}) && !e.Decide());
    confere("Face Amarela analysed", e, "analysed, face 0 from (20, 20, -20), (0, 0, 1) (30, 30, -30), invisible");
    // A face that is no row leaves the last analysis as it was, observer included.
    const TEstadoAnalise antes = e;
    t.Confere("a face past the list", !e.Analisa(SolidoCubo(), SolidoCubo().NumeroDeFaces(), {0, 0, 30}));
    e.Decide();
    confere("the last analysis kept", e, escrito(antes).c_str());
    t.Confere("Face Azul from the same point", e.Analisa(SolidoCubo(), 1, {20, 20, -20}) && e.Decide());
    confere("Face Azul analysed", e, "analysed, face 1 from (20, 20, -20), (0, 0, -1) (10, 10, -10), visible");
}

void Remocao(TTabela& t)
{
    struct TLinha {
        const char* nome;
        std::int32_t x, y, z, angulo;
        const char* mantidas;  // Amarela, Azul, Verde, Vermelha, Rosa, Cinza
    };
    // Worked out by turning the observer back by the angle about the vertical
    // axis: at 90 degrees (x, y, z) stands at (-z, y, x) of the cube; at 30
    // degrees (20, 0, 0) stands at (17.3, 0, 10), in Face Amarela's plane; at
    // 60 degrees (-20, 0, 0) at (-10, 0, -17.3), in Face Verde's; at 150
    // degrees (-20, 5, 0) at (17.3, 5, -10), in Face Azul's.
    const TLinha linhas[] = {
        {"the start, unturned", 20, 20, -20, 0, "010110"},
        {"the start, a quarter turn", 20, 20, -20, 90, "100110"},
        {"the start, half a turn", 20, 20, -20, 180, "101010"},
        {"the start, 45 degrees: the corner faces it", 20, 20, -20, 45, "000110"},
        {"edge-on after a quarter turn", 0, 0, 10, 90, "001000"},
        {"edge-on at 30 degrees, where the sine is one half", 20, 0, 0, 30, "100100"},
        {"edge-on at 60 degrees, where the cosine is one half", -20, 0, 0, 60, "011000"},
        {"edge-on at 150 degrees", -20, 5, 0, 150, "010100"},
        {"edge-on at -300 degrees", -20, 0, 0, -300, "011000"},
        {"the smallest angle, 232 degrees in one turn", 30, 0, 0, -2147483647 - 1, "011000"},
        {"inside, any angle", 3, 3, -3, 77, "000000"},
    };
    for (const TLinha& l : linhas) {
        const std::string mantidas = Mantidas(FacesMantidas(SolidoCubo(), l.x, l.y, l.z, l.angulo));
        t.Igual(std::string("faces kept: ") + l.nome, mantidas, std::string(l.mantidas));
        t.Resposta("faces kept", l.nome, mantidas);
    }
    // Unturned, and at any whole turn, the faces kept are those the verdict sees.
    std::mt19937 gerador(7);
    t.ComecaVarredura("faces kept, turned", 1000);
    for (int i = 0; i < 100000; ++i) {
        const int escala = int(gerador() % 31);
        const auto coordenada = [&] { return std::int32_t(std::int64_t(gerador() % (2u << escala)) - (1 << escala)); };
        const std::int32_t x = coordenada(), y = coordenada(), z = coordenada();
        const std::int32_t angulo = i % 4 == 0 ? std::int32_t(gerador()) : std::int32_t(gerador() % 721) - 360;
        const auto mantidas = FacesMantidas(SolidoCubo(), x, y, z, angulo);
        if (i % 10 == 0) {
            const auto semGiro = FacesMantidas(SolidoCubo(), x, y, z, 360 * std::int32_t(gerador() % 1000));
            for (int face = 0; face < SolidoCubo().NumeroDeFaces(); ++face)
                if (semGiro[std::size_t(face)] != oraculo::Visivel(face, x, y, z))
                    t.Confere("unturned, the verdict's faces: " + Ponto(x, y, z), false);
        }
        t.RespostaDaVarredura(Ponto(x, y, z) + " at " + std::to_string(angulo), Mantidas(mantidas));
    }
    t.TerminaVarredura();
}

void Mira(TTabela& t)
{
    struct TLinha {
        const char* nome;
        long double x, y, z;
        std::int32_t anguloY, anguloX;
    };
    const TLinha linhas[] = {
        {"the start's observer", 20, 20, -20, -135, -35},
        {"the example's observer, (20, 20, 15)", 20, 20, 15, -53, -39},
        {"front right above", 20, 20, 20, -45, -35},
        {"straight in front", 0, 0, 30, 0, 0},
        {"straight behind takes the -180 side", 0, 0, -30, -180, 0},
        {"right, level", 30, 0, 0, -90, 0},
        {"left, level", -30, 0, 0, 90, 0},
        {"straight above looks down", 0, 30, 0, 0, -90},
        {"straight below looks up", 0, -30, 0, 0, 90},
        {"behind on the left: 180 - 45", -20, 20, -20, 135, -35},
        {"a turn of -0.57 rounds to -1", 1, 0, 100, -1, 0},
        {"behind, slightly left", -1, 0, -100, 179, 0},
        {"behind, the turn rounds to 0, left side", -1, 0, -200, 180, 0},
        {"behind, the turn rounds to 0, right side", 1, 0, -200, -180, 0},
        {"just off the vertical", 1, 1000, 0, -90, -90},
        {"within rounding of the vertical, behind on the left", -1, 1252842240, -1, 90, -90},
        {"within rounding of the vertical, behind on the right", 1, 1252842240, -1, -90, -90},
        {"within rounding of the vertical, below", -1, -1252842240, -1, 90, 90},
        {"far corner of the 32-bit range", 2147483647.0L, 2147483647.0L, -2147483648.0L, -135, -35},
    };
    for (const TLinha& l : linhas) {
        std::int32_t y = 12345, x = 12345;
        CalculaAngulos(y, x, l.x, l.y, l.z, 0, 0, 0);
        t.Igual(std::string("aiming: ") + l.nome, std::to_string(y) + " " + std::to_string(x),
                std::to_string(l.anguloY) + " " + std::to_string(l.anguloX));
        t.Resposta("aiming", l.nome, std::to_string(y) + " " + std::to_string(x));
    }
    std::int32_t intocadoY = 35, intocadoX = -135;
    CalculaAngulos(intocadoY, intocadoX, 7, -3, 12, 7, -3, 12);
    t.Confere("aiming: coinciding points write nothing", intocadoY == 35 && intocadoX == -135);

    // Whole degrees of an arcsine, by the table of half-degree sines: the
    // platform's long double arcsine agrees wherever it is not within its own
    // rounding of a half degree.
    std::mt19937_64 gerador(20261216);
    for (int i = 0; i < 200000; ++i) {
        const double razao = i < 181 ? std::sin((i - 90) * 3.14159265358979323846 / 180) * (1 - 1e-12)
                                     : std::ldexp(double(gerador() >> 11), -53) * 2 - 1;
        const long double graus = std::asin(static_cast<long double>(razao)) * 180 / 3.14159265358979323846264338327950288L;
        if (std::fabs(std::fabs(graus - std::trunc(graus)) - 0.5L) < 1e-9L)
            continue;
        if (GrausDoArcoSeno(razao) != std::lrint(graus))
            t.Confere("whole degrees of an arcsine: " + std::to_string(razao), false,
                      std::to_string(GrausDoArcoSeno(razao)));
    }
    t.Igual("whole degrees: beyond 1", GrausDoArcoSeno(1.5), 90);
    t.Igual("whole degrees: beyond -1", GrausDoArcoSeno(-1.0000001), -90);

    // Observers of every size, whole and in single precision as the window
    // hands them, and families within rounding of the vertical: the camera
    // looks at the centre (the oracle's turned camera), the same everywhere.
    t.ComecaVarredura("aiming at the centre", 10000);
    for (int i = 0; i < 1000000; ++i) {
        long double p[3];
        if (i % 50 == 0) {
            const long double alto = std::ldexp(1.0L, 20 + int(gerador() % 12)) + TReal(gerador() % 1000);
            p[0] = TReal(gerador() % 7) - 3;
            p[1] = gerador() % 2 ? alto : -alto;
            p[2] = TReal(gerador() % 7) - 3;
        } else {
            const int escala = int(gerador() % 32);
            for (long double& c : p) {
                c = TReal(std::int64_t(gerador() % (2ull << escala)) - (std::int64_t(1) << escala));
                c = std::fmax(-2147483648.0L, std::fmin(2147483647.0L, c));
            }
            if (i % 3 == 0)
                for (long double& c : p)
                    c = float(c);
        }
        std::int32_t anguloY = 777, anguloX = 777;
        CalculaAngulos(anguloY, anguloX, p[0], p[1], p[2], 0, 0, 0);
        if (p[0] == 0 && p[1] == 0 && p[2] == 0)
            t.Confere("aiming: the centre writes nothing", anguloY == 777 && anguloX == 777);
        else if (!(oraculo::DesvioDaMira(anguloY, anguloX, p[0], p[1], p[2]) <= oraculo::kDesvioMaximo)
                 && std::fabs(p[1]) < 1e8L)
            t.Confere("aiming: looks at the centre: " + Ponto(p[0], p[1], p[2]), false,
                      std::to_string(anguloY) + " " + std::to_string(anguloX));
        t.RespostaDaVarredura(Ponto(p[0], p[1], p[2]), std::to_string(anguloY) + " " + std::to_string(anguloX));
    }
    t.TerminaVarredura();

    // The observer camera: aimed from the fields' point; at the centre it keeps its rotation.
    const TCameraObservador inicio = MiraDoObservador(20, 20, -20, {0, 0, 0});
    t.Confere("observer camera: from the start's point", inicio.posicao == std::array<float, 3>{20, 20, -20}
                                                            && inicio.rotacao == std::array<float, 3>{35, -135, 0});
    const TCameraObservador centro = MiraDoObservador(0, 0, 0, {39, -53, 0});
    t.Confere("observer camera: at the centre it keeps its turn and elevation",
              centro.posicao == std::array<float, 3>{0, 0, 0} && centro.rotacao == std::array<float, 3>{39, -53, 0});
    const TCameraObservador longe = MiraDoObservador(2147483647, 0, 0, {1, 2, 3});
    t.Confere("observer camera: in single precision, no roll",
              longe.posicao[0] == 2147483648.0f && longe.rotacao == std::array<float, 3>{0, -90, 0});
}

void Orbita(TTabela& t)
{
    std::mt19937 gerador(31);
    t.ComecaVarredura("orbit and wheel", 1000);
    for (int i = 0; i < 20000; ++i) {
        const int escala = int(gerador() % 24);
        const auto coordenada = [&] { return std::int32_t(std::int64_t(gerador() % (2u << escala)) - (1 << escala)); };
        const TPonto inicio{coordenada(), coordenada(), coordenada()};
        const long double giro = (TReal(gerador() % 200001) - 100000) / 100;
        const long double elevacao = (TReal(gerador() % 36001) - 18000) / 100;
        const TPonto girado = TOrbita(inicio).Gira(giro, elevacao);
        TRoda roda;
        const long double entalhes = (TReal(gerador() % 2001) - 1000) / 100;
        const TPonto rodado = roda.Gira(inicio, entalhes);
        if (const char* erro = oraculo::PassoDaRodaErrado({inicio.X, inicio.Y, inicio.Z}, {rodado.X, rodado.Y, rodado.Z},
                                                           entalhes))
            t.Confere("wheel from " + Ponto(inicio.X, inicio.Y, inicio.Z), false, erro);
        t.RespostaDaVarredura(Ponto(inicio.X, inicio.Y, inicio.Z) + " " + NumeroInteiro(giro) + " "
                                  + NumeroInteiro(elevacao) + " " + NumeroInteiro(entalhes),
                              Ponto(girado.X, girado.Y, girado.Z) + " " + Ponto(rodado.X, rodado.Y, rodado.Z));
    }
    t.TerminaVarredura();
}

}  // namespace

// Two faces that are no cube's: an L in the plane z = 5, drawn as two convex
// pieces, and a square in the slanted plane 0.6 x + 0.8 z = 20. Its
// bounding box, 0 ... 36, 0 ... 30, -2 ... 10, lies off the centre.
TSolido SolidoDeTeste()
{
    TSolido solido;
    TFaceSolido l;
    l.nome = "Face L";
    l.cor = {0.9f, 0.6f, 0.0f};
    l.normal = {0, 0, 1};
    l.vertices = {{0, 0, 5}, {30, 0, 5}, {30, 10, 5}, {10, 10, 5}, {10, 30, 5}, {0, 30, 5}};
    l.pecas = {{0, 1, 2, 3}, {0, 3, 4, 5}};
    l.referencia = {0, 0, 5};
    l.cantoTriangulo = {0, 0, 5};
    l.pontaNormal = {0, 0, 15};
    TFaceSolido inclinada;
    inclinada.nome = "Face Inclinada";
    inclinada.cor = {0.0f, 0.6f, 0.9f};
    inclinada.normal = {0.6, 0, 0.8};
    inclinada.vertices = {{20, 0, 10}, {20, 20, 10}, {36, 20, -2}, {36, 0, -2}};
    inclinada.pecas = {{0, 1, 2, 3}};
    inclinada.referencia = {20, 0, 10};
    inclinada.cantoTriangulo = {20, 0, 10};
    inclinada.pontaNormal = {26, 0, 18};
    solido.faces = {l, inclinada};
    solido.ordemDeDesenho = {1, 0};
    solido.faceInicial = 0;
    solido.caixa = CaixaDasFaces(solido.faces);
    return solido;
}

// A scene's list as text: each primitive's role, kind, face, whether it
// steps back, and its corners.
std::string Escrita(const TCenaPintada& cena)
{
    static const char* const kPapeis[] = {"start", "face", "chosen"};
    std::string texto;
    for (const TPrimitiva& p : cena.primitivas) {
        texto += std::string(texto.empty() ? "" : " | ") + kPapeis[p.papel]
            + (p.tipo == TPrimitiva::Contorno ? " outline " : " ") + std::to_string(p.face) + (p.recua ? " back" : "");
        for (int v = 0; v < p.quantos; ++v)
            texto += " " + Ponto(cena.Ponto(p, v)[0], cena.Ponto(p, v)[1], cena.Ponto(p, v)[2]);
    }
    return texto;
}

void OutroSolido(TTabela& t)
{
    const TSolido solido = SolidoDeTeste();
    t.Igual("another solid: its bounding box",
            Ponto(solido.caixa.minimo[0], solido.caixa.minimo[1], solido.caixa.minimo[2]) + " "
                + Ponto(solido.caixa.maximo[0], solido.caixa.maximo[1], solido.caixa.maximo[2]),
            std::string("(0, 0, -2) (36, 30, 10)"));

    // The faces kept, unturned and by quarter turns, are those the verdict
    // sees from where the turn puts the observer in the solid's own frame
    // (at 90 degrees (x, y, z) stands at (-z, y, x)); the observers stay at
    // least a unit off both planes, where the slanted normal's rounding
    // cannot decide.
    t.ComecaVarredura("another solid: faces kept", 200);
    for (std::int32_t x = -40; x <= 60; x += 7)
        for (std::int32_t y = -20; y <= 40; y += 20)
            for (std::int32_t z = -40; z <= 40; z += 9) {
                const std::int32_t turnos[4][3] = {{x, y, z}, {-z, y, x}, {-x, y, -z}, {z, y, -x}};
                std::string resposta;
                for (int quarto = 0; quarto < 4; ++quarto) {
                    const auto* p = turnos[quarto];
                    if (std::fabs(0.6 * p[0] + 0.8 * p[2] - 20) < 1 || p[2] == 5)
                        continue;
                    const std::vector<bool> mantidas = FacesMantidas(solido, x, y, z, 90 * quarto);
                    for (int face = 0; face < 2; ++face) {
                        TVetor normal, visada;
                        AnalisaFace(solido, face, p[0], p[1], p[2], normal, visada);
                        if (mantidas[std::size_t(face)] != FaceVisivel(ProdutoEscalar(normal, visada)))
                            t.Confere("another solid: kept as seen, face " + std::to_string(face) + " at "
                                          + std::to_string(90 * quarto) + " from " + Ponto(x, y, z),
                                      false);
                    }
                    resposta += Mantidas(mantidas) + " ";
                }
                t.RespostaDaVarredura(Ponto(x, y, z), resposta);
            }
    t.TerminaVarredura();

    // A random round's observer: within reach, outside the box, in no face's plane.
    struct TObservador {
        const char* nome;
        std::int32_t x, y, z;
        bool valido;
    };
    const TObservador observadores[] = {
        {"inside the box", 5, 5, 0, false},
        {"just below the box's low x, which is no mirror of its high x", -1, 5, 0, true},
        {"just beyond its high x", 37, 5, 0, true},
        {"within the box's x, beyond its y", 30, 31, 3, true},
        {"in the L's plane, outside the box", 40, 40, 5, false},
    };
    for (const TObservador& o : observadores)
        t.Igual(std::string("another solid: a random round's observer ") + o.nome,
                ObservadorAleatorioValido(solido, o.x, o.y, o.z), o.valido);
    int porFace[2] = {};
    for (const TRodada& r : RodadasAleatorias(solido, 200, 7)) {
        t.Confere("another solid: a random round's face is one of it", solido.FaceValida(r.face));
        t.Confere("another solid: a random round's observer keeps the rule",
                  ObservadorAleatorioValido(solido, r.x, r.y, r.z));
        porFace[solido.FaceValida(r.face) ? r.face : 0] += 1;
    }
    t.Confere("another solid: random rounds ask of both faces", porFace[0] > 50 && porFace[1] > 50);

    // Its names: its own, a language given, and the words that tell them apart.
    const TNomesDasFaces nomes(solido, {{"L Face", "Slanted Face"}});
    t.Igual("another solid: named", nomes.Face("face l"), 0);
    t.Igual("another solid: named by the word its own", nomes.Face("INCLINADA"), 1);
    t.Igual("another solid: named in the language given", nomes.Face("slanted"), 1);
    t.Igual("another solid: no cube's name", nomes.Face("Face Azul"), -1);

    // The scene: the start-up triangle, then the faces in the solid's order,
    // the L in its pieces; with the removal, the L removed as one outline
    // through all its corners in the scene view, and left out of the
    // observer's; the chosen face's triangle last.
    struct TCena {
        const char* nome;
        TEstadoCena estado;
        bool vistaDoObservador;
        const char* lista;
    };
    const TCena cenas[] = {
        {"at start", {{50, 5, 0}, 0, 0, false, false}, false,
         "start 0 (0, 0, 5) (0, 0, 15) (50, 5, 0) | face 1 (20, 0, 10) (20, 20, 10) (36, 20, -2) (36, 0, -2)"
         " | face 0 (0, 0, 5) (30, 0, 5) (30, 10, 5) (10, 10, 5) | face 0 (0, 0, 5) (10, 10, 5) (10, 30, 5) (0, 30, 5)"},
        {"the removal, the scene view", {{50, 5, 0}, 1, 0, true, true}, false,
         "face 1 back (20, 0, 10) (20, 20, 10) (36, 20, -2) (36, 0, -2) | face outline 0 (0, 0, 5) (30, 0, 5) (30, 10, 5)"
         " (10, 10, 5) (10, 30, 5) (0, 30, 5) | chosen 1 (20, 0, 10) (26, 0, 18) (50, 5, 0)"},
        {"the removal, the observer's view", {{50, 5, 0}, 1, 0, true, true}, true,
         "face 1 (20, 0, 10) (20, 20, 10) (36, 20, -2) (36, 0, -2) | chosen 1 (20, 0, 10) (26, 0, 18) (50, 5, 0)"},
        {"half a turn: the removal keeps the L", {{50, 5, -10}, -1, 180, true, true}, true,
         "face 0 (0, 0, 5) (30, 0, 5) (30, 10, 5) (10, 10, 5) | face 0 (0, 0, 5) (10, 10, 5) (10, 30, 5) (0, 30, 5)"},
    };
    for (const TCena& c : cenas) {
        const std::string lista = Escrita(MontaCena(solido, c.estado, c.vistaDoObservador));
        t.Igual(std::string("another solid: the scene ") + c.nome, lista, std::string(c.lista));
        t.Resposta("another solid's scene", c.nome, lista);
    }
}

int main(int argc, char** argv)
{
    ConfiguraPontoFlutuante();
    TTabela t("nucleo_analise", argc, argv);
    SeisBytes(t);
    ProdutosDeSeisBytes(t);
    Vereditos(t);
    EstadoDaAnalise(t);
    Remocao(t);
    Mira(t);
    Orbita(t);
    OutroSolido(t);
    return t.Fim();
}
