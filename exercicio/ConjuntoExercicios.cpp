// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConjuntoExercicios.h"

#include "ErroDoSistema.h"
#include "FacesCubo.h"
#include "NomeDaFace.h"
#include "leinteiro.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QStringList>

#include <cerrno>
#include <cstdint>
#include <limits>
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
// characters that cannot be shown replaced by a mark.
QString Citado(QStringView campo)
{
    constexpr qsizetype kMaximo = 40;
    QString texto;
    for (const QChar c : campo.left(kMaximo))
        texto += c.isPrint() ? c : QChar(QChar::ReplacementCharacter);
    if (campo.size() > kMaximo)
        texto += u'…';
    return u'"' + texto + u'"';
}

// The colours that name faces, as a list of choices: "amarela, azul, ... ou cinza".
QString Cores()
{
    QStringList cores;
    for (int i = 0; i < kNumeroFaces; ++i)
        cores << CorMostrada(i);
    const QString ultima = cores.takeLast();
    return TMensagem::tr("%1 ou %2").arg(cores.join(QStringLiteral(", ")), ultima);
}

// A set's words (faces, "Face", the kinds) are few, and come back line
// after line; folding one (Unicode normalisation) costs more than all the
// rest of a line, so each spelling is folded once a file.
class TPalavras {
public:
    const QString& Dobrada(QStringView palavra)
    {
        const QString chave = palavra.toString();
        auto it = dobradas_.constFind(chave);
        if (it == dobradas_.cend())
            it = dobradas_.insert(chave, TextoDobrado(palavra));
        return *it;
    }

    int Face(const QString& nome)
    {
        auto it = faces_.constFind(nome);
        if (it == faces_.cend())
            it = faces_.insert(nome, FacePeloNome(nome));
        return *it;
    }

    std::optional<TTipoPergunta> Tipo(QStringView palavra)
    {
        const QString& dobrada = Dobrada(palavra);
        if (dobrada == u"visivel")
            return TTipoPergunta::Visivel;
        if (dobrada == u"produto")
            return TTipoPergunta::Produto;
        return std::nullopt;
    }

private:
    QHash<QString, QString> dobradas_;
    QHash<QString, int> faces_;
};

QString Limites32()
{
    using Limites = std::numeric_limits<std::int32_t>;
    return TMensagem::tr("de %1 a %2").arg(Limites::min()).arg(Limites::max());
}

// Reads one line's fields into rodada; an empty text when they read,
// otherwise what is wrong with them.
QString LeCampos(const std::vector<QStringView>& campos, TPalavras& palavras, TRodada& rodada)
{
    if (campos.size() < 4)
        return TMensagem::tr("campos de menos (%1): uma rodada é %2").arg(campos.size()).arg(Formato());

    static const char* const kEixos[] = {"X", "Y", "Z"};
    std::int32_t* const coordenadas[] = {&rodada.x, &rodada.y, &rodada.z};
    for (int i = 0; i < 3; ++i) {
        const auto valor = LeInteiro32(campos[i]);
        if (valor) {
            *coordenadas[i] = *valor;
            continue;
        }
        if (TemFormaDeInteiro(campos[i]))
            return TMensagem::tr("a coordenada %1 %2 não cabe num inteiro de 32 bits (%3)")
                .arg(QLatin1String(kEixos[i]), Citado(campos[i]), Limites32());
        return TMensagem::tr("a coordenada %1 %2 não é um número inteiro")
            .arg(QLatin1String(kEixos[i]), Citado(campos[i]));
    }

    // The face: "Face" and a colour (two fields), or a colour alone.
    std::size_t depois = 4;
    QString nomeDaFace = campos[3].toString();
    if (palavras.Dobrada(campos[3]) == u"face") {
        if (campos.size() < 5)
            return TMensagem::tr("falta a cor depois de %1: uma rodada é %2").arg(Citado(campos[3]), Formato());
        nomeDaFace += u' ' + campos[4].toString();
        depois = 5;
    }
    rodada.face = palavras.Face(nomeDaFace);
    if (!FaceValida(rodada.face))
        return TMensagem::tr("face desconhecida %1: escreva o nome da lista (\"%2\") ou só a cor: %3")
            .arg(Citado(nomeDaFace), NomeMostrado(IndiceDaFace("Face Verde")), Cores());

    // Then at most the angle and the kind, in that order.
    const std::size_t resto = campos.size() - depois;
    if (resto > 2)
        return TMensagem::tr("campos demais: depois da face vêm no máximo o ângulo e o tipo de pergunta, "
                              "e sobra %1").arg(Citado(campos[depois + 2]));
    rodada.angulo.reset();
    rodada.tipo = TTipoPergunta::Visivel;
    std::size_t i = depois;
    if (i < campos.size() && !palavras.Tipo(campos[i])) {
        const QStringView campo = campos[i];
        if (!TemFormaDeInteiro(campo)) {
            if (resto == 1)
                return TMensagem::tr("%1 não é um ângulo (um número inteiro) nem um tipo de pergunta "
                                      "(visível ou produto)").arg(Citado(campo));
            return TMensagem::tr("o ângulo %1 não é um número inteiro").arg(Citado(campo));
        }
        rodada.angulo = LeInteiro32(campo);
        if (!rodada.angulo)
            return TMensagem::tr("o ângulo %1 não cabe no campo Ângulo da Cena (%2)")
                .arg(Citado(campo), Limites32());
        ++i;
    }
    if (i < campos.size()) {
        const auto tipo = palavras.Tipo(campos[i]);
        if (!tipo)
            return TMensagem::tr("%1 não é um tipo de pergunta (visível ou produto)").arg(Citado(campos[i]));
        rodada.tipo = *tipo;
        ++i;
    }
    if (i < campos.size()) {
        // The kind came first: "visível 30", or "visível produto".
        if (TemFormaDeInteiro(campos[i]))
            return TMensagem::tr("o ângulo vem antes do tipo de pergunta: uma rodada é %1").arg(Formato());
        return TMensagem::tr("o tipo de pergunta é o último campo, e sobra %1").arg(Citado(campos[i]));
    }
    return {};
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

QString Grande(const QString& nome, qint64 tamanho)
{
    const QString quanto = tamanho > 0 ? TMensagem::tr("tem %1 bytes").arg(tamanho)
                                       : TMensagem::tr("passa de %1 bytes").arg(kTamanhoMaximoConjunto);
    return NoArquivo(nome, TMensagem::tr("o arquivo %1, mais que o limite de um conjunto de exercícios, "
                                          "1 MiB (%2 bytes)").arg(quanto).arg(kTamanhoMaximoConjunto));
}

}  // namespace

std::variant<TConjunto, QString> LeConjuntoDeBytes(const QByteArray& bytes, const QString& nome)
{
    if (bytes.size() > kTamanhoMaximoConjunto)
        return Grande(nome, bytes.size());

    QByteArrayView resto(bytes);
    // Text saved as UTF-16 starts with its byte order mark, which is never UTF-8.
    if (resto.startsWith("\xFF\xFE") || resto.startsWith("\xFE\xFF"))
        return NaLinha(nome, 1, TMensagem::tr("o arquivo está em UTF-16; salve-o como texto UTF-8"));
    // Marks inside a line are kept, and read as what they are: no blank.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);

    TConjunto conjunto{nome, {}};
    TPalavras palavras;
    std::vector<QStringView> campos;
    int numero = 0;
    while (!resto.isEmpty()) {
        ++numero;
        const qsizetype fim = resto.indexOf('\n');
        QByteArrayView linha = fim < 0 ? resto : resto.first(fim);
        resto = fim < 0 ? QByteArrayView() : resto.sliced(fim + 1);
        if (linha.endsWith('\r'))
            linha.chop(1);
        // A byte order mark opens the file, or a line where two files were joined.
        if (linha.startsWith("\xEF\xBB\xBF"))
            linha = linha.sliced(3);
        if (!linha.isValidUtf8())
            return NaLinha(nome, numero, TMensagem::tr("a linha tem bytes que não são texto UTF-8 (outra "
                                                        "codificação, como Latin-1?); salve o arquivo como UTF-8"));
        const qsizetype comentario = linha.indexOf('#');
        if (comentario >= 0)
            linha.truncate(comentario);
        const QString texto = utf8.decode(linha);

        campos.clear();
        for (qsizetype i = 0; i < texto.size();) {
            if (texto[i].isSpace()) {
                ++i;
                continue;
            }
            qsizetype j = i;
            while (j < texto.size() && !texto[j].isSpace())
                ++j;
            campos.push_back(QStringView(texto).sliced(i, j - i));
            i = j;
        }
        if (campos.empty())
            continue;

        TRodada rodada{};
        const QString erro = LeCampos(campos, palavras, rodada);
        if (!erro.isEmpty())
            return NaLinha(nome, numero, erro);
        rodada.linha = numero;
        conjunto.rodadas.push_back(rodada);
    }
    if (conjunto.rodadas.empty())
        return NoArquivo(nome, bytes.isEmpty() ? TMensagem::tr("o arquivo está vazio: nenhuma rodada")
                                               : TMensagem::tr("nenhuma rodada: o arquivo só tem linhas em "
                                                                "branco e texto depois de #"));
    return conjunto;
}

std::variant<TConjunto, QString> LeConjunto(const QString& caminho)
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
        return Grande(caminho, estado.st_size);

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
        return Grande(caminho, 0);
    bytes.truncate(lidos);
    return LeConjuntoDeBytes(bytes, caminho);
}
