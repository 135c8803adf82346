// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the two views paint: the lit cube from each camera, the faces each
// one sees, the white sight triangle, and the view's own behaviour (a view
// without a camera, merged repaint requests).
#include "ControlesRemocao.h"
#include "Remocao.h"

#include "Solido.h"
#include "apoio.h"
#include "cena.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

enum class Vista { Cena, Observador };

TOGLView* VistaDe(const TControlesRemocao& j, Vista v)
{
    return v == Vista::Cena ? j.GL1 : j.GL2;
}

TVistaEsperada Esperada(const TControlesRemocao& j, Vista v, const QImage& quadro)
{
    TOGLView* vista = VistaDe(j, v);
    // The scene angle as the picture turns the cube: within one turn.
    return TVistaEsperada::De(*vista->Camera(), float(j.SpinAngulo->Value() % 360), quadro.size(), vista->size());
}

// Makes an analysis happen, then chooses no face: the views show the bare cube.
void SoOCubo(const TControlesRemocao& j)
{
    j.Janela->VerificaFaceAnalisada();
    j.ComboFace->lineEdit()->selectAll();
    QTest::keyClicks(j.ComboFace->lineEdit(), "x");
}

QList<double> Componentes(const TVetor& v)
{
    return {double(static_cast<long double>(v.X)), double(static_cast<long double>(v.Y)),
            double(static_cast<long double>(v.Z))};
}

int ContaPixels(const QImage& quadro, const std::function<bool(QRgb)>& teste)
{
    int n = 0;
    for (int y = 0; y < quadro.height(); ++y)
        for (int x = 0; x < quadro.width(); ++x)
            n += teste(quadro.pixel(x, y));
    return n;
}

// How far p lies inside the triangle abc on the frame, in pixels (negative outside).
double DentroDoTriangulo(QPointF a, QPointF b, QPointF c, QPointF p)
{
    const auto distancia = [](QPointF u, QPointF v, QPointF q, QPointF oposto) {
        const QPointF aresta = v - u;
        const double comprimento = std::hypot(aresta.x(), aresta.y());
        if (comprimento < 1e-9)
            return -1.0;
        const auto lado = [&](QPointF r) { return (aresta.x() * (r.y() - u.y()) - aresta.y() * (r.x() - u.x())); };
        // Measured towards the side the opposite corner is on.
        return (lado(oposto) < 0 ? -lado(q) : lado(q)) / comprimento;
    };
    return std::min({distancia(a, b, p, c), distancia(b, c, p, a), distancia(c, a, p, b)});
}

}  // namespace

Q_DECLARE_METATYPE(Vista)

class TestePintura : public QObject {
    Q_OBJECT
public:
    // Started as the program starts.
    static void initMain() { TOGLView::PreparaAplicacao(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void facesVisiveis_data();
    void facesVisiveis();
    void trianguloBranco_data();
    void trianguloBranco();
    void trianguloDeCadaFace_data();
    void trianguloDeCadaFace();
    void linhasDaTabelaDeFaces_data();
    void linhasDaTabelaDeFaces();
    void semTrianguloSemFace();
    void quadroEmResolucaoDoDispositivo();
    void vistaSemCamera();
    void pedidosDeRepinturaSeJuntam();

private:
    TFormRemocao* janela_ = nullptr;
    std::optional<TControlesRemocao> controles_;
};

void TestePintura::initTestCase()
{
    ConfiguraPontoFlutuante();
}

void TestePintura::init()
{
    janela_ = new TFormRemocao;
    controles_.emplace(*janela_);
    QVERIFY(controles_->Completos());
    QVERIFY(MostraEAtiva(janela_));
    if (!controles_->GL1->TemContexto() || !controles_->GL2->TemContexto())
        QSKIP("No OpenGL context on this display: nothing to look at.");
}

void TestePintura::cleanup()
{
    controles_.reset();
    delete janela_;
    janela_ = nullptr;
}

void TestePintura::facesVisiveis_data()
{
    QTest::addColumn<Vista>("vista");
    QTest::addColumn<QVector3D>("observador");
    QTest::addColumn<int>("angulo");
    QTest::addColumn<QStringList>("vistas");

    const QVector3D inicio(20, 20, -20);
    QTest::newRow("scene view at 0") << Vista::Cena << inicio << 0 << QStringList{"Face Amarela", "Face Rosa"};
    QTest::newRow("scene view at 90") << Vista::Cena << inicio << 90 << QStringList{"Face Verde", "Face Rosa"};
    QTest::newRow("scene view at 180") << Vista::Cena << inicio << 180 << QStringList{"Face Azul", "Face Rosa"};
    QTest::newRow("scene view at -90") << Vista::Cena << inicio << -90 << QStringList{"Face Vermelha", "Face Rosa"};
    QTest::newRow("observer's view at 0") << Vista::Observador << inicio << 0
                                          << QStringList{"Face Azul", "Face Vermelha", "Face Rosa"};
    QTest::newRow("observer's view at 90") << Vista::Observador << inicio << 90
                                           << QStringList{"Face Amarela", "Face Vermelha", "Face Rosa"};
    // The observer moves: the camera follows and aims at the centre.
    QTest::newRow("observer in front, left, above") << Vista::Observador << QVector3D(-30, 25, 25) << 0
                                                    << QStringList{"Face Amarela", "Face Verde", "Face Rosa"};
    QTest::newRow("observer straight below") << Vista::Observador << QVector3D(0, -40, 0) << 0
                                             << QStringList{"Face Cinza"};
    QTest::newRow("observer behind on the right, level") << Vista::Observador << QVector3D(15, 0, -35) << 0
                                                         << QStringList{"Face Azul", "Face Vermelha"};
    QTest::newRow("observer far away") << Vista::Observador << QVector3D(300, -200, 100) << 0
                                       << QStringList{"Face Amarela", "Face Vermelha", "Face Cinza"};
}

void TestePintura::facesVisiveis()
{
    QFETCH(Vista, vista);
    QFETCH(QVector3D, observador);
    QFETCH(int, angulo);
    QFETCH(QStringList, vistas);
    const TControlesRemocao& j = *controles_;
    j.SpinX->SetValue(int(observador.x()));
    j.SpinY->SetValue(int(observador.y()));
    j.SpinZ->SetValue(int(observador.z()));
    j.SpinAngulo->SetValue(angulo);
    SoOCubo(j);
    const QImage quadro = VistaDe(j, vista)->CapturaQuadro();
    QVERIFY(!quadro.isNull());
    const TVistaEsperada esperada = Esperada(j, vista, quadro);

    for (const TFaceEsperada& face : FacesEsperadas()) {
        const TFaixaCor faixa = TFaixaCor::DaFace(face);
        const bool vista = esperada.VeAFace(face);
        QCOMPARE(vista, vistas.contains(QString::fromUtf8(face.nome)));
        if (!vista) {
            // Hidden by the depth test, not painted over the faces in front: at
            // most a stray pixel where its edge meets a visible face's edge.
            QVERIFY2(ContaPixels(quadro, [&](QRgb p) { return faixa.Contem(p, 1); }) <= 4, face.nome);
            continue;
        }
        int sondados = 0;
        for (const auto& [u, v] : {std::pair{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}) {
            const auto ponto = esperada.NaTela(PontoNaFace(face, u, v));
            QVERIFY(ponto);
            const QPoint pixel = ponto->toPoint();
            if (!quadro.rect().adjusted(2, 2, -2, -2).contains(pixel))
                continue;
            const QRgb cor = quadro.pixel(pixel);
            QVERIFY2(faixa.Contem(cor), qPrintable(QStringLiteral("%1 at (%2, %3) shows %4")
                                                       .arg(face.nome).arg(u).arg(v)
                                                       .arg(QColor(cor).name())));
            ++sondados;
        }
        QVERIFY2(sondados > 0, face.nome);
    }
    // The cube is in the middle of the frame, on a black background.
    const QRgb meio = quadro.pixel(quadro.width() / 2, quadro.height() / 2);
    QVERIFY2(std::any_of(FacesEsperadas().begin(), FacesEsperadas().end(),
                         [&](const TFaceEsperada& f) { return esperada.VeAFace(f) && TFaixaCor::DaFace(f).Contem(meio); }),
             qPrintable(QColor(meio).name()));
    QCOMPARE(quadro.pixel(1, 1) & 0xffffff, 0u);
}

void TestePintura::trianguloBranco_data()
{
    QTest::addColumn<int>("face");  // -1: before any analysis (the start-up triangle)
    QTest::addColumn<QVector3D>("observador");
    QTest::addColumn<int>("angulo");
    QTest::addColumn<QVector3D>("canto");
    QTest::addColumn<QVector3D>("ponta");

    QTest::newRow("start-up triangle") << -1 << QVector3D(20, 20, -20) << 0
                                       << QVector3D(10, 10, -10) << QVector3D(10, 20, -10);
    QTest::newRow("Face Amarela from in front") << 0 << QVector3D(20, 20, 40) << 0
                                                << QVector3D(-10, -10, 10) << QVector3D(-10, -10, 20);
    QTest::newRow("Face Verde from the left") << 2 << QVector3D(-40, 0, 0) << 0
                                              << QVector3D(-10, 10, 10) << QVector3D(-20, 10, 10);
    QTest::newRow("Face Amarela turned a quarter") << 0 << QVector3D(20, 20, 40) << 90
                                                   << QVector3D(-10, -10, 10) << QVector3D(-10, -10, 20);
    QTest::newRow("Face Vermelha turned half") << 3 << QVector3D(30, 0, 10) << 180
                                               << QVector3D(10, 10, -10) << QVector3D(20, 10, -10);
    QTest::newRow("Face Rosa from above") << 4 << QVector3D(0, 40, 10) << 0
                                          << QVector3D(10, 10, -10) << QVector3D(10, 20, -10);
}

void TestePintura::trianguloBranco()
{
    QFETCH(int, face);
    QFETCH(QVector3D, observador);
    QFETCH(int, angulo);
    QFETCH(QVector3D, canto);
    QFETCH(QVector3D, ponta);
    const TControlesRemocao& j = *controles_;

    j.SpinX->SetValue(int(observador.x()));
    j.SpinY->SetValue(int(observador.y()));
    j.SpinZ->SetValue(int(observador.z()));
    j.SpinAngulo->SetValue(angulo);
    if (face >= 0) {
        j.ComboFace->SetItemIndex(face);
        j.Janela->VerificaFaceAnalisada();
    } else {
        QVERIFY(!j.Janela->FaceAnalisada());
    }
    const QImage quadro = j.GL1->CapturaQuadro();
    const TVistaEsperada esperada = Esperada(j, Vista::Cena, quadro);

    // The middle of the triangle, and a point nearer its corner: white wherever the cube leaves them in sight.
    int sondados = 0;
    for (const QVector3D pesos : {QVector3D(1, 1, 1) / 3, QVector3D(0.5f, 0.3f, 0.2f)}) {
        const QVector3D ponto = canto * pesos.x() + ponta * pesos.y() + observador * pesos.z();
        if (esperada.CuboEsconde(ponto))
            continue;
        const auto pixel = esperada.NaTela(ponto);
        QVERIFY(pixel && quadro.rect().contains(pixel->toPoint()));
        QVERIFY2(EBranco(quadro.pixel(pixel->toPoint())),
                 qPrintable(QColor(quadro.pixel(pixel->toPoint())).name()));
        ++sondados;
    }
    QVERIFY(sondados > 0);
}

void TestePintura::trianguloDeCadaFace_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QVector3D>("observador");
    QTest::addColumn<int>("angulo");

    // One row a face: the observer on the face's outer side, the scene turned
    // so that in the observer's view the triangle's third vertex leaves the eye.
    QTest::newRow("Face Amarela") << 0 << QVector3D(15, 15, 40) << 120;
    QTest::newRow("Face Azul") << 1 << QVector3D(15, -15, -30) << -120;
    QTest::newRow("Face Verde, from below in front") << 2 << QVector3D(-40, -15, 15) << 120;
    QTest::newRow("Face Verde, from below behind") << 2 << QVector3D(-30, -15, -15) << -120;
    QTest::newRow("Face Vermelha") << 3 << QVector3D(30, 15, 15) << -120;
    QTest::newRow("Face Rosa") << 4 << QVector3D(-15, 30, 15) << -60;
    QTest::newRow("Face Cinza") << 5 << QVector3D(15, -40, -15) << 60;
}

// Every face's sight triangle where it lands in both views, and the face's own
// colour around it: its corner, the tip of its normal and the observer are
// each found white, just inside the triangle beside them, in one view or both.
void TestePintura::trianguloDeCadaFace()
{
    QFETCH(int, face);
    QFETCH(QVector3D, observador);
    QFETCH(int, angulo);
    const TControlesRemocao& j = *controles_;
    j.SpinX->SetValue(int(observador.x()));
    j.SpinY->SetValue(int(observador.y()));
    j.SpinZ->SetValue(int(observador.z()));
    j.SpinAngulo->SetValue(angulo);
    j.ComboFace->SetItemIndex(face);
    j.Janela->VerificaFaceAnalisada();

    const TFaceEsperada& esperadaFace = FacesEsperadas()[face];
    const QVector3D vertices[3] = {esperadaFace.canto, esperadaFace.ponta, observador};
    const char* nomes[3] = {"corner", "normal's tip", "observer"};
    int achados[3] = {0, 0, 0};
    int fora[3] = {0, 0, 0};
    for (const Vista vista : {Vista::Cena, Vista::Observador}) {
        const QImage quadro = VistaDe(j, vista)->CapturaQuadro();
        const TVistaEsperada esperada = Esperada(j, vista, quadro);
        const QRect dentro = quadro.rect().adjusted(2, 2, -2, -2);
        const auto naTela = [&](const QVector3D& p) { return esperada.NaTela(p); };
        const auto a = naTela(vertices[0]), b = naTela(vertices[1]), c = naTela(vertices[2]);
        const QString onde = vista == Vista::Cena ? QStringLiteral("scene view") : QStringLiteral("observer's view");

        for (int k = 0; k < 3; ++k) {
            for (const float peso : {0.85f, 0.75f, 0.65f}) {
                const float resto = (1 - peso) / 2;
                const QVector3D ponto = vertices[k] * peso + vertices[(k + 1) % 3] * resto + vertices[(k + 2) % 3] * resto;
                const auto pixel = naTela(ponto);
                // Only where the cube (grown a little, for the pixels along its
                // outline) leaves it in sight, and where the triangle is wide
                // enough on the frame for the pixel to be surely inside.
                if (!pixel || !a || !b || !c || !dentro.contains(pixel->toPoint()) || esperada.CuboEsconde(ponto, 11)
                    || DentroDoTriangulo(*a, *b, *c, *pixel) < 2.0)
                    continue;
                const QRgb cor = quadro.pixel(pixel->toPoint());
                QVERIFY2(EBranco(cor), qPrintable(QStringLiteral("%1, near the %2: %3 at (%4, %5)")
                                                      .arg(onde, QLatin1String(nomes[k]), QColor(cor).name())
                                                      .arg(pixel->x()).arg(pixel->y())));
                ++achados[k];
            }
            // And just beyond the vertex, along either edge that ends there
            // (leaning a little towards the third vertex), nothing white: a
            // triangle drawn too far out covers these.
            for (const auto& [t, lado] : {std::pair{0.2f, 1}, {0.4f, 1}, {0.2f, 2}, {0.4f, 2}}) {
                const QVector3D& de = vertices[(k + lado) % 3];
                const QVector3D& terceiro = vertices[(k + 3 - lado) % 3];
                const QVector3D ponto = vertices[k] + (vertices[k] - de) * t + (terceiro - vertices[k]) * 0.05f;
                const auto pixel = naTela(ponto);
                if (!pixel || !a || !b || !c || !dentro.contains(pixel->toPoint())
                    || DentroDoTriangulo(*a, *b, *c, *pixel) > -2.0)
                    continue;
                const QRgb cor = quadro.pixel(pixel->toPoint());
                QVERIFY2(!EBranco(cor), qPrintable(QStringLiteral("%1, beyond the %2: white at (%3, %4)")
                                                       .arg(onde, QLatin1String(nomes[k]))
                                                       .arg(pixel->x()).arg(pixel->y())));
                ++fora[k];
            }
        }

        // The face's colour, where the view sees it and the triangle does not cover it.
        if (!esperada.VeAFace(esperadaFace))
            continue;
        const TFaixaCor faixa = TFaixaCor::DaFace(esperadaFace);
        int sondados = 0;
        for (float u = 0.2f; u < 0.9f; u += 0.15f) {
            for (float v = 0.2f; v < 0.9f; v += 0.15f) {
                const auto pixel = naTela(PontoNaFace(esperadaFace, u, v));
                if (!pixel || !dentro.contains(pixel->toPoint())
                    || (a && b && c && DentroDoTriangulo(*a, *b, *c, *pixel) > -3.0))
                    continue;
                const QRgb cor = quadro.pixel(pixel->toPoint());
                QVERIFY2(faixa.Contem(cor), qPrintable(QStringLiteral("%1: %2 at (%3, %4) shows %5")
                                                           .arg(onde, QLatin1String(esperadaFace.nome))
                                                           .arg(u).arg(v).arg(QColor(cor).name())));
                ++sondados;
            }
        }
        QVERIFY2(sondados > 0, qPrintable(onde));
    }
    for (int k = 0; k < 3; ++k)
        QVERIFY2(achados[k] > 0, qPrintable(QStringLiteral("the %1 was checked in neither view").arg(nomes[k])));
    // The corner and the tip are the face's own data; the observer is the fields'.
    for (int k = 0; k < 2; ++k)
        QVERIFY2(fora[k] > 0, qPrintable(QStringLiteral("beyond the %1 was checked in neither view").arg(nomes[k])));
}

void TestePintura::linhasDaTabelaDeFaces_data()
{
    QTest::addColumn<int>("linha");
    for (int i = 0; i < SolidoCubo().NumeroDeFaces(); ++i)
        QTest::newRow(SolidoCubo().faces[std::size_t(i)].nome.c_str()) << i;
}

// Each face of the cube is one face everywhere: the list's entry of its
// index, chosen, is analysed with its normal, and the observer standing out
// along that normal sees, in the middle of the view, its colour.
void TestePintura::linhasDaTabelaDeFaces()
{
    QFETCH(int, linha);
    const TFaceSolido& face = SolidoCubo().faces[std::size_t(linha)];
    const TControlesRemocao& j = *controles_;
    QCOMPARE(j.ComboFace->itemText(linha), QString::fromStdString(face.nome));
    const QVector3D normal(float(face.normal[0]), float(face.normal[1]), float(face.normal[2]));
    const int n[3] = {int(face.normal[0]), int(face.normal[1]), int(face.normal[2])};
    for (const int lado : {+1, -1}) {
        j.SpinX->SetValue(30 * lado * n[0]);
        j.SpinY->SetValue(30 * lado * n[1]);
        j.SpinZ->SetValue(30 * lado * n[2]);
        j.ComboFace->lineEdit()->setText(QString::fromStdString(face.nome));
        QCOMPARE(j.ComboFace->ItemIndex(), linha);
        QCOMPARE(j.Janela->FaceDaAnalise(), linha);
        QCOMPARE(Componentes(j.Janela->Normal()), (QList<double>{double(face.normal[0]), double(face.normal[1]),
                                                                  double(face.normal[2])}));
        QCOMPARE(j.Janela->FaceEVisivel(), lado > 0);
    }
    // Seen straight on from outside: the face fills the middle of the observer's view.
    j.SpinX->SetValue(30 * n[0]);
    j.SpinY->SetValue(30 * n[1]);
    j.SpinZ->SetValue(30 * n[2]);
    const QImage quadro = j.GL2->CapturaQuadro();
    const TFaceEsperada daLinha{face.nome.c_str(), normal, QVector3D(face.cor[0], face.cor[1], face.cor[2]), {}, {}};
    // Left of the middle, clear of the sight triangle.
    const QRgb cor = quadro.pixel(quadro.width() / 2 - quadro.width() / 8, quadro.height() / 2);
    QVERIFY2(TFaixaCor::DaFace(daLinha).Contem(cor), qPrintable(QColor(cor).name()));
}

void TestePintura::semTrianguloSemFace()
{
    const TControlesRemocao& j = *controles_;
    QVERIFY(ContaPixels(j.GL1->CapturaQuadro(), EBranco) > 0);  // the start-up triangle
    SoOCubo(j);
    QVERIFY(j.Janela->FaceAnalisada());
    QCOMPARE(j.ComboFace->ItemIndex(), -1);
    QCOMPARE(ContaPixels(j.GL1->CapturaQuadro(), EBranco), 0);
    QCOMPARE(ContaPixels(j.GL2->CapturaQuadro(), EBranco), 0);
}

void TestePintura::quadroEmResolucaoDoDispositivo()
{
    for (TOGLView* vista : {controles_->GL1, controles_->GL2}) {
        const QImage quadro = vista->CapturaQuadro();
        QCOMPARE(quadro.size(), vista->size() * vista->devicePixelRatio());
        // The cube fills the middle of the frame whatever the pixel density.
        QVERIFY((quadro.pixel(quadro.width() / 2, quadro.height() / 2) & 0xffffff) != 0);
    }
}

void TestePintura::vistaSemCamera()
{
    TOGLView vista;
    vista.resize(64, 48);
    vista.SetBackgroundColor(QColor(10, 20, 30));
    QSignalSpy pintou(&vista, &TOGLView::OnPaint);
    QVERIFY(MostraEAtiva(&vista));
    QVERIFY(vista.TemContexto());
    const QImage quadro = vista.CapturaQuadro();
    QCOMPARE(ContaPixels(quadro, [](QRgb p) { return (p & 0xffffff) != 0x0a141e; }), 0);
    QCOMPARE(pintou.count(), 0);

    TOGLCamera camera;
    vista.SetCamera(&camera);
    QTRY_VERIFY(pintou.count() > 0);
    QCOMPARE(pintou.first().first().value<QObject*>(), &vista);
}

void TestePintura::pedidosDeRepinturaSeJuntam()
{
    const TControlesRemocao& j = *controles_;
    QVERIFY(PintaAsDuasVistas(j.GL1, j.GL2));
    QSignalSpy pintou1(j.GL1, &TOGLView::OnPaint);
    QSignalSpy pintou2(j.GL2, &TOGLView::OnPaint);
    QSignalSpy mudou(j.CameraObs, &TOGLCamera::Mudou);

    // A face choice asks each view twice: one paint each, later, from the event loop.
    j.ComboFace->setFocus();
    QTest::keyClick(j.ComboFace, Qt::Key_Down);
    QCOMPARE(pintou1.count(), 0);
    QTRY_COMPARE(pintou1.count(), 1);
    QTRY_COMPARE(pintou2.count(), 1);

    // Writing a camera coordinate it already has changes nothing; a new one
    // repaints its view, and only that one. A request of the face choice still
    // open for the scene view would be painted in that same repaint of the
    // window: the scene view has painted once all the same.
    j.CameraObs->Position.X = 20.0f;
    QCOMPARE(mudou.count(), 0);
    j.CameraObs->Position.X = 21.0f;
    QCOMPARE(mudou.count(), 1);
    QTRY_COMPARE(pintou2.count(), 2);
    QCOMPARE(pintou1.count(), 1);
    // The same the other way: the scene view alone asks, and the observer's
    // view has nothing left to paint.
    j.GL1->Invalidate();
    QTRY_COMPARE(pintou1.count(), 2);
    QCOMPARE(pintou2.count(), 2);
}

QTEST_MAIN(TestePintura)
#include "tst_pintura.moc"
