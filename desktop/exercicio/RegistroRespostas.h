// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// RegistroRespostas: the results file of the exercise mode (--registro=ARQUIVO),
// a CSV file with one line per answer, which a spreadsheet opens as columns.
//
// The file is only ever appended to: opened with O_APPEND, never truncated nor
// rewritten. A new (or empty) file gets the header line first; an existing one
// must start with that header, or it is refused (it is some other file). Each
// line is written with one write() and synced to the disk (fsync) before
// Acrescenta returns, so a crash, a kill or a power cut afterwards leaves it
// whole. A line the disk could take only in part (the disk filled up) is taken
// back, and only those bytes, so the file holds whole lines alone. Failures
// come back as one message (in the program's language) naming the file and
// what is wrong; the lines already written stay as they are, and the next
// answer tries again. The file is the same in every language.
//
// Its lines (the header and an answer's, their columns, the CSV quoting and
// the apostrophe before what a spreadsheet would compute) are the core's
// (LinhaRegistro.h); here is the file, and the time of an answer, which the
// core is handed.
#pragma once

#include "Rodadas.h"
#include "Solido.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

struct TLinhaRegistro {
    QDateTime quando;
    QString arquivo;       // the set's file; empty for a random round
    int linhaDoArquivo;    // its line there; 0 for a random round
    TRodada rodada;
    std::int32_t angulo;   // the scene angle in force
    QString resposta;      // the student's, as typed
    bool certa;
};

class TRegistroRespostas {
public:
    TRegistroRespostas() = default;
    ~TRegistroRespostas();
    TRegistroRespostas(const TRegistroRespostas&) = delete;
    TRegistroRespostas& operator=(const TRegistroRespostas&) = delete;

    // Opens for appending (never truncating or rewriting), creating the file
    // with a header line when it is new. Empty string: fine; otherwise a
    // message saying what is wrong (in the program's language), and nothing is open.
    QString Abre(const QString& caminho);

    // One CSV line per answer to a round of the solid, on disk (written and
    // synced) before it returns; a message when it cannot be written (full
    // disk, ...). Lines already written stay intact. Without a file open, a
    // message says so.
    QString Acrescenta(const TSolido& solido, const TLinhaRegistro& linha);

    bool Aberto() const { return fd_ >= 0; }
    const QString& Caminho() const { return caminho_; }

    // The header line and an answer's line, as written (each ending in LF).
    static QByteArray Cabecalho();
    static QByteArray LinhaCsv(const TSolido& solido, const TLinhaRegistro& linha);

private:
    void Fecha();
    // Appends bytes whole or not at all; 0 or the errno value.
    int EscreveInteiro(const QByteArray& bytes);

    int fd_ = -1;
    QString caminho_;
    bool quebraPendente_ = false;  // the file does not end in a line break
};
