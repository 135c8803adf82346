// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real window in Portuguese and in English: its texts, list entries,
// verdicts, tips and accessible names in English; every text held whole by
// its control at the form's positions, in both languages, and every text the
// exercise mode writes whole in its place at the window's start size, for
// rounds up to the ends of the fields' range; the decimal separator the
// fields take, the language's; the same verdicts for the same observers in
// both, the same command line copied for the same state, and the same
// lesson, pictures included, from the same command line.
#include "ControlesRemocao.h"
#include "Idioma.h"
#include "ModoExercicio.h"
#include "Remocao.h"
#include "Rodadas.h"
#include "Solido.h"

#include "apoio.h"
#include "Geometria.h"
#include "linha_de_comando.h"
#include "oglview.h"
#include "oraculos.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <limits>
#include <memory>

Q_DECLARE_METATYPE(std::vector<TRodada>)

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

// The verdict in the language in use.
QString Veredito(bool visivel)
{
    return QCoreApplication::translate("TFormRemocao", visivel ? "A face é visível!" : "A face é invisível!");
}

// Whether a text, broken into lines at its spaces as a label breaks it, lies
// within the label's contents, and, with no line break, whether it does whole.
bool CabeEmLinhas(const QLabel* rotulo)
{
    const QRect area = rotulo->contentsRect();
    const QSize ocupado = rotulo->fontMetrics()
                              .boundingRect(QRect(0, 0, area.width(), 1 << 20), Qt::TextWordWrap, rotulo->text())
                              .size();
    return ocupado.width() <= area.width() && ocupado.height() <= area.height();
}
bool CabeNumaLinha(const QLabel* rotulo)
{
    return rotulo->fontMetrics().horizontalAdvance(rotulo->text()) <= rotulo->contentsRect().width()
        && rotulo->fontMetrics().height() <= rotulo->contentsRect().height();
}

constexpr std::int32_t kMinimo = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaximo = std::numeric_limits<std::int32_t>::max();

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
    void cleanup()
    {
        UsaIdioma(QString());
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }

    void textosEmIngles();
    void separadorDoIdioma_data();
    void separadorDoIdioma();
    void nomesAcessiveis_data();
    void nomesAcessiveis();
    void textosCabem_data();
    void textosCabem();
    void mesmosVereditos_data();
    void mesmosVereditos();
    void mesmoEstadoCopiado();
    void mesmaAula_data();
    void mesmaAula();
    void textosDoExercicioCabem_data();
    void textosDoExercicioCabem();

private:
    void CabeNoExercicio(const TControlesRemocao& j, const QString& fase);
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
    QCOMPARE(j.Janela->FaceDaAnalise(), SolidoCubo().IndiceDaFace("Face Verde"));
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

void TesteIdiomas::separadorDoIdioma_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QLocale>("local");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("texto");

    // The fields take the decimal separator of the language shown, whatever
    // the locale writes numbers with.
    QTest::newRow("Portuguese, a comma") << "" << QLocale(QLocale::English, QLocale::UnitedStates) << "1.,5" << "1,5";
    QTest::newRow("English, a point") << "en" << QLocale(QLocale::Portuguese, QLocale::Brazil) << "1,.5" << "1.5";
}

void TesteIdiomas::separadorDoIdioma()
{
    QFETCH(QString, idioma);
    QFETCH(QLocale, local);
    QFETCH(QString, digitado);
    QFETCH(QString, texto);
    QLocale::setDefault(local);
    TJanela janela = AbreJanela(idioma);
    const TControlesRemocao& j = *janela.controles;
    QVERIFY(MostraEAtiva(j.Janela));
    j.SpinX->setFocus();
    QTRY_VERIFY(j.SpinX->hasFocus());
    j.SpinX->SetText(QString());
    QTest::keyClicks(QApplication::focusWidget(), digitado);
    QCOMPARE(j.SpinX->Text(), texto);
    QCOMPARE(j.SpinX->Value(), 0);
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
    QCOMPARE(entradas.size(), SolidoCubo().NumeroDeFaces());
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
    for (int face = 0; face < SolidoCubo().NumeroDeFaces(); ++face) {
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
        DigitaNaLista(j.ComboFace, j.ComboFace->itemText(SolidoCubo().IndiceDaFace("Face Verde")));
        QGuiApplication::clipboard()->setText(QStringLiteral("nada"));
        j.CopiarEstado->trigger();
        copiados << QGuiApplication::clipboard()->text();
    }
    QCOMPARE(copiados[1], copiados[0]);
    QVERIFY2(copiados[0].endsWith(QStringLiteral(" --observador=-30,15,25 --face=verde --angulo=30")),
             qPrintable(copiados[0]));
}

void TesteIdiomas::mesmaAula_data()
{
    // A lesson's command line as a teacher writes it, and the face it names.
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<int>("face");
    // Started from the line "Copiar estado" copies in an English window
    // started from it, as a lesson is carried from one desktop to another.
    QTest::addColumn<bool>("copiada");

    const QStringList ingles{"Yellow Face", "Blue Face", "Green Face", "Red Face", "Pink Face", "Grey Face"};
    const QStringList observadores{"-30,15,25", "30,-15,-25", "12,35,-8", "0,-40,0", "40,-11,-12", "-25,40,12"};
    const QStringList licao{"--observador=30,-15,-25", "--face=azul", "--angulo=-30"};
    QTest::newRow("the README's lesson") << licao << 1 << false;
    QTest::newRow("the README's lesson, copied") << licao << 1 << true;
    for (int i = 0; i < SolidoCubo().NumeroDeFaces(); ++i) {
        const char* const nome = SolidoCubo().faces[std::size_t(i)].nome.c_str();
        const QString portugues = QString::fromUtf8(nome);
        const QString cor = portugues.section(u' ', 1).toLower();
        const QString observador = QStringLiteral("--observador=") + observadores[i];
        const QString angulo = QStringLiteral("--angulo=%1").arg(i * 25 - 60);
        QTest::addRow("%s by its colour, turned", nome)
            << QStringList{observador, QStringLiteral("--face=") + cor, angulo} << i << false;
        QTest::addRow("%s by its Portuguese name", nome)
            << QStringList{observador, QStringLiteral("--face=") + portugues} << i << false;
        // Alone: from the observer the window starts with, whose own face is Face Rosa.
        QTest::addRow("%s by its English name, alone", nome)
            << QStringList{QStringLiteral("--face=") + ingles[i]} << i << false;
        QTest::addRow("%s by its English name, turned, copied", nome)
            << QStringList{observador, QStringLiteral("--face=") + ingles[i], angulo} << i << true;
    }
}

void TesteIdiomas::mesmaAula()
{
    QFETCH(QStringList, opcoes);
    QFETCH(int, face);
    QFETCH(bool, copiada);
    TEstadoInicial estado;
    QString erro;
    QVERIFY2(LeEstado(opcoes, estado, erro), qPrintable(erro));
    if (copiada) {
        TJanela ingles = AbreJanela(QStringLiteral("en"));
        QVERIFY(MostraEAtiva(ingles.janela.get()));
        ingles.janela->AplicaEstado(estado);
        QGuiApplication::clipboard()->setText(QStringLiteral("nada"));
        ingles.controles->CopiarEstado->trigger();
        const QString linha = QGuiApplication::clipboard()->text();
        estado = TEstadoInicial{};
        QVERIFY2(LeEstado(PalavrasDoShell(linha).mid(1), estado, erro), qPrintable(linha + QStringLiteral(": ") + erro));
        opcoes = {linha};
    }
    const std::array<std::int32_t, 3> observador = estado.observador.value_or(std::array<std::int32_t, 3>{20, 20, -20});
    const bool visivel = oraculo::Visivel(face, observador[0], observador[1], observador[2]);

    // The same lesson in each language: the face's entry chosen, in the
    // language's own words, that face analysed with its verdict, and the
    // same pictures (the views draw no text).
    QImage cena, vista;
    for (const QString& idioma : {QString(), QStringLiteral("en")}) {
        const QString onde = QStringLiteral("%1 in %2").arg(opcoes.join(u' '), idioma.isEmpty() ? "Portuguese" : "English");
        TJanela janela = AbreJanela(idioma);
        const TControlesRemocao& j = *janela.controles;
        QVERIFY(MostraEAtiva(j.Janela));
        j.Janela->AplicaEstado(estado);
        QVERIFY2(j.ComboFace->ItemIndex() == face, qPrintable(onde + QStringLiteral(": the list shows ")
                                                              + j.ComboFace->currentText()));
        QCOMPARE(j.ComboFace->currentText(), j.ComboFace->itemText(face));
        QVERIFY2(j.Janela->FaceAnalisada() && j.Janela->FaceDaAnalise() == face, qPrintable(onde));
        QVERIFY2(j.Janela->FaceEVisivel() == visivel, qPrintable(onde));
        QCOMPARE(j.StatusBar1->SimpleText(), Veredito(visivel));
        QVERIFY(PintaAsDuasVistas(j.GL1, j.GL2));
        if (!j.GL1->TemContexto())
            continue;
        if (cena.isNull()) {
            cena = j.GL1->CapturaQuadro();
            vista = j.GL2->CapturaQuadro();
        } else {
            QVERIFY2(j.GL1->CapturaQuadro() == cena, qPrintable(onde + QStringLiteral(": the scene view differs")));
            QVERIFY2(j.GL2->CapturaQuadro() == vista, qPrintable(onde + QStringLiteral(": the observer's view differs")));
        }
    }
    if (cena.isNull())
        QSKIP("No OpenGL context: the pictures were not compared");
}

void TesteIdiomas::textosDoExercicioCabem_data()
{
    // Sets whose rounds make the longest texts: observers at the ends of the
    // fields' range (every factor in brackets, every product ten digits), each
    // face, both kinds; the ends of 64 bits and leading zeros typed for N·V;
    // right and wrong; a face's plane, inside the cube, its centre; a set so
    // long that its rounds' numbers have six digits.
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<std::vector<TRodada>>("rodadas");
    QTest::addColumn<bool>("certas");    // answered right (or else wrong)
    QTest::addColumn<int>("respondidas"); // how many rounds are answered before leaving

    std::vector<TRodada> extremos;
    for (const std::array<std::int32_t, 3>& o : {std::array{kMinimo, kMinimo, kMinimo}, std::array{kMaximo, kMinimo, kMaximo},
                                                 std::array{kMinimo, kMaximo, kMinimo}})
        for (int face = 0; face < SolidoCubo().NumeroDeFaces(); ++face)
            for (const TTipoPergunta tipo : {TTipoPergunta::Visivel, TTipoPergunta::Produto})
                extremos.push_back(TRodada{o[0], o[1], o[2], face, std::nullopt, tipo, 0});
    const std::vector<TRodada> perto{{10, 20, 20, 3, 45, TTipoPergunta::Produto, 0},
                                     {1, 2, 3, 0, std::nullopt, TTipoPergunta::Visivel, 0},
                                     {0, 0, 0, 5, kMinimo, TTipoPergunta::Produto, 0}};
    std::vector<TRodada> longo(104857, TRodada{kMinimo, kMinimo, kMinimo, 3, std::nullopt, TTipoPergunta::Produto, 0});
    for (const char* idioma : {"", "en"}) {
        const char* nome = *idioma ? "English" : "Portuguese";
        QTest::addRow("%s: the ends of the range, answered wrong", nome) << idioma << extremos << false << int(extremos.size());
        QTest::addRow("%s: the ends of the range, answered right", nome) << idioma << extremos << true << int(extremos.size());
        QTest::addRow("%s: a face's plane, inside the cube, the centre", nome) << idioma << perto << false << int(perto.size());
        QTest::addRow("%s: a set of 104857 rounds", nome) << idioma << longo << false << 2;
    }
}

void TesteIdiomas::textosDoExercicioCabem()
{
    QFETCH(QString, idioma);
    QFETCH(std::vector<TRodada>, rodadas);
    QFETCH(bool, certas);
    QFETCH(int, respondidas);
    TJanela janela = AbreJanela(idioma);
    const TControlesRemocao& j = *janela.controles;
    QVERIFY(MostraEAtiva(j.Janela));
    QCOMPARE(j.Janela->size(), QSize(612, 411));
    TModoExercicio& modo = j.Janela->Exercicio();
    modo.Comeca(rodadas, QString());
    auto* campo = j.Janela->findChild<QLineEdit*>(QStringLiteral("CampoResposta"));
    auto* responde = j.Janela->findChild<QPushButton*>(QStringLiteral("BotaoResponder"));
    const auto acao = [&](const char* nome) { return j.Janela->findChild<QAction*>(QLatin1String(nome)); };

    for (int i = 0; i < respondidas; ++i) {
        const TRodada& r = rodadas[std::size_t(i)];
        const QString rodada = QStringLiteral("round %1, (%2, %3, %4) %5 %6")
                                   .arg(i + 1).arg(r.x).arg(r.y).arg(r.z).arg(r.face).arg(QString::fromUtf8(NomeDoTipo(r.tipo)));
        CabeNoExercicio(j, rodada + QStringLiteral(", asked"));
        if (QTest::currentTestFailed())
            return;
        const TResposta certa = RespostaCerta(SolidoCubo(), r);
        if (r.tipo == TTipoPergunta::Visivel) {
            acao(certa.visivel == certas ? "AcaoVisivel" : "AcaoInvisivel")->trigger();
        } else {
            // A refusal first, then the answer: the longest number there is,
            // or as many leading zeros as one likes.
            campo->setText(QStringLiteral("5-"));
            responde->click();
            CabeNoExercicio(j, rodada + QStringLiteral(", an answer refused"));
            const std::int64_t outro = certa.produto + 1;
            const QString errada = i % 2 ? QStringLiteral("-9223372036854775808")
                                         : QString(outro < 0 ? u'-' : u'+') + QString(60, u'0')
                                               + QString::number(qAbs(outro));
            campo->setText(certas ? QString::number(certa.produto) : errada);
            responde->click();
        }
        QCOMPARE(modo.Respondidas(), i + 1);
        CabeNoExercicio(j, rodada + QStringLiteral(", revealed"));
        if (QTest::currentTestFailed())
            return;
        if (i + 1 < respondidas || respondidas == int(rodadas.size()))
            acao("AcaoProxima")->trigger();
    }
    if (respondidas == int(rodadas.size()))
        CabeNoExercicio(j, QStringLiteral("the summary"));
    modo.Sai();
}

// Every text the exercise mode shows now lies whole in its place: the band's
// labels and buttons in the band, the status bar's text in the bar, the
// cover's words on the cover, the result's lines on the scene view.
void TesteIdiomas::CabeNoExercicio(const TControlesRemocao& j, const QString& fase)
{
    auto* painel = j.Janela->findChild<QWidget*>(QStringLiteral("PainelExercicio"));
    QVERIFY(painel && painel->isVisible());
    QCoreApplication::sendPostedEvents();  // the band's layout, done
    for (QWidget* filho : painel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!filho->isVisible())
            continue;
        const QString onde = QStringLiteral("%1: %2").arg(fase, filho->objectName());
        QVERIFY2(painel->rect().contains(filho->geometry()), qPrintable(onde));
        // A button no narrower than the style asks for its text.
        if (auto* botao = qobject_cast<QPushButton*>(filho))
            QVERIFY2(botao->width() >= botao->sizeHint().width() && botao->height() >= botao->sizeHint().height(),
                     qPrintable(onde + u' ' + botao->text()));
        if (auto* rotulo = qobject_cast<QLabel*>(filho))
            QVERIFY2(CabeNumaLinha(rotulo), qPrintable(onde + u' ' + rotulo->text()));
    }
    // The status bar's text: the question whole, or its shorter form, and
    // screen readers read the question whole.
    const auto* status = j.StatusBar1->findChild<QLabel*>(QStringLiteral("SimpleText"));
    QVERIFY2(CabeNumaLinha(status), qPrintable(fase + QStringLiteral(": the status bar shows ") + status->text()));
    QAccessibleInterface* lido = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(status));
    QVERIFY(lido);
    QCOMPARE(lido->text(QAccessible::Name), j.StatusBar1->SimpleText());

    auto* capa = j.Janela->findChild<QLabel*>(QStringLiteral("CapaObservador"));
    if (capa && capa->isVisible())
        QVERIFY2(CabeEmLinhas(capa), qPrintable(fase + QStringLiteral(": the cover says ") + capa->text()));
    auto* resultado = j.Janela->findChild<QLabel*>(QStringLiteral("RotuloResultado"));
    if (resultado && resultado->isVisible()) {
        const QString texto = resultado->accessibleName();
        const QString onde = fase + QStringLiteral(": ") + texto;
        QVERIFY2(j.GL1->geometry().contains(resultado->geometry()), qPrintable(onde));
        QVERIFY2(CabeEmLinhas(resultado), qPrintable(onde));
        QCOMPARE(resultado->text().replace(QChar(0xA0), u' '), texto);
        QAccessibleInterface* legenda = QAccessible::queryAccessibleInterface(resultado);
        QVERIFY(legenda);
        QCOMPARE(legenda->text(QAccessible::Name), texto);
    }
}

QTEST_MAIN(TesteIdiomas)
#include "tst_idiomas.moc"
