// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// bancada: runs our program and the bare baseline side by side, alternating
// them (A B A B ...) so that drift of the machine falls on both alike, and
// prints a table of medians and ratios; its last line is one JSON object.
//
//   bancada [--curto] [--apenas partida,quadro,memoria,instrucoes,latencia,seguidas,arrasto,exercicio,conjunto]
//
// --curto is a quick smoke run: few repetitions, figures not meant to be quoted.
// --apenas measures only the parts named (while working on one of them).
#include "medida.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

using TFiguras = std::map<QString, double>;

// What one child process gave back. A default-constructed one, with no figures and ok false, also
// stands in main for a part that was not selected; the lookups through Valor then read every
// figure of it as 0.
struct TExecucao {
    TFiguras figuras;
    // Figures such as quadros_ns are points in time, not durations, so main subtracts this from
    // them. That only works while the child reads the same clock as AgoraNs does here.
    qint64 inicioNs = 0;  // just before the process was started
    // True only after a normal exit with code 0. The figures may be partly or wholly filled even
    // when this is false, so whoever needs a complete run has to look here.
    bool ok = false;
};

// Folder of the driver's own executable, where the measured programs are looked for. main must set
// it before the first call of Executa, which builds every program path from it.
QString gPasta;

// Runs one program to its end, blocking, and collects its figures from standard output. `antes` is
// an optional wrapper command with its own arguments. The limit defaults to 600000 ms, ten
// minutes; a run that has not finished by then is killed and comes back with ok false and no
// figures.
TExecucao Executa(const QString& programa, const QStringList& argumentos, const QStringList& antes = {},
                  int limiteMs = 600000)
{
    QProcess processo;
    // The child's messages go straight to our standard error, so only standard output is captured
    // and parsed below.
    processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QString comando = QDir(gPasta).filePath(programa);
    QStringList tudo = argumentos;
    if (!antes.isEmpty()) {
        // The wrapper's first word becomes the command and the measured program moves among its
        // arguments. With antes = {valgrind, --quiet} and arguments {quadro, 20}, this starts
        // valgrind with --quiet, the program's full path, quadro and 20.
        tudo = antes.mid(1) + QStringList{comando} + argumentos;
        comando = antes.first();
    }
    TExecucao execucao;
    // Taken as the last thing before the start, so that the time the system needs to create the
    // process counts towards the start figures.
    execucao.inicioNs = AgoraNs();
    processo.start(comando, tudo);
    // Also false when the process could not be started at all, so a missing executable is reported
    // with the same message as one that ran out of time.
    if (!processo.waitForFinished(limiteMs)) {
        processo.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed on return.
        processo.waitForFinished();
        std::fprintf(stderr, "bancada: %s %s did not finish\n", qPrintable(programa), qPrintable(argumentos.join(' ')));
        return execucao;
    }
    for (const QByteArray& linha : processo.readAllStandardOutput().split('\n')) {
        // A figure is a line of exactly three words separated by single spaces: "resultado
        // quadro_mediana_ms 0.412" stores 0.412 under quadro_mediana_ms. Other lines are ignored,
        // a key that comes twice keeps its last value, and a value that is not a number becomes 0.
        const QList<QByteArray> partes = linha.trimmed().split(' ');
        if (partes.size() == 3 && partes[0] == "resultado")
            execucao.figuras[QString::fromLatin1(partes[1])] = partes[2].toDouble();
    }
    // The exit code means something only after a normal exit, so a crash has to be ruled out as
    // well.
    execucao.ok = processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
    if (!execucao.ok)
        std::fprintf(stderr, "bancada: %s %s failed (exit %d)\n", qPrintable(programa),
                     qPrintable(argumentos.join(' ')), processo.exitCode());
    return execucao;
}

// Names of executables expected in the driver's own folder. They are also the second half of the
// sample keys in main, as in "quadro/bancada-base", so a sample must be stored and read with the
// same constant.
const QString kPrograma = QStringLiteral("bancada-programa");
const QString kBase = QStringLiteral("bancada-base");
const QString kBaseTexto = QStringLiteral("bancada-base-texto");
const QString kConjunto = QStringLiteral("bancada-conjunto");

// Instructions per frame under callgrind, counted between the measurer's zero and dump.
double InstrucoesPorQuadro(const QString& programa, int quadros)
{
    // Scratch folder for callgrind's output, removed with its contents when this function returns;
    // the dump has to be read before then.
    QTemporaryDir pasta;
    // Valgrind replaces %p with the process number, so the files of separate processes do not
    // overwrite one another.
    const QString saida = pasta.filePath(QStringLiteral("cg.%p"));
    const TExecucao e = Executa(programa, {QStringLiteral("quadro"), QString::number(quadros)},
                                {QStringLiteral("valgrind"), QStringLiteral("--tool=callgrind"),
                                 QStringLiteral("--callgrind-out-file=") + saida, QStringLiteral("--dump-instr=no"),
                                 QStringLiteral("--quiet")});
    if (!e.ok)
        return 0;
    // Numbered parts are the dumps made while the program runs, and .1 is the first of them. The
    // file written at exit has no such number and is passed over, as it covers more than the
    // measured frames.
    for (const QString& nome : QDir(pasta.path()).entryList({QStringLiteral("cg.*.1")})) {
        QFile arquivo(pasta.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        while (!arquivo.atEnd()) {
            const QByteArray linha = arquivo.readLine().trimmed();
            // Either line holds the cost of the whole dump as its second word. With 20 frames,
            // "summary: 60000000" gives 3000000 instructions per frame. The first such line found
            // ends the search; without one the result is 0, which main counts as a failure.
            if (linha.startsWith("summary:") || linha.startsWith("totals:"))
                return linha.split(' ').value(1).toDouble() / quadros;
        }
    }
    return 0;
}

// Looks along the PATH, as the start of the wrapper does. It lets main tell a machine without
// valgrind, which is only mentioned, from a callgrind run that went wrong, which fails the
// benchmark.
bool TemValgrind()
{
    return !QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty();
}

// A zero or negative baseline gives 0 instead of a division by zero. Zero is this program's mark
// for "not measured": the table shows 0.000 and the JSON turns it into null.
double Razao(double a, double b)
{
    return b > 0 ? a / b : 0;
}

// Reads a figure by name, with 0 for one the run did not report. A misspelt key therefore shows up
// as an unmeasured figure, not as an error.
double Valor(const TFiguras& f, const char* chave)
{
    const auto it = f.find(QString::fromLatin1(chave));
    return it == f.end() ? 0 : it->second;
}

}  // namespace

// Runs the parts one after another, gathers their samples, and only then takes medians and prints.
// Progress and errors go to standard error, so that standard output holds just the table and the
// JSON line.
int main(int argc, char* argv[])
{
    QCoreApplication aplicacao(argc, argv);
    // applicationDirPath needs the application object, so this cannot come before it.
    gPasta = QCoreApplication::applicationDirPath();
    const bool curto = aplicacao.arguments().contains(QStringLiteral("--curto"));
    // The sizes of each part, quick run first. More repetitions mean more processes started: the
    // start part alone runs three programs 11 times, 33 processes, in a full run.
    const int repeticoes = curto ? 2 : 11;
    const int quadros = curto ? 30 : 300;
    const int repeticoesQuadro = curto ? 1 : 5;
    const int digitadas = curto ? 40 : 800;
    const int passosSeta = curto ? 5 : 250;
    const int seguidas = curto ? 200 : 10000;
    const int quadrosCallgrind = curto ? 3 : 20;
    // Set by any run that fails and never cleared. The measuring goes on regardless; the flag ends
    // up in failed_runs and in the exit code.
    bool falhou = false;
    // Position 0 is the program's own name and -1 means the option is absent, so only a positive
    // index counts.
    const int indiceApenas = aplicacao.arguments().indexOf(QStringLiteral("--apenas"));
    const QStringList apenas = indiceApenas > 0 ? aplicacao.arguments().value(indiceApenas + 1).split(',')
                                                : QStringList();
    // With no list every part is measured. Names must match whole and in the same case. The
    // progress lines are printed without asking this, so they appear for skipped parts too.
    auto mede = [&](const char* parte) { return apenas.isEmpty() || apenas.contains(QLatin1String(parte)); };

    // Samples per figure and program, medians taken at the end.
    std::map<QString, std::vector<double>> amostras;
    // Executa plus the record of failure. The measurements in main go through here, except those
    // under callgrind, which check their results themselves. The warm-up runs use it too, so a
    // program that cannot start is already noticed there.
    auto executa = [&](const QString& programa, const QStringList& argumentos) {
        const TExecucao e = Executa(programa, argumentos);
        falhou |= !e.ok;
        return e;
    };

    // One start of each first, so the shader cache and the page cache are warm for both alike.
    for (const QString& p : {kBase, kBaseTexto, kPrograma})
        executa(p, {QStringLiteral("partida")});

    std::fprintf(stderr, "bancada: start, %d runs of each, alternating (baseline, baseline with text, program)\n",
                 repeticoes);
    // The selected part is tested in the loop condition, so an unselected one makes no runs and
    // leaves no samples. The inner loop goes through the programs once per repetition, which is
    // what alternates them.
    for (int r = 0; r < repeticoes && mede("partida"); ++r)
        for (const QString& p : {kBase, kBaseTexto, kPrograma}) {
            const TExecucao e = executa(p, {QStringLiteral("partida")});
            // Both operands are clock readings in nanoseconds, and the division makes
            // milliseconds. A process started at 5000000000 whose first frames came at 5250000000
            // gives 250 ms.
            amostras["partida/" + p].push_back((Valor(e.figuras, "quadros_ns") - double(e.inicioNs)) / 1e6);
            amostras["ocioso/" + p].push_back((Valor(e.figuras, "ocioso_ns") - double(e.inicioNs)) / 1e6);
        }

    std::fprintf(stderr, "bancada: frames, %d runs of %d frames each, alternating\n", repeticoesQuadro, quadros);
    for (int r = 0; r < repeticoesQuadro && mede("quadro"); ++r)
        for (const QString& p : {kBase, kPrograma}) {
            const TExecucao e = executa(p, {QStringLiteral("quadro"), QString::number(quadros)});
            // Each run already reports the median of its own frames, so the table shows a median
            // of medians, in which one disturbed run weighs little.
            amostras["quadro/" + p].push_back(Valor(e.figuras, "quadro_mediana_ms"));
        }

    // A frame asked for after the program has been idle, as a keystroke is:
    // the floor that keystroke latency is measured against, at the typing
    // (30 ms) and held-arrow (100 ms) cadences.
    const int quadrosOciosos = curto ? 10 : 100;
    // The idle time is both the third argument of the measured program and part of the sample key,
    // so a cadence added here also needs its own lookups among the medians below.
    for (const int espaco : {30, 100}) {
        std::fprintf(stderr, "bancada: frames after %d ms idle, %d runs of %d frames each, alternating\n", espaco,
                     repeticoesQuadro, quadrosOciosos);
        for (int r = 0; r < repeticoesQuadro && mede("quadro"); ++r)
            for (const QString& p : {kBase, kPrograma}) {
                const TExecucao e = executa(p, {QStringLiteral("quadro"), QString::number(quadrosOciosos),
                                                QString::number(espaco)});
                // Gives keys such as "ocioso30/bancada-base". The plain "ocioso/" keys are
                // something else: the time from start to an idle event loop.
                amostras[QStringLiteral("ocioso%1/").arg(espaco) + p].push_back(Valor(e.figuras, "quadro_mediana_ms"));
                amostras[QStringLiteral("ocioso%1_p99/").arg(espaco) + p].push_back(Valor(e.figuras, "quadro_p99_ms"));
            }
    }

    // A frame in which a line of text changes beside the views, as every
    // exercise key and every new verdict changes the status text, after
    // 100 ms of idleness: our window against the baseline with text.
    std::fprintf(stderr, "bancada: frames with a new text after 100 ms idle, %d runs of %d frames each, alternating\n",
                 repeticoesQuadro, quadrosOciosos);
    // Runs for "exercicio" alone as well, because the exercise rows of the table are compared with
    // the texto100 samples of the baseline with text.
    for (int r = 0; r < repeticoesQuadro && (mede("quadro") || mede("exercicio")); ++r)
        for (const QString& p : {kBaseTexto, kPrograma}) {
            // The arguments are positional: number of frames, idle milliseconds, then the word
            // that asks for a text change. The idle time is therefore given even though it does
            // not vary here.
            const TExecucao e = executa(p, {QStringLiteral("quadro"), QString::number(quadrosOciosos),
                                            QStringLiteral("100"), QStringLiteral("texto")});
            amostras["texto100/" + p].push_back(Valor(e.figuras, "quadro_mediana_ms"));
            amostras["texto100_p99/" + p].push_back(Valor(e.figuras, "quadro_p99_ms"));
        }

    std::fprintf(stderr, "bancada: peak memory, %d runs of each, alternating\n", repeticoes);
    for (int r = 0; r < repeticoes && mede("memoria"); ++r)
        for (const QString& p : {kBase, kBaseTexto, kPrograma}) {
            const TExecucao e = executa(p, {QStringLiteral("memoria")});
            amostras["memoria/" + p].push_back(Valor(e.figuras, "memoria_pico_kib"));
        }

    // These stay 0 when nothing is counted, which prints as "-" in the table and as null in the
    // JSON.
    double instrucoesPrograma = 0, instrucoesBase = 0;
    if (!mede("instrucoes") || curto) {
        // Under callgrind the driver's JIT start alone takes a minute: not for a smoke run.
    } else if (TemValgrind()) {
        std::fprintf(stderr, "bancada: instructions per frame under callgrind (%d frames)\n", quadrosCallgrind);
        instrucoesBase = InstrucoesPorQuadro(kBase, quadrosCallgrind);
        instrucoesPrograma = InstrucoesPorQuadro(kPrograma, quadrosCallgrind);
        // InstrucoesPorQuadro returns 0 for a failed run and for a dump without a total. Both are
        // failures here, since valgrind is known to be installed in this branch.
        falhou |= instrucoesBase == 0 || instrucoesPrograma == 0;
    } else {
        std::fprintf(stderr, "bancada: valgrind is not installed: no instruction counts\n");
    }

    std::fprintf(stderr, "bancada: keystroke latency, %d typed changes and %d held-arrow steps\n", digitadas,
                 passosSeta);
    // When the part is skipped, the empty result does not touch falhou, since executa is never
    // called. The rows of this part take their baseline from the "quadro" part, so selecting
    // "latencia" alone leaves them without a ratio.
    const TExecucao latencia = mede("latencia") ? executa(kPrograma, {QStringLiteral("latencia"),
                                                                      QString::number(digitadas),
                                                                      QString::number(passosSeta)})
                                                : TExecucao();
    std::fprintf(stderr, "bancada: %d changes back to back\n", seguidas);
    // One long run, not several: the question is whether the program gets slower or larger as
    // changes pile up within a single process, which restarts would hide.
    const TExecucao crescimento = mede("seguidas") ? executa(kPrograma, {QStringLiteral("seguidas"),
                                                                         QString::number(seguidas)})
                                                   : TExecucao();

    // A drag: mouse moves 16 ms apart (the next one 16 ms after the last frame
    // is on screen), against the baseline's frames asked for after the same
    // idleness, and against keystrokes at the same cadence.
    const int movimentos = curto ? 20 : 300;
    const int espacoArrasto = 16;
    // Added up over the runs instead of going through a median, which would hide a wrong verdict
    // that occurs in one run out of five.
    double vereditosArrasto = 0;
    std::fprintf(stderr, "bancada: a drag, %d runs of %d moves %d ms apart, alternating with the baseline\n",
                 repeticoesQuadro, movimentos, espacoArrasto);
    for (int r = 0; r < repeticoesQuadro && mede("arrasto"); ++r) {
        // The floor runs within the same repetition as the drag, with the same number of frames
        // and the same idleness, so that both see the machine in the same state.
        const TExecucao piso = executa(kBase, {QStringLiteral("quadro"), QString::number(movimentos),
                                               QString::number(espacoArrasto)});
        amostras["arrasto_piso/" + kBase].push_back(Valor(piso.figuras, "quadro_mediana_ms"));
        amostras["arrasto_piso_p99/" + kBase].push_back(Valor(piso.figuras, "quadro_p99_ms"));
        const TExecucao e = executa(kPrograma, {QStringLiteral("arrasto"), QString::number(movimentos),
                                                QString::number(espacoArrasto)});
        amostras["arrasto/" + kPrograma].push_back(Valor(e.figuras, "arrasto_p50_ms"));
        amostras["arrasto_p99/" + kPrograma].push_back(Valor(e.figuras, "arrasto_p99_ms"));
        // Keystrokes measured by the same process as the drag, so comparing the two leaves out
        // differences between runs.
        amostras["arrasto_tecla/" + kPrograma].push_back(Valor(e.figuras, "arrasto_tecla_p50_ms"));
        amostras["arrasto_tecla_p99/" + kPrograma].push_back(Valor(e.figuras, "arrasto_tecla_p99_ms"));
        amostras["arrasto_movimentos/" + kPrograma].push_back(Valor(e.figuras, "arrasto_movimentos"));
        vereditosArrasto += Valor(e.figuras, "vereditos_errados");
    }

    // The exercise mode's keys: entering it, each reveal and each next round,
    // a key 100 ms after the last one's frames, as a held arrow's steps come.
    const int ciclosExercicio = curto ? 2 : 25;
    const int espacoExercicio = 100;
    std::fprintf(stderr, "bancada: the exercise mode's keys, %d random sets of 10 rounds, %d ms apart\n",
                 ciclosExercicio, espacoExercicio);
    const TExecucao exercicio = mede("exercicio") ? executa(kPrograma, {QStringLiteral("exercicio"),
                                                                         QString::number(ciclosExercicio),
                                                                         QString::number(espacoExercicio)})
                                                  : TExecucao();
    // Refers into exercicio, which lives until main returns, as do the other short names for
    // figures below.
    const TFiguras& ex = exercicio.figuras;

    // A teacher's set of 10,000 lines, loaded from its file as the exercise mode loads it.
    const int linhasConjunto = 10000;
    // Repeated loads within one process. The loader times its very first load apart from these, so
    // a full run reads the file 52 times.
    const int cargasConjunto = curto ? 3 : 51;
    std::fprintf(stderr, "bancada: a teacher's set of %d lines, loaded %d times\n", linhasConjunto, cargasConjunto);
    const TExecucao conjunto = mede("conjunto") ? executa(kConjunto, {QString::number(linhasConjunto),
                                                                       QString::number(cargasConjunto)})
                                                : TExecucao();
    const TFiguras& cj = conjunto.figuras;

    // The key must be spelt exactly as where the samples were stored. A part that was not
    // measured, or a misspelt key, makes operator[] create an empty list, so Mediana has to accept
    // one.
    auto mediana = [&](const char* chave, const QString& programa) {
        return Mediana(amostras[QString::fromLatin1(chave) + '/' + programa]);
    };
    const double partida = mediana("partida", kPrograma), partidaBase = mediana("partida", kBase);
    const double ocioso = mediana("ocioso", kPrograma), ociosoBase = mediana("ocioso", kBase);
    const double quadro = mediana("quadro", kPrograma), quadroBase = mediana("quadro", kBase);
    const double memoria = mediana("memoria", kPrograma), memoriaBase = mediana("memoria", kBase);
    const double partidaTexto = mediana("partida", kBaseTexto), memoriaTexto = mediana("memoria", kBaseTexto);
    const double ocioso30Base = mediana("ocioso30", kBase), ocioso30P99Base = mediana("ocioso30_p99", kBase);
    const double ocioso100Base = mediana("ocioso100", kBase), ocioso100P99Base = mediana("ocioso100_p99", kBase);
    const double ocioso30 = mediana("ocioso30", kPrograma), ocioso100 = mediana("ocioso100", kPrograma);
    const double texto100 = mediana("texto100", kPrograma), texto100P99 = mediana("texto100_p99", kPrograma);
    const double texto100Base = mediana("texto100", kBaseTexto);
    const double texto100P99Base = mediana("texto100_p99", kBaseTexto);
    const TFiguras& l = latencia.figuras;
    const TFiguras& c = crescimento.figuras;
    // Only these four parts contribute verdicts. A single wrong one makes the whole benchmark
    // fail, since fast but wrong answers are worth nothing.
    const double vereditosErrados = Valor(l, "vereditos_errados") + Valor(c, "vereditos_errados") + vereditosArrasto
                                    + Valor(ex, "vereditos_errados");
    const double arrasto = mediana("arrasto", kPrograma), arrastoP99 = mediana("arrasto_p99", kPrograma);
    const double arrastoPiso = mediana("arrasto_piso", kBase), arrastoPisoP99 = mediana("arrasto_piso_p99", kBase);
    const double arrastoTecla = mediana("arrasto_tecla", kPrograma);
    const double arrastoTeclaP99 = mediana("arrasto_tecla_p99", kPrograma);

    std::printf("%-44s %14s %14s %8s\n", "figure (medians)", "program", "baseline", "ratio");
    // Prints one row. The format must take exactly one double and serves both columns: 12.5
    // against 10 with "%.1f" gives 12.5, 10.0 and a ratio of 1.250. Values that are not positive
    // appear as "-". The copies go through text first so that both a number and the dash fit the
    // same column width.
    auto linha = [](const char* nome, double programa, double base, const char* formato) {
        char a[32], b[32];
        std::snprintf(a, sizeof a, formato, programa);
        std::snprintf(b, sizeof b, formato, base);
        std::printf("%-44s %14s %14s %8.3f\n", nome, programa > 0 ? a : "-", base > 0 ? b : "-",
                    Razao(programa, base));
    };
    linha("start to both first frames (ms)", partida, partidaBase, "%.1f");
    linha("start to event loop idle (ms)", ocioso, ociosoBase, "%.1f");
    // The program's start time is the same as two rows above; only the baseline changes, to the
    // one that also pays for showing text.
    linha("  against the baseline with one line of text", partida, partidaTexto, "%.1f");
    linha("one frame, both views (ms)", quadro, quadroBase, "%.3f");
    linha("one frame, both views (instructions)", instrucoesPrograma, instrucoesBase, "%.0f");
    linha("one frame after 30 ms idle (ms)", ocioso30, ocioso30Base, "%.3f");
    linha("  its p99 (ms)", mediana("ocioso30_p99", kPrograma), ocioso30P99Base, "%.3f");
    linha("one frame after 100 ms idle (ms)", ocioso100, ocioso100Base, "%.3f");
    linha("  its p99 (ms)", mediana("ocioso100_p99", kPrograma), ocioso100P99Base, "%.3f");
    linha("  with a new text, against the baseline's (ms)", texto100, texto100Base, "%.3f");
    linha("  its p99 (ms)", texto100P99, texto100P99Base, "%.3f");
    linha("peak resident memory (KiB)", memoria, memoriaBase, "%.0f");
    linha("  against the baseline with one line of text", memoria, memoriaTexto, "%.0f");
    // Keystrokes against the baseline's frames at the same cadence.
    linha("typing (30 ms apart): latency p50 (ms)", Valor(l, "latencia_digitacao_p50_ms"), ocioso30Base, "%.3f");
    linha("typing (30 ms apart): latency p99 (ms)", Valor(l, "latencia_digitacao_p99_ms"), ocioso30P99Base, "%.3f");
    linha("held arrow (100 ms): latency p50 (ms)", Valor(l, "latencia_seta_p50_ms"), ocioso100Base, "%.3f");
    linha("held arrow (100 ms): latency p99 (ms)", Valor(l, "latencia_seta_p99_ms"), ocioso100P99Base, "%.3f");
    // No single baseline frame matches this mix of the two cadences, so the row has no ratio.
    // Printed directly, it shows 0.000 and not a dash when the part was skipped.
    std::printf("%-44s %14.3f %14s\n", "keystroke latency p50, all (ms)", Valor(l, "latencia_p50_ms"), "-");
    std::printf("%-44s %14.3f %14s\n", "keystroke latency p99, all (ms)", Valor(l, "latencia_p99_ms"), "-");
    // Twice the baseline's back-to-back frame: a median of 0.4 ms gives a budget of 0.8 ms. It is
    // printed for the reader to compare; exceeding it does not change the exit code.
    std::printf("%-44s %14.3f %14s\n", "latency budget: 2 x baseline frame (ms)", 2 * quadroBase, "-");
    std::printf("%-44s %14.3f %14.3f\n", "back to back: first vs last 1000, p50 (ms)",
                Valor(c, "seguidas_inicio_p50_ms"), Valor(c, "seguidas_fim_p50_ms"));
    // In the three back-to-back rows the two columns are not program and baseline but the
    // beginning and the end of the same run, so similar numbers mean no growth.
    std::printf("%-44s %14.3f %14.3f\n", "back to back: first vs last 1000, p99 (ms)",
                Valor(c, "seguidas_inicio_p99_ms"), Valor(c, "seguidas_fim_p99_ms"));
    std::printf("%-44s %14.0f %14.0f\n", "back to back: resident memory at 1000, end (KiB)",
                Valor(c, "seguidas_memoria_inicio_kib"), Valor(c, "seguidas_memoria_fim_kib"));
    linha("drag (moves 16 ms apart): latency p50 (ms)", arrasto, arrastoPiso, "%.3f");
    linha("drag (moves 16 ms apart): latency p99 (ms)", arrastoP99, arrastoPisoP99, "%.3f");
    linha("  keystrokes at the same cadence, p50 (ms)", arrastoTecla, arrastoPiso, "%.3f");
    linha("  keystrokes at the same cadence, p99 (ms)", arrastoTeclaP99, arrastoPisoP99, "%.3f");
    // Here the baseline column holds the program's own keystroke latency: a ratio near 1 means
    // that a mouse move costs about as much as a key.
    linha("  drag against keystrokes, p50 (ms)", arrasto, arrastoTecla, "%.3f");
    linha("  drag against keystrokes, p99 (ms)", arrastoP99, arrastoTeclaP99, "%.3f");
    // The exercise mode's keys, each of which changes the status text, against
    // the baseline's frame with a new text after as much idleness.
    linha("exercise: entering (Enter) p50 (ms)", Valor(ex, "exercicio_entrada_p50_ms"), texto100Base, "%.3f");
    linha("exercise: entering (Enter) p99 (ms)", Valor(ex, "exercicio_entrada_p99_ms"), texto100P99Base, "%.3f");
    linha("exercise: reveal (V, I, Enter) p50 (ms)", Valor(ex, "exercicio_revelacao_p50_ms"), texto100Base, "%.3f");
    linha("exercise: reveal (V, I, Enter) p99 (ms)", Valor(ex, "exercicio_revelacao_p99_ms"), texto100P99Base, "%.3f");
    linha("exercise: next round (N) p50 (ms)", Valor(ex, "exercicio_proxima_p50_ms"), texto100Base, "%.3f");
    linha("exercise: next round (N) p99 (ms)", Valor(ex, "exercicio_proxima_p99_ms"), texto100P99Base, "%.3f");
    std::printf("%-44s %14.3f %14s\n", "teacher's set, 10000 lines: load p50 (ms)", Valor(cj, "conjunto_mediana_ms"), "-");
    std::printf("%-44s %14.3f %14s\n", "  its slowest load (ms)", Valor(cj, "conjunto_max_ms"), "-");
    std::printf("%-44s %14.3f %14s\n", "  the process's first load (ms)", Valor(cj, "conjunto_primeira_ms"), "-");
    // The only row where 0 is the wished-for result and not a sign of something unmeasured.
    std::printf("%-44s %14.0f\n", "wrong verdicts seen while measuring", vereditosErrados);

    // Figures a run did not measure are null, not zero.
    auto j = [](double v) { return v > 0 ? QJsonValue(v) : QJsonValue(); };
    // Most values pass through j, but mode, repetitions, wrong_verdicts and failed_runs do not,
    // since zero or false is a real answer there. drag_idle_ms is a constant, so it asks mede
    // itself whether to be null. QJsonObject keeps its keys sorted, so the printed order is not
    // the order written here.
    QJsonObject json{
        {"mode", curto ? "short" : "full"},
        {"repetitions", repeticoes},
        {"start_ms", j(partida)},
        {"start_ms_baseline", j(partidaBase)},
        {"start_ratio", j(Razao(partida, partidaBase))},
        {"start_idle_ms", j(ocioso)},
        {"start_idle_ms_baseline", j(ociosoBase)},
        {"start_idle_ratio", j(Razao(ocioso, ociosoBase))},
        {"frame_ms", j(quadro)},
        {"frame_ms_baseline", j(quadroBase)},
        {"frame_ratio", j(Razao(quadro, quadroBase))},
        {"frame_instructions", j(instrucoesPrograma)},
        {"frame_instructions_baseline", j(instrucoesBase)},
        {"frame_instructions_ratio", j(Razao(instrucoesPrograma, instrucoesBase))},
        {"latency_changes", j(Valor(l, "latencia_mudancas"))},
        {"latency_p50_ms", j(Valor(l, "latencia_p50_ms"))},
        {"latency_p99_ms", j(Valor(l, "latencia_p99_ms"))},
        {"latency_typing_p99_ms", j(Valor(l, "latencia_digitacao_p99_ms"))},
        {"latency_arrow_p99_ms", j(Valor(l, "latencia_seta_p99_ms"))},
        {"latency_budget_ms", j(2 * quadroBase)},
        {"latency_typing_p50_ms", j(Valor(l, "latencia_digitacao_p50_ms"))},
        {"latency_arrow_p50_ms", j(Valor(l, "latencia_seta_p50_ms"))},
        {"idle30_frame_ms", j(ocioso30)},
        {"idle30_frame_ms_baseline", j(ocioso30Base)},
        {"idle30_frame_p99_ms_baseline", j(ocioso30P99Base)},
        {"idle100_frame_ms", j(ocioso100)},
        {"idle100_frame_ms_baseline", j(ocioso100Base)},
        {"idle100_frame_p99_ms_baseline", j(ocioso100P99Base)},
        {"idle100_text_frame_ms", j(texto100)},
        {"idle100_text_frame_p99_ms", j(texto100P99)},
        {"idle100_text_frame_ms_baseline_text", j(texto100Base)},
        {"idle100_text_frame_p99_ms_baseline_text", j(texto100P99Base)},
        {"latency_typing_p99_ratio", j(Razao(Valor(l, "latencia_digitacao_p99_ms"), ocioso30P99Base))},
        {"latency_arrow_p99_ratio", j(Razao(Valor(l, "latencia_seta_p99_ms"), ocioso100P99Base))},
        {"growth_changes", j(Valor(c, "seguidas_mudancas"))},
        {"growth_first1000_p50_ms", j(Valor(c, "seguidas_inicio_p50_ms"))},
        {"growth_first1000_p99_ms", j(Valor(c, "seguidas_inicio_p99_ms"))},
        {"growth_last1000_p50_ms", j(Valor(c, "seguidas_fim_p50_ms"))},
        {"growth_last1000_p99_ms", j(Valor(c, "seguidas_fim_p99_ms"))},
        {"growth_rss_first_kib", j(Valor(c, "seguidas_memoria_inicio_kib"))},
        {"growth_rss_last_kib", j(Valor(c, "seguidas_memoria_fim_kib"))},
        {"memory_peak_kib", j(memoria)},
        {"memory_peak_kib_baseline", j(memoriaBase)},
        {"memory_ratio", j(Razao(memoria, memoriaBase))},
        {"start_ms_baseline_text", j(partidaTexto)},
        {"start_ratio_vs_text", j(Razao(partida, partidaTexto))},
        {"memory_peak_kib_baseline_text", j(memoriaTexto)},
        {"memory_ratio_vs_text", j(Razao(memoria, memoriaTexto))},
        {"drag_moves", j(mediana("arrasto_movimentos", kPrograma))},
        {"drag_idle_ms", mede("arrasto") ? QJsonValue(espacoArrasto) : QJsonValue()},
        {"drag_p50_ms", j(arrasto)},
        {"drag_p99_ms", j(arrastoP99)},
        {"drag_floor_p50_ms", j(arrastoPiso)},
        {"drag_floor_p99_ms", j(arrastoPisoP99)},
        {"drag_keystroke_p50_ms", j(arrastoTecla)},
        {"drag_keystroke_p99_ms", j(arrastoTeclaP99)},
        {"drag_p50_ratio", j(Razao(arrasto, arrastoPiso))},
        {"drag_p99_ratio", j(Razao(arrastoP99, arrastoPisoP99))},
        {"drag_vs_keystroke_p99_ratio", j(Razao(arrastoP99, arrastoTeclaP99))},
        {"exercise_entries", j(Valor(ex, "exercicio_entradas"))},
        {"exercise_enter_p50_ms", j(Valor(ex, "exercicio_entrada_p50_ms"))},
        {"exercise_enter_p99_ms", j(Valor(ex, "exercicio_entrada_p99_ms"))},
        {"exercise_reveals", j(Valor(ex, "exercicio_revelacoes"))},
        {"exercise_reveal_p50_ms", j(Valor(ex, "exercicio_revelacao_p50_ms"))},
        {"exercise_reveal_p99_ms", j(Valor(ex, "exercicio_revelacao_p99_ms"))},
        {"exercise_nexts", j(Valor(ex, "exercicio_proximas"))},
        {"exercise_next_p50_ms", j(Valor(ex, "exercicio_proxima_p50_ms"))},
        {"exercise_next_p99_ms", j(Valor(ex, "exercicio_proxima_p99_ms"))},
        {"set_lines", j(Valor(cj, "conjunto_linhas"))},
        {"set_load_p50_ms", j(Valor(cj, "conjunto_mediana_ms"))},
        {"set_load_max_ms", j(Valor(cj, "conjunto_max_ms"))},
        {"set_load_first_ms", j(Valor(cj, "conjunto_primeira_ms"))},
        {"wrong_verdicts", vereditosErrados},
        {"failed_runs", falhou},
    };
    // The compact form has no line breaks, which keeps the object on one line; a script can take
    // the last line of standard output and parse it.
    std::printf("%s\n", QJsonDocument(json).toJson(QJsonDocument::Compact).constData());
    // Fails on a run that went wrong or on any wrong verdict, never on slowness: judging the
    // figures is left to whoever reads them.
    return falhou || vereditosErrados > 0 ? 1 : 0;
}
