// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// bancada-conjunto: how long a teacher's set takes to load, from its file to
// the rounds (LeConjunto), as the exercise mode loads it. Needs no display.
//
//   bancada-conjunto [LINES [RUNS]]     (10000 lines, 21 runs by default)
//
// The set is written to a scratch file first: every line a round, in all the
// forms a teacher may write (the list's entry or the colour, capitals and
// accents, angles, both kinds, comments, CR LF). The first load is timed on
// its own (the first call pays for what Qt sets up once); then the runs. Prints
// "resultado <chave> <valor>" lines for the driver (bancada --apenas conjunto)
// and fails if the set does not load whole.
#include "ArquivoConjunto.h"
#include "Solido.h"
#include "medida.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QByteArray Conjunto(int linhas)
{
    static const char* const kFaces[] = {"verde", "Face Azul", "FACE VERMELHA", "Fáce Amarêla", "rosa", "Cinza"};
    QByteArray texto;
    texto.reserve(qsizetype(linhas) * 40);
    for (int i = 0; i < linhas; ++i) {
        texto += QByteArray::number(i % 121 - 60) + ' ' + QByteArray::number(-2147483647 + i * 7919) + '\t'
            + QByteArray::number((i * 37) % 1000 - 500) + ' ' + kFaces[i % 6];
        if (i % 3 == 1)
            texto += ' ' + QByteArray::number(i % 360);
        if (i % 4 == 1)
            texto += " visível";
        else if (i % 4 == 2)
            texto += " PRODUTO";
        if (i % 5 == 0)
            texto += "  # rodada " + QByteArray::number(i);
        texto += i % 2 ? "\r\n" : "\n";
    }
    return texto;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments();
    const int linhas = argumentos.value(1, QStringLiteral("10000")).toInt();
    const int execucoes = std::max(1, argumentos.value(2, QStringLiteral("21")).toInt());

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("conjunto.txt"));
    QFile arquivo(caminho);
    const QByteArray bytes = Conjunto(linhas);
    if (!pasta.isValid() || !arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "bancada-conjunto: cannot write %s\n", qPrintable(caminho));
        return 1;
    }
    arquivo.close();

    auto carrega = [&]() {
        const qint64 inicio = AgoraNs();
        const auto lido = LeConjunto(caminho, SolidoCubo());
        const double ms = double(AgoraNs() - inicio) / 1e6;
        const TConjunto* conjunto = std::get_if<TConjunto>(&lido);
        if (!conjunto || int(conjunto->rodadas.size()) != linhas) {
            std::fprintf(stderr, "bancada-conjunto: the set did not load whole: %s\n",
                         conjunto ? "rounds missing" : qPrintable(std::get<QString>(lido)));
            std::exit(1);
        }
        return ms;
    };
    const double primeira = carrega();
    std::vector<double> tempos;
    for (int i = 0; i < execucoes; ++i)
        tempos.push_back(carrega());

    Resultado("conjunto_linhas", linhas);
    Resultado("conjunto_bytes", double(bytes.size()));
    Resultado("conjunto_primeira_ms", primeira);
    Resultado("conjunto_mediana_ms", Mediana(tempos));
    Resultado("conjunto_max_ms", *std::max_element(tempos.begin(), tempos.end()));
    return 0;
}
