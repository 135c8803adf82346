// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErroDoSistema.h"

#include <cerrno>
#include <cstring>

// Turns an errno value passed in by the caller into a short Portuguese phrase, with a numbered
// fallback for codes without their own wording.
QString DescreveErro(int erro)
{
    switch (erro) {
    // ENOENT does not tell a missing file from a missing folder on its path, so the phrase covers
    // both.
    case ENOENT:
        return QStringLiteral("o arquivo ou a pasta dele não existe");
    case ENOTDIR:
        return QStringLiteral("uma parte do caminho não é uma pasta");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão");
    case EISDIR:
        return QStringLiteral("é uma pasta, não um arquivo");
    case ENOSPC:
        return QStringLiteral("o disco está cheio");
    case EDQUOT:
        return QStringLiteral("a cota de disco acabou");
    case EFBIG:
        return QStringLiteral("o arquivo chegou ao maior tamanho permitido");
    case EROFS:
        return QStringLiteral("o disco só permite leitura");
    case EIO:
        return QStringLiteral("erro de entrada e saída no disco");
    case ELOOP:
        return QStringLiteral("o caminho tem ligações simbólicas em ciclo");
    case ENAMETOOLONG:
        return QStringLiteral("o caminho é longo demais");
    default:
        // The system's text goes in last, so a "%1" inside it is not taken for a placeholder;
        // fromLocal8Bit copies it before another strerror call can overwrite it.
        return QStringLiteral("erro do sistema %1 (%2)").arg(erro).arg(QString::fromLocal8Bit(std::strerror(erro)));
    }
}
