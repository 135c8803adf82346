// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// medida: the measuring half that runs inside each measured program (our
// window or the bare baseline). The program shows its window, tells the
// measurer about every frame its two views swap, and the measurer drives one
// mode and prints its figures as "resultado <chave> <valor>" lines:
//
//   partida            start: monotonic time when both views have swapped a
//                      first frame, and when the event loop first goes idle
//   quadro N [E] [texto]
//                      N repaints of both views, each timed from the request
//                      to both swaps, the next asked for at once or after E ms
//                      of idleness; under callgrind, counts only those frames.
//                      With texto, the program's line of text changes in the
//                      same frame too, between a short text and a long one
//                      (kTextoCurto, kTextoLongo), as a verdict or a question
//                      comes: only for a program that gave MudaTextoCom
//   memoria            peak resident memory after start and 100 frames
//
// A program may add modes of its own (our window adds the keystroke modes).
#pragma once

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QWidget;

// The two texts a frame of quadro ... texto alternates between: a verdict and
// a round's question.
extern const char* const kTextoCurto;
extern const char* const kTextoLongo;

// Monotonic clock in nanoseconds: the same clock in every process.
qint64 AgoraNs();

// Prints one figure for the driver to read.
void Resultado(const char* chave, double valor);

// A figure of /proc/self/status in KiB ("VmRSS:", "VmHWM:", ...); 0 if absent.
double LeStatusKib(const char* campo);

// Median and 99th percentile of a list of samples (empty gives 0).
double Mediana(std::vector<double> amostras);
double Percentil99(std::vector<double> amostras);

class TMedidor : public QObject {
    Q_OBJECT
public:
    // repinta: asks both views for a new frame.
    TMedidor(QStringList argumentos, std::function<void()> repinta);

    // How the program changes its line of text (for quadro ... texto).
    void MudaTextoCom(std::function<void(const QString&)> muda) { mudaTexto_ = std::move(muda); }

    // Called by the program on every frame its view 0 or 1 swaps.
    void QuadroTrocado(int vista);

    // Starts the chosen mode once the window is shown. Returns false for a
    // mode the measurer does not know (the program may handle it itself).
    bool Comeca();

    // Runs depois(latencia_ns) once both views have swapped a frame that
    // began after inicioNs. Several may wait at once.
    void AposAmbosQuadros(qint64 inicioNs, std::function<void(qint64)> depois);

    // Runs depois once the event loop has gone idle after the first frames.
    void QuandoOcioso(std::function<void()> depois);

    const QStringList& Argumentos() const { return argumentos_; }
    int Numero(int indice, int padrao) const;

private:
    struct TEspera {
        qint64 inicio;
        std::array<qint64, 2> trocas;
        std::function<void(qint64)> depois;
    };

    void Partida();
    void Quadros(int restantes, bool contando, std::vector<double>* tempos);
    void Memoria(int restantes);

    QStringList argumentos_;
    std::function<void()> repinta_;
    std::function<void(const QString&)> mudaTexto_;
    std::array<qint64, 2> trocas_{};
    std::array<qint64, 2> ultimaTroca_{};
    std::vector<TEspera> esperas_;
    std::vector<std::function<void()>> ociosos_;
    bool primeirosQuadros_ = false;
};
