// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegistroRespostas.h"

#include "ErroDoSistema.h"
#include "LinhaRegistro.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The messages, in the program's language; the file itself is the same in
// every language (its header, the faces' names, "certa" and "errada").
struct TMensagem {
    Q_DECLARE_TR_FUNCTIONS(RegistroRespostas)
};

// When the student answered, as the core writes it: the clock on the wall
// and its offset from UTC.
std::optional<TQuando> Quando(const QDateTime& quando)
{
    if (!quando.isValid())
        return std::nullopt;
    const QDate dia = quando.date();
    const QTime hora = quando.time();
    return TQuando{dia.year(), dia.month(), dia.day(), hora.hour(), hora.minute(), hora.second(),
                   quando.offsetFromUtc()};
}

// Whether errno value erro from fsync only says that the file cannot be
// synced (a pipe, a terminal, a device), not that its data did not reach it.
bool NadaASincronizar(int erro)
{
    return erro == EINVAL || erro == EROFS || erro == ENOTSUP;
}

}  // namespace

QByteArray TRegistroRespostas::Cabecalho()
{
    const std::string_view cabecalho = CabecalhoDoRegistro();
    return QByteArray(cabecalho.data(), qsizetype(cabecalho.size()));
}

QByteArray TRegistroRespostas::LinhaCsv(const TSolido& solido, const TLinhaRegistro& linha)
{
    const std::string csv = LinhaDoRegistro(solido, {Quando(linha.quando), linha.arquivo.toStdString(), linha.linhaDoArquivo,
                                             linha.rodada, linha.angulo, linha.resposta.toStdString(), linha.certa});
    return QByteArray::fromStdString(csv);
}

TRegistroRespostas::~TRegistroRespostas()
{
    Fecha();
}

void TRegistroRespostas::Fecha()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    caminho_.clear();
    quebraPendente_ = false;
}

QString TRegistroRespostas::Abre(const QString& caminho)
{
    Fecha();
    if (caminho.isEmpty())
        return TMensagem::tr("nenhum arquivo de registro de respostas foi indicado");
    const QByteArray nome = QFile::encodeName(caminho);
    auto falha = [&](int erro) {
        return TMensagem::tr("%1: o registro de respostas não pode ser aberto para escrita: %2")
            .arg(caminho, DescreveErro(erro));
    };

    // Created here, or there already: only a new file is given its header unasked.
    bool novo = true;
    int fd = ::open(nome.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
        novo = false;
        fd = ::open(nome.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
    if (fd < 0)
        return falha(errno);
    fd_ = fd;
    caminho_ = caminho;

    struct stat estado {};
    if (::fstat(fd_, &estado) != 0) {
        const int erro = errno;
        Fecha();
        return falha(erro);
    }
    if (!novo && S_ISREG(estado.st_mode) && estado.st_size > 0) {
        // Some file of the user's: answers go only after this program's header,
        // and never on the end of a line that was cut short.
        QFile existente(caminho);
        if (existente.open(QIODevice::ReadOnly)) {
            const QByteArray cabecalho = Cabecalho();
            if (existente.read(cabecalho.size()) != cabecalho) {
                Fecha();
                return TMensagem::tr("%1: o arquivo já existe e não é um registro de respostas (a primeira "
                                      "linha não é o cabeçalho do registro); escolha outro arquivo").arg(caminho);
            }
            existente.seek(estado.st_size - 1);
            quebraPendente_ = existente.read(1) != "\n";
        }
        return {};
    }

    const int erro = EscreveInteiro(Cabecalho());
    if (erro != 0) {
        // A file this call created and could not even start is not left behind.
        if (novo)
            ::unlink(nome.constData());
        Fecha();
        return falha(erro);
    }
    if (novo) {
        // The new file's name must reach the disk too, not only its bytes.
        const QByteArray pasta = QFile::encodeName(QFileInfo(caminho).absolutePath());
        const int fdPasta = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fdPasta >= 0) {
            ::fsync(fdPasta);
            ::close(fdPasta);
        }
    }
    return {};
}

int TRegistroRespostas::EscreveInteiro(const QByteArray& bytes)
{
    struct stat antes {};
    const bool regular = ::fstat(fd_, &antes) == 0 && S_ISREG(antes.st_mode);
    qsizetype escritos = 0;
    int erro = 0;
    while (escritos < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + escritos, std::size_t(bytes.size() - escritos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            erro = errno;
            break;
        }
        escritos += n;
    }
    if (erro != 0 && escritos > 0) {
        // Part of the line went in (the disk filled up on the way): those bytes
        // of this call, and nothing before them, are taken back, unless someone
        // else has appended meanwhile; then the next line starts a line of its own.
        struct stat depois {};
        if (!regular || ::fstat(fd_, &depois) != 0 || depois.st_size != antes.st_size + escritos
            || ::ftruncate(fd_, antes.st_size) != 0)
            quebraPendente_ = true;
    }
    if (erro == 0 && ::fsync(fd_) != 0 && !NadaASincronizar(errno))
        erro = errno;
    return erro;
}

QString TRegistroRespostas::Acrescenta(const TSolido& solido, const TLinhaRegistro& linha)
{
    if (fd_ < 0)
        return TMensagem::tr("nenhum registro de respostas está aberto: a resposta não foi gravada");
    if (!solido.FaceValida(linha.rodada.face))
        return TMensagem::tr("%1: a resposta não foi gravada: a rodada não tem uma face da lista").arg(caminho_);
    QByteArray bytes = LinhaCsv(solido, linha);
    const bool quebra = quebraPendente_;
    if (quebra)
        bytes.prepend('\n');
    const int erro = EscreveInteiro(bytes);
    if (erro != 0)
        return TMensagem::tr("%1: a resposta não pôde ser gravada no registro: %2").arg(caminho_, DescreveErro(erro));
    if (quebra)
        quebraPendente_ = false;
    return {};
}
