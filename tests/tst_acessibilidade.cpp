// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window for keyboard and screen-reader users, seen through Qt's
// accessibility interface: every control has a Portuguese name and the right
// role and is reachable in the tree, nothing in the tree is nameless, Tab
// walks the form's order, a whole lesson can be done without the mouse,
// what a screen reader sets drives the analysis, and the views' tips, with
// the count of the faces the removal keeps, are read as their descriptions. How a screen reader hears
// it all over the desktop's accessibility bus is tests/atspi/'s to check.
#include "ControlesRemocao.h"
#include "Remocao.h"

#include "janela_teste.h"
#include "oglcamera.h"

#include <QSignalSpy>

#include <QAccessible>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>

namespace {

QAccessibleInterface* Acessivel(QObject* objeto)
{
    return QAccessible::queryAccessibleInterface(objeto);
}

// Every interface below `raiz` in the accessibility tree, as a screen reader
// exploring the window would find them.
void Percorre(QAccessibleInterface* raiz, QList<QAccessibleInterface*>& achadas)
{
    for (int i = 0; i < raiz->childCount(); ++i) {
        if (QAccessibleInterface* filho = raiz->child(i)) {
            achadas << filho;
            Percorre(filho, achadas);
        }
    }
}

// The texts of the labels that the interface reports as naming it.
QStringList Rotulos(QAccessibleInterface* acessivel)
{
    QStringList textos;
    for (const auto& [rotulo, relacao] : acessivel->relations(QAccessible::Label))
        textos << rotulo->text(QAccessible::Name);
    return textos;
}

QAccessibleInterface* Foco()
{
    QWidget* foco = QApplication::focusWidget();
    return foco ? Acessivel(foco) : nullptr;
}

void SelecionaTudoEDigita(const QString& texto)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), texto);
}

}  // namespace

Q_DECLARE_METATYPE(QAccessible::Role)

class TesteAcessibilidade : public TTesteJanela {
    Q_OBJECT
private slots:
    void nomesEPapeis_data();
    void nomesEPapeis();
    void caminhoDoTeclado();
    void licaoSemMouse();
    void valorPeloLeitorDeTela();
    void remocaoNasDescricoesDasVistas();
    void nadaSemNome();
    void textoDaListaPorQualquerMeio_data();
    void textoDaListaPorQualquerMeio();
    void escolhaNaListaPeloLeitorDeTela();

};

void TesteAcessibilidade::nomesEPapeis_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("nome");     // the accessible name the form gives it
    QTest::addColumn<QString>("lido");     // the name its interface reports
    QTest::addColumn<QAccessible::Role>("papel");
    QTest::addColumn<QString>("rotulo");   // the label on the form whose buddy it is
    QTest::addColumn<QStringList>("rotulos");  // every label the interface reports

    QTest::newRow("scene view") << "GL1" << "Visão da Cena" << "Visão da Cena" << QAccessible::Graphic << "Label6" << QStringList{"Visão da Cena:"};
    QTest::newRow("observer's view") << "GL2" << "Visão do Observador" << "Visão do Observador"
                                     << QAccessible::Graphic << "Label7" << QStringList{"Visão do Observador:"};
    QTest::newRow("observer X") << "SpinX" << "Posição do Observador: X" << "Posição do Observador: X"
                                << QAccessible::SpinBox << "Label1" << QStringList{"X", "Posição do Observador:"};
    QTest::newRow("observer Y") << "SpinY" << "Posição do Observador: Y" << "Posição do Observador: Y"
                                << QAccessible::SpinBox << "Label2" << QStringList{"Y", "Posição do Observador:"};
    QTest::newRow("observer Z") << "SpinZ" << "Posição do Observador: Z" << "Posição do Observador: Z"
                                << QAccessible::SpinBox << "Label3" << QStringList{"Z", "Posição do Observador:"};
    // On Linux Qt reports an editable list's text as its name and leaves the
    // naming to the label relation, as the desktop's screen readers expect.
    QTest::newRow("face list") << "ComboFace" << "Analisar" << "Face Rosa" << QAccessible::ComboBox << "Label4" << QStringList{"Analisar:"};
    QTest::newRow("scene angle") << "SpinAngulo" << "Ângulo da Cena" << "Ângulo da Cena"
                                 << QAccessible::SpinBox << "Label5" << QStringList{"Ângulo da Cena:"};
    QTest::newRow("Help, named as it reads") << "BitBtnHelp" << "" << "Help" << QAccessible::Button << "" << QStringList{};
}

void TesteAcessibilidade::nomesEPapeis()
{
    QFETCH(QString, controle);
    QFETCH(QString, nome);
    QFETCH(QString, lido);
    QFETCH(QAccessible::Role, papel);
    QFETCH(QString, rotulo);
    QFETCH(QStringList, rotulos);
    auto* widget = janela_->findChild<QWidget*>(controle);
    QVERIFY(widget);
    QCOMPARE(widget->accessibleName(), nome);
    QAccessibleInterface* acessivel = Acessivel(widget);
    QVERIFY(acessivel && acessivel->isValid());
    QCOMPARE(acessivel->text(QAccessible::Name), lido);
    QCOMPARE(acessivel->role(), papel);

    // A screen reader exploring the window from the top finds it.
    QList<QAccessibleInterface*> achadas;
    Percorre(Acessivel(janela_), achadas);
    QVERIFY(achadas.contains(acessivel));

    if (!rotulo.isEmpty()) {
        auto* label = janela_->findChild<QLabel*>(rotulo);
        QVERIFY(label);
        QCOMPARE(label->buddy(), widget);
    }
    // The fields in the group are labelled by their letter and by the group's title.
    QCOMPARE(Rotulos(acessivel), rotulos);
}

void TesteAcessibilidade::caminhoDoTeclado()
{
    struct TParada {
        QString nome;
        QAccessible::Role papel;
        QStringList rotulos;
    };
    // The form's order; the views come first and last in it but take no focus.
    // A field holds the focus itself, as the spin box it is; the list is named
    // by its label.
    const QList<TParada> ordem{
        {"Posição do Observador: X", QAccessible::SpinBox, {"X", "Posição do Observador:"}},
        {"Posição do Observador: Z", QAccessible::SpinBox, {"Z", "Posição do Observador:"}},
        {"Posição do Observador: Y", QAccessible::SpinBox, {"Y", "Posição do Observador:"}},
        {"Face Rosa", QAccessible::ComboBox, {"Analisar:"}},
        {"Help", QAccessible::Button, {}},
        {"Ângulo da Cena", QAccessible::SpinBox, {"Ângulo da Cena:"}},
    };
    for (TOGLView* vista : {controles_->GL1, controles_->GL2})
        QVERIFY(!Acessivel(vista)->state().focusable);

    // The window opens with the focus in the first field.
    QAccessibleInterface* foco = Foco();
    QVERIFY(foco);
    QCOMPARE(foco->text(QAccessible::Name), ordem[0].nome);

    const auto confere = [&](const TParada& esperada) {
        QAccessibleInterface* agora = Foco();
        QVERIFY(agora);
        QCOMPARE(agora->text(QAccessible::Name), esperada.nome);
        QCOMPARE(agora->role(), esperada.papel);
        QCOMPARE(Rotulos(agora), esperada.rotulos);
        QVERIFY(agora->state().focused);
    };
    for (int passo = 1; passo <= ordem.size(); ++passo) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        confere(ordem[passo % ordem.size()]);
    }
    for (int passo = ordem.size() - 1; passo >= 0; --passo) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        confere(ordem[passo]);
    }
}

void TesteAcessibilidade::licaoSemMouse()
{
    const TControlesRemocao& j = *controles_;
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };

    // The observer to (-30, 15, 25), typed field by field in the form's order.
    SelecionaTudoEDigita("-30");
    tab();
    SelecionaTudoEDigita("25");
    tab();
    SelecionaTudoEDigita("14");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(j.CameraObs->Position.X, -30.0f);
    QCOMPARE(j.CameraObs->Position.Y, 15.0f);
    QCOMPARE(j.CameraObs->Position.Z, 25.0f);

    // Face Verde from the list opened with the keyboard.
    tab();
    QCOMPARE(QApplication::focusWidget(), j.ComboFace);
    QTest::keyClick(j.ComboFace, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* lista = j.ComboFace->view();
    QTRY_VERIFY(lista->isVisible());
    QTest::keyClick(lista, Qt::Key_Up);
    QTest::keyClick(lista, Qt::Key_Up);
    QTest::keyClick(lista, Qt::Key_Return);
    QTRY_VERIFY(!lista->isVisible());
    QCOMPARE(j.ComboFace->ItemIndex(), 2);
    QCOMPARE(j.ComboFace->currentText(), QStringLiteral("Face Verde"));

    // Help pressed with the space bar changes nothing; then the scene angle.
    tab();
    QCOMPARE(QApplication::focusWidget(), j.BitBtnHelp);
    QTest::keyClick(j.BitBtnHelp, Qt::Key_Space);
    tab();
    SelecionaTudoEDigita("30");
    QCOMPARE(j.SpinAngulo->Value(), 30);

    // The verdict, and the numbers behind it, where a screen reader reads them:
    // the status text's name and description.
    auto* texto = j.StatusBar1->findChild<QLabel*>(QStringLiteral("SimpleText"));
    QVERIFY(texto);
    QAccessibleInterface* veredito = Acessivel(texto);
    QCOMPARE(veredito->text(QAccessible::Name), QStringLiteral("A face é visível!"));
    QCOMPARE(veredito->text(QAccessible::Description),
             QStringLiteral("Normal da face: (-1, 0, 0)\n"
                            "Visada (da face ao observador): (-20, 5, 15)\n"
                            "Produto escalar: (-1) × (-20) + 0 × 5 + 0 × 15 = 20 ≥ 0\n\n"
                            "Todas as faces, do observador em (-30, 15, 25):\n"
                            "    Face Amarela: 15 ≥ 0, visível\n"
                            "    Face Azul: -35 < 0, invisível\n"
                            "▸ Face Verde: 20 ≥ 0, visível (escolhida)\n"
                            "    Face Vermelha: -40 < 0, invisível\n"
                            "    Face Rosa: 5 ≥ 0, visível\n"
                            "    Face Cinza: -25 < 0, invisível\n"
                            "Visíveis: 3 de 6."));
    QCOMPARE(Acessivel(j.StatusBar1)->role(), QAccessible::StatusBar);
}

void TesteAcessibilidade::valorPeloLeitorDeTela()
{
    const TControlesRemocao& j = *controles_;
    QAccessibleValueInterface* valor = Acessivel(j.SpinX)->valueInterface();
    QVERIFY(valor);
    QCOMPARE(valor->currentValue().toInt(), 20);
    QCOMPARE(valor->minimumStepSize().toInt(), 1);
    QCOMPARE(Acessivel(j.SpinZ)->text(QAccessible::Value), QStringLiteral("-20"));
    // A value set through the interface is a change like a typed one: the observer moves.
    valor->setCurrentValue(25);
    QCOMPARE(j.SpinX->Text(), QStringLiteral("25"));
    QCOMPARE(j.CameraObs->Position.X, 25.0f);
    QVERIFY(j.Janela->FaceAnalisada());
    // One far beyond the range stops at its end; it never wraps round.
    valor->setCurrentValue(1e10);
    QCOMPARE(j.SpinX->Value(), 2147483647);
    QCOMPARE(j.CameraObs->Position.X, 2147483647.0f);

    // The text is the field's and can be edited there too; letters read as 0,
    // as pasted ones do.
    QAccessibleInterface* campo = Acessivel(j.SpinY);
    QVERIFY(campo->textInterface() && campo->editableTextInterface());
    QCOMPARE(campo->textInterface()->text(0, campo->textInterface()->characterCount()), QStringLiteral("20"));
    campo->editableTextInterface()->replaceText(0, 2, QStringLiteral("-35"));
    QCOMPARE(j.SpinY->Text(), QStringLiteral("-35"));
    QCOMPARE(j.CameraObs->Position.Y, -35.0f);
    campo->editableTextInterface()->insertText(0, QStringLiteral("x"));
    QCOMPARE(j.SpinY->Value(), 0);
    QCOMPARE(j.CameraObs->Position.Y, 0.0f);
    // Offsets past the text stop at its end.
    campo->editableTextInterface()->insertText(99, QStringLiteral("1"));
    QCOMPARE(j.SpinY->Text(), QStringLiteral("x-351"));
    campo->editableTextInterface()->deleteText(0, 99);
    QCOMPARE(j.SpinY->Text(), QString());
}

void TesteAcessibilidade::remocaoNasDescricoesDasVistas()
{
    // From (20, 5, 0) the unturned cube shows Face Vermelha alone; turned by 45
    // degrees the camera stands off an edge of the cube as drawn, and two faces
    // show: the count is the turned scene's, on the screen and for screen readers.
    const TControlesRemocao& j = *controles_;
    j.SpinY->SetValue(5);
    j.SpinZ->SetValue(0);
    j.SpinAngulo->SetValue(45);
    j.MostrarRemocao->trigger();
    const QString nota = QStringLiteral("\n\nFaces desenhadas para o observador: 2 de 6.\n"
                                        "A remoção conta o cubo como ele está desenhado, girado em 45°;\n"
                                        "o veredito da barra de status toma o cubo sem giro.");
    for (TOGLView* vista : {j.GL1, j.GL2}) {
        QVERIFY2(vista->toolTip().endsWith(nota), qPrintable(vista->toolTip()));
        QCOMPARE(Acessivel(vista)->text(QAccessible::Description), vista->toolTip());
    }
}

void TesteAcessibilidade::nadaSemNome()
{
    // Whatever a screen reader can reach has a name to be called by: the
    // editor inside a field, the drawing surface inside a view and the status
    // bar's size grip are not in the tree at all.
    QList<QAccessibleInterface*> achadas;
    Percorre(Acessivel(janela_), achadas);
    QStringList semNome;
    for (QAccessibleInterface* acessivel : achadas) {
        if (acessivel->text(QAccessible::Name).trimmed().isEmpty())
            semNome << QStringLiteral("%1 (%2, role %3)")
                           .arg(acessivel->object() ? acessivel->object()->objectName() : QString(),
                                acessivel->object() ? acessivel->object()->metaObject()->className() : "?")
                           .arg(int(acessivel->role()), 0, 16);
    }
    QVERIFY2(semNome.isEmpty(), qPrintable(semNome.join(", ")));
    for (QAccessibleInterface* acessivel : achadas) {
        QObject* objeto = acessivel->object();
        QVERIFY(!qobject_cast<QLineEdit*>(objeto) || !qobject_cast<TSpinEdit*>(objeto->parent()));
    }
    for (TOGLView* vista : {controles_->GL1, controles_->GL2})
        QCOMPARE(Acessivel(vista)->childCount(), 0);
    // The bar is named apart from its text, and the numbers are read once, as the text's description.
    QAccessibleInterface* barra = Acessivel(controles_->StatusBar1);
    QCOMPARE(barra->text(QAccessible::Name), QStringLiteral("Resultado da análise"));
    QCOMPARE(barra->text(QAccessible::Description), QString());
    QCOMPARE(barra->childCount(), 1);
    QCOMPARE(barra->child(0)->text(QAccessible::Name), controles_->StatusBar1->SimpleText());
    QCOMPARE(barra->child(0)->text(QAccessible::Description), controles_->StatusBar1->toolTip());
}

void TesteAcessibilidade::textoDaListaPorQualquerMeio_data()
{
    QTest::addColumn<QString>("meio");
    QTest::newRow("setEditText") << "codigo";
    QTest::newRow("its edit field's editable text") << "campo";
}

void TesteAcessibilidade::textoDaListaPorQualquerMeio()
{
    // However the list's text comes to name an entry, that entry is analysed;
    // a text that names none chooses none, and the last analysis stands.
    QFETCH(QString, meio);
    const TControlesRemocao& j = *controles_;
    const auto escreve = [&](const QString& texto) {
        if (meio == QLatin1String("codigo")) {
            j.ComboFace->setEditText(texto);
            return;
        }
        QAccessibleInterface* alvo = Acessivel(j.ComboFace->lineEdit());
        QAccessibleEditableTextInterface* edicao = alvo->editableTextInterface();
        QAccessibleTextInterface* texto0 = alvo->textInterface();
        QVERIFY(edicao && texto0);
        edicao->replaceText(0, texto0->characterCount(), texto);
    };
    QSignalSpy mudou(j.ComboFace, &TComboBox::OnChange);
    escreve(QStringLiteral("Face Verde"));
    QCOMPARE(j.ComboFace->currentText(), QStringLiteral("Face Verde"));
    QCOMPARE(j.ComboFace->ItemIndex(), 2);
    QCOMPARE(mudou.count(), 1);
    QCOMPARE(j.Janela->Normal().X, Real48(-1));
    QCOMPARE(j.StatusBar1->SimpleText(), QStringLiteral("A face é invisível!"));  // X = 20
    escreve(QStringLiteral("face azul"));
    QCOMPARE(j.ComboFace->ItemIndex(), -1);
    QCOMPARE(j.Janela->Normal().X, Real48(-1));
}

void TesteAcessibilidade::escolhaNaListaPeloLeitorDeTela()
{
    // Selecting an entry of the closed list, as assistive tools do, chooses it.
    const TControlesRemocao& j = *controles_;
    QAccessibleInterface* lista = Acessivel(j.ComboFace->view());
    QVERIFY(lista);
    QCOMPARE(lista->childCount(), 6);
    // Closed, the list shows the entry chosen as its selection.
    QVERIFY(lista->child(4)->state().selected);
    QVERIFY(!lista->child(2)->state().selected);

    QSignalSpy mudou(j.ComboFace, &TComboBox::OnChange);
    QAccessibleInterface* verde = lista->child(2);
    QVERIFY(verde->actionInterface());
    QVERIFY(verde->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    verde->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(j.ComboFace->ItemIndex(), 2);
    QCOMPARE(j.ComboFace->currentText(), QStringLiteral("Face Verde"));
    QCOMPARE(mudou.count(), 1);
    QCOMPARE(j.Janela->Normal().X, Real48(-1));
    QVERIFY(lista->child(2)->state().selected);
    QVERIFY(!lista->child(4)->state().selected);

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QAccessibleSelectionInterface* selecao = lista->selectionInterface();
    QVERIFY(selecao);
    QVERIFY(selecao->select(lista->child(5)));
    QCOMPARE(j.ComboFace->ItemIndex(), 5);
    QCOMPARE(mudou.count(), 2);
    QCOMPARE(j.Janela->Normal().Y, Real48(-1));
#endif

    // A typed name leaves the list's selection at the entry it names, or at none.
    j.ComboFace->setEditText(QStringLiteral("Face Rosa"));
    QVERIFY(lista->child(4)->state().selected);
    j.ComboFace->setEditText(QStringLiteral("Face"));
    for (int i = 0; i < lista->childCount(); ++i)
        QVERIFY(!lista->child(i)->state().selected);
}

QTEST_MAIN(TesteAcessibilidade)
#include "tst_acessibilidade.moc"
