// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "oglview.h"

#include "oglcamera.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>

#include <GL/gl.h>
#include <GL/glu.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <array>

// The drawing surface inside a view: exists only where OpenGL does.
class TOGLSuperficie : public QOpenGLWidget {
public:
    explicit TOGLSuperficie(TOGLView* vista) : QOpenGLWidget(vista), vista_(vista)
    {
        setFormat(TOGLView::FormatoPedido());
        // Keyboard and mouse belong to the view, not to its surface.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(this, &QOpenGLWidget::frameSwapped, vista, &TOGLView::QuadroMostrado);
    }

    bool Utilizavel() const { return utilizavel_; }

protected:
    void initializeGL() override
    {
        // An OpenGL ES context has no immediate mode: treat it as no context.
        utilizavel_ = context() && context()->isValid() && !context()->isOpenGLES();
    }

    void paintGL() override
    {
        if (!utilizavel_)
            return;
        const QSize tamanho = size() * devicePixelRatio();
        vista_->Pinta(tamanho.width(), tamanho.height());
    }

private:
    TOGLView* vista_;
    bool utilizavel_ = false;
};

namespace {

void CorGL(const QColor& cor, std::array<GLfloat, 4>& destino)
{
    destino = {GLfloat(cor.red() / 255.0f), GLfloat(cor.green() / 255.0f),
               GLfloat(cor.blue() / 255.0f), 1.0f};
}

// Screen readers see a view as a picture, under its accessible name, with
// nothing inside it: the drawing surface is no part of what they can visit.
class TOGLViewAcessivel : public QAccessibleWidget {
public:
    explicit TOGLViewAcessivel(QWidget* vista) : QAccessibleWidget(vista, QAccessible::Graphic) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface* FabricaAcessivel(const QString& classe, QObject* objeto)
{
    if (classe == QLatin1String("TOGLView") && objeto && objeto->isWidgetType())
        return new TOGLViewAcessivel(static_cast<QWidget*>(objeto));
    return nullptr;
}

}  // namespace

TOGLView::TOGLView(QWidget* parent)
    : QWidget(parent)
{
    static const bool fabricaInstalada = (QAccessible::installFactory(FabricaAcessivel), true);
    Q_UNUSED(fabricaInstalada);
    if (OpenGLDisponivel())
        superficie_ = new TOGLSuperficie(this);
}

QSurfaceFormat TOGLView::FormatoPedido()
{
    QSurfaceFormat formato;
    formato.setRenderableType(QSurfaceFormat::OpenGL);
    formato.setVersion(2, 1);
    formato.setProfile(QSurfaceFormat::CompatibilityProfile);
    formato.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    formato.setRedBufferSize(8);
    formato.setGreenBufferSize(8);
    formato.setBlueBufferSize(8);
    formato.setDepthBufferSize(32);
    return formato;
}

void TOGLView::PreparaAplicacao()
{
    // Qt then makes, while the application starts, one context that every
    // view shares: whether the display has OpenGL is known from it, without
    // loading the driver a second time.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#if defined(__GLIBC__)
    // In a frame where another widget changes beside the views (a new verdict
    // in the status bar, a typed digit), Qt copies the window's image, whole
    // and then the part that changed (which spans the views), on its way to
    // the screen: a megabyte or more each. Left to itself the C library gives
    // such blocks back to the system when two of them are freed together, and
    // the next frame maps them again page by page, which doubled the time
    // from a new verdict to the screen. Blocks up to 32 MiB (a window's image
    // on a 4K screen) now come from the heap, and up to 64 MiB of freed heap
    // stays with the process for the next frame.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

bool TOGLView::OpenGLDisponivel()
{
    static const bool disponivel = [] {
        if (const QOpenGLContext* comum = QOpenGLContext::globalShareContext())
            return comum->isValid() && !comum->isOpenGLES();
        // Started without PreparaAplicacao: ask the display directly.
        QOpenGLContext contexto;
        contexto.setFormat(FormatoPedido());
        return contexto.create() && !contexto.isOpenGLES();
    }();
    return disponivel;
}

void TOGLView::SetCamera(TOGLCamera* camera)
{
    if (camera == camera_)
        return;
    disconnect(ligacaoCamera_);
    camera_ = camera;
    if (camera_)
        ligacaoCamera_ = connect(camera_, &TOGLCamera::Mudou, this, &TOGLView::Invalidate);
    Invalidate();
}

void TOGLView::SetBackgroundColor(const QColor& cor)
{
    if (cor != fundo_) {
        fundo_ = cor;
        Invalidate();
    }
}

void TOGLView::SetColorAmbient(const QColor& cor)
{
    if (cor != ambiente_) {
        ambiente_ = cor;
        Invalidate();
    }
}

void TOGLView::SetLighting(bool ligada)
{
    if (ligada != iluminacao_) {
        iluminacao_ = ligada;
        Invalidate();
    }
}

void TOGLView::SetCoordinates(const TCoordinates& eixos)
{
    eixos_ = eixos;
    Invalidate();
}

void TOGLView::SetFog(const TFog& neblina)
{
    neblina_ = neblina;
    Invalidate();
}

void TOGLView::Invalidate()
{
    if (superficie_)
        superficie_->update();
}

bool TOGLView::TemContexto() const
{
    return superficie_ && superficie_->Utilizavel();
}

QImage TOGLView::CapturaQuadro()
{
    return TemContexto() ? superficie_->grabFramebuffer() : QImage();
}

void TOGLView::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    if (superficie_)
        superficie_->setGeometry(rect());
}

void TOGLView::Pinta(int larguraDispositivo, int alturaDispositivo)
{
    std::array<GLfloat, 4> cor{};

    glClear(GL_DEPTH_BUFFER_BIT);
    CorGL(fundo_, cor);
    glClearColor(cor[0], cor[1], cor[2], cor[3]);
    glClear(GL_COLOR_BUFFER_BIT);

    if (!camera_)
        return;
    const TOGLCamera& camera = *camera_;

    // The whole client area, in device pixels, on every paint.
    glViewport(0, 0, larguraDispositivo, alturaDispositivo);

    // Projection: perspective, with the aspect of the client area.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const float aspecto = height() > 0 ? float(width()) / float(height()) : 1.0f;
    gluPerspective(camera.ViewAngle, aspecto, camera.ViewNear, camera.ViewFar);

    // Model-view: a scene point is first moved by the negated camera position...
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-camera.Position.X, -camera.Position.Y, -camera.Position.Z);

    // ...then turned about y, then x, then z, on the projection side.
    glMatrixMode(GL_PROJECTION);
    glRotatef(camera.Rotation.Z, 0.0f, 0.0f, 1.0f);
    glRotatef(camera.Rotation.X, 1.0f, 0.0f, 0.0f);
    glRotatef(camera.Rotation.Y, 0.0f, 1.0f, 0.0f);

    // The view's fixed state.
    glDisable(GL_CULL_FACE);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_DONT_CARE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_POINT_SMOOTH);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_POLYGON_SMOOTH);
    glEnable(GL_DITHER);

    CorGL(ambiente_, cor);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, cor.data());
    if (iluminacao_)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    if (neblina_.Enabled) {
        CorGL(neblina_.Color, cor);
        glFogi(GL_FOG_MODE, GL_EXP);
        glFogf(GL_FOG_DENSITY, neblina_.Density);
        glFogf(GL_FOG_START, neblina_.Start);
        glFogf(GL_FOG_END, neblina_.End);
        glFogfv(GL_FOG_COLOR, cor.data());
        glEnable(GL_FOG);
    } else {
        glDisable(GL_FOG);
    }

    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    if (eixos_.Visible)
        DesenhaEixos();
    for (GLenum luz = GL_LIGHT0; luz <= GL_LIGHT7; ++luz)
        glEnable(luz);

    static constexpr GLfloat kAmbiente[] = {0.2f, 0.2f, 0.2f, 1.0f};
    static constexpr GLfloat kDifusa[] = {0.8f, 0.8f, 0.8f, 1.0f};
    static constexpr GLfloat kNenhuma[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, kAmbiente);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, kDifusa);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kNenhuma);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, kNenhuma);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (iluminacao_)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);

    emit OnPaint(this);
}

void TOGLView::DesenhaEixos() const
{
    const QColor* cores[] = {&eixos_.ColorX, &eixos_.ColorY, &eixos_.ColorZ};
    glBegin(GL_LINES);
    for (int eixo = 0; eixo < 3; ++eixo) {
        glColor3f(cores[eixo]->redF(), cores[eixo]->greenF(), cores[eixo]->blueF());
        GLfloat ponta[3] = {0.0f, 0.0f, 0.0f};
        ponta[eixo] = eixos_.Length;
        glVertex3f(0.0f, 0.0f, 0.0f);
        glVertex3fv(ponta);
    }
    glEnd();
}
