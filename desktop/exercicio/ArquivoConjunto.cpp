// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArquivoConjunto.h"

#include "ErroDoSistema.h"
#include "NomeDaFace.h"
#include "TextosDoConjunto.h"
#include "TradutorDoPrograma.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdint>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What only the desktop says of a file, in the program's language; the rest
// of what is wrong with a set is the core's (TextosDoConjunto.h).
struct TMensagem {
    Q_DECLARE_TR_FUNCTIONS(ConjuntoExercicios)
};

QString NoArquivo(const QString& nome, const QString& oQue)
{
    return DoNucleo(::NoArquivo(nome.toStdString(), oQue.toStdString()));
}

QString Falha(const QString& nome, TFalhaDoArquivo falha, const QString& detalhe = {})
{
    return DoNucleo(FalhaDoArquivo(TradutorDoPrograma(), nome.toStdString(), falha, detalhe.toStdString()));
}

// A file over the limit, of this size (0: of a size unknown, read past the limit).
QString Grande(const QString& nome, qint64 tamanho, const TSolido& solido)
{
    TErroConjunto erro{};
    erro.tipo = TTipoErroConjunto::Grande;
    erro.tamanho = std::uint64_t(tamanho);
    return DoNucleo(ErroDoConjunto(TradutorDoPrograma(), nome.toStdString(), erro, solido));
}

}  // namespace

std::variant<TConjunto, QString> LeConjuntoDeBytes(const QByteArray& bytes, const QString& nome,
                                                   const TSolido& solido)
{
    auto lido = LeConjuntoExercicios(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                     NomesDasFacesDoPrograma(solido));
    if (auto* rodadas = std::get_if<std::vector<TRodada>>(&lido))
        return TConjunto{nome, std::move(*rodadas)};
    return DoNucleo(ErroDoConjunto(TradutorDoPrograma(), nome.toStdString(), std::get<TErroConjunto>(lido), solido));
}

std::variant<TConjunto, QString> LeConjunto(const QString& caminho, const TSolido& solido)
{
    if (caminho.isEmpty())
        return TMensagem::tr("nenhum arquivo de exercícios foi indicado");
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int erro = errno;
        if (erro == ENOENT)
            return Falha(caminho, TFalhaDoArquivo::NaoExiste);
        return Falha(caminho, TFalhaDoArquivo::NaoLido, DescreveErro(erro));
    }
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fecha{fd};

    struct stat estado {};
    if (::fstat(fd, &estado) != 0)
        return Falha(caminho, TFalhaDoArquivo::NaoLido, DescreveErro(errno));
    if (S_ISDIR(estado.st_mode))
        return NoArquivo(caminho, TMensagem::tr("é uma pasta, não um arquivo de exercícios"));
    if (S_ISREG(estado.st_mode) && estado.st_size > kTamanhoMaximoConjunto)
        return Grande(caminho, estado.st_size, solido);

    // One byte more than the limit tells a file that grew, or one that has no
    // size (a device, a pipe), from one that fits.
    QByteArray bytes(kTamanhoMaximoConjunto + 1, Qt::Uninitialized);
    qsizetype lidos = 0;
    while (lidos < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + lidos, std::size_t(bytes.size() - lidos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Falha(caminho, TFalhaDoArquivo::NaoLido, DescreveErro(errno));
        if (n == 0)
            break;
        lidos += n;
    }
    if (lidos > kTamanhoMaximoConjunto)
        return Grande(caminho, 0, solido);
    bytes.truncate(lidos);
    return LeConjuntoDeBytes(bytes, caminho, solido);
}
