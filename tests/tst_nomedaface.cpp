// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A face named as people write it: the list's entry or its colour alone, any
// case, accents optional, in Portuguese or in English (the program's
// translation) alike; anything else names no face.
#include "NomeDaFace.h"

#include <QTest>

class TesteNomeDaFace : public QObject {
    Q_OBJECT
private slots:
    void nome_data();
    void nome();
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
    QCOMPARE(FacePeloNome(texto), face);
}

QTEST_GUILESS_MAIN(TesteNomeDaFace)
#include "tst_nomedaface.moc"
