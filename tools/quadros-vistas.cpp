// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quadros-vistas: opens the program's window and, for each state of a table,
// sets it as a user would and saves both views' frames as they are drawn
// (PPM images), for comparing another renderer of the same scene with them.
//
//   quadros-vistas estados.txt pasta
//
// Each line of the table: a name, the removal (0 or 1), then optionally the
// observer X Y Z, the face's row in the list and the scene angle, typed into
// the fields. Lines without them keep the window as it opened (they must come
// first: nothing has been analysed yet). Blank lines and lines starting with
// # are skipped. The frames are saved as pasta/<name>-GL1.ppm and
// pasta/<name>-GL2.ppm, in the view's own pixels (QT_SCALE_FACTOR=2 gives
// twice as many).
#include "ControlesRemocao.h"
#include "Remocao.h"

#include "Geometria.h"
#include "oglview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s estados.txt pasta\n", argv[0]);
        return 2;
    }
    ConfiguraPontoFlutuante();
    TOGLView::PreparaAplicacao();
    QApplication aplicacao(argc, argv);
    TFormRemocao janela;
    const TControlesRemocao controles(janela);
    janela.show();
    if (!QTest::qWaitForWindowExposed(&janela) || !controles.GL1->TemContexto() || !controles.GL2->TemContexto()) {
        std::fprintf(stderr, "quadros-vistas: the views have no OpenGL context\n");
        return 1;
    }

    QFile tabela(QString::fromLocal8Bit(argv[1]));
    if (!tabela.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "quadros-vistas: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[2]));
    bool mudou = false;
    int numero = 0;
    while (!tabela.atEnd()) {
        ++numero;
        const QString linha = QString::fromUtf8(tabela.readLine()).trimmed();
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        const QStringList campos = linha.split(u' ', Qt::SkipEmptyParts);
        if ((campos.size() != 2 && campos.size() != 7) || (campos.size() == 2 && mudou)) {
            std::fprintf(stderr, "quadros-vistas: line %d: %s\n", numero, qPrintable(linha));
            return 2;
        }
        if (campos.size() == 7) {
            mudou = true;
            controles.SpinX->SetText(campos[2]);
            controles.SpinY->SetText(campos[3]);
            controles.SpinZ->SetText(campos[4]);
            const int face = campos[5].toInt();
            controles.ComboFace->setCurrentIndex(face);
            emit controles.ComboFace->activated(face);
            controles.SpinAngulo->SetText(campos[6]);
        }
        controles.MostrarRemocao->setChecked(campos[1] == u"1");
        // Each grab paints the view afresh, from the window as it is now.
        for (TOGLView* vista : {controles.GL1, controles.GL2}) {
            const QString arquivo = pasta.filePath(campos[0] + u'-' + vista->objectName() + QStringLiteral(".ppm"));
            if (!vista->CapturaQuadro().convertToFormat(QImage::Format_RGB888).save(arquivo, "PPM")) {
                std::fprintf(stderr, "quadros-vistas: cannot write %s\n", qPrintable(arquivo));
                return 1;
            }
        }
    }
    return 0;
}
