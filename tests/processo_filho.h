// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A test that needs a process of its own (one it can kill, one without
// root's rights, one under a file-size limit) runs its own executable again
// in a named role. The test's initMain() calls ExecutaPapelSePedido, which
// runs the role and ends the process when the command line names one:
//
//   <test executable> --papel <role> <arguments...>
//
// Roles run before any application object exists, with Qt Core's plain
// classes only; they talk back on standard output.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <grp.h>
#include <map>
#include <sys/prctl.h>
#include <unistd.h>

using TPapel = std::function<int(const QStringList& argumentos)>;

inline void ExecutaPapelSePedido(const std::map<QString, TPapel>& papeis)
{
    // No argv before QTest's main has its application: the kernel's copy.
    QFile linha(QStringLiteral("/proc/self/cmdline"));
    if (!linha.open(QIODevice::ReadOnly))
        return;
    QStringList argumentos;
    for (const QByteArray& a : linha.readAll().split('\0'))
        argumentos << QString::fromLocal8Bit(a);
    if (argumentos.size() < 3 || argumentos[1] != u"--papel")
        return;
    const auto papel = papeis.find(argumentos[2]);
    if (papel == papeis.end()) {
        std::fprintf(stderr, "no role %s\n", qPrintable(argumentos[2]));
        std::exit(2);
    }
    // The kernel's list ends in a NUL, which split() turns into one empty argument.
    const QStringList resto = argumentos.mid(3, argumentos.size() - 4);
    const int status = papel->second(resto);
    std::fflush(stdout);
    std::exit(status);
}

// Started in a role, with its arguments; the caller waits or kills.
inline void IniciaPapel(QProcess& processo, const QString& papel, const QStringList& argumentos)
{
    processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo.start(QCoreApplication::applicationFilePath(),
                   QStringList{QStringLiteral("--papel"), papel} + argumentos);
}

// Run in a role to its end: what it printed; empty if it failed.
inline QByteArray ExecutaPapel(const QString& papel, const QStringList& argumentos)
{
    QProcess processo;
    IniciaPapel(processo, papel, argumentos);
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit
        || processo.exitCode() != 0)
        return {};
    return processo.readAllStandardOutput();
}

// Inside a role: when run as root, becomes the user nobody, whom file
// permissions bind as they bind any user (root may write a read-only file).
// The sanitizers' leak check must still be able to look at the process.
inline bool PerdeOsPrivilegios()
{
    if (::geteuid() != 0)
        return true;
    constexpr uid_t kNinguem = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNinguem) != 0 || ::setuid(kNinguem) != 0)
        return false;
    ::prctl(PR_SET_DUMPABLE, 1);
    return ::geteuid() == kNinguem;
}
