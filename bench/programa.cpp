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
#include "ControlesRemocao.h"
#include "Remocao.h"

#include "geometria.h"
#include "medida.h"
#include "oglview.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <vector>

namespace {

const QString kVisivel = QStringLiteral("A face é visível!");
const QString kInvisivel = QStringLiteral("A face é invisível!");

class TTeclado : public QObject {
public:
    TTeclado(TFormRemocao& janela, TMedidor& medidor) : controles_(janela), medidor_(medidor) {}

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
    QObject::connect(controles.GL1, &TOGLView::QuadroMostrado, &medidor, [&] { medidor.QuadroTrocado(0); });
    QObject::connect(controles.GL2, &TOGLView::QuadroMostrado, &medidor, [&] { medidor.QuadroTrocado(1); });
    TTeclado teclado(janela, medidor);

    janela.show();
    if (!medidor.Comeca() && !teclado.Comeca())
        return 2;
    return aplicacao.exec();
}
