#include "Remocao.h"

#include "oglcamera.h"

#include <QLabel>

#include <array>
#include <cstdint>

namespace {

const QString kVisivel = QStringLiteral("A face é visível!");
const QString kInvisivel = QStringLiteral("A face é invisível!");

constexpr int kFaceRosa = 4;
constexpr QPoint kPosicaoJanela{20, 15};  // where the window opens on the desktop

// Per face, in the order of the face list: the outward normal and the corner
// from which the line of sight to the observer is taken.
struct TFace {
    int normal[3];
    int referencia[3];
};
constexpr std::array<TFace, 6> kFaces{{
    {{0, 0, 1}, {-10, -10, 10}},   // Face Amarela: front, z = 10
    {{0, 0, -1}, {10, 10, -10}},   // Face Azul: back, z = -10
    {{-1, 0, 0}, {-10, 10, 10}},   // Face Verde: left, x = -10
    {{1, 0, 0}, {10, -10, -10}},   // Face Vermelha: right, x = 10
    {{0, 1, 0}, {-10, 10, -10}},   // Face Rosa: top, y = 10
    {{0, -1, 0}, {10, -10, 10}},   // Face Cinza: bottom, y = -10
}};

struct TCameraInicial {
    float posicao[3];
    float rotacao[3];
    double perto, longe, angulo;
};
constexpr TCameraInicial kCamera1{{0, 20, 60}, {15, 0, 0}, 0.1, 100, 55};
constexpr TCameraInicial kCameraObs{{20, 20, -20}, {35, -135, 0}, 1, 1000, 90};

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
    if (i >= 0 && i < int(kFaces.size())) {
        const TFace& face = kFaces[i];
        FaceAnalisada = true;
        Normal.X = face.normal[0];
        Normal.Y = face.normal[1];
        Normal.Z = face.normal[2];
        // In 64 bits: a field near the ends of the 32-bit range keeps its true difference.
        Visada.X = std::int64_t{SpinX->Value()} - face.referencia[0];
        Visada.Y = std::int64_t{SpinY->Value()} - face.referencia[1];
        Visada.Z = std::int64_t{SpinZ->Value()} - face.referencia[2];
    }
    SelecionaNormalFace();
}

void TFormRemocao::SelecionaNormalFace()
{
    const Real48 d = ProdutoEscalar(Normal, Visada);
    StatusBar1->SetSimpleText(d >= 0 ? kVisivel : kInvisivel);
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
