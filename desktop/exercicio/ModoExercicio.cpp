// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModoExercicio.h"

#include "ArquivoConjunto.h"
#include "JanelaDoExercicio.h"
#include "TextosDoExercicio.h"
#include "TradutorDoPrograma.h"
#include "anuncio.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <variant>

namespace {

// The result's lines: white on the views' black, a little see-through, with
// a margin that keeps the words off the view's edges.
constexpr QColor kFundoDoResultado{0, 0, 0, 200};
constexpr QMargins kMargemDoResultado{8, 4, 8, 5};

// Where the student types the dot product: a whole number, so the keys take
// what the core's mode lets be typed there; anything else is refused with a
// beep, as the observer fields refuse it. Enter answers.
class TCampoResposta : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Only typed characters are judged here. Pasted text comes in through Ctrl+V, which goes
    // straight to QLineEdit, so RespondeProduto must still cope with an answer that is not a
    // number.
    void keyPressEvent(QKeyEvent* tecla) override
    {
        const QString texto = tecla->text();
        // Arrows give no text and Backspace a character that does not print, so both fall through
        // to QLineEdit, as do Ctrl and Meta combinations. Otherwise editing and copying would
        // beep.
        const bool imprimivel = !texto.isEmpty() && texto.front().isPrint()
                                && !(tecla->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (imprimivel && !TFluxoExercicio::AceitaDigitado(texto.toStdString())) {
            QApplication::beep();
            tecla->accept();
            return;
        }
        QLineEdit::keyPressEvent(tecla);
    }
};

}  // namespace

// Only the actions are made here; the widgets wait for CriaPainel. Until then painel_ and anuncio_
// are null, which Mostra and Anuncia check for. The flow draws its random numbers through the
// lambda, so it takes them from sorteio_ at the moment it asks.
TModoExercicio::TModoExercicio(TJanelaDoExercicio& janela, QObject* dono)
    : QObject(dono), janela_(janela), fluxo_(janela, TradutorDoPrograma(), [this] { return sorteio_.generate(); })
{
    alterna_ = new QAction(DoNucleo(fluxo_.Alterna()), this);
    alterna_->setObjectName(QStringLiteral("AcaoExercicio"));
    alterna_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(alterna_, &QAction::triggered, this, &TModoExercicio::Alterna);
    janela_.AdicionaComando(alterna_);

    // The answers' keys work anywhere in the window, only while the mode offers them.
    const auto acao = [this](const char* nome, const QList<QKeySequence>& teclas, auto&& faz) {
        auto* comando = new QAction(this);
        comando->setObjectName(QLatin1String(nome));
        comando->setShortcuts(teclas);
        // Off until Mostra finds the matching step in the flow's offer; a disabled action leaves
        // its key to whichever widget has the focus.
        comando->setEnabled(false);
        connect(comando, &QAction::triggered, this, faz);
        janela_.AdicionaAtalho(comando);
        return comando;
    };
    visivel_ = acao("AcaoVisivel", {QKeySequence(Qt::Key_V)}, [this] { RespondeVisivel(true); });
    invisivel_ = acao("AcaoInvisivel", {QKeySequence(Qt::Key_I)}, [this] { RespondeVisivel(false); });
    // Return and Enter also submit the answer field. Because this action is enabled only when the
    // flow offers the next step, the same key can answer a question and then move on from its
    // result.
    proxima_ = acao("AcaoProxima", {QKeySequence(Qt::Key_N), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                    [this] { Avanca(); });
    sai_ = acao("AcaoSairDoExercicio", {QKeySequence(Qt::Key_Escape)}, [this] { Sai(); });
}

void TModoExercicio::CriaPainel()
{
    // Made when the mode first begins: until then the window holds nothing of it.
    if (painel_)
        return;
    QWidget* area = janela_.AreaDoExercicio();
    painel_ = new QWidget(area);
    painel_->setObjectName(QStringLiteral("PainelExercicio"));
    painel_->setAccessibleName(DoNucleo(EscolhaDoExercicio(TradutorDoPrograma()).titulo));
    painel_->setGeometry(janela_.LugarDoPainel());
    auto* linha = new QHBoxLayout(painel_);
    linha->setContentsMargins(5, 2, 5, 2);
    linha->setSpacing(6);

    rodada_ = new QLabel(painel_);
    rodada_->setObjectName(QStringLiteral("RotuloRodada"));
    instrucao_ = new QLabel(painel_);
    instrucao_->setObjectName(QStringLiteral("RotuloInstrucao"));
    // With the Ignored policy a long instruction does not ask for its full width, so it cannot
    // push the buttons and the score out of the fixed band; it gets the space the others leave.
    instrucao_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    botaoVisivel_ = new QPushButton(tr("Visível (V)"), painel_);
    botaoVisivel_->setObjectName(QStringLiteral("BotaoVisivel"));
    botaoInvisivel_ = new QPushButton(tr("Invisível (I)"), painel_);
    botaoInvisivel_->setObjectName(QStringLiteral("BotaoInvisivel"));
    rotuloResposta_ = new QLabel(QStringLiteral("N·V ="), painel_);
    resposta_ = new TCampoResposta(painel_);
    resposta_->setObjectName(QStringLiteral("CampoResposta"));
    resposta_->setAccessibleName(tr("Resposta: N·V"));
    resposta_->setFixedWidth(90);
    rotuloResposta_->setBuddy(resposta_);
    botaoResponde_ = new QPushButton(tr("Responder"), painel_);
    botaoResponde_->setObjectName(QStringLiteral("BotaoResponder"));
    botaoProxima_ = new QPushButton(painel_);
    botaoProxima_->setObjectName(QStringLiteral("BotaoProxima"));
    placar_ = new QLabel(painel_);
    placar_->setObjectName(QStringLiteral("RotuloPlacar"));
    // Inside a QDialog an auto-default button would be pressed by a Return meant for the answer
    // field, which already submits through returnPressed.
    for (QPushButton* botao : {botaoVisivel_, botaoInvisivel_, botaoResponde_, botaoProxima_})
        botao->setAutoDefault(false);

    linha->addWidget(rodada_);
    linha->addWidget(instrucao_, 1);
    linha->addStretch(0);  // where the instruction stands while it is hidden
    linha->addWidget(botaoVisivel_);
    linha->addWidget(botaoInvisivel_);
    linha->addWidget(rotuloResposta_);
    linha->addWidget(resposta_);
    linha->addWidget(botaoResponde_);
    linha->addWidget(botaoProxima_);
    linha->addWidget(placar_);

    connect(botaoVisivel_, &QPushButton::clicked, this, [this] { RespondeVisivel(true); });
    connect(botaoInvisivel_, &QPushButton::clicked, this, [this] { RespondeVisivel(false); });
    connect(botaoResponde_, &QPushButton::clicked, this, &TModoExercicio::RespondeProduto);
    connect(resposta_, &QLineEdit::returnPressed, this, &TModoExercicio::RespondeProduto);
    connect(botaoProxima_, &QPushButton::clicked, this, &TModoExercicio::Avanca);
    anuncio_ = new TAnuncio(painel_);
    // An explicit hide keeps the panel hidden even if its parent is shown later; Mostra is what
    // brings it up. The cover and the result below are hidden for the same reason.
    painel_->hide();

    // Over the observer's view while a question is open: it would show the answer.
    capa_ = new QLabel(area);
    capa_->setObjectName(QStringLiteral("CapaObservador"));
    capa_->setGeometry(janela_.LugarDaVisaoDoObservador());
    capa_->setAlignment(Qt::AlignCenter);
    capa_->setWordWrap(true);
    // A label paints no background by default: without this the black of the palette would not be
    // drawn and the view would show through behind the words.
    capa_->setAutoFillBackground(true);
    QPalette cores = capa_->palette();
    cores.setColor(QPalette::Window, Qt::black);
    cores.setColor(QPalette::WindowText, Qt::white);
    capa_->setPalette(cores);
    capa_->setAccessibleName(DoNucleo(fluxo_.NomeDaCapa()));
    capa_->hide();

    // The result, the summary and a refused answer are said whole, in as many
    // lines as they take, over the foot of the scene view: the band has room
    // for one short line, and the observer's view is what the reveal uncovers.
    // The mouse goes through to the view (its tip, its menu).
    resultado_ = new QLabel(area);
    resultado_->setObjectName(QStringLiteral("RotuloResultado"));
    // Wrapping is also what makes heightForWidth give a usable height in MostraResultado.
    resultado_->setWordWrap(true);
    resultado_->setContentsMargins(kMargemDoResultado);
    resultado_->setAttribute(Qt::WA_TransparentForMouseEvents);
    resultado_->setAutoFillBackground(true);
    QPalette coresResultado = resultado_->palette();
    coresResultado.setColor(QPalette::Window, kFundoDoResultado);
    coresResultado.setColor(QPalette::WindowText, Qt::white);
    resultado_->setPalette(coresResultado);
    resultado_->hide();
}

// Takes the full result for screen readers, while the text on screen is the flow's own form for
// display. CriaPainel must have run, since resultado_ is used unchecked; Mostra, the caller,
// returns earlier when there is no panel.
void TModoExercicio::MostraResultado(const QString& texto)
{
    // As tall as its lines, standing on the view's bottom edge.
    const QRect vista = janela_.LugarDaVisaoDaCena();
    resultado_->setText(DoNucleo(fluxo_.ResultadoMostrado()));
    resultado_->setAccessibleName(texto);
    // Measured after setText, as the height depends on the new words, and capped so that a long
    // text never rises above the top of the view.
    const int altura = std::min(resultado_->heightForWidth(vista.width()), vista.height());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A view with top 40 and
    // height 300 has bottom 339; a text 50 high goes at 290 and fills rows 290 to 339.
    resultado_->setGeometry(vista.left(), vista.bottom() + 1 - altura, vista.width(), altura);
    resultado_->show();
    resultado_->raise();
}

// Brings the actions and widgets into line with the flow, which alone holds the state of the
// exercise. Call it after each change to fluxo_. The actions come first because they exist even
// before the panel does.
void TModoExercicio::Mostra()
{
    const TFluxoExercicio::TOferta oferta = fluxo_.Oferta();
    alterna_->setText(DoNucleo(fluxo_.Alterna()));
    visivel_->setEnabled(oferta.visivelInvisivel);
    invisivel_->setEnabled(oferta.visivelInvisivel);
    proxima_->setEnabled(oferta.proxima);
    sai_->setEnabled(oferta.sai);
    if (!painel_)
        return;
    if (!fluxo_.Ativo()) {
        painel_->hide();
        capa_->hide();
        resultado_->hide();
        return;
    }
    // Raised only on the way from hidden to shown, so later refreshes within a set do not restack
    // the panel.
    if (!painel_->isVisible()) {
        painel_->show();
        painel_->raise();
    }
    const QString capa = DoNucleo(fluxo_.Capa());
    if (capa.isEmpty()) {
        capa_->hide();
    } else {
        capa_->setText(capa);
        // The place is asked for again on every refresh, so the cover follows the view if the
        // window has laid it out differently since CriaPainel.
        capa_->setGeometry(janela_.LugarDaVisaoDoObservador());
        capa_->show();
        capa_->raise();
    }
    const QString resultado = DoNucleo(fluxo_.Resultado());
    if (resultado.isEmpty())
        resultado_->hide();
    else
        MostraResultado(resultado);

    // A hidden instruction keeps the words it last had.
    if (oferta.instrucao)
        instrucao_->setText(DoNucleo(fluxo_.Instrucao()));
    instrucao_->setVisible(oferta.instrucao);
    botaoVisivel_->setVisible(oferta.visivelInvisivel);
    botaoInvisivel_->setVisible(oferta.visivelInvisivel);
    rotuloResposta_->setVisible(oferta.produto);
    resposta_->setVisible(oferta.produto);
    botaoResponde_->setVisible(oferta.produto);
    botaoProxima_->setVisible(oferta.proxima);
    rodada_->setText(DoNucleo(fluxo_.Rodada()));
    rodada_->setAccessibleName(DoNucleo(fluxo_.RodadaFalada()));
    placar_->setText(DoNucleo(fluxo_.Placar()));
    botaoProxima_->setText(DoNucleo(fluxo_.Proxima()));
    // The focus comes after the visibility changes: hiding the focused widget makes Qt pass the
    // focus on, and a widget still hidden could not take it. Nenhum leaves it where it is.
    switch (oferta.foco) {
    case TFluxoExercicio::TFoco::BotaoVisivel:
        botaoVisivel_->setFocus();
        break;
    case TFluxoExercicio::TFoco::CampoResposta:
        resposta_->setFocus();
        break;
    case TFluxoExercicio::TFoco::BotaoProxima:
        botaoProxima_->setFocus();
        break;
    case TFluxoExercicio::TFoco::Nenhum:
        break;
    }
}

void TModoExercicio::Anuncia()
{
    // The counter, not the text, tells whether there is something new, so the same words can be
    // said again when the flow announces them again. With anunciados_ at 3 and the flow at 4 the
    // text is said once; a second call finds 4 and 4 and stays silent.
    if (anunciados_ == fluxo_.Anuncios() || !anuncio_)
        return;
    anunciados_ = fluxo_.Anuncios();
    anuncio_->Anuncia(DoNucleo(fluxo_.Anuncio()));
}

// One command both ways: it leaves a running exercise at once, without asking, and otherwise lets
// the user choose between random rounds and a file.
void TModoExercicio::Alterna()
{
    if (Ativo()) {
        Sai();
        return;
    }
    QWidget* janela = janela_.AreaDoExercicio()->window();
    const TEscolhaDoExercicio textos = EscolhaDoExercicio(TradutorDoPrograma());
    QMessageBox escolha(QMessageBox::Question, DoNucleo(textos.titulo), DoNucleo(textos.explicacao),
                        QMessageBox::Cancel, janela);
    QPushButton* aleatorio = escolha.addButton(DoNucleo(textos.aleatorias), QMessageBox::AcceptRole);
    QPushButton* arquivo = escolha.addButton(DoNucleo(textos.conjunto), QMessageBox::ActionRole);
    escolha.setDefaultButton(aleatorio);
    escolha.exec();
    // The window takes the keys again after each dialog, where no window
    // manager gives it them back.
    janela->activateWindow();
    // The pressed button is compared, not the value exec returns. Cancelling or closing the box
    // matches neither button, so nothing begins.
    if (escolha.clickedButton() == aleatorio) {
        ComecaAleatorio();
    } else if (escolha.clickedButton() == arquivo) {
        const QString caminho = QFileDialog::getOpenFileName(
            janela, tr("Abrir um conjunto de exercícios"), QString(),
            tr("Conjuntos de exercícios (*.txt);;Todos os arquivos (*)"));
        janela->activateWindow();
        // An empty path means the file dialog was cancelled. It must stop here, because LeConjunto
        // would answer it with an error message.
        if (!caminho.isEmpty())
            ComecaComArquivo(caminho);
    }
}

void TModoExercicio::ComecaAleatorio()
{
    // Must come before resposta_ is touched: on the first start the field does not exist yet.
    CriaPainel();
    fluxo_.ComecaAleatorio();
    resposta_->clear();
    Mostra();
    Anuncia();
}

// The file is read completely before the flow is touched, so a refused one leaves the current
// state as it was. Returns whether the file could be read as a set.
bool TModoExercicio::ComecaComArquivo(const QString& caminho)
{
    auto lido = LeConjunto(caminho, janela_.Solido());
    if (const QString* erro = std::get_if<QString>(&lido)) {
        Avisa(tr("Conjunto de exercícios recusado"), *erro);
        return false;
    }
    TConjunto& conjunto = std::get<TConjunto>(lido);
    // Only the rounds are moved out; arquivo is a separate member and remains valid for the second
    // argument.
    Comeca(std::move(conjunto.rodadas), conjunto.arquivo);
    return true;
}

void TModoExercicio::Comeca(std::vector<TRodada> rodadas, const QString& arquivo)
{
    CriaPainel();
    // When the flow does not take the rounds, the typed answer and the screen stay as they are.
    if (!fluxo_.Comeca(std::move(rodadas), arquivo.toStdString()))
        return;
    resposta_->clear();
    Mostra();
    Anuncia();
}

void TModoExercicio::Sai()
{
    // Also protects the lines below, which use the widgets unchecked: an active mode has been
    // through CriaPainel.
    if (!Ativo())
        return;
    // The mode's widgets go before the window takes its state, and its focus, back.
    painel_->hide();
    capa_->hide();
    resultado_->hide();
    fluxo_.Sai();
    Mostra();
    emit Mudou();
}

// Returns an empty string on success, otherwise the message that was also shown. After a failure
// the exercise still works, only without recording, since Registra looks at comRegistro_ first.
QString TModoExercicio::UsaRegistro(const QString& caminho)
{
    const QString erro = registro_.Abre(caminho);
    comRegistro_ = erro.isEmpty();
    if (!comRegistro_)
        Avisa(tr("Registro das respostas"), erro);
    return erro;
}

void TModoExercicio::RespondeVisivel(bool visivel)
{
    // False means that the flow did not judge an answer; then nothing is shown, recorded or
    // signalled.
    if (fluxo_.RespondeVisivel(visivel, std::nullopt))
        Revelada();
}

// There are three outcomes: a judged answer is revealed, a refused one is explained while the
// question stays open, and in any other case nothing happens.
void TModoExercicio::RespondeProduto()
{
    if (fluxo_.RespondeProduto(resposta_->text().toStdString(), std::nullopt)) {
        Revelada();
    } else if (fluxo_.RespostaRecusada()) {
        // Not a whole number: refused, and the round goes on.
        QApplication::beep();
        Mostra();
        Anuncia();
        // The refused text is not cleared, so the student can correct it in place.
        resposta_->setFocus();
    }
}

// Shared end of both kinds of answer. The result is on screen and the attempt to record it is over
// before the signals go out, so their receivers find both done.
void TModoExercicio::Revelada()
{
    Mostra();
    Anuncia();
    Registra();
    emit RespostaJulgada(fluxo_.UltimaResposta().certa);
    emit Mudou();
}

void TModoExercicio::Registra()
{
    // Cleared by a failed open in UsaRegistro or a failed write below, so a write that fails warns
    // once and not again at each later answer.
    if (!comRegistro_)
        return;
    const TRespostaRegistrada& r = fluxo_.UltimaResposta();
    const QString erro = registro_.Acrescenta(janela_.Solido(),
                                              TLinhaRegistro{QDateTime::currentDateTime(), DoNucleo(r.arquivo),
                                                             r.linhaDoArquivo, r.rodada, r.angulo, DoNucleo(r.resposta),
                                                             r.certa});
    if (!erro.isEmpty()) {
        // The set goes on; what was written stays as it was.
        comRegistro_ = false;
        Avisa(tr("Registro das respostas"),
              erro + u'\n' + tr("As próximas respostas deste exercício não serão registradas."));
    }
}

void TModoExercicio::Avanca()
{
    if (!Ativo())
        return;
    const TPassoExercicio passo = fluxo_.Avanca();
    // The field is emptied only when a new question comes up; the other steps leave its text
    // alone.
    if (passo == TPassoExercicio::Pergunta || passo == TPassoExercicio::OutroConjunto)
        resposta_->clear();
    Mostra();
    Anuncia();
    // Sent after the summary has been shown and announced, with the right answers first and the
    // answered rounds second: 7 right out of 10 gives (7, 10).
    if (passo == TPassoExercicio::Fim)
        emit ConjuntoTerminou(fluxo_.Sessao().Certas(), fluxo_.Sessao().Respondidas());
    emit Mudou();
}

void TModoExercicio::Avisa(const QString& titulo, const QString& mensagem)
{
    // Said at once, without stopping anything: the set goes on behind it.
    auto* aviso = new QMessageBox(QMessageBox::Warning, titulo, mensagem, QMessageBox::Ok,
                                  janela_.AreaDoExercicio()->window());
    aviso->setObjectName(QStringLiteral("AvisoExercicio"));
    // The box outlives this function because show returns at once. It deletes itself when closed;
    // otherwise each warning would stay in memory as long as its parent window.
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->setModal(false);
    aviso->show();
}
