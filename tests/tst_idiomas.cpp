// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real window in Portuguese and in English: its texts, list entries,
// verdicts, tips and accessible names in English; every text held whole by
// its control at the form's positions, in both languages, the exercise band
// included; the same verdicts for the same observers in both, and the same
// command line copied for the same state.
#include "ControlesRemocao.h"
#include "FacesCubo.h"
#include "Idioma.h"
#include "ModoExercicio.h"
#include "Remocao.h"

#include "apoio.h"
#include "Geometria.h"
#include "oglview.h"
#include "oraculos.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <memory>

namespace {

struct TJanela {
    std::unique_ptr<TFormRemocao> janela;
    std::optional<TControlesRemocao> controles;
};

// A new window in this language ("" Portuguese), shown and active.
TJanela AbreJanela(const QString& idioma)
{
    UsaIdioma(idioma);
    TJanela j;
    j.janela = std::make_unique<TFormRemocao>();
    j.controles.emplace(*j.janela);
    return j;
}

QString NomeAcessivel(QObject* objeto)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(objeto);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// Typed into the face list, as a user types a face's name.
void DigitaNaLista(TComboBox* lista, const QString& nome)
{
    lista->lineEdit()->selectAll();
    QTest::keyClicks(lista->lineEdit(), nome);
}

}  // namespace

class TesteIdiomas : public QObject {
    Q_OBJECT
public:
    static void initMain() { TOGLView::PreparaAplicacao(); }

private slots:
    void initTestCase()
    {
        ConfiguraPontoFlutuante();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    void cleanup() { UsaIdioma(QString()); }

    void textosEmIngles();
    void nomesAcessiveis_data();
    void nomesAcessiveis();
    void textosCabem_data();
    void textosCabem();
    void mesmosVereditos_data();
    void mesmosVereditos();
    void mesmoEstadoCopiado();

private:
    void CabeNoPainel(const TControlesRemocao& j, const char* fase);
};

void TesteIdiomas::textosEmIngles()
{
    TJanela janela = AbreJanela(QStringLiteral("en"));
    const TControlesRemocao& j = *janela.controles;
    QVERIFY(MostraEAtiva(j.Janela));
    QCOMPARE(j.Janela->windowTitle(), QStringLiteral("Back-Face Removal"));
    QCOMPARE(j.Janela->findChild<QLabel*>("Label6")->text(), QStringLiteral("Scene View:"));
    QCOMPARE(j.Janela->findChild<QLabel*>("Label7")->text(), QStringLiteral("Observer's View:"));
    QCOMPARE(j.GroupBox1->title(), QStringLiteral("Observer's Position:"));
    QCOMPARE(j.Janela->findChild<QLabel*>("Label4")->text(), QStringLiteral("Analyse:"));
    QCOMPARE(j.Janela->findChild<QLabel*>("Label5")->text(), QStringLiteral("Scene Angle:"));
    QCOMPARE(j.BitBtnHelp->text(), QStringLiteral("Help"));
    QStringList entradas;
    for (int i = 0; i < j.ComboFace->count(); ++i)
        entradas << j.ComboFace->itemText(i);
    QCOMPARE(entradas, (QStringList{"Yellow Face", "Blue Face", "Green Face", "Red Face", "Pink Face", "Grey Face"}));
    QCOMPARE(j.ComboFace->currentText(), QStringLiteral("Pink Face"));
    QCOMPARE(j.StatusBar1->SimpleText(), QStringLiteral("The face is visible!"));
    QVERIFY(j.StatusBar1->toolTip().startsWith(QStringLiteral("No face analysed yet.\n")));
    QVERIFY(j.GL1->toolTip().startsWith(QStringLiteral("Drag sideways to turn the scene.")));
    QVERIFY(j.GL2->toolTip().startsWith(QStringLiteral("Drag to walk the observer around the cube;")));
    QCOMPARE(j.Janela->findChild<QAction*>("AcaoExercicio")->text(), QStringLiteral("Exercise…"));
    QCOMPARE(j.MostrarRemocao->text(), QStringLiteral("Show the removal"));
    QCOMPARE(j.CopiarEstado->text(), QStringLiteral("Copy state"));

    // Green Face from (-30, 15, 25), chosen by its English name: seen, and the
    // numbers behind it in English.
    j.SpinX->SetText(QStringLiteral("-30"));
    j.SpinY->SetText(QStringLiteral("15"));
    j.SpinZ->SetText(QStringLiteral("25"));
    DigitaNaLista(j.ComboFace, QStringLiteral("Green Face"));
    QCOMPARE(j.Janela->FaceDaAnalise(), IndiceDaFace("Face Verde"));
    QCOMPARE(j.StatusBar1->SimpleText(), QStringLiteral("The face is visible!"));
    const QStringList dica = j.StatusBar1->toolTip().split(u'\n');
    QCOMPARE(dica.mid(0, 3), (QStringList{"Face's normal: (-1, 0, 0)",
                                          "Line of sight (from the face to the observer): (-20, 5, 15)",
                                          "Dot product: (-1) × (-20) + 0 × 5 + 0 × 15 = 20 ≥ 0"}));
    QVERIFY2(dica.contains(QStringLiteral("All the faces, from the observer at (-30, 15, 25):")), qPrintable(dica.join(u'|')));
    QVERIFY2(dica.contains(QStringLiteral("▸ Green Face: 20 ≥ 0, visible (chosen)")), qPrintable(dica.join(u'|')));
    QVERIFY2(dica.contains(QStringLiteral("    Red Face: -40 < 0, invisible")), qPrintable(dica.join(u'|')));
    QCOMPARE(dica.constLast(), QStringLiteral("Visible: 3 of 6."));
    // Red Face from there is not seen.
    DigitaNaLista(j.ComboFace, QStringLiteral("Red Face"));
    QCOMPARE(j.StatusBar1->SimpleText(), QStringLiteral("The face is invisible!"));
    // The removal shown: the views' tips count the faces drawn, three from
    // there, and say, once the scene is turned, that the removal follows it.
    j.MostrarRemocao->trigger();
    QVERIFY2(j.GL2->toolTip().endsWith(QStringLiteral("\n\nFaces drawn for the observer: 3 of 6.")),
             qPrintable(j.GL2->toolTip()));
    j.SpinAngulo->SetText(QStringLiteral("30"));
    QVERIFY2(j.GL1->toolTip().endsWith(QStringLiteral("The removal takes the cube as it is drawn, turned by 30°;\n"
                                                      "the status bar's verdict takes the cube unturned.")),
             qPrintable(j.GL1->toolTip()));
}

void TesteIdiomas::nomesAcessiveis_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("nome");

    const QList<std::array<const char*, 3>> nomes{{
        {"FormRemocao", "Remoção de Faces Traseiras", "Back-Face Removal"},
        {"Cliente", "Conteúdo da janela", "Window contents"},
        {"GL1", "Visão da Cena", "Scene View"},
        {"GL2", "Visão do Observador", "Observer's View"},
        {"SpinX", "Posição do Observador: X", "Observer's Position: X"},
        {"SpinY", "Posição do Observador: Y", "Observer's Position: Y"},
        {"SpinZ", "Posição do Observador: Z", "Observer's Position: Z"},
        {"ComboFace", "Analisar", "Analyse"},
        {"SpinAngulo", "Ângulo da Cena", "Scene Angle"},
        {"BitBtnHelp", "Help", "Help"},
        {"StatusBar1", "Resultado da análise", "Result of the analysis"},
        {"SimpleText", "A face é visível!", "The face is visible!"},
    }};
    for (const auto& [controle, portugues, ingles] : nomes) {
        QTest::addRow("%s in Portuguese", controle) << "" << controle << QString::fromUtf8(portugues);
        QTest::addRow("%s in English", controle) << "en" << controle << QString::fromUtf8(ingles);
    }
}

void TesteIdiomas::nomesAcessiveis()
{
    QFETCH(QString, idioma);
    QFETCH(QString, controle);
    QFETCH(QString, nome);
    TJanela janela = AbreJanela(idioma);
    QVERIFY(MostraEAtiva(janela.janela.get()));
    QObject* objeto = controle == janela.janela->objectName() ? janela.janela.get()
                                                               : janela.janela->findChild<QObject*>(controle);
    QVERIFY(objeto);
    if (controle != u"ComboFace") {
        QCOMPARE(NomeAcessivel(objeto), nome);
        return;
    }
    // The list is read as its field and its entries: both go by the list's
    // name, and the entries by their own, in the same language.
    const TControlesRemocao& j = *janela.controles;
    QCOMPARE(NomeAcessivel(j.ComboFace->lineEdit()), nome);
    QCOMPARE(NomeAcessivel(j.ComboFace->view()), nome);
    QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(j.ComboFace->view());
    QVERIFY(lista);
    QStringList entradas;
    for (int i = 0; i < lista->childCount(); ++i)
        if (QAccessibleInterface* entrada = lista->child(i); entrada->role() == QAccessible::ListItem)
            entradas << entrada->text(QAccessible::Name);
    QCOMPARE(entradas.size(), kNumeroFaces);
    QCOMPARE(entradas.value(2), idioma.isEmpty() ? QStringLiteral("Face Verde") : QStringLiteral("Green Face"));
}

void TesteIdiomas::textosCabem_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::newRow("Portuguese") << "";
    QTest::newRow("English") << "en";
}

void TesteIdiomas::textosCabem()
{
    QFETCH(QString, idioma);
    TJanela janela = AbreJanela(idioma);
    const TControlesRemocao& j = *janela.controles;
    QVERIFY(MostraEAtiva(j.Janela));
    QCOMPARE(j.Janela->font().pointSize(), 8);
    QCOMPARE(j.Janela->size(), QSize(612, 411));

    // Each label holds its text, and, grown to it, runs into no other control.
    for (QLabel* rotulo : j.Janela->centralWidget()->findChildren<QLabel*>()) {
        if (!rotulo->isVisible() || rotulo->text().isEmpty())
            continue;
        const QFontMetrics medida(rotulo->font());
        QVERIFY2(rotulo->contentsRect().width() >= medida.horizontalAdvance(rotulo->text()), qPrintable(rotulo->text()));
        QVERIFY2(rotulo->height() >= medida.height(), qPrintable(rotulo->text()));
        for (QWidget* vizinho : rotulo->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(vizinho == rotulo || !vizinho->isVisible() || !vizinho->geometry().intersects(rotulo->geometry()),
                     qPrintable(rotulo->text() + QStringLiteral(" runs into ") + vizinho->objectName()));
        QVERIFY2(rotulo->parentWidget()->rect().contains(rotulo->geometry()), qPrintable(rotulo->text()));
    }
    // The group's title inside its frame, as the style lays it out.
    QStyleOptionGroupBox opcao;
    opcao.initFrom(j.GroupBox1);
    opcao.text = j.GroupBox1->title();
    opcao.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opcao.textAlignment = j.GroupBox1->alignment();
    const QRect titulo = j.GroupBox1->style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel,
                                                              j.GroupBox1);
    QVERIFY2(j.GroupBox1->rect().contains(titulo), qPrintable(j.GroupBox1->title()));
    QVERIFY(titulo.width() >= j.GroupBox1->fontMetrics().horizontalAdvance(j.GroupBox1->title()));
    // Every entry of the face list whole in its field.
    const QLineEdit* campoDaLista = j.ComboFace->lineEdit();
    for (int i = 0; i < j.ComboFace->count(); ++i)
        QVERIFY2(campoDaLista->fontMetrics().horizontalAdvance(j.ComboFace->itemText(i))
                     < campoDaLista->contentsRect().width() - campoDaLista->textMargins().left()
                           - campoDaLista->textMargins().right(),
                 qPrintable(j.ComboFace->itemText(i)));
    // The button: its text and glyph with the style's margins.
    const int conteudo = j.BitBtnHelp->fontMetrics().horizontalAdvance(j.BitBtnHelp->text())
                       + j.BitBtnHelp->iconSize().width() + 16;
    QVERIFY(conteudo <= j.BitBtnHelp->width());
    // Both verdicts in the status bar.
    const auto* veredito = j.StatusBar1->findChild<QLabel*>(QStringLiteral("SimpleText"));
    for (const char* texto : {"A face é visível!", "A face é invisível!"})
        QVERIFY(veredito->contentsRect().width()
                >= veredito->fontMetrics().horizontalAdvance(QCoreApplication::translate("TFormRemocao", texto)));

    // The exercise band, in each of its phases: a round of each kind, the
    // reveal, the last round's, and the end.
    TModoExercicio& modo = j.Janela->Exercicio();
    modo.Comeca({TRodada{-2147483647, 2147483647, -2147483647, 3, std::nullopt, TTipoPergunta::Visivel, 0},
                 TRodada{-2147483647, 2147483647, -2147483647, 3, std::nullopt, TTipoPergunta::Produto, 0}},
                QString());
    CabeNoPainel(j, "a question of seeing");
    j.Janela->findChild<QAction*>("AcaoVisivel")->trigger();
    CabeNoPainel(j, "the reveal");
    j.Janela->findChild<QAction*>("AcaoProxima")->trigger();
    CabeNoPainel(j, "a question of the dot product");
    auto* resposta = j.Janela->findChild<QLineEdit*>("CampoResposta");
    resposta->setText(QStringLiteral("-2147483657"));
    j.Janela->findChild<QPushButton*>("BotaoResponder")->click();
    CabeNoPainel(j, "the last reveal");
    j.Janela->findChild<QAction*>("AcaoProxima")->trigger();
    CabeNoPainel(j, "the end");
    modo.Sai();
}

void TesteIdiomas::CabeNoPainel(const TControlesRemocao& j, const char* fase)
{
    auto* painel = j.Janela->findChild<QWidget*>(QStringLiteral("PainelExercicio"));
    QVERIFY(painel && painel->isVisible());
    QCoreApplication::sendPostedEvents();  // the band's layout, done
    for (QWidget* filho : painel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!filho->isVisible())
            continue;
        const QString onde = QStringLiteral("%1: %2").arg(QLatin1String(fase), filho->objectName());
        QVERIFY2(painel->rect().contains(filho->geometry()), qPrintable(onde));
        // The result line shows what fits and ends in "…": its whole text is its tip.
        if (filho->objectName() == u"RotuloResultado")
            continue;
        // A button no narrower than the style asks for its text.
        if (auto* botao = qobject_cast<QPushButton*>(filho))
            QVERIFY2(botao->width() >= botao->sizeHint().width() && botao->height() >= botao->sizeHint().height(),
                     qPrintable(onde + u' ' + botao->text()));
        if (auto* rotulo = qobject_cast<QLabel*>(filho))
            QVERIFY2(rotulo->contentsRect().width() >= rotulo->fontMetrics().horizontalAdvance(rotulo->text()),
                     qPrintable(onde + u' ' + rotulo->text()));
    }
}

void TesteIdiomas::mesmosVereditos_data()
{
    QTest::addColumn<QList<int>>("observador");
    QTest::newRow("the start point") << QList<int>{20, 20, -20};
    QTest::newRow("front, left, above") << QList<int>{-30, 15, 25};
    QTest::newRow("in Face Amarela's plane") << QList<int>{3, -4, 10};
    QTest::newRow("inside the cube") << QList<int>{1, 2, 3};
    QTest::newRow("the centre") << QList<int>{0, 0, 0};
    QTest::newRow("below, right, behind") << QList<int>{40, -11, -12};
    QTest::newRow("the ends of the range") << QList<int>{-2147483648, 2147483647, -2147483648};
}

void TesteIdiomas::mesmosVereditos()
{
    QFETCH(QList<int>, observador);
    // Each face chosen as a user chooses it, by typing its entry in the
    // language shown; the verdict, the numbers and the oracle agree across both.
    TJanela portugues = AbreJanela(QString());
    TJanela ingles = AbreJanela(QStringLiteral("en"));
    for (TJanela* janela : {&portugues, &ingles}) {
        QVERIFY(MostraEAtiva(janela->janela.get()));
        const TControlesRemocao& j = *janela->controles;
        j.SpinX->SetText(QString::number(observador[0]));
        j.SpinY->SetText(QString::number(observador[1]));
        j.SpinZ->SetText(QString::number(observador[2]));
    }
    const QString idiomas[] = {QString(), QStringLiteral("en")};
    const QString visivel[] = {QStringLiteral("A face é visível!"), QStringLiteral("The face is visible!")};
    const QString invisivel[] = {QStringLiteral("A face é invisível!"), QStringLiteral("The face is invisible!")};
    for (int face = 0; face < kNumeroFaces; ++face) {
        const bool esperado = oraculo::Visivel(face, observador[0], observador[1], observador[2]);
        int k = 0;
        for (TJanela* janela : {&portugues, &ingles}) {
            // One language a process: each window is worked in its own.
            UsaIdioma(idiomas[k]);
            const TControlesRemocao& j = *janela->controles;
            DigitaNaLista(j.ComboFace, j.ComboFace->itemText(face));
            QCOMPARE(j.Janela->FaceDaAnalise(), face);
            QCOMPARE(j.Janela->FaceEVisivel(), esperado);
            QCOMPARE(j.StatusBar1->SimpleText(), esperado ? visivel[k] : invisivel[k]);
            ++k;
        }
        const TControlesRemocao& pt = *portugues.controles;
        const TControlesRemocao& en = *ingles.controles;
        QCOMPARE(double(ProdutoEscalar(en.Janela->Normal(), en.Janela->Visada())),
                 double(ProdutoEscalar(pt.Janela->Normal(), pt.Janela->Visada())));
    }
}

void TesteIdiomas::mesmoEstadoCopiado()
{
    // "Copiar estado" writes data, not words: the same command in both
    // languages, with the face by its Portuguese colour, which both read.
    QStringList copiados;
    for (const QString& idioma : {QString(), QStringLiteral("en")}) {
        TJanela janela = AbreJanela(idioma);
        const TControlesRemocao& j = *janela.controles;
        QVERIFY(MostraEAtiva(j.Janela));
        j.SpinX->SetText(QStringLiteral("-30"));
        j.SpinY->SetText(QStringLiteral("15"));
        j.SpinZ->SetText(QStringLiteral("25"));
        j.SpinAngulo->SetText(QStringLiteral("30"));
        DigitaNaLista(j.ComboFace, j.ComboFace->itemText(IndiceDaFace("Face Verde")));
        QGuiApplication::clipboard()->setText(QStringLiteral("nada"));
        j.CopiarEstado->trigger();
        copiados << QGuiApplication::clipboard()->text();
    }
    QCOMPARE(copiados[1], copiados[0]);
    QVERIFY2(copiados[0].endsWith(QStringLiteral(" --observador=-30,15,25 --face=verde --angulo=30")),
             qPrintable(copiados[0]));
}

QTEST_MAIN(TesteIdiomas)
#include "tst_idiomas.moc"
