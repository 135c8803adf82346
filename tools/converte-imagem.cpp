// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// converte-imagem: reads a picture and writes it in the format its new name
// says. The build uses it to install the 32 x 32 icon as PNG, the format every
// desktop reads, from the XPM the window itself uses.
//
//   converte-imagem entrada.xpm saida.png
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s entrada saida\n", argv[0]);
        return 2;
    }
    const QImage imagem(QString::fromLocal8Bit(argv[1]));
    if (imagem.isNull()) {
        std::fprintf(stderr, "não foi possível ler %s\n", argv[1]);
        return 1;
    }
    if (!imagem.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "não foi possível gravar %s\n", argv[2]);
        return 1;
    }
    return 0;
}
