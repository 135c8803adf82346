// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the tests take it apart: the words a POSIX shell makes
// of a line, and the window's state read from words as the program reads it.
#pragma once

#include "EstadoInicial.h"
#include "Solido.h"

#include <QCommandLineParser>
#include <QProcess>
#include <QStringList>

// The words /bin/sh makes of a command line (one word saying why, if it fails).
inline QStringList PalavrasDoShell(const QString& linha)
{
    QProcess sh;
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf '%s\\0' ") + linha});
    if (!sh.waitForFinished() || sh.exitCode() != 0)
        return {QStringLiteral("(the shell failed: %1)").arg(QString::fromUtf8(sh.readAllStandardError()))};
    QStringList palavras = QString::fromUtf8(sh.readAllStandardOutput()).split(QChar(0));
    palavras.removeLast();  // after the last separator
    return palavras;
}

// The arguments after the program's name, read as the program reads them
// (words with one dash are long options too, as for Qt's own options).
inline bool LeEstado(const QStringList& argumentos, TEstadoInicial& estado, QString& erro)
{
    QCommandLineParser leitor;
    leitor.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AdicionaOpcoesDeEstado(leitor, SolidoCubo());
    if (!leitor.parse(ArgumentosDeEstado(QStringList{QStringLiteral("programa")} + argumentos))) {
        erro = leitor.errorText();
        return false;
    }
    if (!leitor.positionalArguments().isEmpty()) {
        erro = QStringLiteral("argumento inesperado: %1").arg(leitor.positionalArguments().constFirst());
        return false;
    }
    return LeOpcoesDeEstado(leitor, SolidoCubo(), estado, erro);
}
