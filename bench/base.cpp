// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: a bare Qt window with two OpenGL views of our views' sizes that
// draw the same lit cube from the same cameras, in immediate mode, and do
// nothing else. No controls, no status bar, none of our code.
//
// Built a second time with BASE_COM_TEXTO, it also shows one line of text:
// what any window that shows text pays for fonts, over the bare floor; and
// what a frame in which that text changes costs, over a frame of the views.
#include "medida.h"

#include <QApplication>
#include <QLabel>
#include <QOpenGLWidget>
#include <QWidget>

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

struct TCamera {
    float posicao[3], rotacao[3];
    double perto, longe, angulo;
};

class TVistaBase : public QOpenGLWidget {
public:
    TVistaBase(QWidget* pai, const TCamera& camera) : QOpenGLWidget(pai), camera_(camera) {}

protected:
    void paintGL() override
    {
        glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
        const QSize tamanho = size() * devicePixelRatio();
        glViewport(0, 0, tamanho.width(), tamanho.height());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(camera_.angulo, float(width()) / float(height()), camera_.perto, camera_.longe);
        glRotatef(camera_.rotacao[2], 0, 0, 1);
        glRotatef(camera_.rotacao[0], 1, 0, 0);
        glRotatef(camera_.rotacao[1], 0, 1, 0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(-camera_.posicao[0], -camera_.posicao[1], -camera_.posicao[2]);
        glEnable(GL_DEPTH_TEST);

        static const GLfloat ambiente[] = {0.5f, 0.5f, 0.5f, 1}, difusa[] = {0.8f, 0.8f, 0.8f, 1},
                             posicao[] = {30, 30, 0, 1};
        glEnable(GL_LIGHTING);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambiente);
        glLightfv(GL_LIGHT0, GL_AMBIENT, ambiente);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, difusa);
        glLightfv(GL_LIGHT0, GL_POSITION, posicao);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);

        static const struct {
            GLfloat cor[3], normal[3];
            GLfloat v[4][3];
        } faces[] = {
            {{0, .6f, .9f}, {0, 0, -1}, {{-10, -10, -10}, {10, -10, -10}, {10, 10, -10}, {-10, 10, -10}}},
            {{.9f, .6f, 0}, {0, 0, 1}, {{-10, -10, 10}, {10, -10, 10}, {10, 10, 10}, {-10, 10, 10}}},
            {{.9f, 0, .6f}, {0, 1, 0}, {{-10, 10, -10}, {-10, 10, 10}, {10, 10, 10}, {10, 10, -10}}},
            {{.5f, .5f, .5f}, {0, -1, 0}, {{-10, -10, -10}, {-10, -10, 10}, {10, -10, 10}, {10, -10, -10}}},
            {{.9f, 0, 0}, {1, 0, 0}, {{10, -10, -10}, {10, -10, 10}, {10, 10, 10}, {10, 10, -10}}},
            {{0, .9f, .6f}, {-1, 0, 0}, {{-10, -10, -10}, {-10, -10, 10}, {-10, 10, 10}, {-10, 10, -10}}},
        };
        for (const auto& f : faces) {
            glColor3fv(f.cor);
            glBegin(GL_POLYGON);
            glNormal3fv(f.normal);
            for (const auto& v : f.v)
                glVertex3fv(v);
            glEnd();
        }
    }

private:
    TCamera camera_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication aplicacao(argc, argv);
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("base"));
    janela.resize(612, 411);
    janela.move(20, 15);
    auto* cena = new TVistaBase(&janela, {{0, 20, 60}, {15, 0, 0}, 0.1, 100, 55});
    cena->setGeometry(7, 28, 310, 258);
    auto* observador = new TVistaBase(&janela, {{20, 20, -20}, {35, -135, 0}, 1, 1000, 90});
    observador->setGeometry(331, 28, 270, 258);

    TMedidor medidor(aplicacao.arguments().mid(1), [&] {
        cena->update();
        observador->update();
    });
    QObject::connect(cena, &QOpenGLWidget::frameSwapped, &medidor, [&] { medidor.QuadroTrocado(0); });
    QObject::connect(observador, &QOpenGLWidget::frameSwapped, &medidor, [&] { medidor.QuadroTrocado(1); });
#ifdef BASE_COM_TEXTO
    auto* texto = new QLabel(QString::fromUtf8(kTextoCurto), &janela);
    // As wide as the window, as a status bar's text is: a longer text shows whole.
    texto->setGeometry(2, 394, 608, texto->sizeHint().height());
    medidor.MudaTextoCom([texto](const QString& novo) { texto->setText(novo); });
#endif
    janela.show();
    if (!medidor.Comeca())
        return 2;
    return aplicacao.exec();
}
