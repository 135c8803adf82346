// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DesenhaCubo, and the faces of the scene's list as the views submit them
// (DesenhaFaces), seen through OpenGL's feedback mode: the faces, corners and
// colours that really reach OpenGL, in the order they are drawn, filled, as
// outlines or left out. The driver hands polygons back split into triangles
// and outlines as segments, so a face is the run of primitives that share
// its colour.
#include "FuncoesCubo.h"
#include "PinturaCena.h"

#include "Solido.h"

#include "oglview.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTest>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

struct TVertice {
    float x, y, z;
    float r, g, b;
    bool operator==(const TVertice&) const = default;
};
// The distinct corners of one face, in the order they first reach OpenGL.
using TPoligono = std::vector<TVertice>;

// An orthographic box of +-128 onto a 256-pixel viewport maps a coordinate c
// to the window coordinate c + 128 exactly, so corners come back unrounded.
constexpr float kMeio = 128.0f;

}  // namespace

class TesteFuncoesCubo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void cuboDaCena();
    void caixas_data();
    void caixas();
    void arestasNulas();
    void desenhoDeCadaFace_data();
    void desenhoDeCadaFace();

private:
    // The faces drawn by desenha; with tipos, also whether each came as
    // polygons (GL_POLYGON_TOKEN) or as segments (GL_LINE_TOKEN).
    std::vector<TPoligono> Desenha(const std::function<void()>& desenha, std::vector<GLint>* tipos = nullptr);
    // The faces of DesenhaCubo's box.
    std::vector<TPoligono> Desenha(long double cx, long double cy, long double cz,
                                   long double sx, long double sy, long double sz)
    {
        return Desenha([&] { DesenhaCubo(cx, cy, cz, sx, sy, sz); });
    }

    QOpenGLContext contexto_;
    QOffscreenSurface superficie_;
};

void TesteFuncoesCubo::initTestCase()
{
    contexto_.setFormat(TOGLView::FormatoPedido());
    superficie_.setFormat(TOGLView::FormatoPedido());
    superficie_.create();
    if (!contexto_.create() || contexto_.isOpenGLES() || !contexto_.makeCurrent(&superficie_))
        QSKIP("No desktop OpenGL context can be had here, so there is nothing to draw into.");
}

void TesteFuncoesCubo::cleanupTestCase()
{
    contexto_.doneCurrent();
}

std::vector<TPoligono> TesteFuncoesCubo::Desenha(const std::function<void()>& desenha, std::vector<GLint>* tipos)
{
    glViewport(0, 0, 256, 256);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kMeio, kMeio, -kMeio, kMeio, -kMeio, kMeio);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);

    std::vector<GLfloat> buffer(4096);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    desenha();
    const GLint usados = glRenderMode(GL_RENDER);

    std::vector<TPoligono> poligonos;
    for (GLint i = 0; i < usados;) {
        auto marca = GLint(buffer[i++]);
        GLint n = 2;
        if (marca == GL_LINE_RESET_TOKEN)
            marca = GL_LINE_TOKEN;
        else if (marca == GL_POLYGON_TOKEN)
            n = GLint(buffer[i++]);
        else if (marca != GL_LINE_TOKEN) {
            qWarning("unexpected feedback token %d", marca);
            return {};
        }
        for (GLint k = 0; k < n; ++k, i += 7) {
            // Window z is (1 - z / 128) / 2 for this box: undo it.
            const TVertice v{buffer[i] - kMeio, buffer[i + 1] - kMeio, (1.0f - 2.0f * buffer[i + 2]) * kMeio,
                             buffer[i + 3], buffer[i + 4], buffer[i + 5]};
            const bool mesmaFace = !poligonos.empty() && poligonos.back().front().r == v.r
                                && poligonos.back().front().g == v.g && poligonos.back().front().b == v.b;
            if (!mesmaFace) {
                poligonos.emplace_back();
                if (tipos)
                    tipos->push_back(marca);
            } else if (tipos && tipos->back() != marca) {
                qWarning("a face came as polygons and segments at once");
                return {};
            }
            if (std::find(poligonos.back().begin(), poligonos.back().end(), v) == poligonos.back().end())
                poligonos.back().push_back(v);
        }
    }
    return poligonos;
}

void TesteFuncoesCubo::cuboDaCena()
{
    const auto poligonos = Desenha(0, 0, 0, 20, 20, 20);
    QCOMPARE(int(poligonos.size()), 6);

    // In draw order: back, front, top, bottom, right, left; each is a whole face
    // (four corners on its plane), drawn in its colour.
    struct {
        int eixo;
        float lado;
        float cor[3];
    } const faces[] = {
        {2, -10, {0.0f, 0.6f, 0.9f}}, {2, 10, {0.9f, 0.6f, 0.0f}}, {1, 10, {0.9f, 0.0f, 0.6f}},
        {1, -10, {0.5f, 0.5f, 0.5f}}, {0, 10, {0.9f, 0.0f, 0.0f}}, {0, -10, {0.0f, 0.9f, 0.6f}},
    };
    for (int f = 0; f < 6; ++f) {
        const TPoligono& p = poligonos[f];
        QCOMPARE(int(p.size()), 4);
        for (const TVertice& v : p) {
            const float c[3] = {v.x, v.y, v.z};
            for (float coordenada : c)
                QVERIFY(coordenada == 10.0f || coordenada == -10.0f);
            QCOMPARE(c[faces[f].eixo], faces[f].lado);
            QCOMPARE(v.r, faces[f].cor[0]);
            QCOMPARE(v.g, faces[f].cor[1]);
            QCOMPARE(v.b, faces[f].cor[2]);
        }
    }

    // The routine leaves the left face's colour and normal current.
    GLfloat cor[4], normal[3];
    glGetFloatv(GL_CURRENT_COLOR, cor);
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    QCOMPARE(cor[0], 0.0f);
    QCOMPARE(cor[1], 0.9f);
    QCOMPARE(cor[2], 0.6f);
    QCOMPARE(normal[0], -1.0f);
    QCOMPARE(normal[1], 0.0f);
    QCOMPARE(normal[2], 0.0f);
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
}

void TesteFuncoesCubo::caixas_data()
{
    QTest::addColumn<QList<double>>("argumentos");
    QTest::addColumn<QList<double>>("limites");  // x0 x1 y0 y1 z0 z1

    QTest::newRow("centre (1, 2, 3), edges (2, 4, 6)")
        << QList<double>{1, 2, 3, 2, 4, 6} << QList<double>{0, 2, 0, 4, 0, 6};
    QTest::newRow("centre (2, 4, 6), edges (1, 2, 3)")
        << QList<double>{2, 4, 6, 1, 2, 3} << QList<double>{1.5, 2.5, 3, 5, 4.5, 7.5};
    QTest::newRow("off-centre flat box")
        << QList<double>{-5, 0, 5, 10, 0.5, 2} << QList<double>{-10, 0, -0.25, 0.25, 4, 6};
}

void TesteFuncoesCubo::caixas()
{
    QFETCH(QList<double>, argumentos);
    QFETCH(QList<double>, limites);
    const auto poligonos = Desenha(argumentos[0], argumentos[1], argumentos[2],
                                   argumentos[3], argumentos[4], argumentos[5]);
    QCOMPARE(int(poligonos.size()), 6);
    QSet<QString> cantos;
    for (const TPoligono& p : poligonos)
        for (const TVertice& v : p) {
            QVERIFY(v.x == float(limites[0]) || v.x == float(limites[1]));
            QVERIFY(v.y == float(limites[2]) || v.y == float(limites[3]));
            QVERIFY(v.z == float(limites[4]) || v.z == float(limites[5]));
            cantos.insert(QStringLiteral("%1 %2 %3").arg(v.x).arg(v.y).arg(v.z));
        }
    QCOMPARE(cantos.size(), 8);
}

void TesteFuncoesCubo::arestasNulas()
{
    // A box with no extent is six degenerate polygons: drawn without failing.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DesenhaCubo(0, 0, 0, 0, 0, 0);
    DesenhaCubo(3, -4, 5, 0, 10, 0);
    glFinish();
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
    for (const TPoligono& p : Desenha(3, -4, 5, 0, 0, 0))
        for (const TVertice& v : p)
            QVERIFY(v.x == 3 && v.y == -4 && v.z == 5);
}

void TesteFuncoesCubo::desenhoDeCadaFace_data()
{
    // One letter a face, in the table's order: C filled, L outline, N left out.
    QTest::addColumn<QString>("modos");
    QTest::newRow("every face filled") << "CCCCCC";
    QTest::newRow("the start's removal, as the scene view draws it") << "LCLCCL";
    QTest::newRow("the same, as the observer's view draws it") << "NCNCCN";
    QTest::newRow("every face an outline") << "LLLLLL";
    QTest::newRow("nothing drawn") << "NNNNNN";
    QTest::newRow("all three ways") << "CLNCLN";
}

// Each face of a list drawn as it asks, in the list's order (the cube's)
// and the face's own colour, with its four corners; the faces left out
// never reach OpenGL; the state the outlines need is put back as it was.
void TesteFuncoesCubo::desenhoDeCadaFace()
{
    QFETCH(QString, modos);
    const TSolido& cubo = SolidoCubo();
    // The list as the scene's builder makes it for these modes: the faces in
    // the cube's order, outlines whole, filled faces stepped back beside them.
    const bool contornos = modos.contains(u'L');
    TCenaPintada cena;
    std::vector<int> esperadas;
    for (const int i : cubo.ordemDeDesenho) {
        const QChar modo = modos[i];
        if (modo == u'N')
            continue;
        const TFaceSolido& face = cubo.faces[std::size_t(i)];
        TPrimitiva& p = cena.primitivas.emplace_back();
        p.tipo = modo == u'C' ? TPrimitiva::Poligono : TPrimitiva::Contorno;
        p.face = i;
        p.cor = face.cor;
        p.temNormal = true;
        p.normal = {float(face.normal[0]), float(face.normal[1]), float(face.normal[2])};
        p.recua = contornos && modo == u'C';
        p.primeiro = int(cena.pontos.size());
        p.quantos = int(face.vertices.size());
        for (const TCoordenadas& v : face.vertices)
            cena.pontos.push_back({float(v[0]), float(v[1]), float(v[2])});
        esperadas.push_back(i);
    }
    glLineWidth(3.0f);
    std::vector<GLint> tipos;
    const auto faces = Desenha([&] { DesenhaFaces(cena); }, &tipos);

    QCOMPARE(faces.size(), esperadas.size());
    for (size_t k = 0; k < faces.size(); ++k) {
        const TFaceSolido& face = cubo.faces[std::size_t(esperadas[k])];
        const QChar modo = modos[esperadas[k]];
        QCOMPARE(tipos[k], modo == u'C' ? GLint(GL_POLYGON_TOKEN) : GLint(GL_LINE_TOKEN));
        for (const TVertice& v : faces[k])
            QCOMPARE((std::array<float, 3>{v.r, v.g, v.b}), face.cor);
        // A filled face's depth is moved back while outlines are drawn (and
        // cuboDaCena checks its corners); an outline's four corners are exact.
        if (modo != u'L')
            continue;
        QCOMPARE(int(faces[k].size()), 4);
        for (const TVertice& v : faces[k]) {
            const float c[3] = {v.x, v.y, v.z};
            for (int eixo = 0; eixo < 3; ++eixo)
                QCOMPARE(std::fabs(c[eixo]), 10.0f);
            for (int eixo = 0; eixo < 3; ++eixo)
                if (face.normal[std::size_t(eixo)] != 0)
                    QCOMPARE(c[eixo], 10.0f * float(face.normal[std::size_t(eixo)]));
        }
    }
    QVERIFY(!glIsEnabled(GL_POLYGON_OFFSET_FILL));
    GLfloat largura = 0;
    glGetFloatv(GL_LINE_WIDTH, &largura);
    QCOMPARE(largura, 3.0f);
    glLineWidth(1.0f);
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
}

QTEST_MAIN(TesteFuncoesCubo)
#include "tst_funcoescubo.moc"
