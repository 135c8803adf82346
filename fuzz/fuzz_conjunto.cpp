// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's set read from any bytes (LeConjuntoDeBytes): either a set or
// one message, never a crash, and each held to what the format promises.
//
// A set: every round's face is a face of the cube, its kind one of the
// two, its line numbers increasing and in the file; its right answer is the
// one tests/oraculos.h works out apart; every line is read alone as it reads in
// place (a round there, nothing there when blank or a comment): no line was
// skipped, and no line's meaning leaks into the next.
// A message: names the file, and either a line, the first that does not read
// alone, every line before it reading alone; or the file as a whole, which
// then holds no round at all.
#include "ArquivoConjunto.h"

#include "Geometria.h"
#include "Solido.h"
#include "oraculos.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kNome = QStringLiteral("f.txt");

[[noreturn]] void Falha(const char* oQue, const QString& detalhe)
{
    std::fprintf(stderr, "fuzz_conjunto: %s: %s\n", oQue, qUtf8Printable(detalhe));
    std::abort();
}

// What the line alone gives: read after an empty first line, so that a byte
// order mark or UTF-16's mark at its start means what it means in place past
// line 1; at line 1 it is read as it stands.
std::variant<TConjunto, QString> Sozinha(const QByteArray& linha, int numero)
{
    return LeConjuntoDeBytes(numero == 1 ? linha : "\n" + linha, kNome, SolidoCubo());
}

// Its message without "f.txt, linha N: ".
QString SemLugar(const QString& mensagem)
{
    return mensagem.section(QStringLiteral(": "), 1);
}

// Whether the file is refused as a whole for holding no round.
bool SemRodada(const std::variant<TConjunto, QString>& lido)
{
    const QString* mensagem = std::get_if<QString>(&lido);
    return mensagem
        && (*mensagem == kNome + QStringLiteral(": o arquivo está vazio: nenhuma rodada")
            || *mensagem == kNome + QStringLiteral(": nenhuma rodada: o arquivo só tem linhas em branco e texto depois de #"));
}

bool MesmaRodada(const TRodada& a, const TRodada& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.face == b.face && a.angulo == b.angulo && a.tipo == b.tipo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    static const bool configurado = (ConfiguraPontoFlutuante(), true);
    (void)configurado;
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    const auto lido = LeConjuntoDeBytes(bytes, kNome, SolidoCubo());
    // The file's lines, as the format counts them: a last line without its
    // line break is a line; nothing after the last line break is not.
    QList<QByteArray> linhas = bytes.split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();

    if (const TConjunto* conjunto = std::get_if<TConjunto>(&lido)) {
        if (conjunto->arquivo != kNome || conjunto->rodadas.empty())
            Falha("a set without its name or without rounds", conjunto->arquivo);
        int anterior = 0;
        std::size_t proxima = 0;
        for (int numero = 1; numero <= linhas.size(); ++numero) {
            const auto sozinha = Sozinha(linhas[numero - 1], numero);
            const bool temRodada = proxima < conjunto->rodadas.size() && conjunto->rodadas[proxima].linha == numero;
            if (!temRodada) {
                if (!SemRodada(sozinha))
                    Falha("a line with no round reads alone as something", QString::number(numero));
                continue;
            }
            const TRodada& r = conjunto->rodadas[proxima++];
            if (r.linha <= anterior || r.linha > linhas.size())
                Falha("line numbers out of order", QString::number(r.linha));
            anterior = r.linha;
            if (!SolidoCubo().FaceValida(r.face))
                Falha("a round without a face", QString::number(r.face));
            if (r.tipo != TTipoPergunta::Visivel && r.tipo != TTipoPergunta::Produto)
                Falha("a round of no kind", QString::number(int(r.tipo)));
            const TResposta certa = RespostaCerta(SolidoCubo(), r);
            if (certa.visivel != oraculo::Visivel(r.face, r.x, r.y, r.z)
                || certa.produto != oraculo::DistanciaAoPlano(r.face, r.x, r.y, r.z))
                Falha("a wrong answer", QString::number(r.linha));
            const TConjunto* so = std::get_if<TConjunto>(&sozinha);
            if (!so || so->rodadas.size() != 1 || !MesmaRodada(so->rodadas[0], r))
                Falha("a round reads otherwise alone", QString::number(r.linha));
        }
        if (proxima != conjunto->rodadas.size())
            Falha("a round on no line of the file", QString::number(conjunto->rodadas[proxima].linha));
        return 0;
    }

    const QString& mensagem = std::get<QString>(lido);
    const QString prefixo = kNome + QStringLiteral(", linha ");
    if (mensagem.startsWith(prefixo)) {
        bool ok = false;
        const int numero = mensagem.mid(prefixo.size()).section(u':', 0, 0).toInt(&ok);
        if (!ok || numero < 1 || numero > linhas.size())
            Falha("a message naming no line of the file", mensagem);
        const auto sozinha = Sozinha(linhas[numero - 1], numero);
        if (!std::holds_alternative<QString>(sozinha) || SemLugar(std::get<QString>(sozinha)) != SemLugar(mensagem))
            Falha("the line named reads otherwise alone", mensagem);
        for (int antes = 1; antes < numero; ++antes) {
            const auto l = Sozinha(linhas[antes - 1], antes);
            if (const QString* m = std::get_if<QString>(&l); m && m->startsWith(prefixo))
                Falha("an earlier line does not read either", mensagem + QStringLiteral(" / ") + *m);
        }
        return 0;
    }
    if (!mensagem.startsWith(kNome + QStringLiteral(": ")))
        Falha("a message naming no file", mensagem);
    if (bytes.size() > kTamanhoMaximoConjunto)
        return 0;
    // No round in the whole file: no line reads as anything alone.
    if (!SemRodada(lido))
        Falha("a message of no kind", mensagem);
    for (int numero = 1; numero <= linhas.size(); ++numero)
        if (!SemRodada(Sozinha(linhas[numero - 1], numero)))
            Falha("a round in a file said to hold none", QString::number(numero));
    return 0;
}
