// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Remocao.h"

#include "AnaliseFaces.h"
#include "Cena.h"
#include "FacesCubo.h"
#include "FacesMantidas.h"
#include "FuncoesCubo.h"
#include "GestosVistas.h"
#include "MiraDaCamera.h"
#include "ModoExercicio.h"
#include "NomeDaFace.h"
#include "oglcamera.h"
#include "ui_Remocao.h"

#include <GL/gl.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The window's words, in the program's language (Idioma.h).
struct TTexto {
    Q_DECLARE_TR_FUNCTIONS(TFormRemocao)
};

// The verdict as the status bar says it.
QString Veredito(bool visivel)
{
    return visivel ? TTexto::tr("A face é visível!") : TTexto::tr("A face é invisível!");
}

// The window's commands, and what the views' tips add while the removal is shown.
QString TextoMostrarRemocao()
{
    return TTexto::tr("Mostrar a remoção");
}
QString TextoCopiarEstado()
{
    return TTexto::tr("Copiar estado");
}
QString TextoFacesDesenhadas(int desenhadas, int faces)
{
    return TTexto::tr("Faces desenhadas para o observador: %1 de %2.").arg(desenhadas).arg(faces);
}
QString TextoRemocaoRetida()
{
    return TTexto::tr("A remoção aparece com a resposta.");
}
QString TextoRemocaoGirada(std::int32_t angulo)
{
    return TTexto::tr("A remoção conta o cubo como ele está desenhado, girado em %1°;\n"
                      "o veredito da barra de status toma o cubo sem giro.")
        .arg(angulo);
}

constexpr QPoint kPosicaoJanela{20, 15};  // where the window opens on the desktop

// A text the core wrote (numbers, and the signs between them).
QString DoNucleo(const std::string& texto)
{
    return QString::fromStdString(texto);
}

// "(0, 0, 1)"
QString Vetor(const std::array<std::string, 3>& componentes)
{
    return QStringLiteral("(%1, %2, %3)").arg(DoNucleo(componentes[0]), DoNucleo(componentes[1]),
                                              DoNucleo(componentes[2]));
}

// The numbers behind the verdict, for the status bar's tooltip: the normal,
// the line of sight and their dot product worked out term by term.
QString DicaDasContas(const TVetor& normal, const TVetor& visada)
{
    const TContasDoVeredito contas = ContasDoVeredito(normal, visada);
    return TTexto::tr("Normal da face: %1\nVisada (da face ao observador): %2\nProduto escalar: %3 = %4 %5 0")
        .arg(Vetor(contas.normal), Vetor(contas.visada), DoNucleo(SomaTermoATermo(normal, visada)),
             DoNucleo(contas.produtoEmTexto), contas.visivel ? QStringLiteral("≥") : QStringLiteral("<"));
}

// Every face of the list as seen from the observer of the last analysis: its
// dot product and verdict, the analysed face marked, and how many are seen.
QString DicaDeTodasAsFaces(const std::array<std::int32_t, 3>& observador, int analisada)
{
    QString texto = TTexto::tr("Todas as faces, do observador em (%1, %2, %3):")
                        .arg(observador[0]).arg(observador[1]).arg(observador[2]);
    const TTodasAsFaces todas = TodasAsFaces(observador[0], observador[1], observador[2]);
    for (int i = 0; i < kNumeroFaces; ++i) {
        const TFaceDoObservador& face = todas.faces[i];
        const QString linha = TTexto::tr("%1: %2 %3 0, %4")
                                  .arg(NomeMostrado(i), DoNucleo(face.produtoEmTexto),
                                       face.visivel ? QStringLiteral("≥") : QStringLiteral("<"),
                                       face.visivel ? TTexto::tr("visível") : TTexto::tr("invisível"));
        texto += u'\n' + (i == analisada ? QStringLiteral("▸ ") : QStringLiteral("    "))
                 + (i == analisada ? TTexto::tr("%1 (escolhida)").arg(linha) : linha);
    }
    return texto + u'\n' + TTexto::tr("Visíveis: %1 de %2.").arg(todas.visiveis).arg(kNumeroFaces);
}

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

TFormRemocao::TFormRemocao(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::FormRemocao>())
{
    ui->setupUi(this);
    // Labels fit their text in whatever font the desktop gives them.
    for (QLabel* rotulo : centralWidget()->findChildren<QLabel*>())
        rotulo->adjustSize();
    // The entries in the program's language; a face is its entry's row.
    for (int i = 0; i < kNumeroFaces; ++i)
        ui->ComboFace->addItem(NomeMostrado(i));

    Camera1 = CriaCamera(this, "Camera1", kCamera1);
    CameraObs = CriaCamera(this, "CameraObs", kCameraObs);
    ui->GL1->SetCamera(Camera1);
    ui->GL2->SetCamera(CameraObs);
    move(kPosicaoJanela);
    // Dragging in the views and the wheel edit the fields, as typing does.
    new TGestosVistas(ui->GL1, ui->GL2, {ui->SpinX, ui->SpinY, ui->SpinZ, ui->SpinAngulo}, this);

    FormCreate();

    // The window's own commands, in both views' context menu.
    MostrarRemocao = new QAction(TextoMostrarRemocao(), this);
    MostrarRemocao->setObjectName(QStringLiteral("MostrarRemocao"));
    MostrarRemocao->setCheckable(true);
    MostrarRemocao->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    AdicionaComando(MostrarRemocao);
    CopiarEstado = new QAction(TextoCopiarEstado(), this);
    CopiarEstado->setObjectName(QStringLiteral("CopiarEstado"));
    CopiarEstado->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    AdicionaComando(CopiarEstado);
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
    connect(MostrarRemocao, &QAction::toggled, this, &TFormRemocao::MostrarRemocaoChange);
    connect(CopiarEstado, &QAction::triggered, this, &TFormRemocao::CopiarEstadoClick);

    exercicio_ = new TModoExercicio(*this);
    QCoreApplication::instance()->installEventFilter(this);
}

TFormRemocao::~TFormRemocao() = default;

void TFormRemocao::FormCreate()
{
    ui->ComboFace->SetItemIndex(kFaceInicial);  // raises no change event
    faceAnalisada_ = false;
    ui->StatusBar1->SetSimpleText(Veredito(true));
    normal_ = TVetor();
    visada_ = TVetor();
}

bool TFormRemocao::eventFilter(QObject* objeto, QEvent* evento)
{
    // The window's commands come before a text field's own key bindings
    // (Ctrl+E moves to the end of a line in any text field): inside this
    // window, no field takes a key that is one of its commands, enabled.
    if (evento->type() == QEvent::ShortcutOverride && objeto->isWidgetType()
        && isAncestorOf(static_cast<QWidget*>(objeto))) {
        const QKeySequence tecla(static_cast<QKeyEvent*>(evento)->keyCombination());
        for (const QAction* comando : actions())
            if (comando->isEnabled() && comando->shortcuts().contains(tecla))
                return true;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void TFormRemocao::AdicionaComando(QAction* comando)
{
    comando->setParent(this);
    comando->setShortcutContext(Qt::WindowShortcut);
    addAction(comando);
    for (TOGLView* vista : {ui->GL1, ui->GL2}) {
        vista->setContextMenuPolicy(Qt::ActionsContextMenu);
        vista->addAction(comando);
    }
}

void TFormRemocao::AplicaEstado(const TEstadoInicial& estado)
{
    if (estado.observador) {
        ui->SpinX->SetText(QString::number((*estado.observador)[0]));
        ui->SpinY->SetText(QString::number((*estado.observador)[1]));
        ui->SpinZ->SetText(QString::number((*estado.observador)[2]));
    }
    // The face is its row: the list shows it by its entry in the window's language.
    if (estado.face && FaceValida(*estado.face))
        ui->ComboFace->EscolheItem(*estado.face);
    if (estado.angulo)
        ui->SpinAngulo->SetText(QString::number(*estado.angulo));
}

void TFormRemocao::MostrarRemocaoChange(bool /*ligada*/)
{
    AtualizaDicasDasVistas();
    ui->GL1->Invalidate();
    ui->GL2->Invalidate();
}

void TFormRemocao::CopiarEstadoClick()
{
    // The values as the program reads them: a field that is not a number counts as 0.
    TEstadoInicial estado;
    estado.observador = {ui->SpinX->Value(), ui->SpinY->Value(), ui->SpinZ->Value()};
    if (FaceValida(ui->ComboFace->ItemIndex()))
        estado.face = ui->ComboFace->ItemIndex();
    estado.angulo = ui->SpinAngulo->Value();
    QGuiApplication::clipboard()->setText(ComandoDoEstado(ProgramaParaOComando(), estado));
}

bool TFormRemocao::RemocaoVisivel() const
{
    return MostrarRemocao->isChecked() && !retemVeredito_;
}

void TFormRemocao::AtualizaDicasDasVistas()
{
    QString remocao;
    if (MostrarRemocao->isChecked() && retemVeredito_) {
        remocao = QStringLiteral("\n\n") + TextoRemocaoRetida();
    } else if (RemocaoVisivel()) {
        const std::int32_t angulo = ui->SpinAngulo->Value();
        const auto mantidas = FacesMantidas(ui->SpinX->Value(), ui->SpinY->Value(), ui->SpinZ->Value(), angulo);
        remocao = QStringLiteral("\n\n")
            + TextoFacesDesenhadas(int(std::count(mantidas.begin(), mantidas.end(), true)), kNumeroFaces);
        if (angulo % 360 != 0)
            remocao += u'\n' + TextoRemocaoGirada(angulo);
    }
    ui->GL1->setToolTip(dicaCena_ + remocao);
    ui->GL2->setToolTip(dicaObservador_ + remocao);
}

int TFormRemocao::FaceEscolhida() const
{
    return ui->ComboFace->ItemIndex();
}

void TFormRemocao::VerificaFaceAnalisada()
{
    const int i = ui->ComboFace->ItemIndex();
    if (FaceValida(i)) {
        faceAnalisada_ = true;
        const std::array<std::int32_t, 3> observador{ui->SpinX->Value(), ui->SpinY->Value(), ui->SpinZ->Value()};
        AnalisaFace(i, observador[0], observador[1], observador[2], normal_, visada_);
        faceDaAnalise_ = i;
        observadorAnalisado_ = observador;
    }
    SelecionaNormalFace();
}

void TFormRemocao::SelecionaNormalFace()
{
    const Real48 d = ProdutoEscalar(normal_, visada_);
    visivel_ = FaceVisivel(d);
    if (!retemVeredito_) {
        ui->StatusBar1->SetSimpleText(Veredito(visivel_));
        QString dica = DicaDasContas(normal_, visada_);
        if (FaceValida(faceDaAnalise_))
            dica += QStringLiteral("\n\n") + DicaDeTodasAsFaces(observadorAnalisado_, faceDaAnalise_);
        ui->StatusBar1->setToolTip(dica);
    }
    AtualizaDicasDasVistas();
    ui->GL1->Invalidate();
    ui->GL2->Invalidate();
}

TFormRemocao::TEstadoJanela TFormRemocao::EstadoJanela() const
{
    TEstadoJanela estado;
    estado.x = ui->SpinX->Text();
    estado.y = ui->SpinY->Text();
    estado.z = ui->SpinZ->Text();
    estado.angulo = ui->SpinAngulo->Text();
    estado.lista = ui->ComboFace->currentText();
    estado.face = ui->ComboFace->ItemIndex();
    estado.veredito = ui->StatusBar1->SimpleText();
    estado.numeros = ui->StatusBar1->toolTip();
    estado.normal = normal_;
    estado.visada = visada_;
    estado.faceAnalisada = faceAnalisada_;
    estado.visivel = visivel_;
    estado.faceDaAnalise = faceDaAnalise_;
    estado.observadorAnalisado = observadorAnalisado_;
    estado.posicao = {CameraObs->Position.X, CameraObs->Position.Y, CameraObs->Position.Z};
    estado.rotacao = {CameraObs->Rotation.X, CameraObs->Rotation.Y, CameraObs->Rotation.Z};
    estado.foco = QApplication::focusWidget();
    return estado;
}

void TFormRemocao::RestauraEstado(const TEstadoJanela& estado)
{
    {
        // The texts go back without running the handlers: what they worked
        // out then is put back below, as it was, not worked out again.
        const QSignalBlocker x(ui->SpinX), y(ui->SpinY), z(ui->SpinZ), angulo(ui->SpinAngulo), face(ui->ComboFace);
        ui->SpinX->SetText(estado.x);
        ui->SpinY->SetText(estado.y);
        ui->SpinZ->SetText(estado.z);
        ui->SpinAngulo->SetText(estado.angulo);
        // A face chosen is put back as its row; a text that named none, as it was.
        if (FaceValida(estado.face))
            ui->ComboFace->SetItemIndex(estado.face);
        else
            ui->ComboFace->setEditText(estado.lista);
    }
    normal_ = estado.normal;
    visada_ = estado.visada;
    faceAnalisada_ = estado.faceAnalisada;
    visivel_ = estado.visivel;
    faceDaAnalise_ = estado.faceDaAnalise;
    observadorAnalisado_ = estado.observadorAnalisado;
    ui->StatusBar1->SetSimpleText(estado.veredito);
    ui->StatusBar1->setToolTip(estado.numeros);
    CameraObs->Position.X = estado.posicao[0];
    CameraObs->Position.Y = estado.posicao[1];
    CameraObs->Position.Z = estado.posicao[2];
    CameraObs->Rotation.X = estado.rotacao[0];
    CameraObs->Rotation.Y = estado.rotacao[1];
    CameraObs->Rotation.Z = estado.rotacao[2];
    AtualizaDicasDasVistas();
    ui->GL1->Invalidate();
    ui->GL2->Invalidate();
    if (estado.foco)
        estado.foco->setFocus();
}

void TFormRemocao::ComboFaceChange(QObject* /*Sender*/)
{
    ui->GL1->Invalidate();
    ui->GL2->Invalidate();
    VerificaFaceAnalisada();
}

void TFormRemocao::SpinAnguloChange(QObject* /*Sender*/)
{
    ui->GL1->Invalidate();
    VerificaFaceAnalisada();
}

void TFormRemocao::SpinXChange(QObject* /*Sender*/)
{
    // Aimed at the cube's centre with CalculaAngulos; at the centre itself
    // the camera keeps the rotation it had (MiraDaCamera.h).
    const TCameraObservador mira = MiraDoObservador(ui->SpinX->Value(), ui->SpinY->Value(), ui->SpinZ->Value(),
                                                    {CameraObs->Rotation.X, CameraObs->Rotation.Y,
                                                     CameraObs->Rotation.Z});
    CameraObs->Position.X = mira.posicao[0];
    CameraObs->Position.Y = mira.posicao[1];
    CameraObs->Position.Z = mira.posicao[2];
    CameraObs->Rotation.X = mira.rotacao[0];
    CameraObs->Rotation.Y = mira.rotacao[1];
    CameraObs->Rotation.Z = mira.rotacao[2];

    ui->GL1->Invalidate();
    ui->GL2->Invalidate();
    VerificaFaceAnalisada();
}

void TFormRemocao::GL1Paint(QObject* Sender)
{
    // The scene angle turns everything drawn after it about the vertical axis;
    // the cameras stay where they are. It goes to OpenGL within one turn:
    // there it is exact, where a large angle as a float would lose whole
    // degrees (past 2^24), and its radians as a float whole turns, so that the
    // picture would no longer be the angle typed, nor the faces the removal
    // keeps for it.
    glRotatef(GLfloat(ui->SpinAngulo->Value() % 360), 0.0f, 1.0f, 0.0f);
    PreparaCena();
    if (RemocaoVisivel())
        DesenhaCuboComRemocao(Sender);
    else
        DesenhaCubo(0, 0, 0, kArestaCubo, kArestaCubo, kArestaCubo);
    if (faceAnalisada_)
        DesenhaNormalFace();
}

void TFormRemocao::DesenhaCuboComRemocao(QObject* vista)
{
    // Decided as a renderer decides, on every paint, from the fields as they are now.
    const auto mantidas = FacesMantidas(ui->SpinX->Value(), ui->SpinY->Value(), ui->SpinZ->Value(),
                                        ui->SpinAngulo->Value());
    const bool observador = vista == ui->GL2;
    TDesenhoFaces desenho;
    for (int i = 0; i < kNumeroFaces; ++i)
        desenho[i] = mantidas[i] ? TDesenhoFace::Cheia : observador ? TDesenhoFace::Nenhum : TDesenhoFace::Contorno;
    const auto* widget = qobject_cast<const QWidget*>(vista);
    glLineWidth(GLfloat(kLarguraContorno * (widget ? widget->devicePixelRatioF() : 1.0)));
    DesenhaCubo(0, 0, 0, kArestaCubo, kArestaCubo, kArestaCubo, desenho);
    glLineWidth(1.0f);
}

void TFormRemocao::PreparaCena()
{
    glEnable(GL_LIGHTING);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kAmbienteModelo);
    glLightfv(GL_LIGHT0, GL_AMBIENT, kAmbienteLuz);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kDifusaLuz);
    glLightfv(GL_LIGHT0, GL_POSITION, kPosicaoLuz);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    // Before any analysis: the triangle of the entry chosen at start, in the
    // colour the view has just set (white).
    if (!faceAnalisada_)
        DesenhaTriangulo(kFaceInicial);
}

void TFormRemocao::DesenhaNormalFace()
{
    glColor3f(1.0f, 1.0f, 1.0f);
    const int i = ui->ComboFace->ItemIndex();
    if (FaceValida(i))
        DesenhaTriangulo(i);
}

void TFormRemocao::DesenhaTriangulo(int face)
{
    const TFaceCubo& f = kFacesCubo[face];
    glBegin(GL_POLYGON);
    glVertex3f(GLfloat(f.cantoTriangulo[0]), GLfloat(f.cantoTriangulo[1]), GLfloat(f.cantoTriangulo[2]));
    glVertex3f(GLfloat(f.pontaNormal[0]), GLfloat(f.pontaNormal[1]), GLfloat(f.pontaNormal[2]));
    glVertex3f(GLfloat(ui->SpinX->Value()), GLfloat(ui->SpinY->Value()), GLfloat(ui->SpinZ->Value()));
    glEnd();
}
