// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FluxoExercicio.h"

#include "TextosDoExercicio.h"
#include "Utf8.h"

#include <utility>
#include <variant>

TFluxoExercicio::TFluxoExercicio(TJanelaDoFluxo& janela, const TTradutor& tradutor,
                                 std::function<std::uint32_t()> sorteio)
    : janela_(janela), tradutor_(tradutor), sorteio_(std::move(sorteio))
{
}

void TFluxoExercicio::ComecaAleatorio()
{
    // One seed is drawn for each set. The empty name marks rounds that come from no file.
    Comeca(RodadasAleatorias(janela_.Solido(), kRodadasAleatorias, sorteio_()), std::string());
}

bool TFluxoExercicio::ComecaComConjunto(std::string_view bytes, std::uint64_t tamanho, std::string arquivo,
                                        const TNomesDasFaces& nomes)
{
    TRecusa recusa;
    // Filled in before any check, so that both refusals below carry the name.
    recusa.arquivo = TextoMostravel(arquivo);
    // Either count is enough to refuse: the size told may be 0 for unknown, and then one byte past
    // the limit among those handed in shows that the set is too large. Nothing is parsed in that
    // case.
    if (tamanho > std::uint64_t(kTamanhoMaximoConjunto) || std::int64_t(bytes.size()) > kTamanhoMaximoConjunto) {
        // Past the limit with no size told (a reply without its length): of a size unknown.
        recusa.erro.tipo = TTipoErroConjunto::Grande;
        recusa.erro.tamanho = tamanho > std::uint64_t(kTamanhoMaximoConjunto) ? tamanho : 0;
        recusa_ = recusa;
        return false;
    }
    auto lido = LeConjuntoExercicios(bytes, nomes);
    if (auto* erro = std::get_if<TErroConjunto>(&lido)) {
        recusa.erro = *erro;
        // A set already running is left as it stands; only the reason for the refusal changes.
        recusa_ = recusa;
        return false;
    }
    return Comeca(std::move(std::get<std::vector<TRodada>>(lido)), recusa.arquivo);
}

bool TFluxoExercicio::Comeca(std::vector<TRodada> rodadas, std::string arquivo)
{
    // Read before the session begins, since afterwards the mode is on in either case and the
    // window's state would not be saved.
    const bool ativo = Ativo();
    // Without rounds to begin, it returns before the window, the set's name or an earlier refusal
    // is touched.
    if (!sessao_.Comeca(janela_.Solido(), std::move(rodadas)))
        return false;
    // Only on entering from outside the mode. A set begun over another keeps the state saved at
    // first; saving again would store a round's fields as what Sai restores.
    if (!ativo) {
        janela_.GuardaEstado();
        janela_.TravaEntradas(true);
    }
    recusa_.reset();
    arquivo_ = std::move(arquivo);
    Pergunta();
    return true;
}

void TFluxoExercicio::RecusaArquivo(TFalhaDoArquivo falha, std::string arquivo, std::string detalhe)
{
    TRecusa recusa;
    // Tells Recusa() to word a file that could not be had rather than an error in the set's
    // contents.
    recusa.doArquivo = true;
    recusa.falha = falha;
    recusa.arquivo = TextoMostravel(arquivo);
    recusa.detalhe = TextoMostravel(detalhe);
    recusa_ = recusa;
}

void TFluxoExercicio::Sai()
{
    // Outside the mode there is no saved state to put back.
    if (!Ativo())
        return;
    sessao_.Termina();
    revelacao_.reset();
    respostaRecusada_ = false;
    // The reverse of Comeca's order: unlocked first, then restored. The results, the last answer
    // and any refusal outlast the mode.
    janela_.TravaEntradas(false);
    janela_.RestauraEstado();
}

void TFluxoExercicio::Pergunta()
{
    // The last round's reveal goes before the new question shows, or Resultado() would still word
    // it.
    revelacao_.reset();
    respostaRecusada_ = false;
    // The round reaches the window as typing it would: the camera, the
    // triangle and the analysis follow; only the verdict waits.
    janela_.RetemVeredito();
    // Follows the holding back of the verdict: the analysis runs as soon as the fields change, and
    // would otherwise show the answer.
    janela_.PoeRodada(sessao_.Rodada());
    Atualiza();
}

void TFluxoExercicio::Atualiza()
{
    if (!Ativo() || sessao_.Fase() != TFaseExercicio::Pergunta)
        return;
    const TRodada& r = sessao_.Rodada();
    // Where the whole question is wider than the status line, it shows
    // without the round's number, which the mode's band shows; it is said whole.
    janela_.MostraPergunta(::Pergunta(tradutor_, sessao_.Solido(), r, sessao_.Atual() + 1, sessao_.Total()),
                           PerguntaCurta(tradutor_, sessao_.Solido(), r), DicaDaPergunta(tradutor_));
}

bool TFluxoExercicio::RespondeVisivel(bool visivel, const std::optional<TQuando>& quando)
{
    if (Fase() != TFase::Visivel)
        return false;
    // Buttons and keys end as the same letters, so both kinds of question share one path of
    // judging and recording.
    return Responde(visivel ? "V" : "I", quando);
}

bool TFluxoExercicio::RespondeProduto(std::string_view texto, const std::optional<TQuando>& quando)
{
    if (Fase() != TFase::Produto)
        return false;
    // Blanks around the number do not count: " -12 " is judged as "-12".
    if (!Responde(std::string(SemBrancosNasPontas(texto)), quando)) {
        // Not a whole number: refused, and the round goes on.
        respostaRecusada_ = true;
        // Resultado() now words the refusal, because the flag is already set. No reveal, score or
        // results line comes of it.
        Anuncia(Resultado());
        return false;
    }
    return true;
}

bool TFluxoExercicio::Responde(std::string resposta, const std::optional<TQuando>& quando)
{
    // No judgement means the answer could not be read; nothing of the mode's state has changed
    // yet.
    const auto julgamento = sessao_.Responde(resposta);
    if (!julgamento)
        return false;
    respostaRecusada_ = false;
    const TRodada& r = sessao_.Rodada();
    // Copies the answer before the next statement moves it into the reveal.
    ultima_ = {quando, arquivo_, r.linha, r, janela_.AnguloDaCena(), resposta, julgamento->certa};
    revelacao_ = TRevelacao{*julgamento, std::move(resposta)};
    // The reveal: the verdict and its numbers, as the window shows them outside the mode.
    janela_.MostraVeredito();
    // Needs the reveal stored and the refusal flag cleared above, since Resultado() reads both.
    Anuncia(Resultado() + " " + Placar() + ".");
    // The header is written once, before the first answer. The text is not emptied between sets or
    // on leaving, so later sets add to it.
    if (registro_.empty())
        registro_ = CabecalhoDoRegistro();
    registro_ += LinhaDoRegistro(sessao_.Solido(), ultima_);
    return true;
}

TPassoExercicio TFluxoExercicio::Avanca()
{
    if (!Ativo())
        return TPassoExercicio::Nada;
    const TPassoExercicio passo = sessao_.Avanca();
    switch (passo) {
    case TPassoExercicio::Pergunta:
        Pergunta();
        break;
    case TPassoExercicio::Fim:
        revelacao_.reset();
        // The session is at its end by now, so Resultado() gives the summary and not the last
        // reveal.
        Anuncia(Resultado() + " " + DepoisDoResumo(tradutor_));
        break;
    case TPassoExercicio::OutroConjunto:
        ComecaAleatorio();
        break;
    case TPassoExercicio::Nada:
        break;
    }
    return passo;
}

bool TFluxoExercicio::AceitaDigitado(std::string_view texto)
{
    // Looks at characters, not at the number: empty text, a lone "-" or "+-5" pass here, so that a
    // number can be typed piece by piece, and are left to the judging of the answer.
    for (const char c : texto)
        if (!(c >= '0' && c <= '9') && c != '+' && c != '-')
            return false;
    return true;
}

TFluxoExercicio::TFase TFluxoExercicio::Fase() const
{
    // Comes first, as the round read below exists only while the mode is on.
    if (!Ativo())
        return TFase::Fora;
    switch (sessao_.Fase()) {
    case TFaseExercicio::Pergunta:
        // The session knows one open question; its kind decides which controls answer it.
        return sessao_.Rodada().tipo == TTipoPergunta::Visivel ? TFase::Visivel : TFase::Produto;
    case TFaseExercicio::Revelada:
        return TFase::Revelada;
    case TFaseExercicio::Fim:
        break;
    }
    return TFase::Fim;
}

TFluxoExercicio::TOferta TFluxoExercicio::Oferta() const
{
    TOferta oferta;
    switch (Fase()) {
    case TFase::Fora:
        // Leaves with everything off, before the line below that lets Esc leave the mode.
        return oferta;
    case TFase::Visivel:
        oferta.instrucao = oferta.visivelInvisivel = true;
        oferta.foco = TFoco::BotaoVisivel;
        break;
    case TFase::Produto:
        oferta.instrucao = oferta.produto = true;
        oferta.foco = TFoco::CampoResposta;
        break;
    case TFase::Revelada:
    // Both moments go on by the same button; Proxima() words it for each.
    case TFase::Fim:
        oferta.proxima = true;
        oferta.foco = TFoco::BotaoProxima;
        break;
    }
    oferta.sai = true;
    return oferta;
}

void TFluxoExercicio::Anuncia(std::string texto)
{
    anuncio_ = std::move(texto);
    ++anuncios_;
}

std::string TFluxoExercicio::Alterna() const
{
    return AlternaExercicio(tradutor_, Ativo());
}

std::string TFluxoExercicio::Rodada() const
{
    if (!Ativo())
        return {};
    // The session counts rounds from 0 and people from 1: the second of five has Atual() 1 and is
    // passed on as 2 and 5.
    return RodadaMostrada(tradutor_, sessao_.Atual() + 1, sessao_.Total(), sessao_.Fase() == TFaseExercicio::Fim);
}

std::string TFluxoExercicio::RodadaFalada() const
{
    if (!Ativo())
        return {};
    // The leading :: reaches the free function; without it the member of the same name would hide
    // it. The other texts here do the same.
    return ::RodadaFalada(tradutor_, sessao_.Atual() + 1, sessao_.Total(), sessao_.Fase() == TFaseExercicio::Fim);
}

std::string TFluxoExercicio::Instrucao() const
{
    const TFase fase = Fase();
    if (fase != TFase::Visivel && fase != TFase::Produto)
        return {};
    return ::Instrucao(tradutor_, sessao_.Rodada().tipo);
}

std::string TFluxoExercicio::Resultado() const
{
    if (!Ativo())
        return {};
    // The order matters: the summary first, then a refused answer, then the reveal. An open
    // question not yet answered falls through to empty text.
    if (sessao_.Fase() == TFaseExercicio::Fim)
        return ::Resumo(tradutor_, sessao_.Resumo());
    if (respostaRecusada_)
        return ::RespostaRecusada(tradutor_);
    if (!revelacao_)
        return {};
    return Revelacao(tradutor_, sessao_.Rodada(), revelacao_->julgamento, revelacao_->resposta);
}

std::string TFluxoExercicio::ResultadoMostrado() const
{
    // For display only; announcements take Resultado() without the added breaking rules.
    return SemQuebraNosTermos(Resultado());
}

std::string TFluxoExercicio::Placar() const
{
    if (!Ativo())
        return {};
    return ::Placar(tradutor_, sessao_.Certas(), sessao_.Respondidas());
}

std::string TFluxoExercicio::Proxima() const
{
    if (!Ativo())
        return {};
    return BotaoProxima(tradutor_, sessao_.Ultima(), sessao_.Fase() == TFaseExercicio::Fim);
}

std::string TFluxoExercicio::Capa() const
{
    // Empty from the reveal on, so the cover lasts only as long as the question is open.
    return Ativo() && sessao_.Fase() == TFaseExercicio::Pergunta ? TextoDaCapa(tradutor_) : std::string();
}

std::string TFluxoExercicio::NomeDaCapa() const
{
    return ::NomeDaCapa(tradutor_);
}

std::string TFluxoExercicio::Recusa() const
{
    if (!recusa_)
        return {};
    // Only the parts of the refusal are stored, and the sentence is put together at each call.
    const TRecusa& r = *recusa_;
    if (r.doArquivo)
        return FalhaDoArquivo(tradutor_, r.arquivo, r.falha, r.detalhe);
    return ErroDoConjunto(tradutor_, r.arquivo, r.erro, janela_.Solido());
}
