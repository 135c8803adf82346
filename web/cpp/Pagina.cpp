// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's WebAssembly side, what its script calls: the window's state and
// handlers (JanelaWeb), the gestures on the views (GestosWeb), the exercise
// mode (the core's FluxoExercicio, on that window), the two views
// (VistaWebGL) and the texts, the core's, in the language chosen (Textos).
// The script
// hands in what the user did, each call ends with both views painted if a
// picture changed, and every text and state the page shows is kept in an
// output slot with a generation that grows when it changes, so that the
// script writes into the page only what changed (a status line written
// again with the same verdict would be announced again).
//
// The slots and the functions below are declared in web/ponte.txt, made into
// Ponte.h for this side and into the script's wrappers for the other: a
// function here must be one the table declares, with its types.
//
// Texts cross in UTF-8 through one input buffer (remocao_entrada) and as
// C strings the script reads at once; a set's bytes cross through the same
// buffer with their count. A held arrow repeats here, after
// 400 ms then every 100 ms, and tells the script (Module.aoMudar) after each
// repeated step.
#include "CampoInteiro.h"
#include "Cena.h"
#include "EstadoAula.h"
#include "FacesMostradas.h"
#include "FluxoExercicio.h"
#include "GestosWeb.h"
#include "JanelaWeb.h"
#include "Ponte.h"
#include "TextosDaAula.h"
#include "Textos.h"
#include "VistaWebGL.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kAtrasoRepeticaoMs = 400;
constexpr int kIntervaloRepeticaoMs = 100;

// The views' sizes in the page's pixels: those of the desktop's views.
TVistaWebGL gl1("#GL1", 310, 258, kCamera1);
TVistaWebGL gl2("#GL2", 270, 258, kCameraObs);
TJanelaWeb janela(SolidoCubo(), TradutorDaPagina());
TGestosWeb gestos(janela);
// Random sets are drawn from the seed the script hands in with the call that begins one.
std::uint32_t semente = 0;
TFluxoExercicio exercicio(janela, TradutorDaPagina(), [] { return semente; });
std::string nomeDoConjunto;  // the set the script hands in next, or the link named
std::optional<TRecusaAula> recusa;
int quadros = 0;

std::vector<char> entrada(256);
std::string resposta;
std::array<std::string, kSaidas> saidas;
std::array<int, kSaidas> geracoes{};

long temporizador = 0;
int campoDaSeta = 0;
int sentidoDaSeta = 0;

std::string Entrada()
{
    return std::string(entrada.data());
}

std::vector<std::string> Linhas(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        const std::size_t fim = std::min(texto.find('\n', inicio), texto.size());
        if (fim > inicio)
            linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return linhas;
}

void PintaAsDuas()
{
    gl1.Pinta(MontaCena(janela.Solido(), janela.EstadoDasVistas(), false));
    const TCameraCena camera = janela.CameraDoObservador();
    gl2.Camera() = camera;
    gl2.Pinta(MontaCena(janela.Solido(), janela.EstadoDasVistas(), true));
    ++quadros;
}

void Dimensiona()
{
    const double densidade = emscripten_get_device_pixel_ratio();
    gl1.Dimensiona(densidade);
    gl2.Dimensiona(densidade);
}

void Saida(int slot, std::string texto)
{
    if (saidas[slot] != texto) {
        saidas[slot] = std::move(texto);
        ++geracoes[slot];
    }
}

// Ends every call: both views painted when a picture changed, every slot up to date.
void Conclui()
{
    // The open question in the language in use, where the verdict stands.
    exercicio.Atualiza();
    if (janela.Invalida())
        PintaAsDuas();
    for (int campo = 0; campo < kNumeroCampos; ++campo) {
        Saida(SaidaTextoX + campo, janela.Campo(campo).Texto());
        Saida(SaidaValorX + campo, std::to_string(janela.Campo(campo).Valor()));
    }
    std::string faces;
    for (const std::string& nome : NomesMostrados(TradutorDaPagina(), janela.Solido()))
        faces += (faces.empty() ? "" : "\n") + nome;
    Saida(SaidaFaces, std::move(faces));
    Saida(SaidaFace, std::to_string(janela.Face()));
    Saida(SaidaRemocao, janela.Remocao() ? "1" : "0");
    Saida(SaidaVeredito, janela.Veredito());
    Saida(SaidaNumeros, janela.Numeros());
    Saida(SaidaDescricaoCena, janela.DescricaoDaCena());
    Saida(SaidaDescricaoObservador, janela.DescricaoDoObservador());
    Saida(SaidaNotaDaRemocao, janela.NotaDaRemocao());
    Saida(SaidaIdioma, std::string(IdiomaEmUso()));
    Saida(SaidaRecusa, recusa ? RecusaDoLink(TradutorDaPagina(), *recusa, janela.Solido()) : std::string());

    const TFluxoExercicio::TOferta oferta = exercicio.Oferta();
    static const char* const kFocos[] = {"", " foco=visivel", " foco=resposta", " foco=proxima"};
    std::string ofertada = std::string(oferta.instrucao ? " instrucao" : "") + (oferta.visivelInvisivel ? " visivel" : "")
                           + (oferta.produto ? " produto" : "") + (oferta.proxima ? " proxima" : "")
                           + (oferta.sai ? " sai" : "") + kFocos[int(oferta.foco)];
    Saida(SaidaOferta, ofertada.empty() ? ofertada : ofertada.substr(1));
    static const char* const kFases[] = {"", "V", "N", "R", "F"};
    Saida(SaidaFase, kFases[int(exercicio.Fase())]);
    Saida(SaidaAlterna, exercicio.Alterna());
    Saida(SaidaRodada, exercicio.Rodada());
    Saida(SaidaRodadaFalada, exercicio.RodadaFalada());
    Saida(SaidaInstrucao, exercicio.Instrucao());
    // Shown in lines, each term of the sum whole (said as written, through the announcement).
    Saida(SaidaResultado, exercicio.ResultadoMostrado());
    Saida(SaidaPlacar, exercicio.Placar());
    Saida(SaidaProxima, exercicio.Proxima());
    Saida(SaidaCapa, exercicio.Capa());
    Saida(SaidaRecusaConjunto, exercicio.Recusa());
    if (geracoes[SaidaAnuncio] != exercicio.Anuncios()) {
        saidas[SaidaAnuncio] = exercicio.Anuncio();
        geracoes[SaidaAnuncio] = exercicio.Anuncios();
    }
}

// A change of the screen's density (a zoom, another screen) comes as a resize.
EM_BOOL Redimensionada(int, const EmscriptenUiEvent*, void*)
{
    Dimensiona();
    PintaAsDuas();
    return EM_FALSE;
}

// After a step the page did not ask for (a held arrow's), the script reads the slots.
EM_JS(void, AvisaPagina, (), {
    if (Module["aoMudar"])
        Module["aoMudar"]();
});

void ParaSeta()
{
    if (temporizador)
        emscripten_clear_timeout(temporizador);
    temporizador = 0;
}

void RepeteSeta(void*)
{
    temporizador = emscripten_set_timeout(RepeteSeta, kIntervaloRepeticaoMs, nullptr);
    janela.Passo(campoDaSeta, sentidoDaSeta);
    Conclui();
    AvisaPagina();
}

}  // namespace

extern "C" {

// Where the script writes a text for the next call: room for bytes bytes.
char* remocao_entrada(int bytes)
{
    if (bytes < 1)
        bytes = 1;
    if (entrada.size() < std::size_t(bytes))
        entrada.resize(std::size_t(bytes));
    entrada[0] = 0;
    return entrada.data();
}

// Both views made and painted in the start state; 0 when the browser gave
// either no WebGL context.
int remocao_inicia()
{
    const bool cena = gl1.Cria();
    const bool observador = gl2.Cria();
    Dimensiona();
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, Redimensionada);
    janela.Invalida();
    PintaAsDuas();
    Conclui();
    return cena && observador;
}

// The browser's languages (the input, one a line): the page speaks the one chosen.
void remocao_idiomas_do_navegador()
{
    UsaIdioma(EscolheIdioma(Linhas(Entrada())));
    Conclui();
}

// The language the switch chose (the input: "pt", "en").
void remocao_usa_idioma()
{
    UsaIdioma(Entrada());
    Conclui();
}

// Every language the page speaks, one a line, Portuguese first.
const char* remocao_idiomas()
{
    resposta = "pt";
    for (const std::string& idioma : IdiomasTraduzidos())
        resposta += "\n" + idioma;
    return resposta.c_str();
}

// The language's name in itself (the input: its code).
const char* remocao_nome_do_idioma()
{
    resposta = NomeDoIdioma(Entrada());
    return resposta.c_str();
}

// A text of the page's HTML in the language in use (the input: its
// context, a unit separator, its Portuguese).
const char* remocao_traduz()
{
    const std::string pedido = Entrada();
    const std::size_t corte = pedido.find('\x1f');
    if (corte == std::string::npos)
        return entrada.data();
    const std::string contexto = pedido.substr(0, corte);
    const std::string fonte = pedido.substr(corte + 1);
    resposta = TextoTraduzido(contexto.c_str(), fonte.c_str());
    return resposta.c_str();
}

// The link's query (the input, with or without its "?"): its lesson, or
// the start state and a refusal (returns 1) when a value does not read.
int remocao_le_link()
{
    const auto lida = LeConsultaDaAula(Entrada(), NomesDasFacesDaPagina(janela.Solido()));
    if (const auto* r = std::get_if<TRecusaAula>(&lida))
        recusa = *r;
    else
        janela.AplicaAula(std::get<TEstadoAula>(lida));
    Conclui();
    return recusa ? 1 : 0;
}

// What the window shows as a link's query, without the "?".
const char* remocao_link()
{
    resposta = ConsultaDoEstado(janela.Aula(), janela.Solido());
    return resposta.c_str();
}

// A field's text as it is now (the input), typed, pasted or cut.
void remocao_digitado(int campo)
{
    janela.Digitado(campo, Entrada());
    Conclui();
}

// A value set in a field from outside the editing (the input, as the browser
// wrote it there): an assistive tool's. The field's text is its whole
// number, or what it was.
void remocao_valor_de_fora(int campo)
{
    janela.ValorDeFora(campo, Entrada());
    Conclui();
}

// Whether typing the input into a field is allowed: 1 yes, 0 refused. The
// decimal separator the fields let through is the language's in use, as on
// the desktop.
int remocao_aceita()
{
    const auto digitado = TCampoInteiro::Digitado(Entrada(), TradutorDaPagina().translate("CampoInteiro", ","));
    return digitado == TCampoInteiro::TDigitado::Recusado ? 0 : 1;
}

// One step of a field (Up, Down); 0 when refused at the ends of the range.
int remocao_passo(int campo, int sentido)
{
    const bool feito = janela.Passo(campo, sentido);
    Conclui();
    return feito ? 1 : 0;
}

// An arrow pressed: one step now, more while it is held.
void remocao_seta(int campo, int sentido)
{
    ParaSeta();
    campoDaSeta = campo;
    sentidoDaSeta = sentido;
    janela.Passo(campo, sentido);
    Conclui();
    temporizador = emscripten_set_timeout(RepeteSeta, kAtrasoRepeticaoMs, nullptr);
}

// The arrow let go (or the pointer lost): no more steps.
void remocao_solta_seta()
{
    ParaSeta();
}

int remocao_seta_apertada()
{
    return temporizador != 0 ? 1 : 0;
}

// A face chosen in the list (its row).
void remocao_face(int face)
{
    janela.EscolheFace(face);
    Conclui();
}

// The removal shown or not, as Ctrl+R and the check box leave it.
void remocao_mostra_remocao(int remocao)
{
    janela.MostraRemocao(remocao != 0);
    Conclui();
}

// A pointer on a view (GestosWeb.h).
void remocao_ponteiro(int vista, int evento, int id, double x, double y, int largura)
{
    gestos.Ponteiro(vista, evento, id, x, y, largura);
    Conclui();
}

// The wheel over the observer's view.
void remocao_roda(double delta, int unidade)
{
    gestos.Roda(delta, unidade);
    Conclui();
}

// The output slots: how many times each has changed, and what it holds.
int remocao_geracao(int slot)
{
    return slot >= 0 && slot < kSaidas ? geracoes[slot] : 0;
}

const char* remocao_saida(int slot)
{
    return slot >= 0 && slot < kSaidas ? saidas[slot].c_str() : "";
}

// How many times both views have been painted.
int remocao_quadros()
{
    return quadros;
}

// The exercise mode: random rounds from this seed (the script draws it).
void remocao_exercicio_aleatorio(std::uint32_t sementeDoScript)
{
    semente = sementeDoScript;
    exercicio.ComecaAleatorio();
    Conclui();
}

// The largest set read, in bytes: the script hands in at most one more.
double remocao_exercicio_limite()
{
    return double(kTamanhoMaximoConjunto);
}

// A teacher's set: its name (the input, first), then its first bytes
// (bytes of them, written at remocao_entrada) and the file's whole size.
// 1 when it began, 0 when refused.
void remocao_exercicio_nome()
{
    nomeDoConjunto = Entrada();
}

int remocao_exercicio_conjunto(int bytes, double tamanho)
{
    const bool comecou = exercicio.ComecaComConjunto(std::string_view(entrada.data(), std::size_t(std::max(bytes, 0))),
                                                     std::uint64_t(tamanho), nomeDoConjunto,
                                                     NomesDasFacesDaPagina(janela.Solido()));
    Conclui();
    return comecou ? 1 : 0;
}

// A set the link named that could not be had (falha: 0 not there, 1 not read,
// 2 the page opened from the disk, 3 an address of another server; the
// input: what the browser said).
void remocao_exercicio_falhou(int falha)
{
    static constexpr TFalhaDoArquivo kFalhas[] = {TFalhaDoArquivo::NaoExiste, TFalhaDoArquivo::NaoLido,
                                                 TFalhaDoArquivo::LinkNoDisco, TFalhaDoArquivo::LinkDeOutraOrigem};
    exercicio.RecusaArquivo(kFalhas[std::clamp(falha, 0, 3)], nomeDoConjunto, Entrada());
    Conclui();
}

void remocao_exercicio_sai()
{
    exercicio.Sai();
    Conclui();
}

// An answer at this moment of the clock on the wall (deslocamento: its
// seconds ahead of UTC): V (1) or I (0) to "visível?"; to "N·V", the input.
// 1 when judged; its line is then the last of the results.
int remocao_exercicio_responde(int visivel, int ano, int mes, int dia, int hora, int minuto,
                                                    int segundo, int deslocamento)
{
    const TQuando quando{ano, mes, dia, hora, minuto, segundo, deslocamento};
    const bool julgada = exercicio.Fase() == TFluxoExercicio::TFase::Visivel
        ? exercicio.RespondeVisivel(visivel != 0, quando)
        : exercicio.RespondeProduto(Entrada(), quando);
    Conclui();
    return julgada ? 1 : 0;
}

// After a reveal the next round; after the summary another random set from this seed.
void remocao_exercicio_avanca(std::uint32_t sementeDoScript)
{
    semente = sementeDoScript;
    exercicio.Avanca();
    Conclui();
}

// Whether typing the input into the N·V field is allowed.
int remocao_exercicio_aceita()
{
    return TFluxoExercicio::AceitaDigitado(Entrada()) ? 1 : 0;
}

// The results of every answer of this page, as the desktop's results file holds them.
const char* remocao_exercicio_registro()
{
    return exercicio.Registro().c_str();
}

// A state as a user would set it, for the tests and the benchmark: X, Y and
// Z typed in turn, the face chosen in the list (row; -1 leaves it), the
// scene angle typed, the removal shown or not.
void remocao_estado(std::int32_t x, std::int32_t y, std::int32_t z, int face,
                                         std::int32_t angulo, int remocao)
{
    janela.Digitado(CampoX, std::to_string(x));
    janela.Digitado(CampoY, std::to_string(y));
    janela.Digitado(CampoZ, std::to_string(z));
    janela.EscolheFace(face);
    janela.Digitado(CampoAngulo, std::to_string(angulo));
    janela.MostraRemocao(remocao != 0);
    Conclui();
}

}  // extern "C"
