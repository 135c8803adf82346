// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// captura: opens the program's window, waits until both views have drawn,
// and saves a picture of the whole window as PNG.
//
//   captura saida.png [X Y Z face angulo]
//
// The optional values are typed into the fields and chosen in the face list
// first, as a user would, so a picture can show any state of the program.
#include "Remocao.h"

#include "geometria.h"
#include "oglview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 7) {
        std::fprintf(stderr, "uso: %s saida.png [X Y Z face angulo]\n", argv[0]);
        return 2;
    }
    ConfiguraPontoFlutuante();
    TOGLView::PreparaAplicacao();
    QApplication aplicacao(argc, argv);
    TFormRemocao janela;
    janela.show();

    if (argc == 7) {
        janela.SpinX->SetText(QString::fromLocal8Bit(argv[2]));
        janela.SpinY->SetText(QString::fromLocal8Bit(argv[3]));
        janela.SpinZ->SetText(QString::fromLocal8Bit(argv[4]));
        const int face = janela.ComboFace->findText(QString::fromLocal8Bit(argv[5]));
        if (face < 0) {
            std::fprintf(stderr, "face desconhecida: %s\n", argv[5]);
            return 2;
        }
        janela.ComboFace->setCurrentIndex(face);
        emit janela.ComboFace->activated(face);
        janela.SpinAngulo->SetText(QString::fromLocal8Bit(argv[6]));
    }

    // Let every pending paint happen, then take the picture.
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QPixmap imagem = janela.grab();
    if (!imagem.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "não foi possível gravar %s\n", argv[1]);
        return 1;
    }
    return 0;
}
