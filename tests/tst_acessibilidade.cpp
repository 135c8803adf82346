// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window for keyboard and screen-reader users, seen through Qt's
// accessibility interface: every control has a Portuguese name and the right
// role and is reachable in the tree, Tab walks the form's order, and a whole
// lesson can be done without the mouse.
#include "Remocao.h"

#include "apoio.h"
#include "oglcamera.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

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

class TesteAcessibilidade : public QObject {
    Q_OBJECT
public:
    // Started as the program starts.
    static void initMain() { TOGLView::PreparaAplicacao(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nomesEPapeis_data();
    void nomesEPapeis();
    void caminhoDoTeclado();
    void licaoSemMouse();
    void valorPeloLeitorDeTela();

private:
    TFormRemocao* janela_ = nullptr;
};

void TesteAcessibilidade::initTestCase()
{
    ConfiguraPontoFlutuante();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void TesteAcessibilidade::init()
{
    janela_ = new TFormRemocao;
    QVERIFY(MostraEAtiva(janela_));
}

void TesteAcessibilidade::cleanup()
{
    delete janela_;
    janela_ = nullptr;
}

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
    // A field's editor holds the focus and carries the field's name; the list
    // is named by its label.
    const QList<TParada> ordem{
        {"Posição do Observador: X", QAccessible::EditableText, {}},
        {"Posição do Observador: Z", QAccessible::EditableText, {}},
        {"Posição do Observador: Y", QAccessible::EditableText, {}},
        {"Face Rosa", QAccessible::ComboBox, {"Analisar:"}},
        {"Help", QAccessible::Button, {}},
        {"Ângulo da Cena", QAccessible::EditableText, {}},
    };
    for (TOGLView* vista : {janela_->GL1, janela_->GL2})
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
    TFormRemocao& j = *janela_;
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
    TFormRemocao& j = *janela_;
    QAccessibleValueInterface* valor = Acessivel(j.SpinX)->valueInterface();
    QVERIFY(valor);
    QCOMPARE(valor->currentValue().toInt(), 20);
    QCOMPARE(valor->minimumStepSize().toInt(), 1);
    QCOMPARE(Acessivel(j.SpinZ)->text(QAccessible::Value), QStringLiteral("-20"));
    // A value set through the interface is a change like a typed one: the observer moves.
    valor->setCurrentValue(25);
    QCOMPARE(j.SpinX->Text(), QStringLiteral("25"));
    QCOMPARE(j.CameraObs->Position.X, 25.0f);
    QVERIFY(j.FaceAnalisada);
    // The arrows, which take no focus, are named for a screen reader's tour.
    QCOMPARE(Acessivel(j.SpinX->SetaCima())->text(QAccessible::Name), QStringLiteral("Aumentar"));
    QCOMPARE(Acessivel(j.SpinX->SetaBaixo())->text(QAccessible::Name), QStringLiteral("Diminuir"));
}

QTEST_MAIN(TesteAcessibilidade)
#include "tst_acessibilidade.moc"
