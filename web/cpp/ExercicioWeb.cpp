// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExercicioWeb.h"

#include "AnaliseFaces.h"
#include "LeInteiro.h"
#include "Textos.h"
#include "Utf8.h"

#include <limits>
#include <utility>
#include <variant>

namespace {

std::string Observador(const TRodada& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.z) + ")";
}

// The rounds the summary names: "2", "2 e 5", "2, 5 e 9"; with more wrong
// than it names, "1, 2, …, 10 e mais 7".
std::string Lista(const TResumoExercicio& resumo)
{
    std::string partes;
    const std::size_t quantas = resumo.erradas.size();
    // How many rounds go into the comma list. With rounds left unnamed, all the named ones do;
    // otherwise the last is held back for the "e". For 2, 5 and 9 antes is 2, partes becomes "2,
    // 5" and the result "2, 5 e 9". Subtracting the comparison instead of 1 keeps the unsigned
    // count from wrapping when the list is empty.
    const std::size_t antes = resumo.erradasAlem > 0 ? quantas : quantas - (quantas > 0);
    for (std::size_t i = 0; i < antes; ++i)
        partes += (i ? ", " : "") + std::to_string(resumo.erradas[i]);
    if (resumo.erradasAlem > 0)
        return Argumentos(TEXTO("TModoExercicio", "%1 e mais %2"), {partes, std::to_string(resumo.erradasAlem)});
    if (quantas <= 1)
        return quantas ? std::to_string(resumo.erradas[0]) : std::string();
    return Argumentos(TEXTO("TModoExercicio", "%1 e %2"), {partes, std::to_string(resumo.erradas.back())});
}

// What is wrong with a set, as the desktop says it (its ConjuntoExercicios
// texts), without the file's name and line.
std::string Formato()
{
    return TEXTO("ConjuntoExercicios", "X Y Z FACE [ÂNGULO] [visível|produto]");
}

// A character the desktop's message shows as it is: not a control, format,
// surrogate, private-use or unassigned code point of those a set may hold.
bool Mostravel(char32_t c)
{
    return !(c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F)
             || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF
             || (c >= 0xE000 && c <= 0xF8FF) || (c >= 0xFFF9 && c <= 0xFFFB) || c == 0xFFFE || c == 0xFFFF
             || c >= 0xF0000);
}

// A field of the line as the message quotes it: cut at 40 UTF-16 units, and
// characters that cannot be shown replaced by U+FFFD.
std::string Citado(std::string_view utf8)
{
    constexpr std::size_t kMaximo = 40;
    std::string texto = "\"";
    std::size_t unidades = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const TCodigo c = LeCodigo(utf8, i);
        // Advances by what LeCodigo consumed, so the loop ends only because each reading takes at
        // least one byte.
        i += c.tamanho;
        // A code point above U+FFFF takes a surrogate pair in UTF-16, hence two units. With 39
        // units used, such a character would make 41, so the quote is cut before it and the pair
        // is never split. Exactly 40 units are still quoted whole, without the ellipsis.
        const std::size_t largura = c.codigo > 0xFFFF ? 2 : 1;
        if (unidades + largura > kMaximo) {
            texto += "…";
            break;
        }
        unidades += largura;
        AcrescentaCodigo(texto, c.valido && Mostravel(c.codigo) ? c.codigo : U'\uFFFD');
    }
    return texto + "\"";
}

// The colours that name faces, as a list of choices: "amarela, azul, ... ou cinza".
std::string CoresAEscolher(const TSolido& solido)
{
    // The last colour is kept out of the loop because "ou" joins it, not a comma. The solid must
    // have at least one face, or this index would be -1.
    const int ultima = solido.NumeroDeFaces() - 1;
    std::string lista;
    for (int i = 0; i < ultima; ++i)
        lista += (i ? ", " : "") + CorMostrada(solido, i);
    return Argumentos(TEXTO("ConjuntoExercicios", "%1 ou %2"), {lista, CorMostrada(solido, ultima)});
}

std::string Limites32()
{
    using Limites = std::numeric_limits<std::int32_t>;
    return Argumentos(TEXTO("ConjuntoExercicios", "de %1 a %2"),
                      {std::to_string(Limites::min()), std::to_string(Limites::max())});
}

std::string Eixo(int eixo)
{
    static const char* const kEixos[] = {"X", "Y", "Z"};
    // An axis outside 0 to 2 shows as "?" rather than reading past the table.
    return eixo >= 0 && eixo < 3 ? kEixos[eixo] : "?";
}

// A size of 0 means that the size was not told: the message then says the file passes the limit
// instead of giving its length. ComecaComConjunto relies on this when only the bytes received show
// that the set is too large.
std::string Grande(std::uint64_t tamanho)
{
    const std::string quanto =
        tamanho > 0 ? Argumentos(TEXTO("ConjuntoExercicios", "tem %1 bytes"), {std::to_string(tamanho)})
                    : Argumentos(TEXTO("ConjuntoExercicios", "passa de %1 bytes"),
                                 {std::to_string(kTamanhoMaximoConjunto)});
    return Argumentos(TEXTO("ConjuntoExercicios",
                            "o arquivo %1, mais que o limite de um conjunto de exercícios, 1 MiB (%2 bytes)"),
                      {quanto, std::to_string(kTamanhoMaximoConjunto)});
}

std::string DescreveErroDoConjunto(const TErroConjunto& erro, const TSolido& solido)
{
    switch (erro.tipo) {
    case TTipoErroConjunto::Grande:
        return Grande(erro.tamanho);
    case TTipoErroConjunto::Vazio:
        return TEXTO("ConjuntoExercicios", "o arquivo está vazio: nenhuma rodada");
    case TTipoErroConjunto::SemRodadas:
        return TEXTO("ConjuntoExercicios", "nenhuma rodada: o arquivo só tem linhas em branco e texto depois de #");
    case TTipoErroConjunto::Utf16:
        return TEXTO("ConjuntoExercicios", "o arquivo está em UTF-16; salve-o como texto UTF-8");
    case TTipoErroConjunto::NaoUtf8:
        return TEXTO("ConjuntoExercicios", "a linha tem bytes que não são texto UTF-8 (outra codificação, como "
                                           "Latin-1?); salve o arquivo como UTF-8");
    case TTipoErroConjunto::CamposDeMenos:
        return Argumentos(TEXTO("ConjuntoExercicios", "campos de menos (%1): uma rodada é %2"),
                          {std::to_string(erro.quantos), Formato()});
    case TTipoErroConjunto::CoordenadaNaoInteira:
        return Argumentos(TEXTO("ConjuntoExercicios", "a coordenada %1 %2 não é um número inteiro"),
                          {Eixo(erro.eixo), Citado(erro.campo)});
    case TTipoErroConjunto::CoordenadaGrande:
        return Argumentos(TEXTO("ConjuntoExercicios", "a coordenada %1 %2 não cabe num inteiro de 32 bits (%3)"),
                          {Eixo(erro.eixo), Citado(erro.campo), Limites32()});
    case TTipoErroConjunto::FaltaCor:
        return Argumentos(TEXTO("ConjuntoExercicios", "falta a cor depois de %1: uma rodada é %2"),
                          {Citado(erro.campo), Formato()});
    case TTipoErroConjunto::FaceDesconhecida:
        // The name given as an example is looked up as "Face Verde", so renaming that face in the
        // solid affects this message too.
        return Argumentos(TEXTO("ConjuntoExercicios",
                                "face desconhecida %1: escreva o nome da lista (\"%2\") ou só a cor: %3"),
                          {Citado(erro.campo), NomeMostrado(solido, solido.IndiceDaFace("Face Verde")),
                           CoresAEscolher(solido)});
    case TTipoErroConjunto::CamposDemais:
        return Argumentos(TEXTO("ConjuntoExercicios", "campos demais: depois da face vêm no máximo o ângulo e o "
                                                      "tipo de pergunta, e sobra %1"),
                          {Citado(erro.campo)});
    case TTipoErroConjunto::NemAnguloNemTipo:
        return Argumentos(TEXTO("ConjuntoExercicios", "%1 não é um ângulo (um número inteiro) nem um tipo de "
                                                      "pergunta (visível ou produto)"),
                          {Citado(erro.campo)});
    case TTipoErroConjunto::AnguloNaoInteiro:
        return Argumentos(TEXTO("ConjuntoExercicios", "o ângulo %1 não é um número inteiro"), {Citado(erro.campo)});
    case TTipoErroConjunto::AnguloGrande:
        return Argumentos(TEXTO("ConjuntoExercicios", "o ângulo %1 não cabe no campo Ângulo da Cena (%2)"),
                          {Citado(erro.campo), Limites32()});
    case TTipoErroConjunto::TipoDesconhecido:
        return Argumentos(TEXTO("ConjuntoExercicios", "%1 não é um tipo de pergunta (visível ou produto)"),
                          {Citado(erro.campo)});
    case TTipoErroConjunto::AnguloDepoisDoTipo:
        return Argumentos(TEXTO("ConjuntoExercicios", "o ângulo vem antes do tipo de pergunta: uma rodada é %1"),
                          {Formato()});
    case TTipoErroConjunto::TipoNaoEOUltimo:
        return Argumentos(TEXTO("ConjuntoExercicios", "o tipo de pergunta é o último campo, e sobra %1"),
                          {Citado(erro.campo)});
    }
    // Reached only by a kind that no case above handles; the message then ends after the file's
    // name or line.
    return {};
}

}  // namespace

// Serves both the user's first start and Avanca, when the session asks for another set. The seed
// comes from the caller, so nothing random is drawn here.
void TExercicioWeb::ComecaAleatorio(std::uint32_t semente)
{
    Comeca(RodadasAleatorias(janela_.Solido(), kRodadasAleatorias, semente), std::string());
}

// Three checks run in turn: the size told, the bytes received, then the reading itself. A refusal
// at any of them is stored for Recusa and returns before the session is touched, so an exercise
// already under way goes on as it was.
bool TExercicioWeb::ComecaComConjunto(std::string_view bytes, std::uint64_t tamanho, std::string nome)
{
    // Made showable once, up front, because the same name goes into the refusal and, when the set
    // is accepted, into the results' lines.
    nome = TextoMostravel(nome);
    TRecusa recusa;
    recusa.nome = nome;
    // Tested without looking at bytes, so the message can give the file's real size even when the
    // caller passed on only part of its contents.
    if (tamanho > std::uint64_t(kTamanhoMaximoConjunto)) {
        recusa.erro.tipo = TTipoErroConjunto::Grande;
        recusa.erro.tamanho = tamanho;
        recusa_ = recusa;
        return false;
    }
    if (std::int64_t(bytes.size()) > kTamanhoMaximoConjunto) {
        // Past the limit with no size told (a reply without its length): as the desktop says of a pipe.
        recusa.erro.tipo = TTipoErroConjunto::Grande;
        recusa_ = recusa;
        return false;
    }
    auto lido = LeConjuntoExercicios(bytes, NomesDasFacesDaPagina(janela_.Solido()));
    if (auto* erro = std::get_if<TErroConjunto>(&lido)) {
        recusa.erro = *erro;
        recusa_ = recusa;
        return false;
    }
    // An earlier refusal no longer applies once a set has been read.
    recusa_.reset();
    Comeca(std::move(std::get<std::vector<TRodada>>(lido)), std::move(nome));
    return true;
}

// Only records why the link's set was not taken; the session and the window stay as they are.
// doLink makes Recusa describe falha rather than the reading error, and the message stays until a
// set starts or another refusal replaces it.
void TExercicioWeb::RecusaDoLink(TFalhaDoLink falha, std::string nome, std::string detalhe)
{
    TRecusa recusa;
    recusa.doLink = true;
    recusa.falha = falha;
    recusa.nome = TextoMostravel(nome);
    recusa.detalhe = TextoMostravel(detalhe);
    recusa_ = recusa;
}

// The common entry for random sets and read ones, from outside the mode or in the middle of it.
// The session takes the rounds first: if it refuses them, the function returns before the window,
// the refusal and the file name change. From here a round goes through Pergunta, Responde and
// Avanca, until Sai gives the window back.
void TExercicioWeb::Comeca(std::vector<TRodada> rodadas, std::string arquivo)
{
    // Read before the session starts, since starting it is what makes the mode active.
    const bool ativo = Ativo();
    if (!sessao_.Comeca(janela_.Solido(), std::move(rodadas)))
        return;
    if (!ativo) {
        // Saved only on entering the mode. Starting a second set from within would otherwise
        // replace the user's own window with one showing an exercise round. The copy also comes
        // before the lock, so what Sai restores does not carry the lock set here.
        guardada_ = janela_;
        janela_.TravaEntradas(true);
    }
    recusa_.reset();
    arquivo_ = std::move(arquivo);
    Pergunta();
}

// Ends the session and puts back the window saved on entry, undoing both the rounds' values and
// the lock. The results gathered in registro_ are left alone, so they can still be had after
// leaving. Outside the mode it does nothing.
void TExercicioWeb::Sai()
{
    if (!Ativo())
        return;
    sessao_.Termina();
    revelacao_.reset();
    respostaRecusada_ = false;
    if (guardada_) {
        janela_ = *guardada_;
        guardada_.reset();
    }
    // Asked for once the saved state is back, so that the paint shows the user's scene and not the
    // last round.
    janela_.PintaDeNovo();
}

void TExercicioWeb::Pergunta()
{
    // What belongs to the previous round goes first: Resultado would otherwise go on showing its
    // verdict, or its refused answer, under the new question.
    revelacao_.reset();
    respostaRecusada_ = false;
    // The round reaches the window as typing it would: the camera, the
    // triangle and the analysis follow; only the verdict waits.
    janela_.PoeRodada(sessao_.Rodada());
    // Follows PoeRodada, so that the verdict held back is that of the round just placed.
    Atualiza();
}

// Writes the question on the window and holds the verdict back. It does nothing unless an answer
// is awaited, so calling it after the reveal cannot hide a verdict already shown.
void TExercicioWeb::Atualiza()
{
    if (!Ativo() || sessao_.Fase() != TFaseExercicio::Pergunta)
        return;
    const TRodada& r = sessao_.Rodada();
    const char* modelo = r.tipo == TTipoPergunta::Visivel
        ? TEXTO("TModoExercicio", "Rodada %1 de %2: do observador em %3, a %4 é visível?")
        : TEXTO("TModoExercicio", "Rodada %1 de %2: do observador em %3, quanto vale N·V da %4?");
    // Where the whole question is wider than the status line, it shows
    // without the round's number, which the band shows; it is said whole.
    const char* curta = r.tipo == TTipoPergunta::Visivel
        ? TEXTO("TModoExercicio", "A %2 é visível de %1?")
        : TEXTO("TModoExercicio", "Quanto vale N·V da %2 vista de %1?");
    // The two models number their arguments differently: in the long one the observer is %3 and
    // the face %4, in the short one %1 and %2, with the face coming first in the sentence. Atual
    // counts from 0, hence the 1 added: the first of ten rounds reads "Rodada 1 de 10".
    janela_.RetemVeredito(Argumentos(modelo, {std::to_string(sessao_.Atual() + 1), std::to_string(sessao_.Total()),
                                              Observador(r), NomeMostrado(sessao_.Solido(), r.face)}),
                          Argumentos(curta, {Observador(r), NomeMostrado(sessao_.Solido(), r.face)}),
                          TEXTO("TModoExercicio", "Responda primeiro: a normal, a visada e o produto escalar\n"
                                                  "aparecem com a resposta."));
}

// Accepted only while a visibility question is open, so a late or repeated key cannot answer
// another round. The choice becomes the letter "V" or "I", the form in which the session judges it
// and the results record it.
bool TExercicioWeb::RespondeVisivel(bool visivel, const TQuando& quando)
{
    if (Fase() != TFase::Visivel)
        return false;
    return Responde(visivel ? "V" : "I", quando);
}

// False has two meanings here: no product question is open, which passes in silence, or the text
// is not a whole number, which is announced and leaves the round open for another try.
bool TExercicioWeb::RespondeProduto(std::string_view texto, const TQuando& quando)
{
    if (Fase() != TFase::Produto)
        return false;
    if (!Responde(std::string(SemBrancosNasPontas(texto)), quando)) {
        // Not a whole number: refused, and the round goes on.
        respostaRecusada_ = true;
        // Resultado picks its text by respostaRecusada_, so the flag has to be set before this
        // call.
        Anuncia(Resultado());
        return false;
    }
    return true;
}

// Shared by both kinds of question. The session judges first, and without a judgement nothing has
// changed here. After that the order matters: the reveal is stored before Resultado is called,
// because the announcement is built from it.
bool TExercicioWeb::Responde(std::string resposta, const TQuando& quando)
{
    const auto julgamento = sessao_.Responde(resposta);
    if (!julgamento)
        return false;
    respostaRecusada_ = false;
    // Answering does not move to the next round, Avanca does, so this is still the round that was
    // asked, both here and in the results' line.
    const TRodada& r = sessao_.Rodada();
    // The answer is copied, not moved, because the results' line below needs it again.
    revelacao_ = TRevelacao{*julgamento, resposta};
    // The reveal: the verdict and its numbers, as the window shows them outside the mode.
    janela_.MostraVeredito();
    // The score is read after the judging, so it already counts this answer.
    Anuncia(Resultado() + " " + Placar() + ".");

    // The header is written once, before the first answer judged. Neither Comeca nor Sai empties
    // the text, so lines from successive sets gather under that one header.
    if (registro_.empty())
        registro_ = CabecalhoDoRegistro();
    // The angle comes from the window's field and not from the round, which may give none: the
    // angle then in force stands. With 30 in the field and a round without an angle, the line
    // records 30.
    registro_ += LinhaDoRegistro(sessao_.Solido(), {quando, arquivo_, r.linha, r, janela_.Campo(CampoAngulo).Valor(),
                                                    resposta, julgamento->certa});
    return true;
}

// The session decides what the step is and this carries it out: another question, the summary, or
// a new random set once the summary has been seen. The seed is used only in that last case, but
// callers pass it each time because they cannot tell beforehand which step comes.
void TExercicioWeb::Avanca(std::uint32_t semente)
{
    if (!Ativo())
        return;
    switch (sessao_.Avanca()) {
    case TPassoExercicio::Pergunta:
        Pergunta();
        break;
    case TPassoExercicio::Fim:
        revelacao_.reset();
        // The session is already at its end here, so Resultado gives the summary and no longer the
        // last round's verdict.
        Anuncia(Resultado() + " " + TEXTO("TModoExercicio", "N começa outro conjunto aleatório; Esc volta à janela."));
        break;
    case TPassoExercicio::OutroConjunto:
        ComecaAleatorio(semente);
        break;
    case TPassoExercicio::Nada:
        break;
    }
}

// A filter for keystrokes only: signs pass anywhere, so "3-4" can be typed, and whether the whole
// is a number is settled when it is sent. Going byte by byte is enough, since the bytes of a
// non-ASCII UTF-8 character are all above the ones allowed. Unlike the window's fields, it takes
// no decimal separator. An empty text passes.
bool TExercicioWeb::AceitaDigitado(std::string_view texto)
{
    for (const char c : texto)
        if (!(c >= '0' && c <= '9') && c != '+' && c != '-')
            return false;
    return true;
}

// Joins the session's phase and the kind of question into one value, which the answering methods
// use as their guard. Being outside the mode is tested first, because no round may be asked of the
// session then.
TExercicioWeb::TFase TExercicioWeb::Fase() const
{
    if (!Ativo())
        return TFase::Fora;
    switch (sessao_.Fase()) {
    case TFaseExercicio::Pergunta:
        return sessao_.Rodada().tipo == TTipoPergunta::Visivel ? TFase::Visivel : TFase::Produto;
    case TFaseExercicio::Revelada:
        return TFase::Revelada;
    case TFaseExercicio::Fim:
        break;
    }
    return TFase::Fim;
}

void TExercicioWeb::Anuncia(std::string texto)
{
    anuncio_ = std::move(texto);
    // Counted even when the text is the same as before, so a second identical refusal can still be
    // told from no announcement at all.
    ++anuncios_;
}

std::string TExercicioWeb::Alterna() const
{
    return Ativo() ? TEXTO("TModoExercicio", "Sair do exercício") : TEXTO("TModoExercicio", "Exercício…");
}

std::string TExercicioWeb::Rodada() const
{
    if (!Ativo())
        return {};
    if (sessao_.Fase() == TFaseExercicio::Fim)
        return TEXTO("TModoExercicio", "Fim");
    // The third of ten rounds shows as "3/10"; RodadaFalada gives the same position in words.
    return std::to_string(sessao_.Atual() + 1) + "/" + std::to_string(sessao_.Total());
}

std::string TExercicioWeb::RodadaFalada() const
{
    if (!Ativo())
        return {};
    if (sessao_.Fase() == TFaseExercicio::Fim)
        return TEXTO("TModoExercicio", "Fim do conjunto");
    return Argumentos(TEXTO("TModoExercicio", "Rodada %1 de %2"),
                      {std::to_string(sessao_.Atual() + 1), std::to_string(sessao_.Total())});
}

std::string TExercicioWeb::Instrucao() const
{
    switch (Fase()) {
    case TFase::Visivel:
        return TEXTO("TModoExercicio", "Visível (V) ou invisível (I)?");
    case TFase::Produto:
        return TEXTO("TModoExercicio", "Digite N·V e tecle Enter.");
    // With a verdict or the summary on show there is nothing to answer, so the instruction is
    // empty.
    default:
        return {};
    }
}

// The order of the tests is the order of precedence: the summary, then a refused answer, then the
// verdict of the answer judged. An open question with no attempt yet gives an empty text.
// Announcements are built from the same text, so what is said and what is shown agree.
std::string TExercicioWeb::Resultado() const
{
    if (!Ativo())
        return {};
    if (sessao_.Fase() == TFaseExercicio::Fim) {
        const TResumoExercicio dados = sessao_.Resumo();
        // Includes the wrong rounds that the summary leaves unnamed, so singular or plural follows
        // the real total: 10 named and 7 beyond make 17. With none wrong, Lista is not called.
        const std::size_t erradas = dados.erradas.size() + dados.erradasAlem;
        std::string resumo = Argumentos(TEXTO("TModoExercicio", "Fim: %1 de %2 certas."),
                                        {std::to_string(dados.certas), std::to_string(dados.respondidas)}) + " ";
        resumo += erradas == 0 ? std::string(TEXTO("TModoExercicio", "Nenhuma errada!"))
                  : erradas == 1 ? Argumentos(TEXTO("TModoExercicio", "Errada: a rodada %1."), {Lista(dados)})
                                 : Argumentos(TEXTO("TModoExercicio", "Erradas: as rodadas %1."), {Lista(dados)});
        return resumo;
    }
    if (respostaRecusada_)
        return TEXTO("TModoExercicio", "N·V é um número inteiro: digite os algarismos, com o sinal se for negativo.");
    if (!revelacao_)
        return {};
    const TRodada& r = sessao_.Rodada();
    const TJulgamento& j = revelacao_->julgamento;
    const std::string conta = Argumentos(TEXTO("TModoExercicio", "N·V = %1 = %2"),
                                         {j.somaTermoATermo, NumeroInteiro(j.resposta.produto)});
    const std::string face = j.resposta.visivel ? TEXTO("TModoExercicio", "a face é visível")
                                                : TEXTO("TModoExercicio", "a face é invisível");
    // Taken from the verdict rather than worked out again from the product, so the sign and the
    // words cannot disagree. A product of 0 belongs with the visible faces.
    const std::string sinal = j.resposta.visivel ? "≥ 0" : "< 0";
    // The arguments change places between the two sentences: a right answer gives the sum, its
    // sign and then the face's state, while a wrong one states the face first and the sum as its
    // reason.
    if (r.tipo == TTipoPergunta::Visivel)
        return j.certa ? Argumentos(TEXTO("TModoExercicio", "Certo! %1 %2: %3."), {conta, sinal, face})
                       : Argumentos(TEXTO("TModoExercicio", "Errado: %1, pois %2 %3."), {face, conta, sinal});
    if (j.certa)
        return Argumentos(TEXTO("TModoExercicio", "Certo! %1."), {conta});
    // The student's number as it reads: leading zeros, however many, drop.
    const auto lido = LeInteiroEntre(revelacao_->resposta, std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max());
    return Argumentos(TEXTO("TModoExercicio", "Errado: %1, não %2."), {conta, std::to_string(lido.value_or(0))});
}

// The second number counts the answers given so far, not the rounds of the set: two right out of
// three answered in a set of ten reads "2 de 3 certas".
std::string TExercicioWeb::Placar() const
{
    if (!Ativo())
        return {};
    return Argumentos(TEXTO("TModoExercicio", "%1 de %2 certas"),
                      {std::to_string(sessao_.Certas()), std::to_string(sessao_.Respondidas())});
}

// Names what the next call to Avanca will do, so it has to follow the session's steps: after the
// last round comes the summary, and after the summary another set.
std::string TExercicioWeb::Proxima() const
{
    if (!Ativo())
        return {};
    if (sessao_.Fase() == TFaseExercicio::Fim)
        return TEXTO("TModoExercicio", "Outro conjunto (N)");
    return sessao_.Ultima() ? TEXTO("TModoExercicio", "Resumo (N)") : TEXTO("TModoExercicio", "Próxima (N)");
}

// Follows the window's held verdict and not the phase: Atualiza holds it, MostraVeredito releases
// it, and the cover comes and goes with them.
std::string TExercicioWeb::Capa() const
{
    return janela_.VereditoRetido() ? TEXTO("TModoExercicio", "O que o observador vê aparece\n"
                                                              "depois da sua resposta.")
                                    : std::string();
}

// Does not depend on the mode being active, since a set can be refused before any exercise starts.
// The text is built anew at each call from the stored cause.
std::string TExercicioWeb::Recusa() const
{
    if (!recusa_)
        return {};
    const TRecusa& r = *recusa_;
    const auto noArquivo = [&](const std::string& oQue) { return r.nome + ": " + oQue; };
    if (r.doLink) {
        switch (r.falha) {
        case TFalhaDoLink::NaoExiste:
            return noArquivo(TEXTO("ConjuntoExercicios", "o arquivo não existe"));
        case TFalhaDoLink::NaoLido:
            return noArquivo(Argumentos(TEXTO("ConjuntoExercicios", "o arquivo não pode ser lido: %1"), {r.detalhe}));
        case TFalhaDoLink::NoDisco:
            return noArquivo(TEXTO("Pagina", "um conjunto de exercícios no link só é lido quando a página vem de "
                                             "um servidor (http ou https); aberta do disco, escolha o arquivo em "
                                             "Abrir um conjunto…"));
        case TFalhaDoLink::OutraOrigem:
            return noArquivo(TEXTO("Pagina", "um conjunto de exercícios no link vem do mesmo servidor que a "
                                             "página, por um endereço relativo"));
        }
        // Reached only by a failure that no case above handles.
        return {};
    }
    // Errors tied to a line name it, with lines counted from 1. Those about the whole file, such
    // as its size, carry no line and give only the name and the cause.
    if (r.erro.linha > 0)
        return Argumentos(TEXTO("ConjuntoExercicios", "%1, linha %2: %3"),
                          {r.nome, std::to_string(r.erro.linha), DescreveErroDoConjunto(r.erro, janela_.Solido())});
    return noArquivo(DescreveErroDoConjunto(r.erro, janela_.Solido()));
}
