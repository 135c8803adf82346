// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArquivoConjunto.h"

#include "ErroDoSistema.h"
#include "NomeDaFace.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The messages, in the program's language; the words of the file's own
// format (visível, produto, the faces' names) stay as the file writes them.
struct TMensagem {
    Q_DECLARE_TR_FUNCTIONS(ConjuntoExercicios)
};

QString Formato()
{
    return TMensagem::tr("X Y Z FACE [ÂNGULO] [visível|produto]");
}

// A field of the line as the message quotes it: long ones cut short, and
// characters that cannot be shown replaced by a mark (a byte order mark at
// its start too, which QString::fromUtf8 would drop).
QString Citado(const std::string& utf8)
{
    constexpr qsizetype kMaximo = 40;
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString campo = decodificador.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    QString texto;
    for (const QChar c : QStringView(campo).left(kMaximo))
        texto += c.isPrint() ? c : QChar(QChar::ReplacementCharacter);
    if (campo.size() > kMaximo)
        texto += u'…';
    return u'"' + texto + u'"';
}

// The colours that name faces, as a list of choices: "amarela, azul, ... ou cinza".
QString Cores(const TSolido& solido)
{
    QStringList cores;
    for (int i = 0; i < solido.NumeroDeFaces(); ++i)
        cores << CorMostrada(solido, i);
    const QString ultima = cores.takeLast();
    return TMensagem::tr("%1 ou %2").arg(cores.join(QStringLiteral(", ")), ultima);
}

QString Limites32()
{
    using Limites = std::numeric_limits<std::int32_t>;
    return TMensagem::tr("de %1 a %2").arg(Limites::min()).arg(Limites::max());
}

QString Eixo(int eixo)
{
    static const char* const kEixos[] = {"X", "Y", "Z"};
    return QLatin1String(eixo >= 0 && eixo < 3 ? kEixos[eixo] : "?");
}

QString NaLinha(const QString& nome, int linha, const QString& oQue)
{
    // One pass: a "%2" in the file's name stays as it is.
    return TMensagem::tr("%1, linha %2: %3").arg(nome, QString::number(linha), oQue);
}

QString NoArquivo(const QString& nome, const QString& oQue)
{
    return QStringLiteral("%1: %2").arg(nome, oQue);
}

// A file over the limit, of this size (0: of a size unknown, read past the limit).
QString Grande(qint64 tamanho)
{
    const QString quanto = tamanho > 0 ? TMensagem::tr("tem %1 bytes").arg(tamanho)
                                       : TMensagem::tr("passa de %1 bytes").arg(kTamanhoMaximoConjunto);
    return TMensagem::tr("o arquivo %1, mais que o limite de um conjunto de exercícios, 1 MiB (%2 bytes)")
        .arg(quanto).arg(kTamanhoMaximoConjunto);
}

}  // namespace

QString DescreveErroDoConjunto(const TErroConjunto& erro, const TSolido& solido)
{
    switch (erro.tipo) {
    case TTipoErroConjunto::Grande:
        return Grande(qint64(erro.tamanho));
    case TTipoErroConjunto::Vazio:
        return TMensagem::tr("o arquivo está vazio: nenhuma rodada");
    case TTipoErroConjunto::SemRodadas:
        return TMensagem::tr("nenhuma rodada: o arquivo só tem linhas em branco e texto depois de #");
    case TTipoErroConjunto::Utf16:
        return TMensagem::tr("o arquivo está em UTF-16; salve-o como texto UTF-8");
    case TTipoErroConjunto::NaoUtf8:
        return TMensagem::tr("a linha tem bytes que não são texto UTF-8 (outra codificação, como Latin-1?); "
                             "salve o arquivo como UTF-8");
    case TTipoErroConjunto::CamposDeMenos:
        return TMensagem::tr("campos de menos (%1): uma rodada é %2").arg(erro.quantos).arg(Formato());
    case TTipoErroConjunto::CoordenadaNaoInteira:
        return TMensagem::tr("a coordenada %1 %2 não é um número inteiro").arg(Eixo(erro.eixo), Citado(erro.campo));
    case TTipoErroConjunto::CoordenadaGrande:
        return TMensagem::tr("a coordenada %1 %2 não cabe num inteiro de 32 bits (%3)")
            .arg(Eixo(erro.eixo), Citado(erro.campo), Limites32());
    case TTipoErroConjunto::FaltaCor:
        return TMensagem::tr("falta a cor depois de %1: uma rodada é %2").arg(Citado(erro.campo), Formato());
    case TTipoErroConjunto::FaceDesconhecida:
        return TMensagem::tr("face desconhecida %1: escreva o nome da lista (\"%2\") ou só a cor: %3")
            .arg(Citado(erro.campo), NomeMostrado(solido, solido.IndiceDaFace("Face Verde")), Cores(solido));
    case TTipoErroConjunto::CamposDemais:
        return TMensagem::tr("campos demais: depois da face vêm no máximo o ângulo e o tipo de pergunta, "
                             "e sobra %1").arg(Citado(erro.campo));
    case TTipoErroConjunto::NemAnguloNemTipo:
        return TMensagem::tr("%1 não é um ângulo (um número inteiro) nem um tipo de pergunta "
                             "(visível ou produto)").arg(Citado(erro.campo));
    case TTipoErroConjunto::AnguloNaoInteiro:
        return TMensagem::tr("o ângulo %1 não é um número inteiro").arg(Citado(erro.campo));
    case TTipoErroConjunto::AnguloGrande:
        return TMensagem::tr("o ângulo %1 não cabe no campo Ângulo da Cena (%2)").arg(Citado(erro.campo), Limites32());
    case TTipoErroConjunto::TipoDesconhecido:
        return TMensagem::tr("%1 não é um tipo de pergunta (visível ou produto)").arg(Citado(erro.campo));
    case TTipoErroConjunto::AnguloDepoisDoTipo:
        return TMensagem::tr("o ângulo vem antes do tipo de pergunta: uma rodada é %1").arg(Formato());
    case TTipoErroConjunto::TipoNaoEOUltimo:
        return TMensagem::tr("o tipo de pergunta é o último campo, e sobra %1").arg(Citado(erro.campo));
    }
    return {};
}

std::variant<TConjunto, QString> LeConjuntoDeBytes(const QByteArray& bytes, const QString& nome,
                                                   const TSolido& solido)
{
    auto lido = LeConjuntoExercicios(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                     NomesDasFacesDoPrograma(solido));
    if (auto* rodadas = std::get_if<std::vector<TRodada>>(&lido))
        return TConjunto{nome, std::move(*rodadas)};
    const TErroConjunto& erro = std::get<TErroConjunto>(lido);
    if (erro.linha > 0)
        return NaLinha(nome, erro.linha, DescreveErroDoConjunto(erro, solido));
    return NoArquivo(nome, DescreveErroDoConjunto(erro, solido));
}

std::variant<TConjunto, QString> LeConjunto(const QString& caminho, const TSolido& solido)
{
    if (caminho.isEmpty())
        return TMensagem::tr("nenhum arquivo de exercícios foi indicado");
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int erro = errno;
        if (erro == ENOENT)
            return NoArquivo(caminho, TMensagem::tr("o arquivo não existe"));
        return NoArquivo(caminho, TMensagem::tr("o arquivo não pode ser lido: %1").arg(DescreveErro(erro)));
    }
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fecha{fd};

    struct stat estado {};
    if (::fstat(fd, &estado) != 0)
        return NoArquivo(caminho, TMensagem::tr("o arquivo não pode ser lido: %1").arg(DescreveErro(errno)));
    if (S_ISDIR(estado.st_mode))
        return NoArquivo(caminho, TMensagem::tr("é uma pasta, não um arquivo de exercícios"));
    if (S_ISREG(estado.st_mode) && estado.st_size > kTamanhoMaximoConjunto)
        return NoArquivo(caminho, Grande(estado.st_size));

    // One byte more than the limit tells a file that grew, or one that has no
    // size (a device, a pipe), from one that fits.
    QByteArray bytes(kTamanhoMaximoConjunto + 1, Qt::Uninitialized);
    qsizetype lidos = 0;
    while (lidos < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + lidos, std::size_t(bytes.size() - lidos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return NoArquivo(caminho, TMensagem::tr("o arquivo não pode ser lido: %1").arg(DescreveErro(errno)));
        if (n == 0)
            break;
        lidos += n;
    }
    if (lidos > kTamanhoMaximoConjunto)
        return NoArquivo(caminho, Grande(0));
    bytes.truncate(lidos);
    return LeConjuntoDeBytes(bytes, caminho, solido);
}
