// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: chosen from the desktop's UI languages
// (Portuguese for pt*, C, POSIX and any language without a translation), put
// in place and taken back; a translation's missing or unfinished entries
// shown in Portuguese, never empty. No window.
#include "Idioma.h"
#include "NomeDaFace.h"
#include "Solido.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSet>
#include <QTest>
#include <QTranslator>

class TesteIdioma : public QObject {
    Q_OBJECT
private slots:
    void escolha_data();
    void escolha();
    void traducoesEmbutidas();
    void usaIdiomaTrocaEDesfaz();
    void textosDoQtAcompanham();
    void textoAntesDaAplicacao();
    void entradaQueFaltaNuncaFicaVazia_data();
    void entradaQueFaltaNuncaFicaVazia();
    void nomesDasFacesEmIngles();
    void cleanup() { UsaIdioma(QString()); }
};

void TesteIdioma::escolha_data()
{
    QTest::addColumn<QStringList>("interface");
    QTest::addColumn<QStringList>("traduzidos");
    QTest::addColumn<QString>("escolhido");

    const QStringList ingles{QStringLiteral("en")};
    // What QLocale::uiLanguages() gives for LANGUAGE, LC_ALL, LC_MESSAGES and
    // LANG on Qt 6.4 and 6.8 (the latter adds the script).
    QTest::newRow("LANGUAGE=pt") << QStringList{"pt"} << ingles << "";
    QTest::newRow("LANGUAGE=pt:en, Portuguese first") << QStringList{"pt", "en"} << ingles << "";
    QTest::newRow("LANG=pt_BR.UTF-8") << QStringList{"pt-BR"} << ingles << "";
    QTest::newRow("Portugal's Portuguese") << QStringList{"pt-PT", "pt"} << ingles << "";
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"en-US"} << ingles << "en";
    QTest::newRow("with the script, Qt 6.8") << QStringList{"en-Latn-US", "en-US", "en"} << ingles << "en";
    QTest::newRow("British English") << QStringList{"en-GB"} << ingles << "en";
    QTest::newRow("English alone") << QStringList{"en"} << ingles << "en";
    QTest::newRow("a locale's name as LANGUAGE gives it") << QStringList{"en_GB.UTF-8"} << ingles << "en";
    QTest::newRow("LANG=de_DE.UTF-8, no translation") << QStringList{"de-DE", "de"} << ingles << "";
    QTest::newRow("LANGUAGE=de:en, the first with one") << QStringList{"de-DE", "de", "en"} << ingles << "en";
    QTest::newRow("Portuguese before English") << QStringList{"fr-CA", "pt-BR", "en"} << ingles << "";
    QTest::newRow("LANG=C") << QStringList{"C"} << ingles << "";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << ingles << "";
    QTest::newRow("no UI language at all") << QStringList{} << ingles << "";
    QTest::newRow("English with no translation built in") << QStringList{"en-US"} << QStringList{} << "";
    QTest::newRow("another translation, found by its region")
        << QStringList{"fr-CA"} << QStringList{"en", "fr_CA"} << "fr_CA";
    QTest::newRow("not 'pt' inside another name") << QStringList{"ptx", "en"} << ingles << "en";
}

void TesteIdioma::escolha()
{
    QFETCH(QStringList, interface);
    QFETCH(QStringList, traduzidos);
    QFETCH(QString, escolhido);
    QCOMPARE(EscolheIdioma(interface, traduzidos), escolhido);
}

void TesteIdioma::traducoesEmbutidas()
{
    // Every .ts file of translations/ is built in, English among them.
    QStringList arquivos;
    for (const QString& ts : QDir(QStringLiteral(PASTA_TRADUCOES)).entryList({QStringLiteral("*.ts")}, QDir::Files,
                                                                            QDir::Name))
        arquivos << ts.section(u'_', 1, -1).chopped(3);
    QCOMPARE(IdiomasTraduzidos(), arquivos);
    QVERIFY(arquivos.contains(QStringLiteral("en")));
}

void TesteIdioma::usaIdiomaTrocaEDesfaz()
{
    const auto veredito = [] { return QCoreApplication::translate("TFormRemocao", "A face é visível!"); };
    QCOMPARE(veredito(), QStringLiteral("A face é visível!"));
    UsaIdioma(QStringLiteral("en"));
    QCOMPARE(veredito(), QStringLiteral("The face is visible!"));
    QCOMPARE(NomeMostrado(SolidoCubo(), SolidoCubo().IndiceDaFace("Face Verde")), QStringLiteral("Green Face"));
    QCOMPARE(CorMostrada(SolidoCubo(), SolidoCubo().IndiceDaFace("Face Verde")), QStringLiteral("green"));
    // Again: the translators before are taken out, not stacked.
    UsaIdioma(QStringLiteral("en"));
    UsaIdioma(QStringLiteral("pt"));
    QCOMPARE(veredito(), QStringLiteral("A face é visível!"));
    QCOMPARE(NomeMostrado(SolidoCubo(), SolidoCubo().IndiceDaFace("Face Verde")), QStringLiteral("Face Verde"));
    QCOMPARE(CorMostrada(SolidoCubo(), SolidoCubo().IndiceDaFace("Face Verde")), QStringLiteral("verde"));
    // A language with no translation is Portuguese.
    UsaIdioma(QStringLiteral("de"));
    QCOMPARE(veredito(), QStringLiteral("A face é visível!"));
}

void TesteIdioma::textosDoQtAcompanham()
{
    // Qt's own words (its dialogs' buttons) follow the language chosen, where
    // the system has Qt's translations; the program needs none of them.
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(pasta + QStringLiteral("/qtbase_pt_BR.qm")))
        QSKIP("Qt's own translations are not installed here (Debian's qt6-translations-l10n)");
    const auto cancelar = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    UsaIdioma(QString());
    QCOMPARE(cancelar(), QStringLiteral("Cancelar"));
    UsaIdioma(QStringLiteral("en"));
    QCOMPARE(cancelar(), QStringLiteral("Cancel"));
}

void TesteIdioma::textoAntesDaAplicacao()
{
    // What main() says before the application's translators exist.
    const char* texto = "opção desconhecida: %1";
    QCOMPARE(TextoEm(QStringLiteral("en"), "main", texto), QStringLiteral("unknown option: %1"));
    QCOMPARE(TextoEm(QString(), "main", texto), QString::fromUtf8(texto));
    QCOMPARE(TextoEm(QStringLiteral("de"), "main", texto), QString::fromUtf8(texto));
    QCOMPARE(TextoEm(QStringLiteral("en"), "main", "no such text"), QStringLiteral("no such text"));
}

void TesteIdioma::entradaQueFaltaNuncaFicaVazia_data()
{
    QTest::addColumn<QString>("fonte");
    QTest::addColumn<QString>("mostrado");

    QTest::newRow("translated") << "Traduzida" << "Translated";
    QTest::newRow("unfinished, with no text") << "Inacabada e vazia" << "Inacabada e vazia";
    QTest::newRow("unfinished, with a stale text") << "Inacabada com um texto antigo" << "Inacabada com um texto antigo";
    QTest::newRow("finished with no text") << "Acabada e vazia" << "Acabada e vazia";
    QTest::newRow("gone from the program") << "Que saiu do programa" << "Que saiu do programa";
    QTest::newRow("not in the file at all") << "Ausente do arquivo" << "Ausente do arquivo";
}

void TesteIdioma::entradaQueFaltaNuncaFicaVazia()
{
    QFETCH(QString, fonte);
    QFETCH(QString, mostrado);
    // tests/traducao_incompleta.ts, built with the program's lrelease options.
    QTranslator incompleta;
    QVERIFY(incompleta.load(QStringLiteral(":/teste/traducao_incompleta.qm")));
    QVERIFY(QCoreApplication::installTranslator(&incompleta));
    const QByteArray texto = fonte.toUtf8();
    QCOMPARE(QCoreApplication::translate("Teste", texto.constData()), mostrado);
    QCoreApplication::removeTranslator(&incompleta);
}

void TesteIdioma::nomesDasFacesEmIngles()
{
    // Each face has an English name of its own, and its colour, which read
    // back as that face whatever language is in use.
    const QStringList esperados{"Yellow Face", "Blue Face", "Green Face", "Red Face", "Pink Face", "Grey Face"};
    const TSolido& cubo = SolidoCubo();
    QSet<QString> cores;
    for (int i = 0; i < cubo.NumeroDeFaces(); ++i) {
        const TFaceSolido& face = cubo.faces[std::size_t(i)];
        QCOMPARE(TraducoesDe("FacesCubo", face.nome.c_str()), QStringList{esperados[i]});
        for (const QString& idioma : {QStringLiteral("pt"), QStringLiteral("en")}) {
            UsaIdioma(idioma);
            QCOMPARE(FacePeloNome(cubo, esperados[i]), i);
            QCOMPARE(FacePeloNome(cubo, esperados[i].section(u' ', 0, 0)), i);
            QCOMPARE(FacePeloNome(cubo, QString::fromStdString(face.nome)), i);
        }
        cores << CorMostrada(cubo, i);
    }
    QCOMPARE(cores.size(), cubo.NumeroDeFaces());
}

QTEST_GUILESS_MAIN(TesteIdioma)
#include "tst_idioma.moc"
