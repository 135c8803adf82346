// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "medida.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

// Times how long two views take to show repainted frames, and prints the results as figures. The
// work is a chain of callbacks: a mode asks for a repaint and registers a wait, QuadroTrocado
// releases it once both views have swapped, and a timer starts the next round until the count
// reaches zero. The modes begin, and the start-up mode ends, through a queue that runs when the
// event loop is about to block. Waits and idle callbacks run once each and are then dropped.
qint64 AgoraNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void Resultado(const char* chave, double valor)
{
    std::printf("resultado %s %.6f\n", chave, valor);
    std::fflush(stdout);
}

double Mediana(std::vector<double> amostras)
{
    if (amostras.empty())
        return 0;
    std::sort(amostras.begin(), amostras.end());
    const size_t n = amostras.size();
    // With an even count, the two middle samples are averaged: 1, 2, 3, 4 gives (2 + 3) / 2 = 2.5.
    return n % 2 ? amostras[n / 2] : (amostras[n / 2 - 1] + amostras[n / 2]) / 2;
}

double Percentil99(std::vector<double> amostras)
{
    if (amostras.empty())
        return 0;
    std::sort(amostras.begin(), amostras.end());
    // Nearest rank.
    const size_t posicao = (amostras.size() * 99 + 99) / 100;
    // 100 samples give rank 99, index 98; 10 samples give (990 + 99) / 100 = 10, the largest. The
    // clamp keeps the index inside the list.
    return amostras[std::min(amostras.size(), std::max<size_t>(posicao, 1)) - 1];
}

double LeStatusKib(const char* campo)
{
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : estado.readAll().split('\n')) {
        // campo must carry its colon, as what follows it is trimmed and cut at the first space:
        // "VmHWM:   5120 kB" gives 5120.
        if (linha.startsWith(campo))
            return linha.mid(qsizetype(std::strlen(campo))).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

TMedidor::TMedidor(QStringList argumentos, std::function<void()> repinta)
    : argumentos_(std::move(argumentos)), repinta_(std::move(repinta))
{
    // The dispatcher must already exist here, so the application object has to be created before
    // the measurer.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (!primeirosQuadros_ || ociosos_.empty())
            return;
        // The queue is emptied before its callbacks run, since one may call QuandoOcioso again;
        // that new entry waits for the next time the loop is about to block.
        auto pendentes = std::move(ociosos_);
        ociosos_.clear();
        for (auto& f : pendentes)
            f();
    });
}

int TMedidor::Numero(int indice, int padrao) const
{
    bool ok = false;
    // An index past the end yields an empty string, which fails to convert and so gives padrao,
    // just as a word does.
    const int n = argumentos_.value(indice).toInt(&ok);
    return ok ? n : padrao;
}

void TMedidor::QuadroTrocado(int vista)
{
    // vista indexes the arrays unchecked, so it must be 0 or 1.
    ++trocas_[vista];
    ultimaTroca_[vista] = AgoraNs();
    if (trocas_[0] > 0 && trocas_[1] > 0)
        primeirosQuadros_ = true;
    for (size_t i = 0; i < esperas_.size();) {
        TEspera& e = esperas_[i];
        // Both counts must pass their snapshot: from {5, 7}, reaching {7, 7} still waits and {7,
        // 8} releases.
        if (trocas_[0] > e.trocas[0] && trocas_[1] > e.trocas[1]) {
            // Moved out before the erase, which destroys e; the callback may also add waits and
            // reallocate the vector, hence the loop by index.
            auto depois = std::move(e.depois);
            const qint64 latencia = std::max(ultimaTroca_[0], ultimaTroca_[1]) - e.inicio;
            esperas_.erase(esperas_.begin() + qptrdiff(i));
            depois(latencia);
        } else {
            ++i;
        }
    }
}

void TMedidor::AposAmbosQuadros(qint64 inicioNs, std::function<void(qint64)> depois)
{
    // The counts are copied now, so only swaps reported after this call can release the wait.
    esperas_.push_back({inicioNs, trocas_, std::move(depois)});
}

void TMedidor::QuandoOcioso(std::function<void()> depois)
{
    ociosos_.push_back(std::move(depois));
}

const char* const kTextoCurto = "A face é visível!";
const char* const kTextoLongo = "Rodada 3 de 10: do observador em (-33, -24, -24), quanto vale N·V da Face Verde?";

bool TMedidor::Comeca()
{
    const QString modo = argumentos_.value(0);
    if (modo == QLatin1String("quadro") && argumentos_.value(3) == QLatin1String("texto") && !mudaTexto_) {
        std::fprintf(stderr, "quadro ... texto: this program has no line of text to change\n");
        return false;
    }
    if (modo == QLatin1String("partida")) {
        Partida();
    } else if (modo == QLatin1String("quadro")) {
        QuandoOcioso([this] {
            // On the heap because it outlives this callback; the last call of Quadros deletes it.
            auto* tempos = new std::vector<double>;
            // A few frames first, so shaders are compiled before anything counts.
            QTimer::singleShot(0, this, [this, tempos] { Quadros(10, false, tempos); });
        });
    } else if (modo == QLatin1String("memoria")) {
        QuandoOcioso([this] { Memoria(100); });
    } else {
        return false;
    }
    return true;
}

void TMedidor::Partida()
{
    AposAmbosQuadros(0, [this](qint64) {
        Resultado("quadros_ns", double(std::max(ultimaTroca_[0], ultimaTroca_[1])));
        QuandoOcioso([] {
            Resultado("ocioso_ns", double(AgoraNs()));
            QCoreApplication::quit();
        });
    });
}

void TMedidor::Quadros(int restantes, bool contando, std::vector<double>* tempos)
{
    if (restantes == 0) {
        if (!contando) {
            CALLGRIND_ZERO_STATS;
            // The uncounted warm-up ends here, and the same function starts again with the counted
            // frames.
            Quadros(Numero(1, 100), true, tempos);
            return;
        }
        CALLGRIND_DUMP_STATS_AT("quadros");
        Resultado("quadros_medidos", double(tempos->size()));
        Resultado("quadro_mediana_ms", Mediana(*tempos));
        Resultado("quadro_p99_ms", Percentil99(*tempos));
        delete tempos;
        QCoreApplication::quit();
        return;
    }
    const qint64 inicio = AgoraNs();
    // Changed after the clock starts and before the repaint, so the cost of the text is part of
    // the latency.
    if (argumentos_.value(3) == QLatin1String("texto"))
        mudaTexto_(QString::fromUtf8(restantes % 2 ? kTextoLongo : kTextoCurto));
    repinta_();
    AposAmbosQuadros(inicio, [this, restantes, contando, tempos](qint64 latencia) {
        if (contando)
            tempos->push_back(double(latencia) / 1e6);
        // The next frame at once, or after the program has been idle a while, as between keystrokes.
        QTimer::singleShot(Numero(2, 0), this, [this, restantes, contando, tempos] {
            Quadros(restantes - 1, contando, tempos);
        });
    });
}

void TMedidor::Memoria(int restantes)
{
    if (restantes == 0) {
        // The peak, and what the resident memory is made of now.
        Resultado("memoria_pico_kib", LeStatusKib("VmHWM:"));
        Resultado("memoria_anonima_kib", LeStatusKib("RssAnon:"));
        Resultado("memoria_arquivos_kib", LeStatusKib("RssFile:"));
        Resultado("memoria_compartilhada_kib", LeStatusKib("RssShmem:"));
        QCoreApplication::quit();
        return;
    }
    const qint64 inicio = AgoraNs();
    repinta_();
    AposAmbosQuadros(inicio, [this, restantes](qint64) {
        // Going through the timer lets QuadroTrocado finish its loop before the next repaint is
        // asked for.
        QTimer::singleShot(0, this, [this, restantes] { Memoria(restantes - 1); });
    });
}
