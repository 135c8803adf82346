// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its start state and layout, and the face analysis as the
// user drives it from the face list and the fields.
#include "ControlesRemocao.h"
#include "Remocao.h"

#include "janela_teste.h"
#include "oglcamera.h"
#include "oraculos.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolTip>

#include <cmath>

namespace {

// Expected status bar texts, compared whole: a changed accent or exclamation mark in the window's
// messages fails the tests that use them.
const QString kVisivel = QStringLiteral("A face é visível!");
const QString kInvisivel = QStringLiteral("A face é invisível!");

// Turns a vector into a plain list so that three components can be compared in one QCOMPARE and
// printed by it on failure.
QList<double> Componentes(const TVetor& v)
{
    // Goes through long double explicitly and then narrows to double. Nothing is lost for the
    // whole numbers used below: the largest magnitude, 2147483658, is far under 2^53, up to which
    // a double holds every integer.
    return {double(static_cast<long double>(v.X)), double(static_cast<long double>(v.Y)),
            double(static_cast<long double>(v.Z))};
}

}  // namespace

// Drives the window through the controls that the base class hands over in controles_ and janela_.
// Several tests count from the start state (Face Rosa chosen, observer at 20, 20, -20, nothing
// analysed), so they need a window that earlier tests have not changed. Qt Test runs the private
// slots in the order declared; a slot ending in _data only fills the rows for its namesake.
class TesteRemocao : public TTesteJanela {
    Q_OBJECT
private slots:
    void estadoInicial();
    void disposicao_data();
    void disposicao();
    void textosCabem();
    void ordemDeTabulacao();
    void redimensionarSoMoveBarraDeStatus();
    void helpNaoMudaNada();
    void imagens();

    void veredito_data();
    void veredito();
    void normalApontaParaFora_data();
    void normalApontaParaFora();
    void escolhaPeloTecladoAnalisa();
    void digitarNaListaRepeteUltimaAnalise();
    void semFaceAntesDaPrimeiraAnalise();
    void indiceDoCodigoNaoDisparaMudanca();
    void anguloDaCenaAnalisaSemMudarTexto();
    void dicaAntesDaAnalise();
    void dicaDoVeredito_data();
    void dicaDoVeredito();
    void dicaComTodasAsFaces_data();
    void dicaComTodasAsFaces();

    void estradaDeUmEvento();
    void observadorMiraOCentro_data();
    void observadorMiraOCentro();
    void observadorNoCentroMantemRotacao();
    void digitarMenosVinteRodaTresVezes();
    void mesmoValorRenovaVeredito();

};

// Pins the values that later tests take for granted, such as entry 4 being chosen and the verdict
// shown before any analysis. A change to a start value breaks those tests too, not just this one.
void TesteRemocao::estadoInicial()
{
    const TControlesRemocao& j = *controles_;
    QCOMPARE(j.Janela->windowTitle(), QStringLiteral("Remoção de Faces Traseiras"));
    QCOMPARE(j.ComboFace->currentText(), QStringLiteral("Face Rosa"));
    QCOMPARE(j.ComboFace->ItemIndex(), 4);
    QCOMPARE(j.ComboFace->count(), 6);
    // The order is part of the contract: an entry's index is the face number used in the data
    // tables below and passed to the oracle functions.
    const QStringList entradas{"Face Amarela", "Face Azul", "Face Verde", "Face Vermelha", "Face Rosa", "Face Cinza"};
    for (int i = 0; i < entradas.size(); ++i)
        QCOMPARE(j.ComboFace->itemText(i), entradas[i]);
    QCOMPARE(j.SpinX->Text(), QStringLiteral("20"));
    QCOMPARE(j.SpinY->Text(), QStringLiteral("20"));
    QCOMPARE(j.SpinZ->Text(), QStringLiteral("-20"));
    QCOMPARE(j.SpinAngulo->Text(), QStringLiteral("0"));
    // The bar already says visible although no face was analysed: the zero vectors checked below
    // give a product of 0, and 0 counts as seen.
    QCOMPARE(j.StatusBar1->SimpleText(), kVisivel);
    // Nothing was analysed while the window was built.
    QVERIFY(!j.Janela->FaceAnalisada());
    QCOMPARE(Componentes(j.Janela->Normal()), (QList<double>{0, 0, 0}));
    QCOMPARE(Componentes(j.Janela->Visada()), (QList<double>{0, 0, 0}));

    QCOMPARE(j.GL1->Camera(), j.Camera1);
    QCOMPARE(j.GL2->Camera(), j.CameraObs);
    // The observer's camera stands where the three fields say, and its rotation is already the aim
    // that observadorMiraOCentro expects for (20, 20, -20). Start fields and start camera
    // therefore have to change together.
    struct { TOGLCamera* camera; float pos[3], rot[3]; double perto, longe, angulo; } cameras[] = {
        {j.Camera1, {0, 20, 60}, {15, 0, 0}, 0.1, 100, 55},
        {j.CameraObs, {20, 20, -20}, {35, -135, 0}, 1, 1000, 90},
    };
    for (const auto& c : cameras) {
        // QCOMPARE wants the same type on both sides, hence the cast to float to match the table.
        QCOMPARE(float(c.camera->Position.X), c.pos[0]);
        QCOMPARE(float(c.camera->Position.Y), c.pos[1]);
        QCOMPARE(float(c.camera->Position.Z), c.pos[2]);
        QCOMPARE(float(c.camera->Rotation.X), c.rot[0]);
        QCOMPARE(float(c.camera->Rotation.Y), c.rot[1]);
        QCOMPARE(float(c.camera->Rotation.Z), c.rot[2]);
        QCOMPARE(c.camera->ViewNear, c.perto);
        QCOMPARE(c.camera->ViewFar, c.longe);
        QCOMPARE(c.camera->ViewAngle, c.angulo);
    }
    for (TOGLView* vista : {j.GL1, j.GL2}) {
        QCOMPARE(vista->BackgroundColor(), QColor(Qt::black));
        QCOMPARE(vista->ColorAmbient(), QColor(Qt::white));
        QVERIFY(!vista->Lighting());
        QVERIFY(!vista->Coordinates().Visible);
        QVERIFY(!vista->Fog().Enabled);
    }
}

// One row per control, found by its object name. Positions are relative to the parent widget, so
// rows marked as in the group count from the corner of GroupBox1: Label1 at (17, 16) appears at
// (22, 315) in the window.
void TesteRemocao::disposicao_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRect>("lugar");
    // When true, the width and height in the row are not compared, since they depend on the font's
    // metrics.
    QTest::addColumn<bool>("soPosicao");  // labels size themselves to their text

    QTest::newRow("Label6") << "Label6" << QRect(8, 8, 72, 13) << true;
    QTest::newRow("Label7") << "Label7" << QRect(331, 8, 102, 13) << true;
    QTest::newRow("GL1") << "GL1" << QRect(7, 28, 310, 258) << false;
    QTest::newRow("GL2") << "GL2" << QRect(331, 28, 270, 258) << false;
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(5, 299, 166, 61) << false;
    QTest::newRow("Label1 in the group") << "Label1" << QRect(17, 16, 7, 13) << true;
    QTest::newRow("Label2 in the group") << "Label2" << QRect(72, 16, 7, 13) << true;
    QTest::newRow("Label3 in the group") << "Label3" << QRect(128, 16, 7, 13) << true;
    QTest::newRow("SpinX in the group") << "SpinX" << QRect(5, 31, 45, 22) << false;
    QTest::newRow("SpinY in the group") << "SpinY" << QRect(59, 31, 45, 22) << false;
    QTest::newRow("SpinZ in the group") << "SpinZ" << QRect(113, 31, 45, 22) << false;
    QTest::newRow("Label4") << "Label4" << QRect(185, 299, 40, 13) << true;
    QTest::newRow("ComboFace") << "ComboFace" << QRect(185, 315, 136, 21) << false;
    QTest::newRow("Label5") << "Label5" << QRect(397, 302, 79, 13) << true;
    QTest::newRow("SpinAngulo") << "SpinAngulo" << QRect(397, 321, 81, 22) << false;
    QTest::newRow("BitBtnHelp") << "BitBtnHelp" << QRect(526, 318, 75, 25) << false;
    // The bar fills the bottom of the window: 392 + 19 = 411, the window's height, and 612 is its
    // full width.
    QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 392, 612, 19) << false;
}

// Checks the window first, then the one control of the row, so a wrong window size fails all the
// rows and not only the status bar's.
void TesteRemocao::disposicao()
{
    QFETCH(QString, nome);
    QFETCH(QRect, lugar);
    QFETCH(bool, soPosicao);
    QCOMPARE(janela_->size(), QSize(612, 411));
    QCOMPARE(janela_->pos(), QPoint(20, 15));
    // findChild searches the whole tree below the window, so the controls inside the group box are
    // found as well.
    auto* controle = janela_->findChild<QWidget*>(nome);
    // QVERIFY leaves the test on failure, which keeps a misspelt or missing name from being
    // dereferenced below.
    QVERIFY(controle);
    if (soPosicao)
        QCOMPARE(controle->pos(), lugar.topLeft());
    else
        QCOMPARE(controle->geometry(), lugar);
}

// Measures the texts with the fonts really in use, because the layout has fixed pixel sizes: a
// wider font would cut the words without moving anything.
void TesteRemocao::textosCabem()
{
    const TControlesRemocao& j = *controles_;
    QCOMPARE(j.Janela->font().pointSize(), 8);
    for (QLabel* rotulo : j.Janela->findChildren<QLabel*>()) {
        // A label without text has nothing that could be cut.
        if (rotulo->text().isEmpty())
            continue;
        const QFontMetrics medida(rotulo->font());
        QVERIFY2(rotulo->width() >= medida.horizontalAdvance(rotulo->text()), qPrintable(rotulo->text()));
        QVERIFY2(rotulo->height() >= medida.height(), qPrintable(rotulo->text()));
    }
    // The face list shows its longest entry whole; the fields their start values.
    const QFontMetrics medidaLista(j.ComboFace->font());
    for (int i = 0; i < j.ComboFace->count(); ++i)
        QVERIFY(medidaLista.horizontalAdvance(j.ComboFace->itemText(i)) < j.ComboFace->lineEdit()->width());
    // The right text margin is not available to the digits, so it comes off the editor's width,
    // with 4 pixels more as slack. "-20" is the widest of the start values.
    for (TSpinEdit* campo : {j.SpinX, j.SpinY, j.SpinZ, j.SpinAngulo}) {
        const QLineEdit* editor = campo->Editor();
        const int livre = editor->width() - editor->textMargins().right() - 4;
        QVERIFY(editor->fontMetrics().horizontalAdvance(QStringLiteral("-20")) < livre);
    }
    // The style asks text buttons for 80 pixels whatever they hold: measure the content.
    const int conteudo = j.BitBtnHelp->fontMetrics().horizontalAdvance(j.BitBtnHelp->text())
                       + j.BitBtnHelp->iconSize().width() + 16;
    QVERIFY(conteudo <= j.BitBtnHelp->width());
    QVERIFY(j.BitBtnHelp->sizeHint().height() <= j.BitBtnHelp->height());
    const QFontMetrics medidaGrupo(j.GroupBox1->font());
    QVERIFY(medidaGrupo.horizontalAdvance(j.GroupBox1->title()) < j.GroupBox1->width());
    // The labels above the fields stay clear of the fields.
    QVERIFY(j.Janela->findChild<QLabel*>("Label1")->geometry().bottom() < j.SpinX->geometry().top());
    // QRect::bottom() is top + height - 1, the last row the label covers. With the positions in
    // disposicao_data and a height of 13, Label5 ends at 302 + 13 - 1 = 314, clear of the field at
    // 321.
    QVERIFY(j.Janela->findChild<QLabel*>("Label5")->geometry().bottom() < j.SpinAngulo->geometry().top());
}

// Walks the whole Tab cycle from SpinX back to SpinX, so a control inserted into the order or
// dropped from it shows up as a mismatch.
void TesteRemocao::ordemDeTabulacao()
{
    const TControlesRemocao& j = *controles_;
    j.SpinX->setFocus();
    // Focus may arrive only after the window system has answered, so the test waits for it instead
    // of checking at once.
    QTRY_VERIFY(j.SpinX->hasFocus());
    // Not the order on screen: Z comes before Y, and the angle field comes last, after the Help
    // button.
    const QList<QWidget*> seguintes{j.SpinZ, j.SpinY, j.ComboFace, j.BitBtnHelp, j.SpinAngulo, j.SpinX};
    for (QWidget* esperado : seguintes) {
        // The key goes to whatever holds the focus now, as a real key press would, and not to a
        // control chosen by the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* foco = QApplication::focusWidget();
        // A compound control may pass the focus to an editor inside it, so a descendant of the
        // expected control is accepted too.
        QVERIFY2(foco == esperado || esperado->isAncestorOf(foco), qPrintable(esperado->objectName()));
    }
}

// Records where everything under the central widget stands, resizes the window, and demands the
// same geometry afterwards. The status bar has to live outside the central widget, or its own move
// would fail the loop.
void TesteRemocao::redimensionarSoMoveBarraDeStatus()
{
    const TControlesRemocao& j = *controles_;
    QHash<QWidget*, QRect> antes;
    for (QWidget* controle : j.Janela->centralWidget()->findChildren<QWidget*>())
        antes.insert(controle, controle->geometry());
    // One size larger than the start and one smaller. At 400 × 300 controls such as BitBtnHelp, at
    // x = 526, fall outside the window and must still keep their place.
    for (const QSize tamanho : {QSize(900, 700), QSize(400, 300)}) {
        j.Janela->resize(tamanho);
        QTRY_COMPARE(j.Janela->size(), tamanho);
        // The bar keeps its height of 19 and sticks to the bottom edge: at 900 × 700 it is
        // expected at y = 681, 900 wide. Layout follows the resize through events, hence the
        // waiting form.
        QTRY_COMPARE(j.StatusBar1->geometry(), QRect(0, tamanho.height() - 19, tamanho.width(), 19));
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            QVERIFY2(it.key()->geometry() == it.value(), qPrintable(it.key()->objectName()));
    }
    QVERIFY(j.StatusBar1->isSizeGripEnabled());
}

// Clicks Help and compares with the start state: same verdict, no analysis triggered, same face,
// same fields, window still open.
void TesteRemocao::helpNaoMudaNada()
{
    const TControlesRemocao& j = *controles_;
    QTest::mouseClick(j.BitBtnHelp, Qt::LeftButton);
    QCOMPARE(j.StatusBar1->SimpleText(), kVisivel);
    QVERIFY(!j.Janela->FaceAnalisada());
    QCOMPARE(j.ComboFace->ItemIndex(), 4);
    // The four texts run together: "20", "20", "-20" and "0" give "2020-200", so one comparison
    // covers all the fields.
    QCOMPARE(j.SpinX->Text() + j.SpinY->Text() + j.SpinZ->Text() + j.SpinAngulo->Text(), QStringLiteral("2020-200"));
    QVERIFY(j.Janela->isVisible());
}

// Checks that the icons were loaded from the resources and that the button carries a separate
// picture for its disabled state.
void TesteRemocao::imagens()
{
    const TControlesRemocao& j = *controles_;
    QVERIFY(j.Janela->windowIcon().availableSizes().contains(QSize(32, 32)));
    QCOMPARE(j.BitBtnHelp->text(), QStringLiteral("Help"));
    const QImage normal = j.BitBtnHelp->icon().pixmap(16, QIcon::Normal).toImage();
    // Both sides of the comparison below are converted to ARGB32 because QImage also compares the
    // pixel format: equal pictures stored differently would count as different.
    const QImage desabilitada = j.BitBtnHelp->icon().pixmap(16, QIcon::Disabled).toImage();
    QVERIFY(!normal.isNull());
    QVERIFY(!desabilitada.isNull());
    // The disabled image is a picture of its own, not the glyph greyed by the style.
    QCOMPARE(desabilitada.convertToFormat(QImage::Format_ARGB32),
             QImage(":/imagens/ajuda-desabilitada.xpm").convertToFormat(QImage::Format_ARGB32));
    // Guards against the same picture being registered for both modes.
    QVERIFY(normal != desabilitada);
}

// The product equals the observer's signed distance to the face's plane, because the normals have
// length 1 and the planes lie 10 from the centre. Amarela gives z - 10 and Azul gives -z - 10, so
// z = -20 yields -30 and 10. Zero or more is visible.
void TesteRemocao::veredito_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("z");
    QTest::addColumn<bool>("visivel");
    QTest::addColumn<double>("produto");

    // Face 0 is seen from z >= 10, 1 from z <= -10, 2 from x <= -10, 3 from x >= 10,
    // 4 from y >= 10, 5 from y <= -10; on the plane counts as seen.
    QTest::newRow("Amarela from the start point") << 0 << "20" << "20" << "-20" << false << -30.0;
    QTest::newRow("Azul from the start point") << 1 << "20" << "20" << "-20" << true << 10.0;
    QTest::newRow("Rosa from the start point") << 4 << "20" << "20" << "-20" << true << 10.0;
    // Between the two planes neither of the opposite faces is seen: at z = 0 both give -10. Being
    // hidden from one face therefore does not mean being seen by the opposite one.
    QTest::newRow("Amarela from z = 0") << 0 << "20" << "20" << "0" << false << -10.0;
    QTest::newRow("Azul from z = 0") << 1 << "20" << "20" << "0" << false << -10.0;
    QTest::newRow("Amarela in its plane") << 0 << "0" << "0" << "10" << true << 0.0;
    QTest::newRow("Amarela from the front") << 0 << "0" << "0" << "11" << true << 1.0;
    QTest::newRow("Azul in its plane") << 1 << "3" << "-4" << "-10" << true << 0.0;
    QTest::newRow("Azul from just in front") << 1 << "0" << "0" << "-9" << false << -1.0;
    QTest::newRow("Verde from the left") << 2 << "-30" << "0" << "0" << true << 20.0;
    QTest::newRow("Verde in its plane") << 2 << "-10" << "50" << "50" << true << 0.0;
    // -x - 10 with x = 30 gives -40: the 30 to the centre plane plus the 10 to the left face.
    QTest::newRow("Verde from the right") << 2 << "30" << "0" << "0" << false << -40.0;
    QTest::newRow("Vermelha in its plane") << 3 << "10" << "0" << "0" << true << 0.0;
    QTest::newRow("Vermelha from inside the cube") << 3 << "9" << "0" << "0" << false << -1.0;
    QTest::newRow("Rosa from below its plane") << 4 << "0" << "9" << "0" << false << -1.0;
    QTest::newRow("Rosa in its plane") << 4 << "0" << "10" << "0" << true << 0.0;
    QTest::newRow("Cinza from below") << 5 << "0" << "-10" << "0" << true << 0.0;
    QTest::newRow("Cinza from the start point") << 5 << "20" << "20" << "-20" << false << -30.0;
    // A field that is not a number counts as 0.
    QTest::newRow("empty X counts as 0") << 3 << "" << "20" << "-20" << false << -10.0;
    QTest::newRow("pasted letters count as 0") << 2 << "abc" << "0" << "0" << false << -10.0;
    QTest::newRow("lone minus counts as 0") << 4 << "0" << "-" << "0" << false << -10.0;
    // 99999999999 does not fit in 32 bits and reads as 0, so the product is 0 - 10 = -10. Had it
    // been cut to the largest value instead, the face would come out visible.
    QTest::newRow("too large counts as 0") << 0 << "0" << "0" << "99999999999" << false << -10.0;
    // The ends of the 32-bit range: the difference to the face keeps its sign.
    QTest::newRow("Verde from the largest x") << 2 << "2147483647" << "0" << "0" << false << -2147483657.0;
    QTest::newRow("Verde from the smallest x") << 2 << "-2147483648" << "0" << "0" << true << 2147483638.0;
    // -2147483648 - 10 = -2147483658 lies outside the 32-bit range. Subtracted in 32 bits it would
    // wrap to 2147483638 and turn the verdict into visible, so the difference has to be taken in a
    // wider type.
    QTest::newRow("Vermelha from the smallest x") << 3 << "-2147483648" << "0" << "0" << false << -2147483658.0;
    QTest::newRow("Vermelha from the largest x") << 3 << "2147483647" << "0" << "0" << true << 2147483637.0;
    QTest::newRow("Rosa from the smallest y") << 4 << "0" << "-2147483648" << "0" << false << -2147483658.0;
    QTest::newRow("Cinza from the largest y") << 5 << "0" << "2147483647" << "0" << false << -2147483657.0;
    QTest::newRow("Amarela from the smallest z") << 0 << "0" << "0" << "-2147483648" << false << -2147483658.0;
    QTest::newRow("Azul from the largest z") << 1 << "0" << "0" << "2147483647" << false << -2147483657.0;
}

// Sets fields and face, runs the analysis, then checks three results that must agree: the text,
// the product of the stored vectors, and the line of sight itself.
void TesteRemocao::veredito()
{
    QFETCH(int, face);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, z);
    QFETCH(bool, visivel);
    QFETCH(double, produto);
    const TControlesRemocao& j = *controles_;

    j.SpinX->SetText(x);
    j.SpinY->SetText(y);
    j.SpinZ->SetText(z);
    j.ComboFace->SetItemIndex(face);
    // Called by hand because SetItemIndex does not emit OnChange (see
    // indiceDoCodigoNaoDisparaMudanca); without it the window would still hold the result for the
    // face chosen before.
    j.Janela->VerificaFaceAnalisada();

    QVERIFY(j.Janela->FaceAnalisada());
    QCOMPARE(j.StatusBar1->SimpleText(), visivel ? kVisivel : kInvisivel);
    // The product alone would not catch vectors that are both wrong in a way that cancels out, so
    // the line of sight is checked separately below.
    QCOMPARE(double(ProdutoEscalar(j.Janela->Normal(), j.Janela->Visada())), produto);
    // The line of sight runs from a corner of the face to the observer.
    const QList<double> observador{double(j.SpinX->Value()), double(j.SpinY->Value()), double(j.SpinZ->Value())};
    const QList<double> visada = Componentes(j.Janela->Visada());
    // Observer minus line of sight gives back the corner, whose coordinates are all 10 or -10. For
    // Amarela from (20, 20, -20) the line of sight is (30, 30, -30), which leaves (-10, -10, 10).
    for (int k = 0; k < 3; ++k)
        QCOMPARE(std::fabs(observador[k] - visada[k]), 10.0);
}

// Ties each list entry to a side of the cube: x grows to the right, y upwards and z towards the
// front. The normals have length 1, which is what makes the products elsewhere read as distances.
void TesteRemocao::normalApontaParaFora_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QList<double>>("normal");
    // Which face of the cube each entry names.
    QTest::newRow("Face Amarela is the front") << 0 << QList<double>{0, 0, 1};
    QTest::newRow("Face Azul is the back") << 1 << QList<double>{0, 0, -1};
    QTest::newRow("Face Verde is the left") << 2 << QList<double>{-1, 0, 0};
    QTest::newRow("Face Vermelha is the right") << 3 << QList<double>{1, 0, 0};
    QTest::newRow("Face Rosa is the top") << 4 << QList<double>{0, 1, 0};
    QTest::newRow("Face Cinza is the bottom") << 5 << QList<double>{0, -1, 0};
}

// Checks the direction of the normal, then proves by geometry that it points out of the cube and
// that the corner used for the line of sight belongs to the same face.
void TesteRemocao::normalApontaParaFora()
{
    QFETCH(int, face);
    QFETCH(QList<double>, normal);
    const TControlesRemocao& j = *controles_;
    j.ComboFace->SetItemIndex(face);
    j.Janela->VerificaFaceAnalisada();
    QCOMPARE(Componentes(j.Janela->Normal()), normal);
    // The reference corner (observer minus line of sight) lies on the face:
    // every corner of the cube is on or behind the face's plane, four of them on it.
    const QList<double> v = Componentes(j.Janela->Visada());
    // Recovers the corner that the analysis measured from; it is not exposed, but line of sight =
    // observer - corner.
    const double ref[3] = {j.SpinX->Value() - v[0], j.SpinY->Value() - v[1], j.SpinZ->Value() - v[2]};
    int noPlano = 0;
    for (int canto = 0; canto < 8; ++canto) {
        // The three low bits of canto choose the signs of x, y and z, which visits all eight
        // corners: canto 5, binary 101, is (10, -10, 10).
        const double c[3] = {canto & 1 ? 10.0 : -10.0, canto & 2 ? 10.0 : -10.0, canto & 4 ? 10.0 : -10.0};
        // Signed distance of the corner from the face's plane. A normal pointing inwards would
        // make it positive for the opposite corners: 20 instead of -20.
        const double lado = (c[0] - ref[0]) * normal[0] + (c[1] - ref[1]) * normal[1] + (c[2] - ref[2]) * normal[2];
        QVERIFY(lado <= 0);
        // The bool adds 1 for a corner on the plane. Comparing with exact zero works because all
        // the values are small whole numbers.
        noPlano += lado == 0;
    }
    QCOMPARE(noPlano, 4);
    for (double r : ref)
        QCOMPARE(std::fabs(r), 10.0);
}

// Arrow keys on the closed list choose a face and must run the analysis through OnChange, with no
// call from the test.
void TesteRemocao::escolhaPeloTecladoAnalisa()
{
    const TControlesRemocao& j = *controles_;
    j.ComboFace->setFocus();
    QTRY_VERIFY(j.ComboFace->hasFocus());
    QSignalSpy mudou(j.ComboFace, &TComboBox::OnChange);
    QTest::keyClick(j.ComboFace, Qt::Key_Down);  // Face Rosa -> Face Cinza
    // One key, one change: a second signal would mean that the index and the text each report the
    // same choice.
    QCOMPARE(mudou.count(), 1);
    QCOMPARE(j.ComboFace->ItemIndex(), 5);
    // Cinza gives -y - 10 = -30 from y = 20. The text before was visible, so this also proves that
    // the analysis ran.
    QCOMPARE(j.StatusBar1->SimpleText(), kInvisivel);
    // Five steps up from entry 5 reach entry 0.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(j.ComboFace, Qt::Key_Up);  // up to Face Amarela
    QCOMPARE(j.ComboFace->ItemIndex(), 0);
    QCOMPARE(j.ComboFace->currentText(), QStringLiteral("Face Amarela"));
    QCOMPARE(j.StatusBar1->SimpleText(), kInvisivel);
    QCOMPARE(Componentes(j.Janela->Visada()), (QList<double>{30, 30, -30}));
}

// The list's text can be edited, so it can hold something that names no face. The test follows the
// index and the stored vectors while a name is typed, completed, shortened and typed in the wrong
// case.
void TesteRemocao::digitarNaListaRepeteUltimaAnalise()
{
    const TControlesRemocao& j = *controles_;
    j.ComboFace->setFocus();
    QTRY_VERIFY(j.ComboFace->hasFocus());
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(j.ComboFace, Qt::Key_Up);  // Face Amarela: not seen from the start point
    QCOMPARE(j.StatusBar1->SimpleText(), kInvisivel);

    // A half-typed name chooses no face: the last analysis stands, even for a new observer.
    QLineEdit* edicao = j.ComboFace->lineEdit();
    edicao->selectAll();
    QTest::keyClicks(edicao, "Face A");
    // "Face A" begins both Face Amarela and Face Azul; the index must go to -1 and not jump to a
    // partial match.
    QCOMPARE(j.ComboFace->ItemIndex(), -1);
    // From z = 50 Amarela would be visible (50 - 10 = 40). That the verdict and the vectors below
    // stay as they were shows that they come from the earlier analysis and not from a new one.
    j.SpinZ->SetText("50");
    j.SpinAngulo->SetText("1");
    QCOMPARE(j.StatusBar1->SimpleText(), kInvisivel);
    QCOMPARE(Componentes(j.Janela->Visada()), (QList<double>{30, 30, -30}));

    // The whole name of an entry chooses it.
    QTest::keyClicks(edicao, "zul");
    // The letters complete "Face Azul", and the change of text runs the analysis with the observer
    // now at (20, 20, 50): product -50 - 10 = -60, hence invisible.
    QCOMPARE(j.ComboFace->ItemIndex(), 1);
    QCOMPARE(j.StatusBar1->SimpleText(), kInvisivel);  // Azul from z = 50
    QCOMPARE(Componentes(j.Janela->Visada()), (QList<double>{10, 10, 60}));
    QTest::keyClick(edicao, Qt::Key_Backspace);
    // Losing one letter of the name is enough to lose the choice.
    QCOMPARE(j.ComboFace->ItemIndex(), -1);
    edicao->selectAll();
    QTest::keyClicks(edicao, "face azul");  // the case must match too
    QCOMPARE(j.ComboFace->ItemIndex(), -1);
}

// The same half-typed case, but with no earlier analysis to fall back on.
void TesteRemocao::semFaceAntesDaPrimeiraAnalise()
{
    const TControlesRemocao& j = *controles_;
    j.ComboFace->lineEdit()->selectAll();
    QTest::keyClicks(j.ComboFace->lineEdit(), "x");
    QCOMPARE(j.ComboFace->ItemIndex(), -1);
    // The zero vectors give a zero product: seen.
    QVERIFY(!j.Janela->FaceAnalisada());
    QCOMPARE(j.StatusBar1->SimpleText(), kVisivel);
}

// SetItemIndex changes index and text without emitting OnChange. Code that sets the face this way
// has to call VerificaFaceAnalisada itself, as other tests in this class do.
void TesteRemocao::indiceDoCodigoNaoDisparaMudanca()
{
    const TControlesRemocao& j = *controles_;
    QSignalSpy mudou(j.ComboFace, &TComboBox::OnChange);
    j.ComboFace->SetItemIndex(2);
    QCOMPARE(j.ComboFace->ItemIndex(), 2);
    QCOMPARE(j.ComboFace->currentText(), QStringLiteral("Face Verde"));
    QCOMPARE(mudou.count(), 0);
    // Also when the list already stands there but the field holds other text
    // (whose change is one, as any change of the text).
    j.ComboFace->lineEdit()->setText("Face V");
    // The count goes to 1 for the edited text and must stay at 1 after the next SetItemIndex,
    // although that call rewrites the text from "Face V" to "Face Verde".
    QCOMPARE(mudou.count(), 1);
    QCOMPARE(j.ComboFace->ItemIndex(), -1);
    j.ComboFace->SetItemIndex(2);
    QCOMPARE(j.ComboFace->currentText(), QStringLiteral("Face Verde"));
    QCOMPARE(j.ComboFace->ItemIndex(), 2);
    QCOMPARE(mudou.count(), 1);
    // The edit did emit a change, but with no face chosen at that moment, so it does not count as
    // an analysis.
    QVERIFY(!j.Janela->FaceAnalisada());
}

// Changing the scene's angle also runs the analysis. The verdict reads the same before and after,
// so only FaceAnalisada and the vectors can show that it happened.
void TesteRemocao::anguloDaCenaAnalisaSemMudarTexto()
{
    const TControlesRemocao& j = *controles_;
    j.SpinAngulo->setFocus();
    QTRY_VERIFY(j.SpinAngulo->hasFocus());
    QTest::keyClick(j.SpinAngulo, Qt::Key_Up);
    QCOMPARE(j.SpinAngulo->Value(), 1);
    // The first analysis, of Face Rosa from the start point.
    QVERIFY(j.Janela->FaceAnalisada());
    QCOMPARE(Componentes(j.Janela->Normal()), (QList<double>{0, 1, 0}));
    // Observer (20, 20, -20) minus the corner (-10, 10, -10). Only y counts for the top face: 1 ×
    // 10 = 10.
    QCOMPARE(Componentes(j.Janela->Visada()), (QList<double>{30, 10, -10}));
    QCOMPARE(double(ProdutoEscalar(j.Janela->Normal(), j.Janela->Visada())), 10.0);
    QCOMPARE(j.StatusBar1->SimpleText(), kVisivel);
}

namespace {

// What the mouse resting on the status bar's text shows.
QString DicaMostrada(const TControlesRemocao& j)
{
    // The event has to go to the label inside the bar, since that is the widget under the mouse; a
    // tip set only where the mouse never rests would not be seen.
    auto* texto = j.StatusBar1->findChild<QLabel*>(QStringLiteral("SimpleText"));
    // QVERIFY cannot be used here, as it returns without a value. A marker text makes the caller's
    // comparison fail with a readable message instead.
    if (!texto)
        return QStringLiteral("<no text label>");
    const QPoint meio = texto->rect().center();
    // Qt's tooltip event carries the position twice, in the widget's coordinates and on the
    // screen.
    QHelpEvent pedido(QEvent::ToolTip, meio, texto->mapToGlobal(meio));
    // sendEvent delivers at once, so the tip can be read on the next line without waiting for the
    // hover delay.
    QApplication::sendEvent(texto, &pedido);
    // The text is copied before the tip is dismissed. An empty string means that no tip came up.
    const QString mostrada = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return mostrada;
}

}  // namespace

// Before an analysis the tip invites the user to choose a face. Both the property and the tip
// really shown are checked, here and in the two tests that follow.
void TesteRemocao::dicaAntesDaAnalise()
{
    const TControlesRemocao& j = *controles_;
    const QString convite = QStringLiteral("Nenhuma face analisada ainda.\n"
                                           "Escolha uma face ou mude o observador para ver\n"
                                           "a normal da face, a visada e o produto escalar.");
    QCOMPARE(j.StatusBar1->toolTip(), convite);
    QCOMPARE(DicaMostrada(j), convite);
    // Typing a name that chooses no face before any analysis decides from the
    // zero vectors: the tip shows them, as they are what the verdict came from.
    j.ComboFace->lineEdit()->selectAll();
    QTest::keyClicks(j.ComboFace->lineEdit(), "x");
    // Compared whole, so it also shows that no list of all the faces follows while nothing has
    // been analysed.
    QCOMPARE(j.StatusBar1->toolTip(), QStringLiteral("Normal da face: (0, 0, 0)\n"
                                                     "Visada (da face ao observador): (0, 0, 0)\n"
                                                     "Produto escalar: 0 × 0 + 0 × 0 + 0 × 0 = 0 ≥ 0"));
    QCOMPARE(j.StatusBar1->SimpleText(), kVisivel);
}

// Expected tips, letter by letter. Negative numbers stand in parentheses as factors, but not as
// components or as the result: 1 × (-30) = -30.
void TesteRemocao::dicaDoVeredito_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("dica");
    QTest::addColumn<QString>("veredito");

    QTest::newRow("start values") << 4 << "20" << "20" << "-20"
        << "Normal da face: (0, 1, 0)\nVisada (da face ao observador): (30, 10, -10)\n"
           "Produto escalar: 0 × 30 + 1 × 10 + 0 × (-10) = 10 ≥ 0" << kVisivel;
    QTest::newRow("Amarela from the start point") << 0 << "20" << "20" << "-20"
        << "Normal da face: (0, 0, 1)\nVisada (da face ao observador): (30, 30, -30)\n"
           "Produto escalar: 0 × 30 + 0 × 30 + 1 × (-30) = -30 < 0" << kInvisivel;
    // The observer lies in the plane x = 10, so the first component of the line of sight is 0 and
    // the sum is 0, which takes the ≥ sign and the visible verdict.
    QTest::newRow("Vermelha in its plane") << 3 << "10" << "0" << "0"
        << "Normal da face: (1, 0, 0)\nVisada (da face ao observador): (0, 10, 10)\n"
           "Produto escalar: 1 × 0 + 0 × 10 + 0 × 10 = 0 ≥ 0" << kVisivel;
    // A negative normal and a sum of zeros.
    QTest::newRow("Azul in its plane, from below left") << 1 << "-5" << "5" << "-10"
        << "Normal da face: (0, 0, -1)\nVisada (da face ao observador): (-15, -5, 0)\n"
           "Produto escalar: 0 × (-15) + 0 × (-5) + (-1) × 0 = 0 ≥ 0" << kVisivel;
    // The digits have to appear in full; a default number format would switch to an exponent or
    // round 2147483657.
    QTest::newRow("Verde from the largest x: whole digits") << 2 << "2147483647" << "0" << "0"
        << "Normal da face: (-1, 0, 0)\nVisada (da face ao observador): (2147483657, -10, -10)\n"
           "Produto escalar: (-1) × 2147483657 + 0 × (-10) + 0 × (-10) = -2147483657 < 0" << kInvisivel;
}

// Checks the first part of the tip, down to the product, and then that the whole tip is frozen
// once no face is chosen.
void TesteRemocao::dicaDoVeredito()
{
    QFETCH(int, face);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, z);
    QFETCH(QString, dica);
    QFETCH(QString, veredito);
    const TControlesRemocao& j = *controles_;
    j.SpinX->SetText(x);
    j.SpinY->SetText(y);
    j.SpinZ->SetText(z);
    j.ComboFace->SetItemIndex(face);
    j.Janela->VerificaFaceAnalisada();

    // The numbers of the verdict come first, then every face (below).
    const QString completa = j.StatusBar1->toolTip();
    // The separator and the heading are part of the prefix, so nothing may slip in between the
    // product line and the list of faces.
    QVERIFY2(completa.startsWith(dica + QStringLiteral("\n\nTodas as faces")), qPrintable(completa));
    QCOMPARE(DicaMostrada(j), completa);
    // The status text itself is the verdict alone, as ever.
    QCOMPARE(j.StatusBar1->SimpleText(), veredito);

    // With no face chosen the last analysis stands, numbers and all, even
    // when the observer has moved since.
    j.ComboFace->lineEdit()->selectAll();
    QTest::keyClicks(j.ComboFace->lineEdit(), "x");
    QCOMPARE(j.ComboFace->ItemIndex(), -1);
    j.SpinZ->SetText("77");
    // The tip names the observer's position, so a refresh with z = 77 would show. It has to keep
    // describing the point from which the verdict was reached.
    QCOMPARE(j.StatusBar1->toolTip(), completa);
}

// The second part of the tip: one line per face in list order, the chosen one marked in front and
// behind, then the count. The rows cover 3, 1, 2, 3, 0 and 2 visible faces.
void TesteRemocao::dicaComTodasAsFaces_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QList<int>>("observador");
    QTest::addColumn<QString>("lista");

    QTest::newRow("start values: three faces seen") << 4 << QList<int>{20, 20, -20}
        << "Todas as faces, do observador em (20, 20, -20):\n"
           "    Face Amarela: -30 < 0, invisível\n"
           "    Face Azul: 10 ≥ 0, visível\n"
           "    Face Verde: -30 < 0, invisível\n"
           "    Face Vermelha: 10 ≥ 0, visível\n"
           "▸ Face Rosa: 10 ≥ 0, visível (escolhida)\n"
           "    Face Cinza: -30 < 0, invisível\n"
           "Visíveis: 3 de 6.";
    QTest::newRow("straight in front: one face") << 1 << QList<int>{0, 0, 30}
        << "Todas as faces, do observador em (0, 0, 30):\n"
           "    Face Amarela: 20 ≥ 0, visível\n"
           "▸ Face Azul: -40 < 0, invisível (escolhida)\n"
           "    Face Verde: -10 < 0, invisível\n"
           "    Face Vermelha: -10 < 0, invisível\n"
           "    Face Rosa: -10 < 0, invisível\n"
           "    Face Cinza: -10 < 0, invisível\n"
           "Visíveis: 1 de 6.";
    // Only x and y are beyond the cube, so Vermelha gives 30 - 10 = 20 and Rosa the same, while
    // the front and back faces each give 0 - 10 = -10.
    QTest::newRow("beside an edge: two faces") << 0 << QList<int>{30, 30, 0}
        << "Todas as faces, do observador em (30, 30, 0):\n"
           "▸ Face Amarela: -10 < 0, invisível (escolhida)\n"
           "    Face Azul: -10 < 0, invisível\n"
           "    Face Verde: -40 < 0, invisível\n"
           "    Face Vermelha: 20 ≥ 0, visível\n"
           "    Face Rosa: 20 ≥ 0, visível\n"
           "    Face Cinza: -40 < 0, invisível\n"
           "Visíveis: 2 de 6.";
    // The corner (-10, -10, -10) lies in three planes at once. Each gives 0 and counts as seen, so
    // the total is 3 although the observer is not in front of any of them.
    QTest::newRow("on a corner: in three faces' planes") << 5 << QList<int>{-10, -10, -10}
        << "Todas as faces, do observador em (-10, -10, -10):\n"
           "    Face Amarela: -20 < 0, invisível\n"
           "    Face Azul: 0 ≥ 0, visível\n"
           "    Face Verde: 0 ≥ 0, visível\n"
           "    Face Vermelha: -20 < 0, invisível\n"
           "    Face Rosa: -20 < 0, invisível\n"
           "▸ Face Cinza: 0 ≥ 0, visível (escolhida)\n"
           "Visíveis: 3 de 6.";
    QTest::newRow("inside the cube: none") << 2 << QList<int>{0, 0, 0}
        << "Todas as faces, do observador em (0, 0, 0):\n"
           "    Face Amarela: -10 < 0, invisível\n"
           "    Face Azul: -10 < 0, invisível\n"
           "▸ Face Verde: -10 < 0, invisível (escolhida)\n"
           "    Face Vermelha: -10 < 0, invisível\n"
           "    Face Rosa: -10 < 0, invisível\n"
           "    Face Cinza: -10 < 0, invisível\n"
           "Visíveis: 0 de 6.";
    // The smallest int is written as -2147483647 - 1 because 2147483648 on its own does not fit in
    // an int. The row pushes two axes to opposite ends: Rosa gets -2147483648 - 10 and Cinza
    // 2147483648 - 10.
    QTest::newRow("the ends of the 32-bit range: whole digits") << 3 << QList<int>{2147483647, -2147483647 - 1, 0}
        << "Todas as faces, do observador em (2147483647, -2147483648, 0):\n"
           "    Face Amarela: -10 < 0, invisível\n"
           "    Face Azul: -10 < 0, invisível\n"
           "    Face Verde: -2147483657 < 0, invisível\n"
           "▸ Face Vermelha: 2147483637 ≥ 0, visível (escolhida)\n"
           "    Face Rosa: -2147483658 < 0, invisível\n"
           "    Face Cinza: 2147483638 ≥ 0, visível\n"
           "Visíveis: 2 de 6.";
}

// Compares the end of the tip with the table, then checks the table itself against the oracle, so
// a mistake copied into both tip and table would still be caught.
void TesteRemocao::dicaComTodasAsFaces()
{
    QFETCH(int, face);
    QFETCH(QList<int>, observador);
    QFETCH(QString, lista);
    const TControlesRemocao& j = *controles_;
    j.SpinX->SetValue(observador[0]);
    j.SpinY->SetValue(observador[1]);
    j.SpinZ->SetValue(observador[2]);
    j.ComboFace->SetItemIndex(face);
    j.Janela->VerificaFaceAnalisada();
    const QString dica = j.StatusBar1->toolTip();
    QVERIFY2(dica.endsWith(QStringLiteral("\n\n") + lista), qPrintable(dica));
    QCOMPARE(DicaMostrada(j), dica);
    // Each line agrees with the plane comparison.
    for (int i = 0; i < 6; ++i) {
        // The verdict and the distance come from the oracle's plane comparison and not from the
        // window's vectors.
        const bool visivel = oraculo::Visivel(i, observador[0], observador[1], observador[2]);
        const QString linha = QStringLiteral("%1: %2 %3 0, %4")
                                  .arg(j.ComboFace->itemText(i))
                                  .arg(oraculo::DistanciaAoPlano(i, observador[0], observador[1], observador[2]))
                                  .arg(visivel ? QStringLiteral("≥") : QStringLiteral("<"),
                                       visivel ? QStringLiteral("visível") : QStringLiteral("invisível"));
        // Searching in the expected list is enough, since the tip was just shown to end with it.
        // The marks of the chosen face lie outside the part searched for, and ", visível" cannot
        // match inside ", invisível".
        QVERIFY2(lista.contains(linha), qPrintable(linha));
    }
}

namespace {

// Position as a list, so that one comparison covers the three axes.
QList<float> Posicao(const TOGLCamera* c)
{
    return {c->Position.X, c->Position.Y, c->Position.Z};
}

// The same for the rotation: pitch first, then yaw, with the third value 0 in the tests below.
QList<float> Rotacao(const TOGLCamera* c)
{
    return {c->Rotation.X, c->Rotation.Y, c->Rotation.Z};
}

// Replaces a field's text by typing, as a user would.
void Digita(TSpinEdit* campo, const QString& texto)
{
    // With everything selected the first key replaces the old text, so the field does not pass
    // through an empty state on the way.
    campo->Editor()->selectAll();
    // An empty text has no keys to send, so the selection has to be deleted explicitly.
    if (texto.isEmpty())
        QTest::keyClick(campo, Qt::Key_Delete);
    // Each key is a change of its own: "15" takes the observer through 1 before 15.
    QTest::keyClicks(campo, texto);
}

}  // namespace

// Follows one edit of a field through all it must cause: the observer's camera moves and turns,
// the analysis runs, the verdict changes, and both views are repainted.
void TesteRemocao::estradaDeUmEvento()
{
    const TControlesRemocao& j = *controles_;
    j.ComboFace->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(j.ComboFace, Qt::Key_Up);
    QCOMPARE(j.ComboFace->currentText(), QStringLiteral("Face Amarela"));
    QCOMPARE(j.StatusBar1->SimpleText(), kInvisivel);

    // Paints both views before the spies exist, so that paints still owed from the setup are not
    // counted as results of the edit.
    QVERIFY(PintaAsDuasVistas(j.GL1, j.GL2));
    QSignalSpy pintou1(j.GL1, &TOGLView::OnPaint);
    QSignalSpy pintou2(j.GL2, &TOGLView::OnPaint);
    Digita(j.SpinZ, "15");
    QCOMPARE(j.SpinZ->Value(), 15);

    QCOMPARE(Posicao(j.CameraObs), (QList<float>{20, 20, 15}));
    // From (20, 20, 15) the horizontal distance is √(400 + 225) = 25. The pitch is atan(20 / 25) =
    // 38.66°, expected as 39, and the yaw is -atan(20 / 15) = -53.13°, expected as -53: whole
    // degrees.
    QCOMPARE(Rotacao(j.CameraObs), (QList<float>{39, -53, 0}));
    QCOMPARE(Componentes(j.Janela->Normal()), (QList<double>{0, 0, 1}));
    // Observer minus the corner (-10, -10, 10). The last component, 15 - 10 = 5, is the product,
    // which turns the earlier invisible into visible.
    QCOMPARE(Componentes(j.Janela->Visada()), (QList<double>{30, 30, 5}));
    QCOMPARE(double(ProdutoEscalar(j.Janela->Normal(), j.Janela->Visada())), 5.0);
    QCOMPARE(j.StatusBar1->SimpleText(), kVisivel);
    // The scene camera never moves.
    QCOMPARE(Posicao(j.Camera1), (QList<float>{0, 20, 60}));
    QCOMPARE(Rotacao(j.Camera1), (QList<float>{15, 0, 0}));
    // Both views paint afterwards, from the event loop.
    if (j.GL1->TemContexto()) {
        // Right after the keys nothing has been painted: the handler asks for a repaint and does
        // not paint by itself. A count above 0 would mean painting inside the key event.
        QCOMPARE(pintou1.count(), 0);
        QTRY_VERIFY(pintou1.count() >= 1 && pintou2.count() >= 1);
    }
}

// Expected rotations, in whole degrees, of a camera that looks from the observer to the centre.
// Pitch is positive when looking down; yaw is 0 from the front, -45 from the front right and -180
// from behind.
void TesteRemocao::observadorMiraOCentro_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QList<float>>("rotacao");

    QTest::newRow("front right above") << "20" << "20" << "20" << QList<float>{35, -45, 0};
    QTest::newRow("straight behind") << "0" << "0" << "-30" << QList<float>{0, -180, 0};
    // Straight above there is no horizontal direction to take a yaw from; the expected value is 0.
    QTest::newRow("straight above, looking down") << "0" << "30" << "0" << QList<float>{90, 0, 0};
    QTest::newRow("start point again") << "20" << "20" << "-20" << QList<float>{35, -135, 0};
    QTest::newRow("empty field counts as 0") << "" << "0" << "30" << QList<float>{0, 0, 0};
    // Equal coordinates give the same angles at any distance, so the ends of the range must turn
    // out as (20, 20, 20) does, with no overflow when they are squared or added.
    QTest::newRow("largest values") << "2147483647" << "2147483647" << "2147483647" << QList<float>{35, -45, 0};
    // One unit aside against more than a billion upwards: the pitch rounds to 90 although x and z
    // are not 0, and the yaw expected is 90, unlike the exact vertical above.
    QTest::newRow("within rounding of straight above") << "-1" << "1252842240" << "-1" << QList<float>{90, 90, 0};
}

// Types the three fields in turn, so the camera passes through intermediate points; only the final
// position and rotation are compared.
void TesteRemocao::observadorMiraOCentro()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, z);
    QFETCH(QList<float>, rotacao);
    const TControlesRemocao& j = *controles_;
    Digita(j.SpinX, x);
    Digita(j.SpinY, y);
    Digita(j.SpinZ, z);
    // The fields' values are cast to float just as the camera holds them. 2147483647 has no exact
    // float, so comparing with the integer itself would fail.
    QCOMPARE(Posicao(j.CameraObs),
             (QList<float>{float(j.SpinX->Value()), float(j.SpinY->Value()), float(j.SpinZ->Value())}));
    QCOMPARE(Rotacao(j.CameraObs), rotacao);
}

// At the centre there is no direction to look in, so the camera must keep the rotation it had
// while still taking the new position.
void TesteRemocao::observadorNoCentroMantemRotacao()
{
    const TControlesRemocao& j = *controles_;
    Digita(j.SpinX, "0");
    Digita(j.SpinY, "0");
    // At (0, 0, -20) the observer is straight behind, which gives a rotation that can be told from
    // a reset to zeros.
    QCOMPARE(Rotacao(j.CameraObs), (QList<float>{0, -180, 0}));
    // Chosen silently; the analysis comes from the edit of Z that follows.
    j.ComboFace->SetItemIndex(0);
    Digita(j.SpinZ, "0");
    QCOMPARE(Posicao(j.CameraObs), (QList<float>{0, 0, 0}));
    QCOMPARE(Rotacao(j.CameraObs), (QList<float>{0, -180, 0}));
    // The rest of the sequence still runs: the observer is behind the front face's plane.
    QCOMPARE(Componentes(j.Janela->Visada()), (QList<double>{10, 10, -10}));
    // The product is 0 - 10 = -10: keeping the rotation must not cut the handler short before the
    // verdict.
    QCOMPARE(j.StatusBar1->SimpleText(), kInvisivel);
}

// The handler runs on every key, also on texts that are only halfway to a number.
void TesteRemocao::digitarMenosVinteRodaTresVezes()
{
    const TControlesRemocao& j = *controles_;
    // Cleared beforehand so that the keys below make up the whole text.
    j.SpinX->SetText(QString());
    // Connected after the window's own handler, so it sees what that handler did.
    QList<float> posicoes;
    // Slots run in the order they were connected, so the position recorded is the one the window
    // has just set for that key.
    connect(j.SpinX, &TSpinEdit::OnChange, this, [&] { posicoes << j.CameraObs->Position.X; });
    QTest::keyClicks(j.SpinX, "-20");
    // "-" is no number yet and counts as 0, then "-2" and "-20" follow. The first entry appears
    // although the value was already 0 from the empty field: the signal follows the text and not
    // the value.
    QCOMPARE(posicoes, (QList<float>{0, -2, -20}));
    // From (-20, 20, -20), behind and to the left, the yaw is positive: the mirror image of the
    // -135 at the start point.
    QCOMPARE(Rotacao(j.CameraObs), (QList<float>{35, 135, 0}));
}

// Changes the text without changing the number. The camera has nothing new to report, so
// repainting and analysing cannot depend on its signal.
void TesteRemocao::mesmoValorRenovaVeredito()
{
    const TControlesRemocao& j = *controles_;
    QVERIFY(PintaAsDuasVistas(j.GL1, j.GL2));
    QSignalSpy mudou(j.CameraObs, &TOGLCamera::Mudou);
    QSignalSpy pintou2(j.GL2, &TOGLView::OnPaint);
    // Moves the caret to the front without selecting, so the key is inserted and "20" becomes
    // "020", which still reads as 20.
    j.SpinX->Editor()->home(false);
    QTest::keyClicks(j.SpinX, "0");
    QCOMPARE(j.SpinX->Text(), QStringLiteral("020"));
    // The camera is written with the values it has: it asks for nothing itself...
    QCOMPARE(mudou.count(), 0);
    // ...but the handler still ran the analysis and asked both views to repaint.
    QVERIFY(j.Janela->FaceAnalisada());
    // The start state had zero vectors, so these values can only come from an analysis run by this
    // key.
    QCOMPARE(Componentes(j.Janela->Visada()), (QList<double>{30, 10, -10}));
    // Without a graphics context the view does not paint, so the count is checked only when there
    // is one. One key must end in exactly one paint.
    if (j.GL2->TemContexto())
        QTRY_COMPARE(pintou2.count(), 1);
}

// Widgets need a QApplication, which this macro creates before running the slots. The moc file is
// included afterwards because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TesteRemocao)
#include "tst_remocao.moc"
