// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise mode in the real window: a round of each kind (the cover, the
// question, the answer, the reveal and where it stands, the score), the end
// of a set and the summary of a long one, a teacher's set refused, the
// results file, the question in a narrow window, leaving the mode, which
// puts the window back exactly as it was ("Mostrar a remoção" too, whatever
// Ctrl+R did meanwhile), and what the mode tells (its signals).
#include "ControlesRemocao.h"
#include "ModoExercicio.h"
#include "Remocao.h"

#include "janela_teste.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

TRodada Rodada(std::int32_t x, std::int32_t y, std::int32_t z, int face,
               TTipoPergunta tipo = TTipoPergunta::Visivel, std::optional<std::int32_t> angulo = std::nullopt)
{
    TRodada r{x, y, z, face, angulo, tipo, 0};
    return r;
}

// Everything the window shows and has worked out, as text, to compare whole.
QStringList Retrato(const TControlesRemocao& j)
{
    const auto vetor = [](const TVetor& v) {
        return QStringLiteral("(%1, %2, %3)").arg(double(v.X)).arg(double(v.Y)).arg(double(v.Z));
    };
    QWidget* foco = QApplication::focusWidget();
    return {
        QStringLiteral("campos: '%1' '%2' '%3' ângulo '%4'")
            .arg(j.SpinX->Text(), j.SpinY->Text(), j.SpinZ->Text(), j.SpinAngulo->Text()),
        QStringLiteral("lista: '%1' %2").arg(j.ComboFace->currentText()).arg(j.ComboFace->ItemIndex()),
        QStringLiteral("status: %1").arg(j.StatusBar1->SimpleText()),
        QStringLiteral("dica: %1").arg(j.StatusBar1->toolTip()),
        QStringLiteral("análise: %1 %2 normal %3 visada %4 visível %5")
            .arg(j.Janela->FaceAnalisada())
            .arg(j.Janela->FaceDaAnalise())
            .arg(vetor(j.Janela->Normal()), vetor(j.Janela->Visada()))
            .arg(j.Janela->FaceEVisivel()),
        QStringLiteral("câmera: %1 %2 %3 / %4 %5 %6")
            .arg(j.CameraObs->Position.X).arg(j.CameraObs->Position.Y).arg(j.CameraObs->Position.Z)
            .arg(j.CameraObs->Rotation.X).arg(j.CameraObs->Rotation.Y).arg(j.CameraObs->Rotation.Z),
        QStringLiteral("editáveis: %1 %2 %3 %4 lista %5")
            .arg(!j.SpinX->isReadOnly()).arg(!j.SpinY->isReadOnly()).arg(!j.SpinZ->isReadOnly())
            .arg(!j.SpinAngulo->isReadOnly()).arg(j.ComboFace->isEnabled()),
        QStringLiteral("foco: %1").arg(foco ? foco->objectName() : QString()),
    };
}

// Replaces a field's text by typing, as a user would.
void Digita(TSpinEdit* campo, const QString& texto)
{
    campo->setFocus();
    campo->Editor()->selectAll();
    if (texto.isEmpty())
        QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
}

}  // namespace

class TesteExercicio : public TTesteJanela {
    Q_OBJECT
private slots:
    void foraDoModoNadaAparece();
    void sairRestauraAJanela_data();
    void sairRestauraAJanela();
    void sairRestauraARemocao_data();
    void sairRestauraARemocao();
    void rodadaVisivel();
    void rodadaProduto();
    void anguloDoConjunto();
    void fimDoConjunto();
    void resumoDeMuitasErradas();
    void conjuntoRecusado();
    void registroDasRespostas();
    void atalhoEscolheRodadasAleatorias();
    void listaForaDeAlcanceNaRodada_data();
    void listaForaDeAlcanceNaRodada();
    void janelaEstreita();
    void sinaisDoModo();

private:
    TModoExercicio& Modo() { return janela_->Exercicio(); }
    template <typename T>
    T* Acha(const char* nome) { return janela_->findChild<T*>(QLatin1String(nome)); }
    QString Resultado() { return Acha<QLabel>("RotuloResultado")->accessibleName(); }
    QString Placar() { return Acha<QLabel>("RotuloPlacar")->text(); }
    bool Coberta() { return Acha<QLabel>("CapaObservador")->isVisible(); }
};

void TesteExercicio::foraDoModoNadaAparece()
{
    // Until the mode first begins, the window holds nothing of it.
    QVERIFY(!Modo().Ativo());
    QVERIFY(!Acha<QWidget>("PainelExercicio"));
    QVERIFY(!Acha<QLabel>("CapaObservador"));
    QVERIFY(!Acha<QLabel>("RotuloResultado"));
    for (const char* nome : {"AcaoVisivel", "AcaoInvisivel", "AcaoProxima", "AcaoSairDoExercicio"})
        QVERIFY2(!Acha<QAction>(nome)->isEnabled(), nome);
    // The mode's own keys do nothing outside it: V and I in a field are refused letters, as ever.
    const TControlesRemocao& j = *controles_;
    const QStringList antes = Retrato(j);
    j.SpinX->setFocus();
    QTest::keyClick(j.SpinX, Qt::Key_V);
    QTest::keyClick(j.SpinX, Qt::Key_N);
    QVERIFY(!Modo().Ativo());
    QCOMPARE(Retrato(j), antes);
    // In the mode, the band lies between the fields and the status bar, clear
    // of every control, and what it says fits it.
    Modo().Comeca({Rodada(30, 5, 0, 3)}, QString());
    const QRect banda = Acha<QWidget>("PainelExercicio")->geometry();
    QVERIFY(banda.top() > j.GroupBox1->geometry().bottom());
    QVERIFY(banda.top() > j.SpinAngulo->geometry().bottom());
    QVERIFY(banda.top() > j.BitBtnHelp->geometry().bottom());
    QVERIFY(banda.bottom() < j.StatusBar1->geometry().top());
    for (QWidget* parte : Acha<QWidget>("PainelExercicio")->findChildren<QWidget*>()) {
        if (!parte->isVisible())
            continue;
        QVERIFY2(Acha<QWidget>("PainelExercicio")->rect().contains(parte->geometry()), qPrintable(parte->objectName()));
        if (auto* botao = qobject_cast<QPushButton*>(parte))
            QVERIFY2(botao->sizeHint().width() <= botao->width(), qPrintable(botao->text()));
    }
    QCOMPARE(Acha<QLabel>("CapaObservador")->geometry(), j.GL2->geometry());
}

void TesteExercicio::sairRestauraAJanela_data()
{
    QTest::addColumn<int>("preparo");
    QTest::addColumn<int>("saida");
    const char* preparos[] = {"as it starts", "values typed and a face chosen", "an empty field and half a name",
                              "the scene turned, the observer at the centre"};
    const char* saidas[] = {"Esc", "Ctrl+E", "the context menu"};
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 3; ++s)
            QTest::newRow(qPrintable(QStringLiteral("%1, left with %2").arg(preparos[p], saidas[s]))) << p << s;
}

void TesteExercicio::sairRestauraAJanela()
{
    QFETCH(int, preparo);
    QFETCH(int, saida);
    const TControlesRemocao& j = *controles_;
    switch (preparo) {
    case 1:
        Digita(j.SpinX, QStringLiteral("-30"));
        Digita(j.SpinZ, QStringLiteral("015"));
        j.ComboFace->setFocus();
        QTest::keyClick(j.ComboFace, Qt::Key_Up);
        break;
    case 2:
        Digita(j.SpinY, QString());
        j.ComboFace->setFocus();
        j.ComboFace->lineEdit()->selectAll();
        QTest::keyClicks(j.ComboFace->lineEdit(), QStringLiteral("Face A"));
        break;
    case 3:
        Digita(j.SpinAngulo, QStringLiteral("30"));
        Digita(j.SpinX, QStringLiteral("0"));
        Digita(j.SpinY, QStringLiteral("0"));
        Digita(j.SpinZ, QStringLiteral("0"));
        break;
    default:
        break;
    }
    const QStringList antes = Retrato(j);

    Modo().Comeca({Rodada(30, 5, 0, 3), Rodada(-25, 40, 12, 0, TTipoPergunta::Produto, 90)}, QString());
    QVERIFY(Modo().Ativo());
    QTest::keyClick(janela_, Qt::Key_V);
    QCOMPARE(Modo().Respondidas(), 1);
    QTest::keyClick(janela_, Qt::Key_N);  // the second question, with its angle, stays open
    QCOMPARE(j.SpinAngulo->Text(), QStringLiteral("90"));

    switch (saida) {
    case 0: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
    case 1: QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier); break;
    default: Acha<QAction>("AcaoExercicio")->trigger(); break;
    }
    QVERIFY(!Modo().Ativo());
    QCOMPARE(Retrato(j), antes);
    QVERIFY(!Acha<QWidget>("PainelExercicio")->isVisible());
    QVERIFY(!Coberta());
    QVERIFY(!Acha<QLabel>("RotuloResultado")->isVisible());
    QCOMPARE(Acha<QAction>("AcaoExercicio")->text(), QStringLiteral("Exercício…"));
}

void TesteExercicio::sairRestauraARemocao_data()
{
    QTest::addColumn<bool>("antes");
    QTest::addColumn<bool>("naRevelacao");  // Ctrl+R at the reveal rather than at the question
    QTest::newRow("off before, asked for during a question") << false << false;
    QTest::newRow("on before, turned off at a reveal") << true << true;
}

void TesteExercicio::sairRestauraARemocao()
{
    QFETCH(bool, antes);
    QFETCH(bool, naRevelacao);
    const TControlesRemocao& j = *controles_;
    if (antes)
        j.MostrarRemocao->trigger();
    const QString dicaCena = j.GL1->toolTip(), dicaObservador = j.GL2->toolTip();

    Modo().Comeca({Rodada(30, 5, 0, 3), Rodada(-25, 40, 12, 0, TTipoPergunta::Produto, 90)}, QString());
    if (naRevelacao)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(j.MostrarRemocao->isChecked(), !antes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QVERIFY(!Modo().Ativo());
    QCOMPARE(j.MostrarRemocao->isChecked(), antes);
    QCOMPARE(j.Janela->RemocaoVisivel(), antes);
    QCOMPARE(j.GL1->toolTip(), dicaCena);
    QCOMPARE(j.GL2->toolTip(), dicaObservador);
}

void TesteExercicio::rodadaVisivel()
{
    const TControlesRemocao& j = *controles_;
    // Face Amarela from (0, 0, 30): seen, N·V = 20.
    Modo().Comeca({Rodada(0, 0, 30, 0), Rodada(20, 20, -20, 0)}, QString());

    // The question: the round in the fields and the list, nothing of the answer shown.
    QCOMPARE(j.SpinX->Text() + ' ' + j.SpinY->Text() + ' ' + j.SpinZ->Text(), QStringLiteral("0 0 30"));
    QCOMPARE(j.ComboFace->currentText(), QStringLiteral("Face Amarela"));
    QCOMPARE(j.StatusBar1->SimpleText(),
             QStringLiteral("Rodada 1 de 2: do observador em (0, 0, 30), a Face Amarela é visível?"));
    QVERIFY(j.StatusBar1->toolTip().startsWith(QStringLiteral("Responda primeiro")));
    QVERIFY(Coberta());
    QCOMPARE(Acha<QLabel>("CapaObservador")->geometry(), j.GL2->geometry());
    QVERIFY(Acha<QPushButton>("BotaoVisivel")->isVisible());
    QVERIFY(!Acha<QLineEdit>("CampoResposta")->isVisible());
    // The camera and the analysis have followed the round, as typing would have made them.
    QCOMPARE(j.CameraObs->Position.Z, 30.0f);
    QCOMPARE(j.Janela->FaceDaAnalise(), 0);

    // Nothing edits the round meanwhile: keys, arrows, gestures.
    j.SpinX->setFocus();
    QTest::keyClick(j.SpinX, Qt::Key_Up);
    QTest::keyClicks(j.SpinX, QStringLiteral("5"));
    const QPoint meio = j.GL2->rect().center();
    QTest::mousePress(j.GL2, Qt::LeftButton, {}, meio);
    QTest::mouseMove(j.GL2, meio + QPoint(60, 20));
    QTest::mouseRelease(j.GL2, Qt::LeftButton, {}, meio + QPoint(60, 20));
    QTest::mousePress(j.GL1, Qt::LeftButton, {}, meio);
    QTest::mouseMove(j.GL1, meio + QPoint(60, 0));
    QTest::mouseRelease(j.GL1, Qt::LeftButton, {}, meio + QPoint(60, 0));
    QCOMPARE(j.SpinX->Text() + ' ' + j.SpinY->Text() + ' ' + j.SpinZ->Text() + ' ' + j.SpinAngulo->Text(),
             QStringLiteral("0 0 30 0"));
    QVERIFY(!j.ComboFace->isEnabled());

    // I, the wrong answer, from the field that has the focus.
    QTest::keyClick(j.SpinX, Qt::Key_I);
    QVERIFY(!Coberta());
    QCOMPARE(j.StatusBar1->SimpleText(), QStringLiteral("A face é visível!"));
    QVERIFY(j.StatusBar1->toolTip().startsWith(QStringLiteral("Normal da face: (0, 0, 1)\n"
                                                              "Visada (da face ao observador): (10, 10, 20)")));
    QCOMPARE(Resultado(), QStringLiteral("Errado: a face é visível, pois N·V = 0 × 10 + 0 × 10 + 1 × 20 = 20 ≥ 0."));
    QCOMPARE(Placar(), QStringLiteral("0 de 1 certas"));
    QVERIFY(Acha<QPushButton>("BotaoProxima")->hasFocus());
    // The result stands on the scene view's foot, as wide as the view; the
    // band keeps the round, the button and the score.
    const QRect resultado = Acha<QLabel>("RotuloResultado")->geometry();
    QVERIFY(Acha<QLabel>("RotuloResultado")->isVisible());
    QVERIFY(j.GL1->geometry().contains(resultado));
    QCOMPARE(resultado.bottom(), j.GL1->geometry().bottom());
    QCOMPARE(resultado.width(), j.GL1->width());
    QVERIFY(!Acha<QLabel>("RotuloInstrucao")->isVisible());
    // A second answer to the same round counts for nothing.
    QTest::keyClick(janela_, Qt::Key_V);
    QCOMPARE(Modo().Respondidas(), 1);

    // Enter goes on. From the start point Face Amarela is not seen: the button I is right.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(Coberta());
    QVERIFY(!Acha<QLabel>("RotuloResultado")->isVisible());
    QCOMPARE(Acha<QLabel>("RotuloInstrucao")->text(), QStringLiteral("Visível (V) ou invisível (I)?"));
    QCOMPARE(j.SpinZ->Text(), QStringLiteral("-20"));
    QTest::mouseClick(Acha<QPushButton>("BotaoInvisivel"), Qt::LeftButton);
    QCOMPARE(Resultado(), QStringLiteral("Certo! N·V = 0 × 30 + 0 × 30 + 1 × (-30) = -30 < 0: a face é invisível."));
    QCOMPARE(Placar(), QStringLiteral("1 de 2 certas"));
}

void TesteExercicio::rodadaProduto()
{
    const TControlesRemocao& j = *controles_;
    // Face Rosa from the start point: N·V = 10.
    Modo().Comeca({Rodada(20, 20, -20, 4, TTipoPergunta::Produto), Rodada(20, 20, -20, 4, TTipoPergunta::Produto)},
                  QString());
    auto* campo = Acha<QLineEdit>("CampoResposta");
    QVERIFY(campo->isVisible());
    QVERIFY(campo->hasFocus());
    QVERIFY(!Acha<QPushButton>("BotaoVisivel")->isVisible());
    QCOMPARE(j.StatusBar1->SimpleText(),
             QStringLiteral("Rodada 1 de 2: do observador em (20, 20, -20), quanto vale N·V da Face Rosa?"));

    // Letters are refused as they are typed; V and I are only letters here.
    QTest::keyClicks(campo, QStringLiteral("a1v2i,"));
    QCOMPARE(campo->text(), QStringLiteral("12"));
    QTest::keyClick(campo, Qt::Key_Return);
    QCOMPARE(Resultado(), QStringLiteral("Errado: N·V = 0 × 30 + 1 × 10 + 0 × (-10) = 10, não 12."));
    QCOMPARE(Placar(), QStringLiteral("0 de 1 certas"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
    QVERIFY(campo->text().isEmpty());
    // Pasted text that is no whole number is refused, and the round goes on.
    QApplication::clipboard()->setText(QStringLiteral("1O"));
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(campo->text(), QStringLiteral("1O"));
    QTest::keyClick(campo, Qt::Key_Return);
    QCOMPARE(Modo().Respondidas(), 1);
    QVERIFY(Coberta());
    QVERIFY(Resultado().startsWith(QStringLiteral("N·V é um número inteiro")));
    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("+10"));
    QTest::mouseClick(Acha<QPushButton>("BotaoResponder"), Qt::LeftButton);
    QCOMPARE(Resultado(), QStringLiteral("Certo! N·V = 0 × 30 + 1 × 10 + 0 × (-10) = 10."));
    QCOMPARE(Placar(), QStringLiteral("1 de 2 certas"));
}

void TesteExercicio::anguloDoConjunto()
{
    const TControlesRemocao& j = *controles_;
    Digita(j.SpinAngulo, QStringLiteral("15"));
    // A round with an angle sets it; one without leaves the angle as it stands.
    Modo().Comeca({Rodada(30, 0, 0, 3), Rodada(0, 30, 0, 4, TTipoPergunta::Visivel, -45), Rodada(0, 0, 30, 0)},
                  QString());
    QCOMPARE(j.SpinAngulo->Text(), QStringLiteral("15"));
    for (const char* esperado : {"-45", "-45"}) {
        QTest::keyClick(janela_, Qt::Key_V);
        QTest::keyClick(janela_, Qt::Key_N);
        QCOMPARE(j.SpinAngulo->Text(), QLatin1String(esperado));
    }
    Modo().Sai();
    QCOMPARE(j.SpinAngulo->Text(), QStringLiteral("15"));
}

void TesteExercicio::fimDoConjunto()
{
    const TControlesRemocao& j = *controles_;
    const QStringList antes = Retrato(j);
    // Right, wrong, wrong: Vermelha from x = 30 is seen, Verde is not, Cinza from above is not.
    Modo().Comeca({Rodada(30, 0, 0, 3), Rodada(30, 0, 0, 2), Rodada(0, 30, 0, 5)}, QString());
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(janela_, Qt::Key_V);
        QCOMPARE(Acha<QPushButton>("BotaoProxima")->text(),
                 i < 2 ? QStringLiteral("Próxima (N)") : QStringLiteral("Resumo (N)"));
        QTest::keyClick(janela_, Qt::Key_N);
    }
    QCOMPARE(Resultado(), QStringLiteral("Fim: 1 de 3 certas. Erradas: as rodadas 2 e 3."));
    QCOMPARE(Acha<QPushButton>("BotaoProxima")->text(), QStringLiteral("Outro conjunto (N)"));
    QVERIFY(!Coberta());

    // Another random set: ten new rounds, the score from zero.
    QTest::keyClick(janela_, Qt::Key_N);
    QVERIFY(Modo().Ativo());
    QCOMPARE(Modo().Respondidas(), 0);
    QCOMPARE(Acha<QLabel>("RotuloRodada")->text(), QStringLiteral("1/%1").arg(TModoExercicio::kRodadasAleatorias));
    QVERIFY(j.StatusBar1->SimpleText().startsWith(QStringLiteral("Rodada 1 de 10: ")));
    // Leaving after it puts back the window as it was before the first set.
    QTest::keyClick(janela_, Qt::Key_Escape);
    QCOMPARE(Retrato(j), antes);
}

void TesteExercicio::resumoDeMuitasErradas()
{
    // A teacher's set may hold thousands of rounds: the summary names the
    // first ten wrong and counts the others.
    std::vector<TRodada> rodadas(12, Rodada(30, 0, 0, 2));  // Face Verde from x = 30: not seen
    Modo().Comeca(rodadas, QString());
    for (std::size_t i = 0; i < rodadas.size(); ++i) {
        QTest::keyClick(janela_, Qt::Key_V);
        QTest::keyClick(janela_, Qt::Key_N);
    }
    QCOMPARE(Resultado(), QStringLiteral("Fim: 0 de 12 certas. Erradas: as rodadas 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 e mais 2."));
}

void TesteExercicio::conjuntoRecusado()
{
    const TControlesRemocao& j = *controles_;
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("aula.txt"));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("20 20 -20 rosa\n5 5 5 roxa\n");
    arquivo.close();
    const QStringList antes = Retrato(j);

    QVERIFY(!Modo().ComecaComArquivo(caminho));
    QVERIFY(!Modo().Ativo());
    QCOMPARE(Retrato(j), antes);
    // One message, naming the file and the line; the window goes on under it.
    QMessageBox* aviso = nullptr;
    QTRY_VERIFY((aviso = janela_->findChild<QMessageBox*>(QStringLiteral("AvisoExercicio"))) && aviso->isVisible());
    QVERIFY2(aviso->text().contains(caminho) && aviso->text().contains(QStringLiteral("2")), qPrintable(aviso->text()));
    QVERIFY(!aviso->isModal());
    aviso->close();
    Digita(j.SpinX, QStringLiteral("7"));
    QCOMPARE(j.SpinX->Value(), 7);
}

void TesteExercicio::registroDasRespostas()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("respostas.csv"));
    QVERIFY(Modo().UsaRegistro(caminho).isEmpty());
    Modo().Comeca({Rodada(0, 0, 30, 0), Rodada(20, 20, -20, 4, TTipoPergunta::Produto)}, QStringLiteral("aula.txt"));
    QTest::keyClick(janela_, Qt::Key_V);
    // Each answer is in the file before the next round.
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QCOMPARE(arquivo.readAll().count('\n'), 2);
    arquivo.close();
    QTest::keyClick(janela_, Qt::Key_N);
    QTest::keyClicks(Acha<QLineEdit>("CampoResposta"), QStringLiteral("009"));
    QTest::keyClick(Acha<QLineEdit>("CampoResposta"), Qt::Key_Return);
    // The reveal says the number; the file keeps what was typed.
    QVERIFY2(Resultado().endsWith(QStringLiteral(" = 10, não 9.")), qPrintable(Resultado()));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = arquivo.readAll().trimmed().split('\n');
    QCOMPARE(linhas.size(), 3);
    QVERIFY2(linhas[1].contains("Face Amarela") && linhas[1].contains(",V,"), linhas[1].constData());
    QVERIFY2(linhas[2].contains("Face Rosa") && linhas[2].contains(",10,009,"), linhas[2].constData());
}

void TesteExercicio::atalhoEscolheRodadasAleatorias()
{
    // Ctrl+E asks how to begin; random rounds are the default answer.
    QTimer::singleShot(0, this, [] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        auto* escolha = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QTest::keyClick(escolha, Qt::Key_Return);
    });
    // From a field, whose own Ctrl+E would move to the end of its text.
    const TControlesRemocao& j = *controles_;
    j.SpinX->setFocus();
    QTRY_VERIFY(j.SpinX->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(Modo().Ativo());
    QCOMPARE(Acha<QLabel>("RotuloRodada")->text(), QStringLiteral("1/%1").arg(TModoExercicio::kRodadasAleatorias));
    QCOMPARE(Acha<QAction>("AcaoExercicio")->text(), QStringLiteral("Sair do exercício"));
    QTest::keyClick(janela_, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!Modo().Ativo());
}

void TesteExercicio::listaForaDeAlcanceNaRodada_data()
{
    QTest::addColumn<QString>("meio");
    QTest::newRow("an entry's Toggle action") << "alterna";
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QTest::newRow("the list's Selection") << "selecao";
#endif
    QTest::newRow("the edit field's editable text") << "texto";
    QTest::newRow("setEditText") << "codigo";
}

void TesteExercicio::listaForaDeAlcanceNaRodada()
{
    // During a round the face list is disabled: a screen reader can still
    // reach its entries and its edit field, but nothing it does there may
    // change the round's face.
    QFETCH(QString, meio);
    const TControlesRemocao& j = *controles_;
    Modo().Comeca({Rodada(30, 5, 0, 3), Rodada(0, 0, 30, 0)}, QString());
    const QStringList antes = Retrato(j);
    QSignalSpy mudou(j.ComboFace, &TComboBox::OnChange);

    QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(j.ComboFace->view());
    QVERIFY(lista && lista->childCount() == 6);
    if (meio == QLatin1String("alterna")) {
        QAccessibleActionInterface* acoes = lista->child(2)->actionInterface();
        QVERIFY(acoes && acoes->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        acoes->doAction(QAccessibleActionInterface::toggleAction());
    } else if (meio == QLatin1String("selecao")) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        QVERIFY(lista->selectionInterface());
        lista->selectionInterface()->select(lista->child(5));
#endif
    } else if (meio == QLatin1String("texto")) {
        QAccessibleInterface* campo = QAccessible::queryAccessibleInterface(j.ComboFace->lineEdit());
        QVERIFY(campo && campo->editableTextInterface() && campo->textInterface());
        campo->editableTextInterface()->replaceText(0, campo->textInterface()->characterCount(),
                                                    QStringLiteral("Face Verde"));
    } else {
        j.ComboFace->setEditText(QStringLiteral("Face Verde"));
    }

    QCOMPARE(mudou.count(), 0);
    QCOMPARE(j.ComboFace->ItemIndex(), 3);
    QCOMPARE(Retrato(j), antes);
    // The closed list still shows the round's face as the one chosen.
    QVERIFY(lista->child(3)->state().selected);
    QVERIFY(!lista->child(2)->state().selected && !lista->child(5)->state().selected);
    // The round is open as it was, and its answer still counts.
    QVERIFY(Coberta());
    QCOMPARE(Modo().Respondidas(), 0);
    QTest::keyClick(janela_, Qt::Key_V);
    QCOMPARE(Resultado().left(6), QStringLiteral("Certo!"));
}

void TesteExercicio::janelaEstreita()
{
    // A round's question is longer than any verdict. The window keeps the
    // size its user gave it, however narrow: the mode does not widen it, it
    // can be narrowed further during a round, and leaving leaves it as it is.
    // (A change of a minimum size travels from the status bar to the window
    // one posted layout request at a time: a few rounds of them settle it.)
    const auto assenta = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    const auto redimensiona = [&](QSize tamanho) {
        janela_->resize(tamanho);
        assenta();
        return janela_->size() == tamanho;
    };
    QVERIFY(redimensiona({360, 480}));
    Modo().Comeca({Rodada(-55, 48, -37, 1, TTipoPergunta::Produto)}, QString());
    assenta();
    QCOMPARE(janela_->size(), QSize(360, 480));
    // The status bar shows the question in fewer words while the whole is
    // wider than it, and the whole once it fits; screen readers read the whole.
    const QString pergunta = QStringLiteral("Rodada 1 de 1: do observador em (-55, 48, -37), quanto vale N·V da Face Azul?");
    auto* texto = controles_->StatusBar1->findChild<QLabel*>(QStringLiteral("SimpleText"));
    QCOMPARE(controles_->StatusBar1->SimpleText(), pergunta);
    QCOMPARE(texto->text(), QStringLiteral("Quanto vale N·V da Face Azul vista de (-55, 48, -37)?"));
    QCOMPARE(QAccessible::queryAccessibleInterface(texto)->text(QAccessible::Name), pergunta);
    QVERIFY(redimensiona({612, 411}));
    QCOMPARE(texto->text(), pergunta);
    QVERIFY(redimensiona({320, 440}));
    QTest::keyClick(janela_, Qt::Key_Escape);
    QVERIFY(!Modo().Ativo());
    assenta();
    QCOMPARE(janela_->size(), QSize(320, 440));
}

void TesteExercicio::sinaisDoModo()
{
    // Vermelha from x = 30 is seen, Verde from there is not.
    QSignalSpy julgadas(&Modo(), &TModoExercicio::RespostaJulgada);
    QSignalSpy terminou(&Modo(), &TModoExercicio::ConjuntoTerminou);
    Modo().Comeca({Rodada(30, 0, 0, 3), Rodada(30, 0, 0, 2)}, QString());
    QTest::keyClick(janela_, Qt::Key_V);
    QTest::keyClick(janela_, Qt::Key_V);  // a second answer to a revealed round tells nothing
    QCOMPARE(julgadas.count(), 1);
    QCOMPARE(julgadas.at(0).at(0).toBool(), true);
    QTest::keyClick(janela_, Qt::Key_N);
    QTest::keyClick(janela_, Qt::Key_V);
    QCOMPARE(julgadas.count(), 2);
    QCOMPARE(julgadas.at(1).at(0).toBool(), false);
    QCOMPARE(terminou.count(), 0);
    QTest::keyClick(janela_, Qt::Key_N);
    QCOMPARE(terminou.count(), 1);
    QCOMPARE(terminou.at(0), QVariantList({1, 2}));
    // Another random set begins; its end would be told again.
    QTest::keyClick(janela_, Qt::Key_N);
    QVERIFY(Modo().Ativo());
    QCOMPARE(terminou.count(), 1);
}

QTEST_MAIN(TesteExercicio)
#include "tst_exercicio.moc"
