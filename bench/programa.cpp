// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Our program under measurement: the real window, started as main.cpp starts
// it, with the measurer listening to its two views. Besides the measurer's
// own modes it has the keystroke modes, which act on the window as a user
// does, through its fields' keys and arrow buttons:
//
//   latencia D S   D typed changes (a key every 30 ms) into a field, then S
//                  steps of a held-down arrow (auto-repeat every 100 ms);
//                  each timed from the change of the text to both views
//                  having swapped their new frame
//   seguidas N     N changes back to back (Up, Down, Up, ... as soon as the
//                  previous change is on screen): does latency grow?
//   arrasto N E    a drag in the observer's view: N mouse moves, each E ms
//                  after both views swapped the last one's frame, each timed
//                  from the move to both views having swapped their new
//                  frame; then N keystrokes (Up, Down, ...) at the same
//                  cadence, for comparison
//   exercicio C E  the exercise mode's keys, C times over: Ctrl+E and Enter
//                  on the chooser's default (a set of random rounds
//                  begins), then every round answered (V or I; or the
//                  product typed and Enter) and N to the next, Esc after the
//                  last. Each key E ms after both views swapped the last
//                  one's frame; entering, each reveal and each next round
//                  timed from the key to both views having swapped their
//                  new frame
#include "ControlesRemocao.h"
#include "Solido.h"
#include "ModoExercicio.h"
#include "Remocao.h"

#include "Geometria.h"
#include "medida.h"
#include "oglview.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const QString kVisivel = QStringLiteral("A face é visível!");
const QString kInvisivel = QStringLiteral("A face é invisível!");

class TTeclado : public QObject {
public:
    TTeclado(TFormRemocao& janela, TMedidor& medidor) : janela_(janela), controles_(janela), medidor_(medidor) {}

    bool Comeca()
    {
        const QString modo = medidor_.Argumentos().value(0);
        if (modo == QLatin1String("latencia")) {
            digitadas_ = medidor_.Numero(1, 800);
            passos_ = medidor_.Numero(2, 250);
            medidor_.QuandoOcioso([this] { PreparaDigitacao(); });
        } else if (modo == QLatin1String("seguidas")) {
            passos_ = medidor_.Numero(1, 10000);
            medidor_.QuandoOcioso([this] { Seguida(); });
        } else if (modo == QLatin1String("arrasto")) {
            passos_ = medidor_.Numero(1, 300);
            espacoMs_ = medidor_.Numero(2, 16);
            medidor_.QuandoOcioso([this] {
                QTest::mousePress(controles_.GL2, Qt::LeftButton, {}, controles_.GL2->rect().center());
                Arrasto();
            });
        } else if (modo == QLatin1String("exercicio")) {
            ciclos_ = medidor_.Numero(1, 25);
            espacoMs_ = medidor_.Numero(2, 100);
            medidor_.QuandoOcioso([this] {
                // The mode's keys are the window's shortcuts: they need it active.
                janela_.activateWindow();
                if (!QTest::qWaitForWindowActive(&janela_)) {
                    std::fprintf(stderr, "bancada-programa: the window never became active\n");
                    QCoreApplication::exit(1);
                    return;
                }
                QTimer::singleShot(espacoMs_, this, [this] { EntraNoExercicio(); });
            });
        } else {
            return false;
        }
        return true;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The held arrow's repeat timer: the text changes right after this.
        if (evento->type() == QEvent::Timer && setaSegurada_)
            inicioSeta_ = AgoraNs();
        return QObject::eventFilter(objeto, evento);
    }

private:
    // The verdict for the field values now, from the plane of the face chosen (Face Rosa: y >= 10).
    void ConfereVeredito()
    {
        const bool visivel = controles_.SpinY->Value() >= 10;
        if (controles_.StatusBar1->SimpleText() != (visivel ? kVisivel : kInvisivel))
            ++vereditosErrados_;
    }

    void Registra(std::vector<double>& onde, qint64 inicio, std::function<void()> depois = {})
    {
        ++pendentes_;
        medidor_.AposAmbosQuadros(inicio, [this, &onde, depois](qint64 latencia) {
            onde.push_back(double(latencia) / 1e6);
            --pendentes_;
            if (depois)
                depois();
        });
    }

    void PreparaDigitacao()
    {
        TSpinEdit* campo = controles_.SpinZ;
        campo->Editor()->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTimer::singleShot(200, this, [this] {
            auto* relogio = new QTimer(this);
            relogio->setTimerType(Qt::PreciseTimer);
            connect(relogio, &QTimer::timeout, this, [this, relogio] {
                if (int(digitacao_.size()) + pendentes_ >= digitadas_) {
                    relogio->deleteLater();
                    EsperaEDepois([this] { ComecaSeta(); });
                    return;
                }
                Digita();
            });
            relogio->start(30);
        });
    }

    // Types the next key of "-123", then back to empty: every key changes the text.
    void Digita()
    {
        static const Qt::Key teclas[] = {Qt::Key_Minus, Qt::Key_1, Qt::Key_2, Qt::Key_3,
                                         Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace,
                                         Qt::Key_Backspace};
        static const char textos[] = {'-', '1', '2', '3', 0, 0, 0, 0};
        TSpinEdit* campo = controles_.SpinZ;
        const QString antes = campo->Text();
        const int i = proximaTecla_++ % 8;
        const qint64 inicio = AgoraNs();
        if (textos[i])
            QTest::keyClick(campo, textos[i]);
        else
            QTest::keyClick(campo, teclas[i]);
        if (campo->Text() != antes) {
            ConfereVeredito();
            Registra(digitacao_, inicio);
        }
    }

    void ComecaSeta()
    {
        if (passos_ <= 0) {
            RelataLatencia();
            return;
        }
        TSpinEdit* campo = controles_.SpinY;
        campo->installEventFilter(this);
        connect(controles_.SpinY, &TSpinEdit::OnChange, this, [this] {
            if (inicioSeta_ < 0)
                return;
            ConfereVeredito();
            Registra(seta_, inicioSeta_);
            inicioSeta_ = -1;
            if (++passosDados_ == passos_) {
                QTest::mouseRelease(controles_.SpinY, Qt::LeftButton, {}, controles_.SpinY->Seta(+1).center());
                setaSegurada_ = false;
                EsperaEDepois([this] { RelataLatencia(); });
            }
        });
        inicioSeta_ = AgoraNs();
        setaSegurada_ = true;
        QTest::mousePress(campo, Qt::LeftButton, {}, campo->Seta(+1).center());
    }

    void EsperaEDepois(std::function<void()> depois)
    {
        if (pendentes_ == 0) {
            depois();
            return;
        }
        QTimer::singleShot(10, this, [this, depois] { EsperaEDepois(depois); });
    }

    void RelataLatencia()
    {
        std::vector<double> todas = digitacao_;
        todas.insert(todas.end(), seta_.begin(), seta_.end());
        Resultado("latencia_mudancas", double(todas.size()));
        Resultado("latencia_p50_ms", Mediana(todas));
        Resultado("latencia_p99_ms", Percentil99(todas));
        Resultado("latencia_digitacao_mudancas", double(digitacao_.size()));
        Resultado("latencia_digitacao_p50_ms", Mediana(digitacao_));
        Resultado("latencia_digitacao_p99_ms", Percentil99(digitacao_));
        Resultado("latencia_seta_mudancas", double(seta_.size()));
        Resultado("latencia_seta_p50_ms", Mediana(seta_));
        Resultado("latencia_seta_p99_ms", Percentil99(seta_));
        Resultado("vereditos_errados", vereditosErrados_);
        QCoreApplication::quit();
    }

    // Up, Down, Up, ...: the next as soon as the last is on screen.
    void Seguida()
    {
        // Resident memory once the first thousand changes are done, and at the end.
        if (int(seguidas_.size()) == std::min(1000, passos_) && memoriaInicial_ == 0)
            memoriaInicial_ = LeStatusKib("VmRSS:");
        if (int(seguidas_.size()) == passos_) {
            Resultado("seguidas_memoria_inicio_kib", memoriaInicial_);
            Resultado("seguidas_memoria_fim_kib", LeStatusKib("VmRSS:"));
            const size_t bloco = std::min<size_t>(1000, seguidas_.size());
            const std::vector<double> inicio(seguidas_.begin(), seguidas_.begin() + qptrdiff(bloco));
            const std::vector<double> fim(seguidas_.end() - qptrdiff(bloco), seguidas_.end());
            Resultado("seguidas_mudancas", double(seguidas_.size()));
            Resultado("seguidas_inicio_p50_ms", Mediana(inicio));
            Resultado("seguidas_inicio_p99_ms", Percentil99(inicio));
            Resultado("seguidas_fim_p50_ms", Mediana(fim));
            Resultado("seguidas_fim_p99_ms", Percentil99(fim));
            Resultado("vereditos_errados", vereditosErrados_);
            QCoreApplication::quit();
            return;
        }
        TSpinEdit* campo = controles_.SpinX;
        const qint64 inicio = AgoraNs();
        QTest::keyClick(campo, seguidas_.size() % 2 ? Qt::Key_Down : Qt::Key_Up);
        ConfereVeredito();
        Registra(seguidas_, inicio, [this] { QTimer::singleShot(0, this, [this] { Seguida(); }); });
    }

    // One move of the drag, E ms after the last one's frame was on screen. The
    // hand sweeps to and fro across the view and up and down; a move too small
    // to change a field draws nothing and is not counted.
    void Arrasto()
    {
        if (int(arrasto_.size()) == passos_) {
            const QPoint fim = controles_.GL2->rect().center() + DesvioDoArrasto(movimentos_);
            QTest::mouseRelease(controles_.GL2, Qt::LeftButton, {}, fim);
            QTimer::singleShot(espacoMs_, this, [this] { TeclaNoCompasso(); });
            return;
        }
        const auto observador = [this] {
            return std::array<int, 3>{controles_.SpinX->Value(), controles_.SpinY->Value(), controles_.SpinZ->Value()};
        };
        const std::array<int, 3> antes = observador();
        ++movimentos_;
        const qint64 inicio = AgoraNs();
        QTest::mouseMove(controles_.GL2, controles_.GL2->rect().center() + DesvioDoArrasto(movimentos_));
        if (observador() == antes) {
            QTimer::singleShot(0, this, [this] { Arrasto(); });
            return;
        }
        ConfereVeredito();
        Registra(arrasto_, inicio, [this] { QTimer::singleShot(espacoMs_, this, [this] { Arrasto(); }); });
    }

    static QPoint DesvioDoArrasto(int movimento)
    {
        const double t = movimento * 0.05;
        return {int(std::lround(120 * std::sin(t))), int(std::lround(60 * std::sin(t * 0.37)))};
    }

    // Keystrokes at the drag's cadence: what a drag is held against.
    void TeclaNoCompasso()
    {
        if (int(teclasNoCompasso_.size()) == passos_) {
            Resultado("arrasto_movimentos", double(arrasto_.size()));
            Resultado("arrasto_p50_ms", Mediana(arrasto_));
            Resultado("arrasto_p99_ms", Percentil99(arrasto_));
            Resultado("arrasto_tecla_p50_ms", Mediana(teclasNoCompasso_));
            Resultado("arrasto_tecla_p99_ms", Percentil99(teclasNoCompasso_));
            Resultado("vereditos_errados", vereditosErrados_);
            QCoreApplication::quit();
            return;
        }
        const qint64 inicio = AgoraNs();
        QTest::keyClick(controles_.SpinX->Editor(), teclasNoCompasso_.size() % 2 ? Qt::Key_Down : Qt::Key_Up);
        ConfereVeredito();
        Registra(teclasNoCompasso_, inicio,
                 [this] { QTimer::singleShot(espacoMs_, this, [this] { TeclaNoCompasso(); }); });
    }

    // Ctrl+E; on the chooser, once shown and E ms later, Enter (random rounds).
    void EntraNoExercicio()
    {
        if (ciclosFeitos_ == ciclos_) {
            RelataExercicio();
            return;
        }
        auto* relogio = new QTimer(this);
        connect(relogio, &QTimer::timeout, this, [this, relogio] {
            auto* escolha = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!escolha || !escolha->isVisible())
                return;
            relogio->stop();
            relogio->deleteLater();
            TeclaDoExercicio(entrada_, escolha, Qt::Key_Return, [this] {
                if (!controles_.StatusBar1->SimpleText().startsWith(QStringLiteral("Rodada 1 de ")))
                    return Falha("Enter on the chooser did not ask the first round");
                RespondeNoExercicio();
            });
        });
        relogio->start(1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    }

    // The right product for the round in the fields: the face's normal
    // against the observer less the face's point (the face's plane).
    std::int64_t ProdutoCerto() const
    {
        const TFaceSolido& face = SolidoCubo().faces[std::size_t(controles_.ComboFace->ItemIndex())];
        const std::int64_t obs[3] = {controles_.SpinX->Value(), controles_.SpinY->Value(), controles_.SpinZ->Value()};
        std::int64_t produto = 0;
        for (std::size_t i = 0; i < 3; ++i)
            produto += std::int64_t(face.normal[i]) * (obs[i] - std::int64_t(face.referencia[i]));
        return produto;
    }

    void RespondeNoExercicio()
    {
        const bool visivelQ = controles_.StatusBar1->SimpleText().endsWith(QStringLiteral("é visível?"));
        const bool visivel = ProdutoCerto() >= 0;
        const auto revelou = [this, visivel] {
            if (controles_.StatusBar1->SimpleText() != (visivel ? kVisivel : kInvisivel))
                return Falha("a reveal showed the wrong verdict, or none");
            ProximaNoExercicio();
        };
        if (visivelQ) {
            TeclaDoExercicio(revelacao_, QApplication::focusWidget(), revelacao_.size() % 2 ? Qt::Key_V : Qt::Key_I,
                             revelou);
            return;
        }
        // The product typed first, not timed: only Enter shows anything.
        auto* campo = janela_.findChild<QLineEdit*>(QStringLiteral("CampoResposta"));
        QTest::keyClicks(campo, QString::number(ProdutoCerto() + std::int64_t(revelacao_.size() % 2)));
        TeclaDoExercicio(revelacao_, campo, Qt::Key_Return, revelou);
    }

    void ProximaNoExercicio()
    {
        const QString rodada = janela_.findChild<QLabel*>(QStringLiteral("RotuloRodada"))->text();
        if (rodada.section('/', 0, 0) != rodada.section('/', 1, 1)) {
            TeclaDoExercicio(proxima_, QApplication::focusWidget(), Qt::Key_N, [this] {
                if (!controles_.StatusBar1->SimpleText().startsWith(QStringLiteral("Rodada ")))
                    return Falha("N did not ask the next round");
                RespondeNoExercicio();
            });
            return;
        }
        // The last round: Esc back to the window, not timed; the frames it
        // asks for are long done when the next Ctrl+E comes.
        QTimer::singleShot(espacoMs_, this, [this] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            if (janela_.Exercicio().Ativo())
                return Falha("Esc did not leave the exercise mode");
            ++ciclosFeitos_;
            QTimer::singleShot(4 * espacoMs_, this, [this] { EntraNoExercicio(); });
        });
    }

    // E ms from now, the key on alvo, timed to both views' new frames; then depois.
    // A key that never brings both views' frames is a failure, not a wait forever.
    void TeclaDoExercicio(std::vector<double>& onde, QWidget* alvo, Qt::Key tecla, std::function<void()> depois)
    {
        QTimer::singleShot(espacoMs_, this, [this, &onde, alvo, tecla, depois] {
            const int passo = ++passosDoExercicio_;
            const qint64 inicio = AgoraNs();
            Registra(onde, inicio, [this, depois] { QTimer::singleShot(0, this, depois); });
            QTimer::singleShot(5000, this, [this, passo] {
                if (passosDoExercicio_ == passo && pendentes_ > 0)
                    Falha("a key brought no frame of both views");
            });
            QTest::keyClick(alvo, tecla);
        });
    }

    // The run stops at the first key that does not do what it should: its
    // figures would be of something else.
    static void Falha(const char* oQue)
    {
        std::fprintf(stderr, "bancada-programa: exercise mode: %s\n", oQue);
        QCoreApplication::exit(1);
    }

    void RelataExercicio()
    {
        Resultado("exercicio_entradas", double(entrada_.size()));
        Resultado("exercicio_entrada_p50_ms", Mediana(entrada_));
        Resultado("exercicio_entrada_p99_ms", Percentil99(entrada_));
        Resultado("exercicio_revelacoes", double(revelacao_.size()));
        Resultado("exercicio_revelacao_p50_ms", Mediana(revelacao_));
        Resultado("exercicio_revelacao_p99_ms", Percentil99(revelacao_));
        Resultado("exercicio_proximas", double(proxima_.size()));
        Resultado("exercicio_proxima_p50_ms", Mediana(proxima_));
        Resultado("exercicio_proxima_p99_ms", Percentil99(proxima_));
        QCoreApplication::quit();
    }

    TFormRemocao& janela_;
    TControlesRemocao controles_;
    TMedidor& medidor_;
    int digitadas_ = 0;
    int passos_ = 0;
    int passosDados_ = 0;
    int proximaTecla_ = 0;
    int pendentes_ = 0;
    int vereditosErrados_ = 0;
    qint64 inicioSeta_ = -1;
    bool setaSegurada_ = false;
    double memoriaInicial_ = 0;
    int espacoMs_ = 16;
    int movimentos_ = 0;
    std::vector<double> digitacao_, seta_, seguidas_, arrasto_, teclasNoCompasso_;
    int ciclos_ = 0, ciclosFeitos_ = 0, passosDoExercicio_ = 0;
    std::vector<double> entrada_, revelacao_, proxima_;
};

}  // namespace

int main(int argc, char* argv[])
{
    ConfiguraPontoFlutuante();
    TOGLView::PreparaAplicacao();
    QApplication aplicacao(argc, argv);
    TFormRemocao janela;
    const TControlesRemocao controles(janela);

    TMedidor medidor(aplicacao.arguments().mid(1), [&] {
        controles.GL1->Invalidate();
        controles.GL2->Invalidate();
    });
    medidor.MudaTextoCom([&](const QString& texto) { controles.StatusBar1->SetSimpleText(texto); });
    QObject::connect(controles.GL1, &TOGLView::QuadroMostrado, &medidor, [&] { medidor.QuadroTrocado(0); });
    QObject::connect(controles.GL2, &TOGLView::QuadroMostrado, &medidor, [&] { medidor.QuadroTrocado(1); });
    TTeclado teclado(janela, medidor);

    janela.show();
    if (!medidor.Comeca() && !teclado.Comeca())
        return 2;
    return aplicacao.exec();
}
