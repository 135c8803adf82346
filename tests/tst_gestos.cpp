// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse in the real window: drags in both views and the wheel (notches
// and smooth scrolling) over the observer's view, from a table of starting
// points, with the fields, the camera's aim, the verdict and the status bar's
// tip checked afterwards; the cursors and tips that announce the gestures,
// and that the keyboard and the fields stay as they were.
#include "ControlesRemocao.h"
#include "Remocao.h"

#include "janela_teste.h"
#include "oglcamera.h"
#include "oraculos.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QWheelEvent>

namespace {

const QString kVisivel = QStringLiteral("A face é visível!");
const QString kInvisivel = QStringLiteral("A face é invisível!");

using TPontoTeste = QList<int>;

TPontoTeste Observador(const TControlesRemocao& j)
{
    return {j.SpinX->Value(), j.SpinY->Value(), j.SpinZ->Value()};
}

void PoeObservador(const TControlesRemocao& j, const TPontoTeste& p)
{
    j.SpinX->SetValue(p[0]);
    j.SpinY->SetValue(p[1]);
    j.SpinZ->SetValue(p[2]);
}

QPoint Meio(const QWidget* vista)
{
    return vista->rect().center();
}

// A drag with the left button: press, the moves, release where the last move ended.
void Arrasta(QWidget* vista, QPoint de, const QList<QPoint>& caminho)
{
    QTest::mousePress(vista, Qt::LeftButton, {}, de);
    for (const QPoint& p : caminho)
        QTest::mouseMove(vista, p);
    QTest::mouseRelease(vista, Qt::LeftButton, {}, caminho.isEmpty() ? de : caminho.last());
}

// The way from the middle to an offset, in a few moves as a hand makes them.
QList<QPoint> Caminho(const QWidget* vista, QPoint desvio, int passos = 5)
{
    QList<QPoint> caminho;
    for (int i = 1; i <= passos; ++i)
        caminho << Meio(vista) + desvio * i / passos;
    return caminho;
}

void Roda(QWidget* vista, QPoint angulo, QPoint pixels)
{
    const QPointF meio(Meio(vista));
    QWheelEvent roda(meio, vista->mapToGlobal(meio), pixels, angulo, Qt::NoButton, Qt::NoModifier,
                     pixels.isNull() ? Qt::NoScrollPhase : Qt::ScrollUpdate, false);
    QApplication::sendEvent(vista, &roda);
}

}  // namespace

class TesteGestos : public TTesteJanela {
    Q_OBJECT
private slots:
    void arrastaOObservador_data();
    void arrastaOObservador();
    void arrastoLentoNaoGruda();
    void arrastoSegueOsCampos();
    void arrastaACena_data();
    void arrastaACena();
    void roda_data();
    void roda();
    void rodaNaCenaNaoFazNada();
    void anunciaOsGestos();
    void mouseNaoTiraOFoco();

private:
    // What must hold after any gesture: the camera stands where the fields
    // say and looks at the centre, the verdict and the tip are for that point.
    void ConfereJanela(const TPontoTeste& esperado);
};

void TesteGestos::ConfereJanela(const TPontoTeste& esperado)
{
    const TControlesRemocao& j = *controles_;
    QCOMPARE(Observador(j), esperado);
    // The fields show the numbers, as if typed.
    QCOMPARE(j.SpinX->Text(), QString::number(esperado[0]));
    QCOMPARE(j.SpinY->Text(), QString::number(esperado[1]));
    QCOMPARE(j.SpinZ->Text(), QString::number(esperado[2]));

    const TOGLCamera& camera = *j.CameraObs;
    QCOMPARE((QList<float>{camera.Position.X, camera.Position.Y, camera.Position.Z}),
             (QList<float>{float(esperado[0]), float(esperado[1]), float(esperado[2])}));
    if (esperado != TPontoTeste{0, 0, 0}) {
        const double desvio = oraculo::DesvioDaMira(int(camera.Rotation.Y), int(-camera.Rotation.X), camera.Position.X,
                                                    camera.Position.Y, camera.Position.Z);
        QVERIFY2(desvio <= oraculo::kDesvioMaximo, qPrintable(QString::number(desvio)));
    }

    const int face = j.ComboFace->ItemIndex();
    const bool visivel = oraculo::Visivel(face, esperado[0], esperado[1], esperado[2]);
    QCOMPARE(j.StatusBar1->SimpleText(), visivel ? kVisivel : kInvisivel);
    const QString dica = j.StatusBar1->toolTip();
    QVERIFY2(dica.contains(QStringLiteral("Todas as faces, do observador em (%1, %2, %3):")
                               .arg(esperado[0]).arg(esperado[1]).arg(esperado[2])),
             qPrintable(dica));
    QVERIFY2(dica.contains(QStringLiteral("▸ %1: ").arg(j.ComboFace->currentText())), qPrintable(dica));
}

void TesteGestos::arrastaOObservador_data()
{
    QTest::addColumn<TPontoTeste>("inicio");
    QTest::addColumn<QPoint>("desvio");  // where the mouse ends, from where it was pressed
    QTest::addColumn<TPontoTeste>("esperado");

    // The observer's view is 270 pixels wide: 1.5 pixels a degree. Dragging
    // right walks the observer to its left, dragging down raises it.
    QTest::newRow("start point, a third of the width right") << TPontoTeste{20, 20, -20} << QPoint(90, 0)
                                                             << TPontoTeste{27, 20, 7};
    QTest::newRow("start point, 45 pixels down") << TPontoTeste{20, 20, -20} << QPoint(0, 45)
                                                 << TPontoTeste{10, 31, -10};
    QTest::newRow("start point, up and left") << TPontoTeste{20, 20, -20} << QPoint(-60, -30)
                                              << TPontoTeste{3, 9, -33};
    QTest::newRow("the whole width is half a turn") << TPontoTeste{20, 20, -20} << QPoint(270, 0)
                                                    << TPontoTeste{-20, 20, 20};
    QTest::newRow("far up stops short of straight below") << TPontoTeste{20, 20, -20} << QPoint(0, -400)
                                                          << TPontoTeste{2, -35, -2};
    QTest::newRow("far down stops short of straight above") << TPontoTeste{0, 0, 30} << QPoint(0, 300)
                                                            << TPontoTeste{0, 30, 3};
    QTest::newRow("an odd point") << TPontoTeste{7, -3, 12} << QPoint(40, 25) << TPontoTeste{1, 1, 14};
    QTest::newRow("in a face's plane") << TPontoTeste{10, 0, 0} << QPoint(-135, 0) << TPontoTeste{0, 0, -10};
    QTest::newRow("at the centre nothing moves") << TPontoTeste{0, 0, 0} << QPoint(80, 40) << TPontoTeste{0, 0, 0};
    // The ends of the 32-bit range: what a field cannot hold is never written.
    QTest::newRow("largest x, a quarter turn") << TPontoTeste{2147483647, 0, 0} << QPoint(-135, 0)
                                               << TPontoTeste{0, 0, -2147483647};
    QTest::newRow("smallest x, a quarter turn") << TPontoTeste{-2147483647 - 1, 0, 0} << QPoint(-135, 0)
                                                << TPontoTeste{0, 0, 2147483647};
    QTest::newRow("far corner comes in along its line") << TPontoTeste{2147483647, 2147483647, 2147483647}
                                                        << QPoint(-68, 0)
                                                        << TPontoTeste{2147483647, 1518525948, -12493694};
    QTest::newRow("smallest corner, half a turn") << TPontoTeste{-2147483647 - 1, -2147483647 - 1, -2147483647 - 1}
                                                  << QPoint(270, 0)
                                                  << TPontoTeste{2147483647, -2147483647, 2147483647};
    QTest::newRow("largest y, straight above, lowered") << TPontoTeste{0, 2147483647, 0} << QPoint(0, -30)
                                                        << TPontoTeste{0, 2017974536, 734482665};
}

void TesteGestos::arrastaOObservador()
{
    QFETCH(TPontoTeste, inicio);
    QFETCH(QPoint, desvio);
    QFETCH(TPontoTeste, esperado);
    const TControlesRemocao& j = *controles_;
    j.ComboFace->SetItemIndex(0);  // Face Amarela: its verdict changes on the way round
    PoeObservador(j, inicio);
    j.Janela->VerificaFaceAnalisada();
    const QList<float> rotacaoInicial{j.CameraObs->Rotation.X, j.CameraObs->Rotation.Y, j.CameraObs->Rotation.Z};

    // Every move writes the fields, and everything follows at once.
    QSignalSpy mudouX(j.SpinX, &TSpinEdit::OnChange);
    QTest::mousePress(j.GL2, Qt::LeftButton, {}, Meio(j.GL2));
    const QList<QPoint> caminho = Caminho(j.GL2, desvio);
    for (const QPoint& p : caminho) {
        QTest::mouseMove(j.GL2, p);
        QCOMPARE((QList<float>{j.CameraObs->Position.X, j.CameraObs->Position.Y, j.CameraObs->Position.Z}),
                 (QList<float>{float(j.SpinX->Value()), float(j.SpinY->Value()), float(j.SpinZ->Value())}));
    }
    ConfereJanela(esperado);
    if (esperado == TPontoTeste{0, 0, 0}) {
        QCOMPARE(mudouX.count(), 0);
        QCOMPARE((QList<float>{j.CameraObs->Rotation.X, j.CameraObs->Rotation.Y, j.CameraObs->Rotation.Z}),
                 rotacaoInicial);
    }

    // Back to where the drag began: the very start, not a rounding of it.
    QTest::mouseMove(j.GL2, Meio(j.GL2) + desvio / 2);
    QTest::mouseMove(j.GL2, Meio(j.GL2));
    QTest::mouseRelease(j.GL2, Qt::LeftButton, {}, Meio(j.GL2));
    ConfereJanela(inicio);
}

void TesteGestos::arrastoLentoNaoGruda()
{
    // Pixel by pixel, each step turns less than a unit at this distance: the
    // observer still moves all along and ends where one quick move takes it.
    const TControlesRemocao& j = *controles_;
    QSet<TPontoTeste> visitados;
    QTest::mousePress(j.GL2, Qt::LeftButton, {}, Meio(j.GL2));
    for (int i = 1; i <= 60; ++i) {
        QTest::mouseMove(j.GL2, Meio(j.GL2) + QPoint(i, i / 3));
        visitados.insert(Observador(j));
    }
    QTest::mouseRelease(j.GL2, Qt::LeftButton, {}, Meio(j.GL2) + QPoint(60, 20));
    const TPontoTeste devagar = Observador(j);

    PoeObservador(j, {20, 20, -20});
    Arrasta(j.GL2, Meio(j.GL2), {Meio(j.GL2) + QPoint(60, 20)});
    QCOMPARE(devagar, Observador(j));
    QVERIFY2(visitados.size() >= 20, qPrintable(QString::number(visitados.size())));
}

void TesteGestos::arrastoSegueOsCampos()
{
    // The fields are the one place the observer lives: typed into in the
    // middle of a drag, the drag goes on from the typed point.
    const TControlesRemocao& j = *controles_;
    QTest::mousePress(j.GL2, Qt::LeftButton, {}, Meio(j.GL2));
    QTest::mouseMove(j.GL2, Meio(j.GL2) + QPoint(90, 0));
    QCOMPARE(Observador(j), (TPontoTeste{27, 20, 7}));
    j.SpinX->setFocus();
    QTRY_VERIFY(j.SpinX->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "0");
    j.SpinY->SetText("0");
    j.SpinZ->SetText("30");
    // The next 90 pixels turn the typed point by 60 degrees.
    QTest::mouseMove(j.GL2, Meio(j.GL2) + QPoint(180, 0));
    QTest::mouseRelease(j.GL2, Qt::LeftButton, {}, Meio(j.GL2) + QPoint(180, 0));
    j.Janela->VerificaFaceAnalisada();
    ConfereJanela({-26, 0, 15});
}

void TesteGestos::arrastaACena_data()
{
    QTest::addColumn<int>("anguloInicial");
    QTest::addColumn<QPoint>("desvio");
    QTest::addColumn<int>("esperado");

    // The scene view is 310 pixels wide: half a turn.
    QTest::newRow("half the width right") << 0 << QPoint(155, 0) << 90;
    QTest::newRow("a tenth of the width left") << 0 << QPoint(-31, 0) << -18;
    QTest::newRow("from a typed angle") << 30 << QPoint(62, 0) << 66;
    QTest::newRow("up and down turn nothing") << 45 << QPoint(0, 120) << 45;
    QTest::newRow("held at the top of the range") << 2147483600 << QPoint(155, 0) << 2147483647;
    QTest::newRow("held at the bottom of the range") << -2147483600 << QPoint(-155, 0) << -2147483647 - 1;
}

void TesteGestos::arrastaACena()
{
    QFETCH(int, anguloInicial);
    QFETCH(QPoint, desvio);
    QFETCH(int, esperado);
    const TControlesRemocao& j = *controles_;
    j.SpinAngulo->SetValue(anguloInicial);
    const QString veredito = j.StatusBar1->SimpleText();
    QSignalSpy mudouObservador(j.CameraObs, &TOGLCamera::Mudou);

    Arrasta(j.GL1, Meio(j.GL1), Caminho(j.GL1, desvio));
    QCOMPARE(j.SpinAngulo->Value(), esperado);
    QCOMPARE(j.SpinAngulo->Text(), QString::number(esperado));
    // The scene turns, the observer and the verdict stay.
    QCOMPARE(Observador(j), (TPontoTeste{20, 20, -20}));
    QCOMPARE(mudouObservador.count(), 0);
    QCOMPARE(j.StatusBar1->SimpleText(), veredito);
}

void TesteGestos::roda_data()
{
    QTest::addColumn<TPontoTeste>("inicio");
    QTest::addColumn<QList<QPoint>>("angulos");  // one wheel event for each
    QTest::addColumn<QList<QPoint>>("pixels");
    QTest::addColumn<TPontoTeste>("esperado");

    const QList<QPoint> nenhum;
    // A notch is 120 eighths of a degree; away from the user brings the observer nearer.
    QTest::newRow("a notch nearer") << TPontoTeste{20, 20, -20} << QList<QPoint>{{0, 120}} << nenhum
                                    << TPontoTeste{18, 18, -18};
    QTest::newRow("a notch further") << TPontoTeste{20, 20, -20} << QList<QPoint>{{0, -120}} << nenhum
                                     << TPontoTeste{22, 22, -22};
    QTest::newRow("three notches further, one at a time") << TPontoTeste{20, 20, -20}
                                                          << QList<QPoint>{{0, -120}, {0, -120}, {0, -120}}
                                                          << nenhum << TPontoTeste{27, 27, -27};
    QTest::newRow("a fine wheel's eighths of a notch") << TPontoTeste{20, 20, -20}
                                                       << QList<QPoint>(8, QPoint(0, 15)) << nenhum
                                                       << TPontoTeste{18, 18, -18};
    // Smooth scrolling in pixels: 60 of them a notch, however they come.
    QTest::newRow("smooth scrolling, one stroke") << TPontoTeste{20, 20, -20} << nenhum
                                                  << QList<QPoint>{{0, 60}} << TPontoTeste{18, 18, -18};
    QTest::newRow("smooth scrolling, small strokes") << TPontoTeste{20, 20, -20} << nenhum
                                                     << QList<QPoint>(10, QPoint(0, 6)) << TPontoTeste{18, 18, -18};
    QTest::newRow("sideways scrolling does nothing") << TPontoTeste{20, 20, -20} << QList<QPoint>{{120, 0}}
                                                     << nenhum << TPontoTeste{20, 20, -20};
    // Between 15 and 1000; outside, only towards that range.
    QTest::newRow("never nearer than 15") << TPontoTeste{0, 16, 0} << QList<QPoint>{{0, 600}} << nenhum
                                          << TPontoTeste{0, 15, 0};
    QTest::newRow("never further than 1000") << TPontoTeste{0, 0, -900} << QList<QPoint>{{0, -1200}} << nenhum
                                             << TPontoTeste{0, 0, -1000};
    QTest::newRow("inside 15, no nearer") << TPontoTeste{5, 0, 5} << QList<QPoint>{{0, 120}} << nenhum
                                          << TPontoTeste{5, 0, 5};
    QTest::newRow("inside 15, further") << TPontoTeste{5, 0, 5} << QList<QPoint>{{0, -240}} << nenhum
                                        << TPontoTeste{6, 0, 6};
    QTest::newRow("past 1000, nearer") << TPontoTeste{3000, 0, 0} << QList<QPoint>{{0, 120}} << nenhum
                                       << TPontoTeste{2727, 0, 0};
    QTest::newRow("past 1000, no further") << TPontoTeste{3000, 0, 0} << QList<QPoint>{{0, -120}} << nenhum
                                           << TPontoTeste{3000, 0, 0};
    QTest::newRow("in a face's plane") << TPontoTeste{10, 30, 0} << QList<QPoint>{{0, 120}} << nenhum
                                       << TPontoTeste{9, 27, 0};
    QTest::newRow("at the centre nothing moves") << TPontoTeste{0, 0, 0} << QList<QPoint>{{0, -120}} << nenhum
                                                 << TPontoTeste{0, 0, 0};
    // The ends of the 32-bit range.
    QTest::newRow("far corner, nearer") << TPontoTeste{2147483647, 2147483647, 2147483647}
                                        << QList<QPoint>{{0, 120}} << nenhum
                                        << TPontoTeste{1952257861, 1952257861, 1952257861};
    QTest::newRow("smallest corner, all the way in") << TPontoTeste{-2147483647 - 1, -2147483647 - 1, -2147483647 - 1}
                                                     << QList<QPoint>{{0, 32767}, {0, 32767}} << nenhum
                                                     << TPontoTeste{-9, -9, -9};
}

void TesteGestos::roda()
{
    QFETCH(TPontoTeste, inicio);
    QFETCH(QList<QPoint>, angulos);
    QFETCH(QList<QPoint>, pixels);
    QFETCH(TPontoTeste, esperado);
    const TControlesRemocao& j = *controles_;
    j.ComboFace->SetItemIndex(3);  // Face Vermelha
    PoeObservador(j, inicio);
    j.Janela->VerificaFaceAnalisada();
    for (const QPoint& angulo : angulos)
        Roda(j.GL2, angulo, {});
    for (const QPoint& p : pixels)
        Roda(j.GL2, {}, p);
    ConfereJanela(esperado);
}

void TesteGestos::rodaNaCenaNaoFazNada()
{
    const TControlesRemocao& j = *controles_;
    QSignalSpy mudou(j.CameraObs, &TOGLCamera::Mudou);
    Roda(j.GL1, {0, 120}, {});
    Roda(j.GL1, {}, {0, -60});
    QCOMPARE(Observador(j), (TPontoTeste{20, 20, -20}));
    QCOMPARE(j.SpinAngulo->Value(), 0);
    QCOMPARE(mudou.count(), 0);
}

void TesteGestos::anunciaOsGestos()
{
    const TControlesRemocao& j = *controles_;
    QCOMPARE(j.GL1->toolTip(), QStringLiteral("Arraste para os lados para girar a cena.\n"
                                              "O Ângulo da Cena acompanha; pelo teclado, use esse campo."));
    QCOMPARE(j.GL2->toolTip(), QStringLiteral("Arraste para levar o observador em volta do cubo;\n"
                                              "gire a roda do mouse para aproximá-lo ou afastá-lo.\n"
                                              "X, Y e Z acompanham; pelo teclado, use esses campos."));
    for (TOGLView* vista : {j.GL1, j.GL2}) {
        QCOMPARE(vista->cursor().shape(), Qt::OpenHandCursor);
        QTest::mousePress(vista, Qt::LeftButton, {}, Meio(vista));
        QCOMPARE(vista->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseMove(vista, Meio(vista) + QPoint(5, 0));
        QCOMPARE(vista->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseRelease(vista, Qt::LeftButton, {}, Meio(vista) + QPoint(5, 0));
        QCOMPARE(vista->cursor().shape(), Qt::OpenHandCursor);
    }
    // Other buttons drag nothing.
    QTest::mousePress(j.GL2, Qt::RightButton, {}, Meio(j.GL2));
    QTest::mouseMove(j.GL2, Meio(j.GL2) + QPoint(100, 0));
    QTest::mouseRelease(j.GL2, Qt::RightButton, {}, Meio(j.GL2) + QPoint(100, 0));
    QCOMPARE(j.GL2->cursor().shape(), Qt::OpenHandCursor);
    QCOMPARE(Observador(j), (TPontoTeste{21, 20, -19}));  // where the 5-pixel drag left it
}

void TesteGestos::mouseNaoTiraOFoco()
{
    // The views take no focus: after a drag and a wheel turn the keyboard
    // is still in the field it was in, and works as before. (The field is
    // reached through the focus only, whatever it is built of inside.)
    const TControlesRemocao& j = *controles_;
    j.SpinY->setFocus();
    QTRY_VERIFY(j.SpinY->hasFocus());
    for (TOGLView* vista : {j.GL1, j.GL2}) {
        QCOMPARE(vista->focusPolicy(), Qt::NoFocus);
        Arrasta(vista, Meio(vista), Caminho(vista, QPoint(30, 30)));
        Roda(vista, {0, 120}, {});
        QVERIFY(j.SpinY->hasFocus());
    }
    const int y = j.SpinY->Value();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(j.SpinY->Value(), y + 1);
    QCOMPARE(j.CameraObs->Position.Y, float(y + 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);  // still refused, as ever
    QCOMPARE(j.SpinY->Value(), y + 1);
}

QTEST_MAIN(TesteGestos)
#include "tst_gestos.moc"
