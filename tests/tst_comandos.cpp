// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two commands in the real window. "Mostrar a remoção": in the
// views' context menu and on Ctrl+R wherever the focus is; the scene view
// draws the faces removed for the observer as outlines, through which the
// inside shows, and the kept ones filled, for every face from a table of
// observers and scene angles; the observer's view looks the same with and
// without it, and really leaves the removed faces out; the views' tips count
// the faces drawn and follow every change; switched off, both views are what
// they were. "Copiar estado": on Ctrl+Shift+C, the command line of what the
// window shows, which the shell and the program's options read back as that
// state. And a state from the command line, reached as typing reaches it.
#include "ControlesRemocao.h"
#include "Remocao.h"

#include "FacesMantidas.h"
#include "ModoExercicio.h"
#include "Solido.h"
#include "cena.h"
#include "janela_teste.h"
#include "linha_de_comando.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(TEstadoInicial)

namespace {

const QString kDuasLinhas = QStringLiteral("\n\n");
const QString kLinhaFaces = QStringLiteral("Faces desenhadas para o observador: %1 de 6.");
const QString kLinhaRetida = QStringLiteral("A remoção aparece com a resposta.");
const QString kLinhaGiro = QStringLiteral("A remoção conta o cubo como ele está desenhado, girado em %1°;\n"
                                          "o veredito da barra de status toma o cubo sem giro.");

constexpr std::int32_t kMaximo = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinimo = std::numeric_limits<std::int32_t>::min();

using TPontoTeste = QList<int>;

void PoeObservador(const TControlesRemocao& j, const TPontoTeste& p)
{
    j.SpinX->SetValue(p[0]);
    j.SpinY->SetValue(p[1]);
    j.SpinZ->SetValue(p[2]);
}

// An analysis, then no face chosen: the views show the cube without a triangle.
void SoOCubo(const TControlesRemocao& j)
{
    j.Janela->VerificaFaceAnalisada();
    j.ComboFace->lineEdit()->selectAll();
    QTest::keyClicks(j.ComboFace->lineEdit(), "x");
}

TVistaEsperada Esperada(const TControlesRemocao& j, TOGLView* vista, const QImage& quadro)
{
    // The scene angle as the picture turns the cube: within one turn.
    return TVistaEsperada::De(*vista->Camera(), float(j.SpinAngulo->Value() % 360), quadro.size(), vista->size());
}

// The faces the observer's camera sees of the cube as drawn: what back-face
// removal keeps, worked out from the scene's own matrices.
std::array<bool, 6> MantidasEsperadas(const TControlesRemocao& j)
{
    TVistaEsperada observador{};
    observador.posicao = QVector3D(j.SpinX->Value(), j.SpinY->Value(), j.SpinZ->Value());
    observador.anguloCena = float(j.SpinAngulo->Value() % 360);
    std::array<bool, 6> mantidas{};
    for (int i = 0; i < 6; ++i)
        mantidas[i] = observador.VeAFace(FacesEsperadas()[i]);
    return mantidas;
}

int FaceDe(int eixo, float lado)
{
    for (int i = 0; i < 6; ++i)
        if (FacesEsperadas()[i].normal[eixo] == lado)
            return i;
    return -1;
}

// Where the line o + t (p - o) enters and leaves the cube, and through which faces.
struct TTravessia {
    float tEntra, tSai;
    int entra, sai;
};
std::optional<TTravessia> Atravessa(const QVector3D& o, const QVector3D& p)
{
    const QVector3D d = p - o;
    TTravessia t{-1e30f, 1e30f, -1, -1};
    for (int eixo = 0; eixo < 3; ++eixo) {
        if (std::fabs(d[eixo]) < 1e-6f) {
            if (std::fabs(o[eixo]) > 10)
                return std::nullopt;
            continue;
        }
        const float a = (-10 - o[eixo]) / d[eixo], b = (10 - o[eixo]) / d[eixo];
        const float perto = std::min(a, b), longe = std::max(a, b);
        // Going up an axis, the line enters through the face on its low side.
        const int facePerto = FaceDe(eixo, d[eixo] > 0 ? -1 : 1), faceLonge = FaceDe(eixo, d[eixo] > 0 ? 1 : -1);
        if (perto > t.tEntra) {
            t.tEntra = perto;
            t.entra = facePerto;
        }
        if (longe < t.tSai) {
            t.tSai = longe;
            t.sai = faceLonge;
        }
    }
    if (t.tEntra >= t.tSai)
        return std::nullopt;
    return t;
}

// The corners of a face, in order around it.
std::array<QVector3D, 4> Cantos(const TFaceEsperada& face)
{
    return {PontoNaFace(face, 0, 0), PontoNaFace(face, 1, 0), PontoNaFace(face, 1, 1), PontoNaFace(face, 0, 1)};
}

double DistanciaAoSegmento(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double comprimento2 = QPointF::dotProduct(ab, ab);
    const double t = comprimento2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / comprimento2, 0.0, 1.0) : 0.0;
    const QPointF q = a + ab * t;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// The faces marked, by their entries, in the order of the list.
QStringList Nomes(const std::array<bool, 6>& marcadas)
{
    QStringList nomes;
    for (int i = 0; i < 6; ++i)
        if (marcadas[i])
            nomes << QString::fromUtf8(FacesEsperadas()[i].nome);
    return nomes;
}

bool EPreto(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) <= 6;
}

}  // namespace

class TesteComandos : public TTesteJanela {
    Q_OBJECT
private slots:
    void comandosNoMenuDasVistas();
    void atalhos_data();
    void atalhos();
    void dicasDasVistas();
    void cenaMostraARemocao_data();
    void cenaMostraARemocao();
    void observadorIgualComESemRemocao_data();
    void observadorIgualComESemRemocao();
    void observadorDeixaDeFora();
    void desligadaVoltaAoQueEra();
    void rodadasDeExercicio();
    void estadoDaLinhaDeComando_data();
    void estadoDaLinhaDeComando();
    void copiaOEstado_data();
    void copiaOEstado();

private:
    bool TemContexto() const { return controles_->GL1->TemContexto() && controles_->GL2->TemContexto(); }
};

void TesteComandos::comandosNoMenuDasVistas()
{
    const TControlesRemocao& j = *controles_;
    for (TOGLView* vista : {j.GL1, j.GL2}) {
        QCOMPARE(vista->contextMenuPolicy(), Qt::ActionsContextMenu);
        // Ours first; the exercise mode's command follows them.
        QCOMPARE(vista->actions().mid(0, 2), (QList<QAction*>{j.MostrarRemocao, j.CopiarEstado}));
    }
    QCOMPARE(j.MostrarRemocao->text(), QStringLiteral("Mostrar a remoção"));
    QVERIFY(j.MostrarRemocao->isCheckable());
    QVERIFY(!j.MostrarRemocao->isChecked());
    QCOMPARE(j.MostrarRemocao->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QCOMPARE(j.CopiarEstado->text(), QStringLiteral("Copiar estado"));
    QVERIFY(!j.CopiarEstado->isCheckable());
    QCOMPARE(j.CopiarEstado->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
}

void TesteComandos::atalhos_data()
{
    QTest::addColumn<QString>("foco");
    QTest::newRow("in X, where the window opens") << "SpinX";
    QTest::newRow("in the face list") << "ComboFace";
    QTest::newRow("in the scene angle") << "SpinAngulo";
    QTest::newRow("on the Help button") << "BitBtnHelp";
}

// The shortcuts work wherever the focus is, and type nothing into a field.
void TesteComandos::atalhos()
{
    QFETCH(QString, foco);
    const TControlesRemocao& j = *controles_;
    auto* alvo = j.Janela->findChild<QWidget*>(foco);
    QVERIFY(alvo);
    alvo->setFocus();
    QTRY_VERIFY(alvo->hasFocus() || alvo->isAncestorOf(QApplication::focusWidget()));
    QWidget* focado = QApplication::focusWidget();
    const QString texto = j.SpinX->Text() + j.ComboFace->currentText() + j.SpinAngulo->Text();

    QSignalSpy ligou(j.MostrarRemocao, &QAction::toggled);
    QTest::keyClick(focado, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(ligou.count(), 1);
    QVERIFY(j.MostrarRemocao->isChecked());
    QTest::keyClick(focado, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(ligou.count(), 2);
    QVERIFY(!j.MostrarRemocao->isChecked());

    QGuiApplication::clipboard()->setText(QStringLiteral("nada"));
    QTest::keyClick(focado, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(QGuiApplication::clipboard()->text().endsWith(QStringLiteral(" --observador=20,20,-20 --face=rosa --angulo=0")),
             qPrintable(QGuiApplication::clipboard()->text()));
    QCOMPARE(j.SpinX->Text() + j.ComboFace->currentText() + j.SpinAngulo->Text(), texto);
}

// Each view's tip counts the faces drawn for the observer while the removal
// is shown, says how the turned cube counts, and follows typing, the scene
// angle and gestures at once; switched off, the tips are the form's again.
void TesteComandos::dicasDasVistas()
{
    const TControlesRemocao& j = *controles_;
    const QString cena = j.GL1->toolTip(), observador = j.GL2->toolTip();
    QVERIFY(cena.startsWith(QStringLiteral("Arraste")) && observador.startsWith(QStringLiteral("Arraste")));
    const auto confere = [&](const QString& acrescimo) {
        QCOMPARE(j.GL1->toolTip(), cena + acrescimo);
        QCOMPARE(j.GL2->toolTip(), observador + acrescimo);
    };

    j.MostrarRemocao->trigger();
    confere(kDuasLinhas + kLinhaFaces.arg(3));  // Azul, Vermelha and Rosa from (20, 20, -20)
    // Typed: Z from -20 to 0 leaves Vermelha and Rosa.
    j.SpinZ->Editor()->selectAll();
    QTest::keyClicks(j.SpinZ->Editor(), "0");
    confere(kDuasLinhas + kLinhaFaces.arg(2));
    // A quarter turn: (20, 20, 0) stands at (0, 20, 20) of the cube, before Amarela and Rosa.
    j.SpinAngulo->Editor()->selectAll();
    QTest::keyClicks(j.SpinAngulo->Editor(), "90");
    confere(kDuasLinhas + kLinhaFaces.arg(2) + u'\n' + kLinhaGiro.arg(90));
    // A whole turn draws the cube unturned: the removal is the verdict again.
    j.SpinAngulo->SetValue(360);
    confere(kDuasLinhas + kLinhaFaces.arg(2));
    // A gesture: dragging the observer's view walks it round; the count follows.
    j.SpinAngulo->SetValue(0);
    PoeObservador(j, {30, 20, 0});
    QTest::mousePress(j.GL2, Qt::LeftButton, {}, j.GL2->rect().center());
    // A quarter of the view's width is about 45 degrees round: from (30, 20, 0)
    // to about (21, 20, 21) or (21, 20, -21), before a third face.
    for (int k = 1; k <= 4; ++k)
        QTest::mouseMove(j.GL2, j.GL2->rect().center() + QPoint(k * j.GL2->width() / 16, 0));
    QTest::mouseRelease(j.GL2, Qt::LeftButton, {}, j.GL2->rect().center() + QPoint(j.GL2->width() / 4, 0));
    const auto mantidas = MantidasEsperadas(j);
    QCOMPARE(std::count(mantidas.begin(), mantidas.end(), true), 3);
    confere(kDuasLinhas + kLinhaFaces.arg(3));

    j.MostrarRemocao->trigger();
    confere(QString());
}

void TesteComandos::cenaMostraARemocao_data()
{
    QTest::addColumn<TPontoTeste>("observador");
    QTest::addColumn<int>("angulo");
    // The faces the scene view shows filled (from outside, or from inside
    // through a removed face), those whose outline it shows, and the removed
    // ones through which it shows what lies behind.
    QTest::addColumn<QStringList>("cheias");
    QTest::addColumn<QStringList>("contornos");
    QTest::addColumn<QStringList>("vazadas");

    const QStringList amarela{"Face Amarela"}, azul{"Face Azul"}, verde{"Face Verde"}, vermelha{"Face Vermelha"},
        rosa{"Face Rosa"}, cinza{"Face Cinza"};
    // From the scene camera the unturned cube shows its front (Amarela) and
    // its top (Rosa); turned a quarter, its left (Verde) and top; turned back
    // a quarter, its right (Vermelha) and top.
    QTest::newRow("the start: through the front, the back and the right inside")
        << TPontoTeste{20, 20, -20} << 0 << azul + vermelha + rosa << amarela + verde + cinza
        << amarela + verde + cinza;
    QTest::newRow("below: through the front and the top, the floor inside")
        << TPontoTeste{0, -40, 0} << 0 << cinza << amarela + azul + verde + vermelha + rosa
        << amarela + azul + verde + vermelha + rosa;
    QTest::newRow("in front, left, above: the removed faces' outlines on the filled ones")
        << TPontoTeste{-30, 25, 25} << 0 << amarela + rosa << azul + vermelha + cinza << QStringList{};
    QTest::newRow("a quarter turn: through the left face, the front and the right inside")
        << TPontoTeste{20, 20, -20} << 90 << amarela + vermelha + rosa << azul + verde + cinza
        << azul + verde + cinza;
    QTest::newRow("a quarter turn back: through the right face, the front and the left inside")
        << TPontoTeste{-20, 20, -20} << -90 << amarela + verde + rosa << azul + vermelha + cinza
        << azul + vermelha + cinza;
    QTest::newRow("45 degrees: through the front and the left")
        << TPontoTeste{20, 20, -20} << 45 << vermelha + rosa << amarela + azul + verde + cinza
        << amarela + azul + verde + cinza;
    QTest::newRow("inside the cube: every face an outline")
        << TPontoTeste{3, -2, 1} << 0 << QStringList{} << amarela + azul + verde + vermelha + rosa + cinza
        << amarela + azul + verde + vermelha + rosa + cinza;
}

// The scene view with the removal shown: a removed face is its outline in its
// colour, with what lies behind it (the inside of a kept face, or the black
// background) where it would have been; a kept face is filled in its colour,
// also where it is seen from inside.
void TesteComandos::cenaMostraARemocao()
{
    QFETCH(TPontoTeste, observador);
    QFETCH(int, angulo);
    QFETCH(QStringList, cheias);
    QFETCH(QStringList, contornos);
    QFETCH(QStringList, vazadas);
    if (!TemContexto())
        QSKIP("No OpenGL context on this display: nothing to look at.");
    const TControlesRemocao& j = *controles_;
    j.MostrarRemocao->trigger();
    PoeObservador(j, observador);
    j.SpinAngulo->SetValue(angulo);
    SoOCubo(j);
    const auto mantidas = MantidasEsperadas(j);

    const QImage quadro = j.GL1->CapturaQuadro();
    QVERIFY(!quadro.isNull());
    const TVistaEsperada cena = Esperada(j, j.GL1, quadro);
    const QVector3D olho = cena.Olho();
    const QRect dentro = quadro.rect().adjusted(2, 2, -2, -2);
    const double escala = j.GL1->devicePixelRatioF();

    // The cube's twelve edges on the frame.
    QList<std::pair<QPointF, QPointF>> arestas;
    for (const TFaceEsperada& face : FacesEsperadas()) {
        const auto c = Cantos(face);
        for (int k = 0; k < 4; ++k)
            arestas << std::pair{*cena.NaTela(c[k]), *cena.NaTela(c[(k + 1) % 4])};
    }
    const auto longeDasArestas = [&](QPointF p, double folga) {
        return std::all_of(arestas.begin(), arestas.end(),
                           [&](const auto& a) { return DistanciaAoSegmento(p, a.first, a.second) >= folga; });
    };
    const auto nome = [](int i) { return QString::fromUtf8(FacesEsperadas()[i].nome); };

    // Inside the faces: along the line of sight through each point, the first
    // kept face it meets (going in, or coming out at the back) shows, or black.
    std::array<bool, 6> vistaCheia{}, vistaVazada{};
    for (int f = 0; f < 6; ++f) {
        for (float u = 0.1f; u < 0.95f; u += 0.1f) {
            for (float v = 0.1f; v < 0.95f; v += 0.1f) {
                const QVector3D ponto = PontoNaFace(FacesEsperadas()[f], u, v);
                const auto pixel = cena.NaTela(ponto);
                const auto travessia = Atravessa(olho, ponto);
                if (!pixel || !travessia || !dentro.contains(pixel->toPoint())
                    || !longeDasArestas(*pixel, 4 * escala))
                    continue;
                // Behind a kept face in front of it: that face's own points say what shows.
                if (travessia->entra != f && mantidas[travessia->entra])
                    continue;
                const int mostrada = mantidas[travessia->entra] ? travessia->entra
                                     : mantidas[travessia->sai]   ? travessia->sai
                                                                  : -1;
                const QRgb cor = quadro.pixel(pixel->toPoint());
                const QString onde = QStringLiteral("%1 at (%2, %3) shows %4 at (%5, %6), expected %7")
                                         .arg(nome(f)).arg(u).arg(v).arg(QColor(cor).name())
                                         .arg(pixel->x()).arg(pixel->y())
                                         .arg(mostrada >= 0 ? nome(mostrada) : QStringLiteral("black"));
                QVERIFY2(mostrada >= 0 ? TFaixaCor::DaFace(FacesEsperadas()[mostrada]).Contem(cor) : EPreto(cor),
                         qPrintable(onde));
                vistaCheia[f] = vistaCheia[f] || mostrada == f;
                vistaVazada[f] = vistaVazada[f] || !mantidas[f];
            }
        }
    }

    // Along the removed faces' edges, wherever no kept face hides them: the
    // outline in the face's colour (or in a removed neighbour's, whose
    // outline runs along the same edge).
    std::array<bool, 6> vistoContorno{};
    const int raio = int(std::ceil(escala));
    for (int f = 0; f < 6; ++f) {
        if (mantidas[f])
            continue;
        const auto c = Cantos(FacesEsperadas()[f]);
        for (int k = 0; k < 4; ++k) {
            const QVector3D a = c[k], b = c[(k + 1) % 4];
            // The other face along this edge: the one whose plane both corners lie on.
            int vizinha = -1;
            for (int g = 0; g < 6; ++g) {
                const TFaceEsperada& outra = FacesEsperadas()[g];
                if (g != f && QVector3D::dotProduct(a, outra.normal) == 10 && QVector3D::dotProduct(b, outra.normal) == 10)
                    vizinha = g;
            }
            QVERIFY(vizinha >= 0);
            const TFaixaCor propria = TFaixaCor::DaFace(FacesEsperadas()[f]);
            const TFaixaCor daVizinha = TFaixaCor::DaFace(FacesEsperadas()[vizinha]);
            for (const float t : {0.3f, 0.5f, 0.7f}) {
                const QVector3D ponto = a + (b - a) * t;
                const auto pixel = cena.NaTela(ponto);
                if (!pixel || !dentro.contains(pixel->toPoint()))
                    continue;
                // Hidden when the line of sight goes in through a kept face first.
                const auto travessia = Atravessa(olho, ponto);
                if (travessia && travessia->tEntra < 0.999f && mantidas[travessia->entra])
                    continue;
                // Clear of every other edge on the frame.
                const bool longe = std::all_of(arestas.begin(), arestas.end(), [&](const auto& aresta) {
                    const bool mesma = DistanciaAoSegmento(*cena.NaTela(a), aresta.first, aresta.second) < 0.01
                                       && DistanciaAoSegmento(*cena.NaTela(b), aresta.first, aresta.second) < 0.01;
                    return mesma || DistanciaAoSegmento(*pixel, aresta.first, aresta.second) >= 4 * escala;
                });
                if (!longe)
                    continue;
                bool achou = false;
                for (int dy = -raio; dy <= raio && !achou; ++dy)
                    for (int dx = -raio; dx <= raio && !achou; ++dx) {
                        const QRgb cor = quadro.pixel(pixel->toPoint() + QPoint(dx, dy));
                        achou = propria.Contem(cor) || (!mantidas[vizinha] && daVizinha.Contem(cor));
                    }
                QVERIFY2(achou, qPrintable(QStringLiteral("%1's outline, towards %2, at (%3, %4): %5")
                                               .arg(nome(f), nome(vizinha)).arg(pixel->x()).arg(pixel->y())
                                               .arg(QColor(quadro.pixel(pixel->toPoint())).name())));
                vistoContorno[f] = true;
            }
            // Where the other face is kept and faces the scene camera, the
            // outline lies on its filled edge, and shows in front of it: the
            // pixels just inside that face, all along the edge, are the outline's.
            if (!mantidas[vizinha] || !cena.VeAFace(FacesEsperadas()[vizinha]))
                continue;
            const auto pa = cena.NaTela(a), pb = cena.NaTela(b);
            const auto meio = cena.NaTela(PontoNaFace(FacesEsperadas()[vizinha], 0.5f, 0.5f));
            const QPointF ao = *pb - *pa;
            QPointF dentroDaVizinha(-ao.y(), ao.x());
            dentroDaVizinha /= std::hypot(ao.x(), ao.y());
            if (QPointF::dotProduct(*meio - *pa, dentroDaVizinha) < 0)
                dentroDaVizinha = -dentroDaVizinha;
            int sondados = 0, doContorno = 0;
            for (float t = 0.15f; t < 0.86f; t += 0.05f) {
                const QPointF p = *pa + ao * t + dentroDaVizinha * 0.5 * escala;
                const QPoint pixel(int(std::floor(p.x())), int(std::floor(p.y())));
                if (!dentro.contains(pixel))
                    continue;
                ++sondados;
                doContorno += propria.Contem(quadro.pixel(pixel));
            }
            // Most of them: an aliased wide line leaves the odd pixel just inside uncovered.
            QVERIFY2(sondados >= 5 && doContorno * 4 >= sondados * 3,
                     qPrintable(QStringLiteral("%1's outline over %2: %3 of %4 pixels")
                                    .arg(nome(f), nome(vizinha)).arg(doContorno).arg(sondados)));
        }
    }

    // What the row says the picture shows is what was checked.
    QCOMPARE(Nomes(vistaCheia), cheias);
    QCOMPARE(Nomes(vistoContorno), contornos);
    QCOMPARE(Nomes(vistaVazada), vazadas);
}

void TesteComandos::observadorIgualComESemRemocao_data()
{
    QTest::addColumn<TPontoTeste>("observador");
    QTest::addColumn<int>("angulo");
    QTest::addColumn<int>("face");

    QTest::newRow("the start") << TPontoTeste{20, 20, -20} << 0 << 4;
    QTest::newRow("the start, turned 30 degrees") << TPontoTeste{20, 20, -20} << 30 << 1;
    QTest::newRow("in front, left, above, turned back") << TPontoTeste{-30, 15, 25} << -75 << 2;
    QTest::newRow("straight below, turned") << TPontoTeste{0, -40, 0} << 200 << 5;
    QTest::newRow("edge-on to the right face") << TPontoTeste{10, 25, 30} << 0 << 3;
    QTest::newRow("just off a face's plane, turned a quarter") << TPontoTeste{-30, 9, 11} << 90 << 0;
    QTest::newRow("close") << TPontoTeste{13, 12, 14} << 15 << 4;
    QTest::newRow("far away") << TPontoTeste{300, -200, 100} << -140 << 3;
    // Past 2^24 degrees an angle as a float is off by whole degrees, and its
    // radians as a float by whole turns: the picture must still turn the cube
    // by the angle typed, which is the angle the removal keeps faces for.
    QTest::newRow("an angle far past a float's whole numbers") << TPontoTeste{82, 0, 1} << 2010341695 << 5;
    QTest::newRow("the largest angle") << TPontoTeste{-25, 30, 40} << 2147483647 << 2;
}

// Removing the back faces changes nothing the observer sees of the cube, at
// any scene angle: the picture is the same, pixel for pixel, but for the odd
// pixel on an edge between a kept face and a removed one, where the two tie
// in the depth buffer and, drawn first, the removed face held the pixel.
void TesteComandos::observadorIgualComESemRemocao()
{
    QFETCH(TPontoTeste, observador);
    QFETCH(int, angulo);
    QFETCH(int, face);
    if (!TemContexto())
        QSKIP("No OpenGL context on this display: nothing to look at.");
    const TControlesRemocao& j = *controles_;
    PoeObservador(j, observador);
    j.SpinAngulo->SetValue(angulo);
    j.ComboFace->setEditText(j.ComboFace->itemText(face));
    const QImage sem = j.GL2->CapturaQuadro();
    j.MostrarRemocao->trigger();
    const QImage com = j.GL2->CapturaQuadro();
    QVERIFY(!sem.isNull());
    QCOMPARE(com.size(), sem.size());

    // The edges between a kept face and a removed one, on the frame.
    const TVistaEsperada vista = Esperada(j, j.GL2, sem);
    const auto mantidas = MantidasEsperadas(j);
    struct TBorda {
        QPointF a, b;
        int mantida, removida;
    };
    QList<TBorda> bordas;
    for (int r = 0; r < 6; ++r) {
        if (mantidas[r])
            continue;
        const auto c = Cantos(FacesEsperadas()[r]);
        for (int k = 0; k < 4; ++k) {
            for (int m = 0; m < 6; ++m) {
                const QVector3D normal = FacesEsperadas()[m].normal;
                const auto a = vista.NaTela(c[k]), b = vista.NaTela(c[(k + 1) % 4]);
                if (mantidas[m] && QVector3D::dotProduct(c[k], normal) == 10
                    && QVector3D::dotProduct(c[(k + 1) % 4], normal) == 10 && a && b)
                    bordas << TBorda{*a, *b, m, r};
            }
        }
    }
    int diferentes = 0;
    for (int y = 0; y < sem.height(); ++y) {
        for (int x = 0; x < sem.width(); ++x) {
            if (sem.pixel(x, y) == com.pixel(x, y))
                continue;
            ++diferentes;
            const QPointF centro(x + 0.5, y + 0.5);
            const bool empate = std::any_of(bordas.begin(), bordas.end(), [&](const TBorda& borda) {
                return DistanciaAoSegmento(centro, borda.a, borda.b) <= 1.5
                    && TFaixaCor::DaFace(FacesEsperadas()[borda.removida]).Contem(sem.pixel(x, y))
                    && TFaixaCor::DaFace(FacesEsperadas()[borda.mantida]).Contem(com.pixel(x, y));
            });
            QVERIFY2(empate, qPrintable(QStringLiteral("(%1, %2): %3 without the removal, %4 with it")
                                            .arg(x).arg(y).arg(QColor(sem.pixel(x, y)).name(),
                                                               QColor(com.pixel(x, y)).name())));
        }
    }
    // A tie is the odd pixel, never a run along an edge.
    QVERIFY2(diferentes <= 4, qPrintable(QString::number(diferentes)));
}

// The observer's view really draws only the faces kept: from inside the cube
// every face turns its back, and none is drawn at all.
void TesteComandos::observadorDeixaDeFora()
{
    if (!TemContexto())
        QSKIP("No OpenGL context on this display: nothing to look at.");
    const TControlesRemocao& j = *controles_;
    PoeObservador(j, {3, -2, 1});
    SoOCubo(j);
    const QImage sem = j.GL2->CapturaQuadro();
    const auto pintados = [](const QImage& quadro) {
        int n = 0;
        for (int y = 0; y < quadro.height(); ++y)
            for (int x = 0; x < quadro.width(); ++x)
                n += !EPreto(quadro.pixel(x, y));
        return n;
    };
    QVERIFY(pintados(sem) > sem.width() * sem.height() / 2);  // the inside of the cube, all round
    j.MostrarRemocao->trigger();
    QCOMPARE(pintados(j.GL2->CapturaQuadro()), 0);
    QCOMPARE(j.GL2->toolTip().section(u'\n', -1), kLinhaFaces.arg(0));
}

// Switched on and off again, both views paint what they painted before: the
// outlines leave nothing behind in either view's drawing state.
void TesteComandos::desligadaVoltaAoQueEra()
{
    if (!TemContexto())
        QSKIP("No OpenGL context on this display: nothing to look at.");
    const TControlesRemocao& j = *controles_;
    PoeObservador(j, {-30, 15, 25});
    j.SpinAngulo->SetValue(30);
    const QImage cena = j.GL1->CapturaQuadro(), observador = j.GL2->CapturaQuadro();
    j.MostrarRemocao->trigger();
    QVERIFY(j.GL1->CapturaQuadro() != cena);
    j.MostrarRemocao->trigger();
    QVERIFY(j.GL1->CapturaQuadro() == cena);
    QVERIFY(j.GL2->CapturaQuadro() == observador);
}

// The removal follows each round's observer, face and angle; while the
// question is open it waits, as the verdict does (the removed faces would
// answer it), and the observer's view stays covered, toggled or not.
void TesteComandos::rodadasDeExercicio()
{
    const TControlesRemocao& j = *controles_;
    const QString dicaCena = j.GL1->toolTip();
    j.MostrarRemocao->trigger();
    const QString antes = j.GL1->toolTip();
    const std::vector<TRodada> rodadas{{30, 5, 0, 3, std::nullopt, TTipoPergunta::Visivel, 0},
                                       {-25, 40, 12, 0, 90, TTipoPergunta::Produto, 0}};
    TModoExercicio& modo = j.Janela->Exercicio();
    modo.Comeca(rodadas, QString());
    auto* capa = j.Janela->findChild<QLabel*>(QStringLiteral("CapaObservador"));
    auto* proxima = j.Janela->findChild<QAction*>(QStringLiteral("AcaoProxima"));
    QVERIFY(capa && proxima);

    for (const TRodada& r : rodadas) {
        QVERIFY(capa->isVisible());
        QVERIFY(!j.Janela->RemocaoVisivel());
        QCOMPARE(j.GL1->toolTip(), dicaCena + kDuasLinhas + kLinhaRetida);
        if (TemContexto()) {
            const QImage retida = j.GL1->CapturaQuadro();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
            QVERIFY(!j.MostrarRemocao->isChecked());
            QCOMPARE(j.GL1->toolTip(), dicaCena);
            QVERIFY(j.GL1->CapturaQuadro() == retida);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
            QVERIFY(j.MostrarRemocao->isChecked());
        }
        QVERIFY(capa->isVisible());

        const QImage semRemocao = TemContexto() ? j.GL1->CapturaQuadro() : QImage();
        if (r.tipo == TTipoPergunta::Visivel) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V);
        } else {
            QTest::keyClicks(QApplication::focusWidget(), "7");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(!capa->isVisible());
        QVERIFY(j.Janela->RemocaoVisivel());
        const auto mantidas = FacesMantidas(SolidoCubo(), r.x, r.y, r.z, r.angulo.value_or(0));
        QVERIFY2(j.GL1->toolTip().startsWith(dicaCena + kDuasLinhas
                                             + kLinhaFaces.arg(std::count(mantidas.begin(), mantidas.end(), true))),
                 qPrintable(j.GL1->toolTip()));
        // Every observer outside the cube has faces to remove: the scene view shows them now.
        if (TemContexto())
            QVERIFY(j.GL1->CapturaQuadro() != semRemocao);
        proxima->trigger();
    }
    // Leaving puts the window back: the removal of the state before the set.
    modo.Sai();
    QVERIFY(j.Janela->RemocaoVisivel());
    QCOMPARE(j.GL1->toolTip(), antes);
}

void TesteComandos::estadoDaLinhaDeComando_data()
{
    QTest::addColumn<TEstadoInicial>("estado");
    QTest::addColumn<QStringList>("textos");  // X, Y, Z, the face list, the scene angle
    QTest::addColumn<bool>("analisada");
    QTest::addColumn<QString>("veredito");

    const QString visivel = QStringLiteral("A face é visível!"), invisivel = QStringLiteral("A face é invisível!");
    QTest::newRow("nothing asked: the window as it starts")
        << TEstadoInicial{} << QStringList{"20", "20", "-20", "Face Rosa", "0"} << false << visivel;
    QTest::newRow("the observer: the start's face analysed from there")
        << TEstadoInicial{{{-30, 5, 25}}, {}, {}} << QStringList{"-30", "5", "25", "Face Rosa", "0"} << true << invisivel;
    QTest::newRow("a face: analysed from the start's observer")
        << TEstadoInicial{{}, 1, {}} << QStringList{"20", "20", "-20", "Face Azul", "0"} << true << visivel;
    QTest::newRow("the start's face: chosen again, as choosing it in the list does, and analysed")
        << TEstadoInicial{{}, 4, {}} << QStringList{"20", "20", "-20", "Face Rosa", "0"} << true << visivel;
    QTest::newRow("the angle: the start's face analysed, as typing the angle does")
        << TEstadoInicial{{}, {}, -45} << QStringList{"20", "20", "-20", "Face Rosa", "-45"} << true << visivel;
    QTest::newRow("all three")
        << TEstadoInicial{{{0, -40, 0}}, 0, 30} << QStringList{"0", "-40", "0", "Face Amarela", "30"} << true
        << invisivel;
}

// A state asked for on the command line is reached by the fields' and the
// list's own change events: one for each field whose text changes, one for
// the face given, chosen as a choice in the list chooses it.
void TesteComandos::estadoDaLinhaDeComando()
{
    QFETCH(TEstadoInicial, estado);
    QFETCH(QStringList, textos);
    QFETCH(bool, analisada);
    QFETCH(QString, veredito);
    const TControlesRemocao& j = *controles_;
    const QList<TSpinEdit*> campos{j.SpinX, j.SpinY, j.SpinZ, nullptr, j.SpinAngulo};
    const QStringList antes{j.SpinX->Text(), j.SpinY->Text(), j.SpinZ->Text(), j.ComboFace->currentText(),
                            j.SpinAngulo->Text()};
    QList<std::shared_ptr<QSignalSpy>> mudancas;
    for (TSpinEdit* campo : campos)
        mudancas << (campo ? std::make_shared<QSignalSpy>(campo, &TSpinEdit::OnChange)
                           : std::make_shared<QSignalSpy>(j.ComboFace, &TComboBox::OnChange));

    j.Janela->AplicaEstado(estado);

    const QStringList depois{j.SpinX->Text(), j.SpinY->Text(), j.SpinZ->Text(), j.ComboFace->currentText(),
                             j.SpinAngulo->Text()};
    QCOMPARE(depois, textos);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(mudancas[k]->count(), (campos[k] ? antes[k] != textos[k] : estado.face.has_value()) ? 1 : 0);
    QCOMPARE(j.ComboFace->ItemIndex(), j.ComboFace->findText(textos[3]));
    QCOMPARE(j.Janela->FaceAnalisada(), analisada);
    if (analisada)
        QCOMPARE(j.Janela->FaceDaAnalise(), j.ComboFace->ItemIndex());
    QCOMPARE(j.StatusBar1->SimpleText(), veredito);
    QCOMPARE((QList<float>{j.CameraObs->Position.X, j.CameraObs->Position.Y, j.CameraObs->Position.Z}),
             (QList<float>{textos[0].toFloat(), textos[1].toFloat(), textos[2].toFloat()}));
}

void TesteComandos::copiaOEstado_data()
{
    QTest::addColumn<QStringList>("digitados");  // X, Y, Z, the face list, the scene angle, as typed or pasted
    QTest::addColumn<TEstadoInicial>("copiado");

    QTest::newRow("a lesson") << QStringList{"-30", "15", "25", "Face Verde", "30"}
                              << TEstadoInicial{{{-30, 15, 25}}, 2, 30};
    QTest::newRow("the fields as the program reads them")
        << QStringList{"+015", "", "-0", "Face Cinza", "abc"} << TEstadoInicial{{{15, 0, 0}}, 5, 0};
    QTest::newRow("no face chosen") << QStringList{"1", "2", "3", "Face", "-45"}
                                    << TEstadoInicial{{{1, 2, 3}}, {}, -45};
    QTest::newRow("the ends of the range")
        << QStringList{"2147483647", "-2147483648", "2147483648", "Face Vermelha", "-2147483648"}
        << TEstadoInicial{{{kMaximo, kMinimo, 0}}, 3, kMinimo};
}

// Ctrl+Shift+C puts the command line of the state shown on the clipboard:
// the shell splits it into this program and options that read back as that
// state, and a new window started from them shows it.
void TesteComandos::copiaOEstado()
{
    QFETCH(QStringList, digitados);
    QFETCH(TEstadoInicial, copiado);
    const TControlesRemocao& j = *controles_;
    j.SpinX->SetText(digitados[0]);
    j.SpinY->SetText(digitados[1]);
    j.SpinZ->SetText(digitados[2]);
    j.ComboFace->setEditText(digitados[3]);
    j.SpinAngulo->SetText(digitados[4]);
    QGuiApplication::clipboard()->setText(QStringLiteral("nada"));
    QTest::keyClick(j.Janela, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString comando = QGuiApplication::clipboard()->text();

    const QStringList palavras = PalavrasDoShell(comando);
    QVERIFY(!palavras.isEmpty());
    QCOMPARE(palavras.first(), QCoreApplication::applicationFilePath());
    TEstadoInicial lido;
    QString erro;
    QVERIFY2(LeEstado(palavras.mid(1), lido, erro), qPrintable(comando + QStringLiteral(": ") + erro));
    QCOMPARE(lido, copiado);

    TFormRemocao outra;
    const TControlesRemocao k(outra);
    outra.AplicaEstado(lido);
    QCOMPARE((QList<int>{k.SpinX->Value(), k.SpinY->Value(), k.SpinZ->Value(), k.SpinAngulo->Value()}),
             (QList<int>{j.SpinX->Value(), j.SpinY->Value(), j.SpinZ->Value(), j.SpinAngulo->Value()}));
    // With no face chosen, the new window keeps the one it starts with.
    QCOMPARE(k.ComboFace->ItemIndex(), copiado.face ? j.ComboFace->ItemIndex() : 4);
}

QTEST_MAIN(TesteComandos)
#include "tst_comandos.moc"
