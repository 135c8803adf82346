// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErroDoSistema.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

// Maps an errno value to a translated phrase that can close a message about a file. The struct
// holds no state: it only gives the strings of the free function below one translation context,
// under which the language's translations are looked up.
struct TMensagem {
    Q_DECLARE_TR_FUNCTIONS(ErroDoSistema)
};

}  // namespace

QString DescreveErro(int erro)
{
    switch (erro) {
    case ENOENT:
        return TMensagem::tr("o arquivo ou a pasta dele não existe");
    case ENOTDIR:
        return TMensagem::tr("uma parte do caminho não é uma pasta");
    case EACCES:
    case EPERM:
        return TMensagem::tr("sem permissão");
    case EISDIR:
        return TMensagem::tr("é uma pasta, não um arquivo");
    case ENOSPC:
        return TMensagem::tr("o disco está cheio");
    case EDQUOT:
        return TMensagem::tr("a cota de disco acabou");
    case EFBIG:
        return TMensagem::tr("o arquivo chegou ao maior tamanho permitido");
    case EROFS:
        return TMensagem::tr("o disco só permite leitura");
    case EIO:
        return TMensagem::tr("erro de entrada e saída no disco");
    case ELOOP:
        return TMensagem::tr("o caminho tem ligações simbólicas em ciclo");
    case ENAMETOOLONG:
        return TMensagem::tr("o caminho é longo demais");
    default:
        // The number stays in the sentence so that a value without its own phrase can still be
        // identified. strerror answers in the locale's encoding, hence fromLocal8Bit.
        return TMensagem::tr("erro do sistema %1 (%2)").arg(erro).arg(QString::fromLocal8Bit(std::strerror(erro)));
    }
}
