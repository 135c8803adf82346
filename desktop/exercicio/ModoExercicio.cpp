// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModoExercicio.h"

#include "AnaliseFaces.h"
#include "ArquivoConjunto.h"
#include "JanelaDoExercicio.h"
#include "NomeDaFace.h"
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
#include <QRandomGenerator>

#include <algorithm>
#include <variant>

namespace {

// The result's lines: white on the views' black, a little see-through, with
// a margin that keeps the words off the view's edges.
constexpr QColor kFundoDoResultado{0, 0, 0, 200};
constexpr QMargins kMargemDoResultado{8, 4, 8, 5};

// Where the student types the dot product: a whole number, so the keys take
// digits and signs only; anything else is refused with a beep, as the
// observer fields refuse it. Enter answers.
class TCampoResposta : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* tecla) override
    {
        const QString texto = tecla->text();
        const bool imprimivel = !texto.isEmpty() && texto.front().isPrint()
                                && !(tecla->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (imprimivel) {
            for (const QChar c : texto) {
                if (!(c >= u'0' && c <= u'9') && c != u'+' && c != u'-') {
                    QApplication::beep();
                    tecla->accept();
                    return;
                }
            }
        }
        QLineEdit::keyPressEvent(tecla);
    }
};

QString Observador(const TRodada& r)
{
    return QStringLiteral("(%1, %2, %3)").arg(r.x).arg(r.y).arg(r.z);
}

// The rounds the summary names: "2", "2 e 5", "2, 5 e 9"; with more wrong
// than it names, "1, 2, …, 10 e mais 7".
QString Lista(const TResumoExercicio& resumo)
{
    QStringList partes;
    for (const int numero : resumo.erradas)
        partes << QString::number(numero);
    if (resumo.erradasAlem > 0)
        return QCoreApplication::translate("TModoExercicio", "%1 e mais %2")
            .arg(partes.join(QStringLiteral(", ")))
            .arg(resumo.erradasAlem);
    if (partes.size() <= 1)
        return partes.join(QString());
    const QString ultimo = partes.takeLast();
    return QCoreApplication::translate("TModoExercicio", "%1 e %2").arg(partes.join(QStringLiteral(", ")), ultimo);
}

}  // namespace

TModoExercicio::TModoExercicio(TJanelaDoExercicio& janela, QObject* dono)
    : QObject(dono), janela_(janela)
{
    alterna_ = new QAction(tr("Exercício…"), this);
    alterna_->setObjectName(QStringLiteral("AcaoExercicio"));
    alterna_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(alterna_, &QAction::triggered, this, &TModoExercicio::Alterna);
    janela_.AdicionaComando(alterna_);

    // The answers' keys work anywhere in the window, only while they mean something.
    const auto acao = [this](const char* nome, const QList<QKeySequence>& teclas, auto&& faz) {
        auto* comando = new QAction(this);
        comando->setObjectName(QLatin1String(nome));
        comando->setShortcuts(teclas);
        comando->setEnabled(false);
        connect(comando, &QAction::triggered, this, faz);
        janela_.AdicionaAtalho(comando);
        return comando;
    };
    visivel_ = acao("AcaoVisivel", {QKeySequence(Qt::Key_V)}, [this] { RespondeVisivel(true); });
    invisivel_ = acao("AcaoInvisivel", {QKeySequence(Qt::Key_I)}, [this] { RespondeVisivel(false); });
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
    painel_->setAccessibleName(tr("Exercício"));
    painel_->setGeometry(janela_.LugarDoPainel());
    auto* linha = new QHBoxLayout(painel_);
    linha->setContentsMargins(5, 2, 5, 2);
    linha->setSpacing(6);

    rodada_ = new QLabel(painel_);
    rodada_->setObjectName(QStringLiteral("RotuloRodada"));
    instrucao_ = new QLabel(painel_);
    instrucao_->setObjectName(QStringLiteral("RotuloInstrucao"));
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
    painel_->hide();

    // Over the observer's view while a question is open: it would show the answer.
    capa_ = new QLabel(area);
    capa_->setObjectName(QStringLiteral("CapaObservador"));
    capa_->setGeometry(janela_.LugarDaVisaoDoObservador());
    capa_->setAlignment(Qt::AlignCenter);
    capa_->setWordWrap(true);
    capa_->setAutoFillBackground(true);
    QPalette cores = capa_->palette();
    cores.setColor(QPalette::Window, Qt::black);
    cores.setColor(QPalette::WindowText, Qt::white);
    capa_->setPalette(cores);
    capa_->setText(tr("O que o observador vê aparece\ndepois da sua resposta."));
    capa_->setAccessibleName(tr("Visão do Observador, coberta até a resposta"));
    capa_->hide();

    // The result, the summary and a refused answer are said whole, in as many
    // lines as they take, over the foot of the scene view: the band has room
    // for one short line, and the observer's view is what the reveal uncovers.
    // The mouse goes through to the view (its tip, its menu).
    resultado_ = new QLabel(area);
    resultado_->setObjectName(QStringLiteral("RotuloResultado"));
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

void TModoExercicio::MostraResultado(const QString& texto)
{
    // As tall as its lines, standing on the view's bottom edge.
    const QRect vista = janela_.LugarDaVisaoDaCena();
    // A term of the sum keeps its two factors on one line.
    resultado_->setText(QString(texto).replace(QStringLiteral(" × "), QStringLiteral("\u00A0×\u00A0")));
    resultado_->setAccessibleName(texto);
    const int altura = std::min(resultado_->heightForWidth(vista.width()), vista.height());
    resultado_->setGeometry(vista.left(), vista.bottom() + 1 - altura, vista.width(), altura);
    resultado_->show();
    resultado_->raise();
}

void TModoExercicio::Alterna()
{
    if (Ativo()) {
        Sai();
        return;
    }
    QWidget* janela = janela_.AreaDoExercicio()->window();
    QMessageBox escolha(QMessageBox::Question, tr("Exercício"),
                        tr("Em cada rodada o programa põe o observador e escolhe a face; "
                                       "você diz se a face é visível (ou quanto vale N·V) antes de ver."),
                        QMessageBox::Cancel, janela);
    QPushButton* aleatorio = escolha.addButton(tr("Rodadas aleatórias"), QMessageBox::AcceptRole);
    QPushButton* arquivo = escolha.addButton(tr("Abrir um conjunto…"), QMessageBox::ActionRole);
    escolha.setDefaultButton(aleatorio);
    escolha.exec();
    // The window takes the keys again after each dialog, where no window
    // manager gives it them back.
    janela->activateWindow();
    if (escolha.clickedButton() == aleatorio) {
        ComecaAleatorio();
    } else if (escolha.clickedButton() == arquivo) {
        const QString caminho = QFileDialog::getOpenFileName(
            janela, tr("Abrir um conjunto de exercícios"), QString(),
            tr("Conjuntos de exercícios (*.txt);;Todos os arquivos (*)"));
        janela->activateWindow();
        if (!caminho.isEmpty())
            ComecaComArquivo(caminho);
    }
}

void TModoExercicio::ComecaAleatorio()
{
    Comeca(RodadasAleatorias(janela_.Solido(), kRodadasAleatorias, sorteio_.generate()), QString());
}

bool TModoExercicio::ComecaComArquivo(const QString& caminho)
{
    auto lido = LeConjunto(caminho, janela_.Solido());
    if (const QString* erro = std::get_if<QString>(&lido)) {
        Avisa(tr("Conjunto de exercícios recusado"), *erro);
        return false;
    }
    TConjunto& conjunto = std::get<TConjunto>(lido);
    Comeca(std::move(conjunto.rodadas), conjunto.arquivo);
    return true;
}

void TModoExercicio::Comeca(std::vector<TRodada> rodadas, const QString& arquivo)
{
    const bool ativo = Ativo();
    if (!sessao_.Comeca(janela_.Solido(), std::move(rodadas)))
        return;
    if (!ativo) {
        janela_.GuardaEstado();
        CriaPainel();
        janela_.TravaEntradas(true);
        painel_->show();
        painel_->raise();
        alterna_->setText(tr("Sair do exercício"));
        sai_->setEnabled(true);
    }
    arquivo_ = arquivo;
    Pergunta();
}

void TModoExercicio::Sai()
{
    if (!Ativo())
        return;
    sessao_.Termina();
    for (QAction* comando : {visivel_, invisivel_, proxima_, sai_})
        comando->setEnabled(false);
    alterna_->setText(tr("Exercício…"));
    painel_->hide();
    capa_->hide();
    resultado_->hide();
    janela_.TravaEntradas(false);
    janela_.RestauraEstado();
    emit Mudou();
}

QString TModoExercicio::UsaRegistro(const QString& caminho)
{
    const QString erro = registro_.Abre(caminho);
    comRegistro_ = erro.isEmpty();
    if (!comRegistro_)
        Avisa(tr("Registro das respostas"), erro);
    return erro;
}

void TModoExercicio::Pergunta()
{
    const TRodada& r = sessao_.Rodada();
    // The round's observer and face reach the window as typing them would:
    // the camera, the triangle and the analysis follow; only the verdict waits.
    janela_.RetemVeredito();
    janela_.PoeRodada(r);

    const QString pergunta = r.tipo == TTipoPergunta::Visivel
        ? tr("Rodada %1 de %2: do observador em %3, a %4 é visível?")
        : tr("Rodada %1 de %2: do observador em %3, quanto vale N·V da %4?");
    // Where the whole question is wider than the status bar (an observer far
    // away), it shows without the round's number, which the band shows; it
    // is said whole.
    const QString curta = r.tipo == TTipoPergunta::Visivel ? tr("A %2 é visível de %1?")
                                                           : tr("Quanto vale N·V da %2 vista de %1?");
    const QString face = NomeMostrado(sessao_.Solido(), r.face);
    janela_.MostraPergunta(
        pergunta.arg(sessao_.Atual() + 1).arg(sessao_.Total()).arg(Observador(r), face),
        curta.arg(Observador(r), face),
        tr("Responda primeiro: a normal, a visada e o produto escalar\n"
           "aparecem com a resposta."));
    capa_->setGeometry(janela_.LugarDaVisaoDoObservador());
    capa_->show();
    capa_->raise();
    resposta_->clear();
    resultado_->hide();
    instrucao_->setText(r.tipo == TTipoPergunta::Visivel ? tr("Visível (V) ou invisível (I)?")
                                                         : tr("Digite N·V e tecle Enter."));
    MostraFase();
}

void TModoExercicio::RespondeVisivel(bool visivel)
{
    if (!Ativo() || sessao_.Fase() != TFaseExercicio::Pergunta || sessao_.Rodada().tipo != TTipoPergunta::Visivel)
        return;
    const QString resposta = visivel ? QStringLiteral("V") : QStringLiteral("I");
    if (const auto julgamento = sessao_.Responde(resposta.toStdString()))
        Revela(*julgamento, resposta);
}

void TModoExercicio::RespondeProduto()
{
    if (!Ativo() || sessao_.Fase() != TFaseExercicio::Pergunta || sessao_.Rodada().tipo != TTipoPergunta::Produto)
        return;
    const auto julgamento = sessao_.Responde(resposta_->text().toStdString());
    if (!julgamento) {
        // Not a whole number: refused, and the round goes on.
        QApplication::beep();
        const QString aviso = tr("N·V é um número inteiro: digite os algarismos, com o sinal se for negativo.");
        MostraResultado(aviso);
        anuncio_->Anuncia(aviso);
        resposta_->setFocus();
        return;
    }
    Revela(*julgamento, resposta_->text().trimmed());
}

void TModoExercicio::Revela(const TJulgamento& julgamento, const QString& resposta)
{
    const TRodada& r = sessao_.Rodada();
    const TResposta& certa = julgamento.resposta;
    const bool acertou = julgamento.certa;

    // The reveal: the verdict and its numbers, as the window shows them outside the mode.
    janela_.MostraVeredito();
    capa_->hide();

    const QString conta = tr("N·V = %1 = %2")
                              .arg(QString::fromStdString(julgamento.somaTermoATermo),
                                   QString::fromStdString(NumeroInteiro(certa.produto)));
    const QString face = certa.visivel ? tr("a face é visível") : tr("a face é invisível");
    const QString sinal = certa.visivel ? QStringLiteral("≥ 0") : QStringLiteral("< 0");
    QString resultado;
    if (r.tipo == TTipoPergunta::Visivel)
        resultado = acertou ? tr("Certo! %1 %2: %3.").arg(conta, sinal, face)
                            : tr("Errado: %1, pois %2 %3.").arg(face, conta, sinal);
    else
        // The student's number as it reads: leading zeros, however many, drop.
        resultado = acertou ? tr("Certo! %1.").arg(conta)
                            : tr("Errado: %1, não %2.").arg(conta).arg(resposta.toLongLong());
    MostraResultado(resultado);
    MostraFase();
    anuncio_->Anuncia(QStringLiteral("%1 %2.").arg(resultado, placar_->text()));

    if (comRegistro_) {
        const QString erro = registro_.Acrescenta(sessao_.Solido(),
                                                  TLinhaRegistro{QDateTime::currentDateTime(), arquivo_, r.linha, r,
                                                                 janela_.AnguloDaCena(), resposta, acertou});
        if (!erro.isEmpty()) {
            // The set goes on; what was written stays as it was.
            comRegistro_ = false;
            Avisa(tr("Registro das respostas"),
                  erro + u'\n' + tr("As próximas respostas deste exercício não serão registradas."));
        }
    }
    emit RespostaJulgada(acertou);
    emit Mudou();
}

void TModoExercicio::Avanca()
{
    if (!Ativo())
        return;
    switch (sessao_.Avanca()) {
    case TPassoExercicio::Pergunta:
        Pergunta();
        break;
    case TPassoExercicio::Fim:
        Resume();
        emit ConjuntoTerminou(sessao_.Certas(), sessao_.Respondidas());
        break;
    case TPassoExercicio::OutroConjunto:
        ComecaAleatorio();
        break;
    case TPassoExercicio::Nada:
        break;
    }
    emit Mudou();
}

void TModoExercicio::Resume()
{
    const TResumoExercicio dados = sessao_.Resumo();
    const std::size_t erradas = dados.erradas.size() + dados.erradasAlem;
    QString resumo = tr("Fim: %1 de %2 certas.").arg(dados.certas).arg(dados.respondidas) + u' ';
    resumo += erradas == 0 ? tr("Nenhuma errada!")
              : erradas == 1 ? tr("Errada: a rodada %1.").arg(Lista(dados))
                             : tr("Erradas: as rodadas %1.").arg(Lista(dados));
    MostraResultado(resumo);
    MostraFase();
    anuncio_->Anuncia(resumo + u' ' + tr("N começa outro conjunto aleatório; Esc volta à janela."));
}

void TModoExercicio::MostraFase()
{
    const TFaseExercicio fase = sessao_.Fase();
    const bool pergunta = fase == TFaseExercicio::Pergunta;
    const bool visivel = pergunta && sessao_.Rodada().tipo == TTipoPergunta::Visivel;
    const bool produto = pergunta && !visivel;
    instrucao_->setVisible(pergunta);
    botaoVisivel_->setVisible(visivel);
    botaoInvisivel_->setVisible(visivel);
    rotuloResposta_->setVisible(produto);
    resposta_->setVisible(produto);
    botaoResponde_->setVisible(produto);
    botaoProxima_->setVisible(!pergunta);
    visivel_->setEnabled(visivel);
    invisivel_->setEnabled(visivel);
    proxima_->setEnabled(!pergunta);

    const bool fim = fase == TFaseExercicio::Fim;
    const std::size_t numero = sessao_.Atual() + 1, total = sessao_.Total();
    rodada_->setText(fim ? tr("Fim") : QStringLiteral("%1/%2").arg(numero).arg(total));
    rodada_->setAccessibleName(fim ? tr("Fim do conjunto") : tr("Rodada %1 de %2").arg(numero).arg(total));
    placar_->setText(tr("%1 de %2 certas").arg(sessao_.Certas()).arg(sessao_.Respondidas()));
    botaoProxima_->setText(fim                ? tr("Outro conjunto (N)")
                           : sessao_.Ultima() ? tr("Resumo (N)")
                                              : tr("Próxima (N)"));
    if (visivel)
        botaoVisivel_->setFocus();
    else if (produto)
        resposta_->setFocus();
    else
        botaoProxima_->setFocus();
}

void TModoExercicio::Avisa(const QString& titulo, const QString& mensagem)
{
    // Said at once, without stopping anything: the set goes on behind it.
    auto* aviso = new QMessageBox(QMessageBox::Warning, titulo, mensagem, QMessageBox::Ok,
                                  janela_.AreaDoExercicio()->window());
    aviso->setObjectName(QStringLiteral("AvisoExercicio"));
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->setModal(false);
    aviso->show();
}
