// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Remocao.h"

#include "AnaliseFaces.h"
#include "FuncoesCubo.h"
#include "GestosVistas.h"
#include "oglcamera.h"

#include <GL/gl.h>

#include <QLabel>

#include <array>
#include <cstdint>

namespace {

const QString kVisivel = QStringLiteral("A face é visível!");
const QString kInvisivel = QStringLiteral("A face é invisível!");

constexpr int kFaceRosa = 4;
constexpr QPoint kPosicaoJanela{20, 15};  // where the window opens on the desktop

// Per face: the corner the sight triangle starts from and the tip of the normal
// drawn out from it (twice as long for Face Azul). The observer is the third vertex.
struct TTriangulo {
    GLfloat canto[3];
    GLfloat ponta[3];
};
constexpr std::array<TTriangulo, 6> kTriangulos{{
    {{-10, -10, 10}, {-10, -10, 20}},   // Face Amarela
    {{-10, 10, -10}, {-10, 10, -30}},   // Face Azul
    {{-10, 10, 10}, {-20, 10, 10}},     // Face Verde
    {{10, 10, -10}, {20, 10, -10}},     // Face Vermelha
    {{10, 10, -10}, {10, 20, -10}},     // Face Rosa
    {{-10, -10, 10}, {-10, -20, 10}},   // Face Cinza
}};

// One white point light at (30, 30, 0) that turns with the scene. With the two
// ambient terms a face shows its own colour; the light brightens what it faces.
constexpr GLfloat kAmbienteModelo[] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr GLfloat kAmbienteLuz[] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr GLfloat kDifusaLuz[] = {0.8f, 0.8f, 0.8f, 1.0f};
constexpr GLfloat kPosicaoLuz[] = {30.0f, 30.0f, 0.0f, 1.0f};

// The cube of the scene: centred on the origin, edge 20.
constexpr long double kArestaCubo = 20;

struct TCameraInicial {
    float posicao[3];
    float rotacao[3];
    double perto, longe, angulo;
};
constexpr TCameraInicial kCamera1{{0, 20, 60}, {15, 0, 0}, 0.1, 100, 55};
constexpr TCameraInicial kCameraObs{{20, 20, -20}, {35, -135, 0}, 1, 1000, 90};

// The numbers behind the verdict, for the status bar's tooltip: the normal,
// the line of sight and their dot product worked out term by term.
QString ContasDoVeredito(const TVetor& normal, const TVetor& visada, long double produto)
{
    // Whole numbers, shown with all their digits.
    const auto numero = [](long double x) { return QString::number(double(x), 'g', 15); };
    const auto vetor = [&](const TVetor& v) {
        return QStringLiteral("(%1, %2, %3)").arg(numero(v.X), numero(v.Y), numero(v.Z));
    };
    const auto fator = [&](long double x) { return x < 0 ? QStringLiteral("(%1)").arg(numero(x)) : numero(x); };
    const QString soma = QStringLiteral("%1 × %2 + %3 × %4 + %5 × %6")
                             .arg(fator(normal.X), fator(visada.X), fator(normal.Y), fator(visada.Y),
                                  fator(normal.Z), fator(visada.Z));
    return QStringLiteral("Normal da face: %1\nVisada (da face ao observador): %2\nProduto escalar: %3 = %4 %5 0")
        .arg(vetor(normal), vetor(visada), soma, numero(produto),
             produto >= 0 ? QStringLiteral("≥") : QStringLiteral("<"));
}

// Every face of the list as seen from the observer of the last analysis: its
// dot product and verdict, the analysed face marked, and how many are seen.
QString TodasAsFaces(const TComboBox& lista, const std::array<std::int32_t, 3>& observador, int analisada)
{
    QString texto = QStringLiteral("Todas as faces, do observador em (%1, %2, %3):")
                        .arg(observador[0]).arg(observador[1]).arg(observador[2]);
    int visiveis = 0;
    for (int i = 0; i < kNumeroFaces; ++i) {
        TVetor normal, visada;
        AnalisaFace(i, observador[0], observador[1], observador[2], normal, visada);
        const long double produto = ProdutoEscalar(normal, visada);
        const bool visivel = FaceVisivel(produto);
        visiveis += visivel;
        texto += QStringLiteral("\n%1%2: %3 %4 0, %5%6")
                     .arg(i == analisada ? QStringLiteral("▸ ") : QStringLiteral("    "), lista.itemText(i),
                          QString::number(double(produto), 'g', 15),
                          visivel ? QStringLiteral("≥") : QStringLiteral("<"),
                          visivel ? QStringLiteral("visível") : QStringLiteral("invisível"),
                          i == analisada ? QStringLiteral(" (escolhida)") : QString());
    }
    return texto + QStringLiteral("\nVisíveis: %1 de %2.").arg(visiveis).arg(kNumeroFaces);
}

TOGLCamera* CriaCamera(QObject* dona, const char* nome, const TCameraInicial& ajuste)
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
    : QMainWindow(parent)
{
    setupUi(this);
    // Labels fit their text in whatever font the desktop gives them.
    for (QLabel* rotulo : centralWidget()->findChildren<QLabel*>())
        rotulo->adjustSize();

    Camera1 = CriaCamera(this, "Camera1", kCamera1);
    CameraObs = CriaCamera(this, "CameraObs", kCameraObs);
    GL1->SetCamera(Camera1);
    GL2->SetCamera(CameraObs);
    move(kPosicaoJanela);
    // Dragging in the views and the wheel edit the fields, as typing does.
    new TGestosVistas(GL1, GL2, {SpinX, SpinY, SpinZ, SpinAngulo}, this);

    FormCreate();
}

void TFormRemocao::FormCreate()
{
    ComboFace->SetItemIndex(kFaceRosa);  // raises no change event
    FaceAnalisada = false;
    StatusBar1->SetSimpleText(kVisivel);
    Normal = TVetor();
    Visada = TVetor();
}

void TFormRemocao::VerificaFaceAnalisada()
{
    const int i = ComboFace->ItemIndex();
    if (FaceValida(i)) {
        FaceAnalisada = true;
        AnalisaFace(i, SpinX->Value(), SpinY->Value(), SpinZ->Value(), Normal, Visada);
        faceAnalisada_ = i;
        observadorAnalisado_ = {SpinX->Value(), SpinY->Value(), SpinZ->Value()};
    }
    SelecionaNormalFace();
}

void TFormRemocao::SelecionaNormalFace()
{
    const Real48 d = ProdutoEscalar(Normal, Visada);
    StatusBar1->SetSimpleText(FaceVisivel(d) ? kVisivel : kInvisivel);
    QString dica = ContasDoVeredito(Normal, Visada, d);
    if (FaceValida(faceAnalisada_))
        dica += QStringLiteral("\n\n") + TodasAsFaces(*ComboFace, observadorAnalisado_, faceAnalisada_);
    StatusBar1->setToolTip(dica);
    GL1->Invalidate();
    GL2->Invalidate();
}

void TFormRemocao::ComboFaceChange(QObject* /*Sender*/)
{
    GL1->Invalidate();
    GL2->Invalidate();
    VerificaFaceAnalisada();
}

void TFormRemocao::SpinAnguloChange(QObject* /*Sender*/)
{
    GL1->Invalidate();
    VerificaFaceAnalisada();
}

void TFormRemocao::SpinXChange(QObject* /*Sender*/)
{
    CameraObs->Position.X = GLfloat(SpinX->Value());
    CameraObs->Position.Y = GLfloat(SpinY->Value());
    CameraObs->Position.Z = GLfloat(SpinZ->Value());

    // An observer at the cube's centre has no direction to look in: the
    // camera then keeps the rotation it had.
    std::int32_t anguloY = std::int32_t(CameraObs->Rotation.Y);
    std::int32_t anguloX = -std::int32_t(CameraObs->Rotation.X);
    CalculaAngulos(anguloY, anguloX, CameraObs->Position.X, CameraObs->Position.Y, CameraObs->Position.Z,
                   0, 0, 0);
    CameraObs->Rotation.X = GLfloat(-anguloX);
    CameraObs->Rotation.Y = GLfloat(anguloY);
    CameraObs->Rotation.Z = 0.0f;

    GL1->Invalidate();
    GL2->Invalidate();
    VerificaFaceAnalisada();
}

void TFormRemocao::GL1Paint(QObject* /*Sender*/)
{
    // The scene angle turns everything drawn after it about the vertical axis;
    // the cameras stay where they are.
    glRotatef(GLfloat(SpinAngulo->Value()), 0.0f, 1.0f, 0.0f);
    PreparaCena();
    DesenhaCubo(0, 0, 0, kArestaCubo, kArestaCubo, kArestaCubo);
    if (FaceAnalisada)
        DesenhaNormalFace();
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
    if (!FaceAnalisada) {
        // Before any analysis: the triangle of Face Rosa, the entry chosen at
        // start, in the colour the view has just set (white).
        const TTriangulo& t = kTriangulos[kFaceRosa];
        glBegin(GL_POLYGON);
        glVertex3fv(t.canto);
        glVertex3fv(t.ponta);
        glVertex3f(GLfloat(SpinX->Value()), GLfloat(SpinY->Value()), GLfloat(SpinZ->Value()));
        glEnd();
    }
}

void TFormRemocao::DesenhaNormalFace()
{
    glColor3f(1.0f, 1.0f, 1.0f);
    const int i = ComboFace->ItemIndex();
    if (i < 0 || i >= int(kTriangulos.size()))
        return;
    const TTriangulo& t = kTriangulos[i];
    glBegin(GL_POLYGON);
    glVertex3fv(t.canto);
    glVertex3fv(t.ponta);
    glVertex3f(GLfloat(SpinX->Value()), GLfloat(SpinY->Value()), GLfloat(SpinZ->Value()));
    glEnd();
}
