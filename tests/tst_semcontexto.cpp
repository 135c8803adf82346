// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A display without OpenGL: the views show nothing and never call their paint
// event, and the rest of the window works on. CTest runs this with Qt's X11
// OpenGL integration switched off, so no context can be had at all.
#include "ControlesRemocao.h"
#include "Remocao.h"

#include "apoio.h"

#include <QSignalSpy>

class TesteSemContexto : public QObject {
    Q_OBJECT
public:
    // Started as the program starts.
    static void initMain() { TOGLView::PreparaAplicacao(); }

private slots:
    void initTestCase();
    void janelaFuncionaSemOpenGL();
};

void TesteSemContexto::initTestCase()
{
    ConfiguraPontoFlutuante();
    // Without the switch this would test nothing: say so instead of passing.
    QVERIFY2(!TOGLView::OpenGLDisponivel(), "OpenGL is available: run with QT_XCB_GL_INTEGRATION=none");
}

void TesteSemContexto::janelaFuncionaSemOpenGL()
{
    TFormRemocao janela;
    const TControlesRemocao controles(janela);
    QVERIFY(controles.Completos());
    QSignalSpy pintou1(controles.GL1, &TOGLView::OnPaint);
    QSignalSpy pintou2(controles.GL2, &TOGLView::OnPaint);
    QVERIFY(MostraEAtiva(&janela));

    for (TOGLView* vista : {controles.GL1, controles.GL2}) {
        QVERIFY(!vista->TemContexto());
        QVERIFY(vista->CapturaQuadro().isNull());
        vista->Invalidate();
    }
    QVERIFY(!janela.grab().isNull());

    // The analysis and the status text go on.
    controles.ComboFace->setFocus();
    QTest::keyClick(controles.ComboFace, Qt::Key_Down);  // Face Cinza, not seen from the start point
    QCOMPARE(controles.ComboFace->ItemIndex(), 5);
    QCOMPARE(controles.StatusBar1->SimpleText(), QStringLiteral("A face é invisível!"));
    controles.SpinY->SetText("-30");
    controles.SpinAngulo->SetText("45");
    QCOMPARE(controles.StatusBar1->SimpleText(), QStringLiteral("A face é visível!"));

    // A repaint of the whole window, now: the views still paint nothing.
    janela.repaint();
    QCOMPARE(pintou1.count(), 0);
    QCOMPARE(pintou2.count(), 0);
}

QTEST_MAIN(TesteSemContexto)
#include "tst_semcontexto.moc"
