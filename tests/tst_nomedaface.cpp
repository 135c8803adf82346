// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A face named as people write it: the list's entry or its colour alone, any
// case, accents optional, in Portuguese or in English (the program's
// translation) alike; anything else names no face. And the core's folding of
// names, which has no Unicode tables of Qt's, held to Qt's own (the program's
// folding of old): every code point it covers, alone and in texts drawn at
// random.
#include "NomeDaFace.h"

#include "Solido.h"
#include "TabelaDobra.h"
#include "TextoDobrado.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// How the program folded names with Qt: compatibility decomposition, the
// non-spacing marks dropped, case folded, blanks simplified.
QString DobradoPeloQt(const QString& texto)
{
    const QString decomposto = texto.normalized(QString::NormalizationForm_KD);
    QString semAcentos;
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            semAcentos += c;
    return semAcentos.toCaseFolded().simplified();
}

QString DobradoPeloNucleo(const QString& texto)
{
    return QString::fromStdString(TextoDobrado(texto.toStdString()));
}

QString Codigo(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

}  // namespace

class TesteNomeDaFace : public QObject {
    Q_OBJECT
private slots:
    void nome_data();
    void nome();
    void dobraComoOQt();
};

void TesteNomeDaFace::nome_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("face");

    QTest::newRow("the list's entry") << "Face Verde" << 2;
    QTest::newRow("each entry") << "Face Amarela" << 0;
    QTest::newRow("the colour alone") << "cinza" << 5;
    QTest::newRow("any case") << "FACE VERMELHA" << 3;
    QTest::newRow("mixed case, colour alone") << "aZuL" << 1;
    QTest::newRow("spaces around and between") << "  face   rosa " << 4;
    QTest::newRow("a tab between") << "Face\tRosa" << 4;
    QTest::newRow("accents added") << "Fáce Amarêla" << 0;
    QTest::newRow("accents as combining marks") << QString::fromUtf8("Face Verde\u0301") << 2;
    QTest::newRow("'Face' alone") << "Face" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("blanks only") << "   " << -1;
    QTest::newRow("a colour of no face") << "preta" << -1;
    QTest::newRow("half a name") << "Face Ver" << -1;
    QTest::newRow("a name and more") << "Face Verde escura" << -1;
    QTest::newRow("the colour first") << "Verde Face" << -1;
    QTest::newRow("the list's index") << "2" << -1;
    QTest::newRow("the English entry") << "Green Face" << 2;
    QTest::newRow("the English colour alone") << "grey" << 5;
    QTest::newRow("English, any case and spaces") << " RED   face " << 3;
    QTest::newRow("the words of two languages") << "Face Green" << -1;
    QTest::newRow("an English colour of no face") << "black" << -1;
}

void TesteNomeDaFace::nome()
{
    QFETCH(QString, texto);
    QFETCH(int, face);
    QCOMPARE(FacePeloNome(SolidoCubo(), texto), face);
}

void TesteNomeDaFace::dobraComoOQt()
{
    // Every code point the core folds, every non-spacing mark of the basic
    // plane and every blank, each between two letters.
    std::vector<char32_t> cobertos;
    for (const auto& bloco : tabela_dobra::kBlocos)
        for (char32_t c = bloco[0]; c <= bloco[1]; ++c)
            if ((c < 0xD800 || c > 0xDFFF) && c != 0xFEFF)
                cobertos.push_back(c);
    for (const auto& faixa : tabela_dobra::kMarcas)
        for (char32_t c = faixa[0]; c <= faixa[1]; ++c)
            cobertos.push_back(c);
    for (const auto& faixa : tabela_dobra::kBrancos)
        for (char32_t c = faixa[0]; c <= faixa[1]; ++c)
            cobertos.push_back(c);
    int diferentes = 0;
    for (const char32_t c : cobertos) {
        const QString texto = u'A' + Codigo(c) + u'b';
        if (DobradoPeloNucleo(texto) != DobradoPeloQt(texto) && ++diferentes <= 10)
            qWarning("U+%04X: the core folds it to \"%s\", Qt to \"%s\"", unsigned(c),
                     qUtf8Printable(DobradoPeloNucleo(texto)), qUtf8Printable(DobradoPeloQt(texto)));
    }
    QCOMPARE(diferentes, 0);
    // What the core says it covers is among them: Latin-1 and Latin
    // Extended-B's letters, a fullwidth letter, a combining accent, a wide blank.
    for (const char32_t c : {0x00E1, 0x024F, 0xFF21, 0x0301, 0x3000})
        QVERIFY(std::find(cobertos.begin(), cobertos.end(), char32_t(c)) != cobertos.end());

    // Texts of them drawn at random: marks after letters, runs of blanks,
    // at the ends too.
    QRandomGenerator gerador(20260501);
    for (int i = 0; i < 20000; ++i) {
        QString texto;
        const int tamanho = int(gerador.bounded(1, 12));
        for (int k = 0; k < tamanho; ++k)
            texto += Codigo(cobertos[std::size_t(gerador.bounded(int(cobertos.size())))]);
        if (DobradoPeloNucleo(texto) != DobradoPeloQt(texto) && ++diferentes <= 10)
            qWarning("\"%s\": the core folds it to \"%s\", Qt to \"%s\"", qUtf8Printable(texto),
                     qUtf8Printable(DobradoPeloNucleo(texto)), qUtf8Printable(DobradoPeloQt(texto)));
    }
    QCOMPARE(diferentes, 0);
}

QTEST_GUILESS_MAIN(TesteNomeDaFace)
#include "tst_nomedaface.moc"
