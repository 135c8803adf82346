// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Remocao.h"

#include "Cena.h"
#include "ComandosJanela.h"
#include "GestosVistas.h"
#include "MiraDaCamera.h"
#include "ModoExercicio.h"
#include "NomeDaFace.h"
#include "PinturaCena.h"
#include "TextosDaJanela.h"
#include "TradutorDoPrograma.h"
#include "oglcamera.h"
#include "ui_Remocao.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {

constexpr QPoint kPosicaoJanela{20, 15};  // where the window opens on the desktop
// The exercise's band keeps this far from the field row above it and from
// the status bar below it.
constexpr int kFolgaDoPainel = 2;

TOGLCamera* CriaCamera(QObject* dona, const char* nome, const TCameraCena& ajuste)
{
    auto* camera = new TOGLCamera(dona);
    camera->setObjectName(QLatin1String(nome));
    camera->Position.X = ajuste.posicao[0];
    camera->Position.Y = ajuste.posicao[1];
    camera->Position.Z = ajuste.posicao[2];
    camera->Rotation.X = ajuste.rotacao[0];
    camera->Rotation.Y = ajuste.rotacao[1];
    camera->Rotation.Z = ajuste.rotacao[2];
    camera->ViewNear = ajuste.perto;
    camera->ViewFar = ajuste.longe;
    camera->ViewAngle = ajuste.angulo;
    return camera;
}

}  // namespace

TFormRemocao::TFormRemocao(const TSolido& solido, QWidget* parent)
    : QMainWindow(parent), solido_(&solido), ui(std::make_unique<Ui::FormRemocao>())
{
    ui->setupUi(this);
    // Labels fit their text in whatever font the desktop gives them.
    for (QLabel* rotulo : centralWidget()->findChildren<QLabel*>())
        rotulo->adjustSize();
    // The entries in the program's language; a face is its entry's row.
    for (int i = 0; i < solido_->NumeroDeFaces(); ++i)
        ui->ComboFace->addItem(NomeMostrado(*solido_, i));
    // Below the form's lowest control and above its status bar (whose height
    // the form fixes), across the client area, at the size the form gives
    // the window, before anything resizes it.
    int fundo = 0;
    for (const QWidget* controle : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        fundo = std::max(fundo, controle->geometry().bottom() + 1);
    const int base = height() - ui->StatusBar1->maximumHeight();
    lugarDoPainel_ = QRect(0, fundo + kFolgaDoPainel, width(), base - fundo - 2 * kFolgaDoPainel);

    Camera1 = CriaCamera(this, "Camera1", kCamera1);
    CameraObs = CriaCamera(this, "CameraObs", kCameraObs);
    ui->GL1->SetCamera(Camera1);
    ui->GL2->SetCamera(CameraObs);
    move(kPosicaoJanela);
    // Dragging in the views and the wheel edit the fields, as typing does.
    new TGestosVistas(ui->GL1, ui->GL2, {ui->SpinX, ui->SpinY, ui->SpinZ, ui->SpinAngulo}, this);

    FormCreate();

    // The window's own commands, in both views' context menu.
    comandos_ = new TComandosJanela(*this, {ui->GL1, ui->GL2});
    dicaCena_ = ui->GL1->toolTip();
    dicaObservador_ = ui->GL2->toolTip();

    // Every control holds its start value: from here on its changes are handled.
    connect(ui->SpinX, &TSpinEdit::OnChange, this, &TFormRemocao::SpinXChange);
    connect(ui->SpinY, &TSpinEdit::OnChange, this, &TFormRemocao::SpinXChange);
    connect(ui->SpinZ, &TSpinEdit::OnChange, this, &TFormRemocao::SpinXChange);
    connect(ui->ComboFace, &TComboBox::OnChange, this, &TFormRemocao::ComboFaceChange);
    connect(ui->SpinAngulo, &TSpinEdit::OnChange, this, &TFormRemocao::SpinAnguloChange);
    connect(ui->GL1, &TOGLView::OnPaint, this, &TFormRemocao::GL1Paint);
    connect(ui->GL2, &TOGLView::OnPaint, this, &TFormRemocao::GL1Paint);
    connect(comandos_->MostrarRemocao(), &QAction::toggled, this, &TFormRemocao::MostrarRemocaoChange);
    connect(comandos_->CopiarEstado(), &QAction::triggered, this, &TFormRemocao::CopiarEstadoClick);

    exercicio_ = new TModoExercicio(*this, this);
}

TFormRemocao::~TFormRemocao() = default;

void TFormRemocao::FormCreate()
{
    ui->ComboFace->SetItemIndex(solido_->faceInicial);  // raises no change event
    analise_ = TEstadoAnalise();
    ui->StatusBar1->SetSimpleText(DoNucleo(Veredito(TradutorDoPrograma(), analise_.visivel)));
}

TFormRemocao::TEntradas TFormRemocao::LeEntradas() const
{
    return {{ui->SpinX->Value(), ui->SpinY->Value(), ui->SpinZ->Value()}, ui->ComboFace->ItemIndex(),
            ui->SpinAngulo->Value()};
}

void TFormRemocao::AdicionaComando(QAction* comando)
{
    comandos_->AdicionaComando(comando);
}

void TFormRemocao::AplicaEstado(const TEstadoInicial& estado)
{
    if (estado.observador) {
        ui->SpinX->SetText(QString::number((*estado.observador)[0]));
        ui->SpinY->SetText(QString::number((*estado.observador)[1]));
        ui->SpinZ->SetText(QString::number((*estado.observador)[2]));
    }
    // The face is its row: the list shows it by its entry in the window's language.
    if (estado.face && solido_->FaceValida(*estado.face))
        ui->ComboFace->EscolheItem(*estado.face);
    if (estado.angulo)
        ui->SpinAngulo->SetText(QString::number(*estado.angulo));
}

void TFormRemocao::MostrarRemocaoChange(bool /*ligada*/)
{
    AtualizaDicasDasVistas(LeEntradas());
    ui->GL1->Invalidate();
    ui->GL2->Invalidate();
}

void TFormRemocao::CopiarEstadoClick()
{
    // The values as the program reads them: a field that is not a number counts as 0.
    const TEntradas entradas = LeEntradas();
    TEstadoInicial estado;
    estado.observador = entradas.observador;
    if (solido_->FaceValida(entradas.face))
        estado.face = entradas.face;
    estado.angulo = entradas.angulo;
    QGuiApplication::clipboard()->setText(ComandoDoEstado(ProgramaParaOComando(), estado, *solido_));
}

bool TFormRemocao::RemocaoVisivel() const
{
    return RemocaoNaJanela(comandos_->MostrarRemocao()->isChecked(), retemVeredito_) == TRemocaoNaJanela::Mostrada;
}

void TFormRemocao::AtualizaDicasDasVistas(const TEntradas& entradas)
{
    const TRemocaoNaJanela remocao = RemocaoNaJanela(comandos_->MostrarRemocao()->isChecked(), retemVeredito_);
    const QString dica = DoNucleo(NotaDaRemocao(TradutorDoPrograma(), *solido_, remocao, entradas.observador,
                                                entradas.angulo));
    ui->GL1->setToolTip(dicaCena_ + dica);
    ui->GL2->setToolTip(dicaObservador_ + dica);
}

int TFormRemocao::FaceEscolhida() const
{
    return ui->ComboFace->ItemIndex();
}

void TFormRemocao::VerificaFaceAnalisada()
{
    VerificaFaceAnalisada(LeEntradas());
}

void TFormRemocao::VerificaFaceAnalisada(const TEntradas& entradas)
{
    analise_.Analisa(*solido_, entradas.face, entradas.observador);
    SelecionaNormalFace(entradas);
}

void TFormRemocao::SelecionaNormalFace(const TEntradas& entradas)
{
    analise_.Decide();
    if (!retemVeredito_) {
        ui->StatusBar1->SetSimpleText(DoNucleo(Veredito(TradutorDoPrograma(), analise_.visivel)));
        ui->StatusBar1->setToolTip(DoNucleo(DicaDoVeredito(TradutorDoPrograma(), *solido_, analise_)));
    }
    AtualizaDicasDasVistas(entradas);
    ui->GL1->Invalidate();
    ui->GL2->Invalidate();
}

void TFormRemocao::ComboFaceChange(QObject* /*Sender*/)
{
    const TEntradas entradas = LeEntradas();
    ui->GL1->Invalidate();
    ui->GL2->Invalidate();
    VerificaFaceAnalisada(entradas);
}

void TFormRemocao::SpinAnguloChange(QObject* /*Sender*/)
{
    const TEntradas entradas = LeEntradas();
    ui->GL1->Invalidate();
    VerificaFaceAnalisada(entradas);
}

void TFormRemocao::SpinXChange(QObject* /*Sender*/)
{
    const TEntradas entradas = LeEntradas();
    // Aimed at the cube's centre with CalculaAngulos; at the centre itself
    // the camera keeps the rotation it had (MiraDaCamera.h).
    const auto& o = entradas.observador;
    const TCameraObservador mira = MiraDoObservador(o[0], o[1], o[2], {CameraObs->Rotation.X, CameraObs->Rotation.Y,
                                                                       CameraObs->Rotation.Z});
    CameraObs->Position.X = mira.posicao[0];
    CameraObs->Position.Y = mira.posicao[1];
    CameraObs->Position.Z = mira.posicao[2];
    CameraObs->Rotation.X = mira.rotacao[0];
    CameraObs->Rotation.Y = mira.rotacao[1];
    CameraObs->Rotation.Z = mira.rotacao[2];

    ui->GL1->Invalidate();
    ui->GL2->Invalidate();
    VerificaFaceAnalisada(entradas);
}

void TFormRemocao::GL1Paint(QObject* Sender)
{
    const TEntradas entradas = LeEntradas();
    const auto* vista = qobject_cast<const QWidget*>(Sender);
    PintaCena(*solido_, {entradas.observador, entradas.face, entradas.angulo, analise_.faceAnalisada,
                         RemocaoVisivel(), Sender == ui->GL2, vista ? vista->devicePixelRatioF() : 1.0});
}

QWidget* TFormRemocao::AreaDoExercicio()
{
    return centralWidget();
}

QRect TFormRemocao::LugarDaVisaoDoObservador() const
{
    return ui->GL2->geometry();
}

QRect TFormRemocao::LugarDaVisaoDaCena() const
{
    return ui->GL1->geometry();
}

void TFormRemocao::AdicionaAtalho(QAction* atalho)
{
    comandos_->AdicionaAtalho(atalho);
}

void TFormRemocao::GuardaEstado()
{
    TEstadoJanela estado;
    estado.x = ui->SpinX->Text();
    estado.y = ui->SpinY->Text();
    estado.z = ui->SpinZ->Text();
    estado.angulo = ui->SpinAngulo->Text();
    estado.lista = ui->ComboFace->currentText();
    estado.face = ui->ComboFace->ItemIndex();
    estado.analise = analise_;
    estado.veredito = ui->StatusBar1->SimpleText();
    estado.numeros = ui->StatusBar1->toolTip();
    estado.posicao = {CameraObs->Position.X, CameraObs->Position.Y, CameraObs->Position.Z};
    estado.rotacao = {CameraObs->Rotation.X, CameraObs->Rotation.Y, CameraObs->Rotation.Z};
    estado.retemVeredito = retemVeredito_;
    estado.remocao = comandos_->MostrarRemocao()->isChecked();
    estado.foco = QApplication::focusWidget();
    guardado_ = std::move(estado);
}

void TFormRemocao::RestauraEstado()
{
    if (!guardado_)
        return;
    const TEstadoJanela estado = *std::exchange(guardado_, std::nullopt);
    {
        // The texts go back without running the handlers: what they worked
        // out then is put back below, as it was, not worked out again.
        const QSignalBlocker x(ui->SpinX), y(ui->SpinY), z(ui->SpinZ), angulo(ui->SpinAngulo), face(ui->ComboFace),
            remocao(comandos_->MostrarRemocao());
        ui->SpinX->SetText(estado.x);
        ui->SpinY->SetText(estado.y);
        ui->SpinZ->SetText(estado.z);
        ui->SpinAngulo->SetText(estado.angulo);
        // A face chosen is put back as its row; a text that named none, as it was.
        if (solido_->FaceValida(estado.face))
            ui->ComboFace->SetItemIndex(estado.face);
        else
            ui->ComboFace->setEditText(estado.lista);
        comandos_->MostrarRemocao()->setChecked(estado.remocao);
    }
    analise_ = estado.analise;
    retemVeredito_ = estado.retemVeredito;
    ui->StatusBar1->SetSimpleText(estado.veredito);
    ui->StatusBar1->setToolTip(estado.numeros);
    CameraObs->Position.X = estado.posicao[0];
    CameraObs->Position.Y = estado.posicao[1];
    CameraObs->Position.Z = estado.posicao[2];
    CameraObs->Rotation.X = estado.rotacao[0];
    CameraObs->Rotation.Y = estado.rotacao[1];
    CameraObs->Rotation.Z = estado.rotacao[2];
    AtualizaDicasDasVistas(LeEntradas());
    ui->GL1->Invalidate();
    ui->GL2->Invalidate();
    if (estado.foco)
        estado.foco->setFocus();
}

void TFormRemocao::TravaEntradas(bool travadas)
{
    for (TSpinEdit* campo : {ui->SpinX, ui->SpinY, ui->SpinZ, ui->SpinAngulo})
        campo->setReadOnly(travadas);
    ui->ComboFace->setEnabled(!travadas);
}

void TFormRemocao::PoeRodada(const TRodada& rodada)
{
    ui->SpinX->SetText(QString::number(rodada.x));
    ui->SpinY->SetText(QString::number(rodada.y));
    ui->SpinZ->SetText(QString::number(rodada.z));
    if (rodada.angulo)
        ui->SpinAngulo->SetText(QString::number(*rodada.angulo));
    ui->ComboFace->SetItemIndex(rodada.face);
    VerificaFaceAnalisada();
}

void TFormRemocao::MostraPergunta(const std::string& pergunta, const std::string& curta, const std::string& dica)
{
    ui->StatusBar1->SetSimpleText(DoNucleo(pergunta), DoNucleo(curta));
    ui->StatusBar1->setToolTip(DoNucleo(dica));
}

void TFormRemocao::MostraVeredito()
{
    retemVeredito_ = false;
    SelecionaNormalFace(LeEntradas());
}

std::int32_t TFormRemocao::AnguloDaCena() const
{
    return ui->SpinAngulo->Value();
}
