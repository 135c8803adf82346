// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: a long, seeded, random run of what users do to the window (typing
// and pasting any text into the four fields, arrows and Up/Down by key and by
// mouse, held or clicked, choosing and typing in the face list, moving the
// focus, undoing, resizing the window, dragging in both views and turning the
// wheel over them, the views' commands by their shortcuts, and what screen
// readers and voice control do: set a field's value, write the list's text,
// toggle an entry of the closed list), with the window held to the truth all
// along. After every run of a change handler and after every action:
// - the face list's index is the entry its field names, or -1;
// - the status text is the comparison of the observer with the chosen face's
//   plane (with no face chosen, the last verdict stands);
// - CameraObs stands at the point the fields read, its rotation aims it at the
//   cube's centre in whole degrees, and at the centre itself it keeps its rotation;
// - while the removal is shown, both views' tips count the faces kept for the
//   fields' observer and scene angle, and otherwise say nothing of it;
// - the state copied reads back, through the program's options, as the fields;
// every few actions both views paint a frame that shows the cube. After every
// move of a drag the observer (or the scene angle) is where the drag leads
// from its start, and every turn of the wheel moves the observer as it may.
//
// The exercise mode is among those actions: entered directly (random rounds,
// or a small teacher's set written for it, with angles, both kinds of
// question, observers at the centre, on a face's plane or far away) or
// through Ctrl+E's chooser and the views' context menu (random rounds, a set
// opened in the file dialog, or nothing); answered with V and I, the buttons,
// the space bar on them, typed and pasted products right, wrong and not
// numbers at all, Enter; gone on with N, Enter, the button; through the
// summary into another set; left with Esc, Ctrl+E or the context menu at any
// phase; all of it between the other actions, which go on meanwhile. The soak
// keeps its own account of the mode (the rounds it wrote, or those a random
// set shows, where the set stands, the score as the core's RespostaCerta
// judges each answer, which in turn must agree with the plane comparison) and
// holds the window to it after every action and every step of the mode:
// - while a question is open the status bar asks it (shown whole where the
//   bar, as wide as it is then, holds it, else in fewer words), its tip holds
//   the numbers back and the observer's view is covered; once answered the
//   status text is the verdict of the round's observer and face, as above;
// - the fields, the list and the scene angle hold the round (the angle the
//   set gave, or the one the student left), none can be edited, and nothing
//   the other actions do (typing, gestures, screen readers' values and text)
//   changes anything between two steps of the mode;
// - the score, the round's number, the "Certo!"/"Errado:" line and the summary;
// - leaving puts back exactly what the window held before the mode: the
//   fields' texts, the list, the status text and tip, the analysis and the camera.
//
// REMOCAO_ACOES sets the number of actions, REMOCAO_SEMENTE the seed (the
// build gives both their defaults), REMOCAO_QUADROS_A_CADA how often the frames
// are checked. The random rounds that the program itself draws (through the
// chooser, and the set after a summary) come from the same seed, so a replay
// meets them again; the soak reads them from the window as they come. Without
// OpenGL (QT_XCB_GL_INTEGRATION=none) the same run checks that the views stay
// blank and never paint.
#include "ControlesRemocao.h"
#include "ModoExercicio.h"
#include "Remocao.h"
#include "Rodadas.h"

#include "FacesMantidas.h"
#include "Solido.h"
#include "apoio.h"
#include "linha_de_comando.h"
#include "oglcamera.h"
#include "oraculos.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

namespace {

const QString kVisivel = QStringLiteral("A face é visível!");
const QString kInvisivel = QStringLiteral("A face é invisível!");
const QStringList kEntradas{"Face Amarela", "Face Azul", "Face Verde", "Face Vermelha", "Face Rosa", "Face Cinza"};

int Configuracao(const char* nome, int padrao)
{
    bool ok = false;
    const int valor = qEnvironmentVariableIntValue(nome, &ok);
    return ok && valor >= 0 ? valor : padrao;
}

std::int32_t LeCampo(const TSpinEdit* campo)
{
    const QString texto = campo->Text();
    return oraculo::Valor(std::u16string_view(reinterpret_cast<const char16_t*>(texto.utf16()),
                                              std::size_t(texto.size())));
}

// Types text key by key. QTest knows the keys of plain ASCII only: any other
// character comes as a key press that carries it as its text, as an input
// method would send it.
void Digita(QWidget* alvo, const QString& texto)
{
    for (const QChar c : texto) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(alvo, char(c.unicode()));
            continue;
        }
        QKeyEvent pressiona(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(alvo, &pressiona);
        QApplication::sendEvent(alvo, &solta);
    }
}

QString Mostra(const QString& texto)
{
    QString curto = texto.left(40);
    curto.replace('\n', QStringLiteral("\\n"));
    return '"' + curto + (texto.size() > 40 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

// The first line where two pictures of the window differ.
QString Diferenca(const QStringList& antes, const QStringList& agora)
{
    for (int i = 0; i < std::min(antes.size(), agora.size()); ++i)
        if (antes[i] != agora[i])
            return QStringLiteral("%1, was %2").arg(Mostra(agora[i]), Mostra(antes[i]));
    return {};
}

// A typed product as the mode must read it: blanks around it do not count;
// then an optional ASCII sign and ASCII digits only, within 64 bits. Anything
// else is no answer at all.
std::optional<std::int64_t> ProdutoDigitado(const QString& texto)
{
    const QString limpo = texto.trimmed();
    return oraculo::Inteiro64(
        std::u16string_view(reinterpret_cast<const char16_t*>(limpo.utf16()), std::size_t(limpo.size())));
}

// The question a round asks in the status bar.
QString Pergunta(const TRodada& r, std::size_t numero, std::size_t total)
{
    const QString texto = r.tipo == TTipoPergunta::Visivel
        ? QStringLiteral("Rodada %1 de %2: do observador em (%3, %4, %5), a %6 é visível?")
        : QStringLiteral("Rodada %1 de %2: do observador em (%3, %4, %5), quanto vale N·V da %6?");
    return texto.arg(numero).arg(total).arg(r.x).arg(r.y).arg(r.z).arg(kEntradas.value(r.face));
}

// The question in fewer words, shown where the whole is wider than the status bar.
QString PerguntaCurta(const TRodada& r)
{
    const QString texto = r.tipo == TTipoPergunta::Visivel ? QStringLiteral("A %4 é visível de (%1, %2, %3)?")
                                                           : QStringLiteral("Quanto vale N·V da %4 vista de (%1, %2, %3)?");
    return texto.arg(r.x).arg(r.y).arg(r.z).arg(kEntradas.value(r.face));
}

// The summary at the end of a set: how many right, which wrong.
QString Resumo(int certas, int respondidas, const std::vector<int>& erradas)
{
    QStringList numeros;
    for (const int n : erradas)
        numeros << QString::number(n);
    QString lista = numeros.join(QStringLiteral(", "));
    if (numeros.size() > 1)
        lista = QStringList(numeros.mid(0, numeros.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" e ")
              + numeros.last();
    return QStringLiteral("Fim: %1 de %2 certas.").arg(certas).arg(respondidas)
         + (erradas.empty() ? QStringLiteral(" Nenhuma errada!")
            : erradas.size() == 1 ? QStringLiteral(" Errada: a rodada %1.").arg(lista)
                                  : QStringLiteral(" Erradas: as rodadas %1.").arg(lista));
}

// A random round's observer: whole numbers in -60 ... 60, none at -10 or 10
// (a face's plane), at least one beyond -10 ... 10 (outside the cube).
bool ObservadorDeSorteio(std::int32_t x, std::int32_t y, std::int32_t z)
{
    bool fora = false;
    for (const std::int32_t c : {x, y, z}) {
        if (c < -60 || c > 60 || c == 10 || c == -10)
            return false;
        fora |= c < -10 || c > 10;
    }
    return fora;
}

// The exercise mode as the soak expects it: worked out from what the soak
// did, the rounds it wrote (or those a random set showed), and the core's
// right answers.
struct TModeloExercicio {
    enum class TFase { Pergunta, Revelada, Fim };
    bool ativo = false;
    TFase fase = TFase::Pergunta;
    std::vector<TRodada> rodadas;
    bool aleatorio = false;      // a random set: its rounds are read from the window as they come
    std::size_t atual = 0;
    int respondidas = 0, certas = 0;
    bool ultimaCerta = false;
    std::vector<int> erradas;    // counted from 1
    QString angulo;              // the scene angle's text the rounds leave
    QStringList antes;           // the window before the mode began
    QString vereditoAntes;
    int passos = 0, saidaEm = 0; // the soak's own steps in this session, and when it leaves
};

}  // namespace

class TesteResistencia : public QObject {
    Q_OBJECT
public:
    static void initMain()
    {
        // A long run outlasts Qt Test's five minutes for one test function:
        // allow it a second an action, far more than one takes, unless told otherwise.
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT",
                    QByteArray::number(qMax(300000LL, 1000LL * Configuracao("REMOCAO_ACOES", ACOES_PADRAO))));
    }

private slots:
    void initTestCase();
    void acoesAleatorias();

private:
    // The actions, each described in the log before it runs.
    void DigitaNoCampo();
    void ColaNoCampo();
    void SetaPorTecla();
    void TeclaSegurada();
    void SetaPorMouse();
    void SetaSegurada();
    void EscolheNaLista();
    void EscolheNaListaAberta();
    void GiraARodaNaLista();
    void DigitaNaLista();
    void LeitorDeTela();
    void DesfazOuRecorta();
    void MudaOFoco();
    void Redimensiona();
    void ArrastaNaVista();
    void GiraARodaNaVista();
    void UsaOsComandos();
    void Exercicio();

    // The exercise mode's own actions: what the soak does in each phase.
    void EntraNoExercicio();
    void RespondeVisivel();
    void RespondeProduto();
    void AvancaNoExercicio();
    void SaiDoExercicio();
    void TeclasDoModoForaDele();
    void MenuDeContexto();

    // When a check runs: in a change handler, right after a step of the
    // exercise mode, or after a whole action.
    enum class TMomento { Manipulador, Passo, Acao };
    // What the window must hold to; empty when it does.
    QString Incoerencia(TMomento momento);
    QString ExercicioIncoerente(TMomento momento);
    QString QuadrosIncoerentes();
    void Confere(const char* quando, TMomento momento = TMomento::Acao);

    // What a drag or a wheel turn left wrong; empty when nothing.
    QString ArrastoIncoerente(const QString& vista, const std::array<std::int64_t, 3>& inicio,
                              std::int32_t anguloInicial, QPoint desvio, long double grausPorPixel, bool parado);
    QString PassoDaRodaIncoerente(TOGLView* vista, const std::array<std::int64_t, 3>& antes,
                                  std::int32_t anguloAntes, long double entalhes, bool parado);
    std::array<std::int64_t, 3> Observador() const;

    // All the window shows and has worked out, as lines of text to compare.
    QStringList Retrato() const;
    // Keeps it as what the next action starts from.
    void GuardaReferencia();

    // The steps of the exercise mode, as the soak sees them happen (connected
    // after the mode's own handlers): each moves the soak's account on, and the
    // window is checked against it.
    enum class TPasso { Visivel, Invisivel, Produto, Proxima, Alterna, Sai };
    void PassoDoModo(TPasso passo);
    void Entrou(bool aleatorio, std::vector<TRodada> rodadas);
    void NovaRodada();
    void Respondeu(const TRodada& rodada, bool acertou);
    void LigaOPainel();
    // Writes a small teacher's set into the soak's folder; its rounds, each with its line.
    QString EscreveConjunto(std::vector<TRodada>& rodadas);
    // Runs faz on the window acha finds once it is shown (a modal dialog, a
    // menu), from inside the event loop that window runs; a failure if none
    // shows. Aguarda says, after the action, whether it ran.
    void QuandoAbrir(const QString& oQue, std::function<QWidget*()> acha, std::function<void(QWidget*)> faz);
    bool Aguarda();
    // The window active again, as the mode's keys need it.
    bool JanelaAtiva();
    QWidget* Foco() const;
    template <typename T>
    T* Acha(const char* nome) const { return janela_->findChild<T*>(QLatin1String(nome)); }
    void Caso(const QString& caso) { ++casosDoModo_[caso]; }

    int Sorteia(int ate) { return std::uniform_int_distribution<int>(0, ate - 1)(motor_); }
    bool Chance(int porCento) { return Sorteia(100) < porCento; }
    TSpinEdit* CampoQualquer();
    QString TextoDigitado();
    QString TextoColado();
    void Registra(const QString& acao);

    TFormRemocao* janela_ = nullptr;
    std::optional<TControlesRemocao> controles_;
    std::mt19937 motor_;
    bool comOpenGL_ = false;
    QString ultimoVeredito_;
    QList<float> rotacaoAnterior_;
    QString falha_;
    std::deque<QString> registro_;  // the last actions, for the failure message
    std::map<QString, int> contagem_;
    int verificacoes_ = 0;
    int quadros_ = 0;
    // How often the checks met the cases that matter: no face chosen, the
    // observer at the centre, each verdict.
    int semFace_ = 0, noCentro_ = 0, visiveis_ = 0, invisiveis_ = 0;

    TModeloExercicio modo_;
    QStringList retrato_;          // the window as the last action or step of the mode left it
    QString anguloReferencia_;
    std::optional<QTemporaryDir> pasta_;
    int conjuntosEscritos_ = 0;
    // What the soak chose in the dialog it is opening: the rounds of a set, or
    // random ones; nothing when it cancels.
    std::optional<std::vector<TRodada>> conjuntoEscolhido_;
    bool aleatorioEscolhido_ = false;
    int passosDoModo_ = 0;         // steps of the mode seen so far
    bool painelLigado_ = false;
    std::vector<std::pair<QString, bool>> aberturas_;  // windows awaited: what, and whether it showed
    std::map<QString, int> casosDoModo_;
    int acoesNoModo_ = 0, acoesForaDoModo_ = 0;
};

void TesteResistencia::initTestCase()
{
    ConfiguraPontoFlutuante();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    comOpenGL_ = TOGLView::OpenGLDisponivel();
}

TSpinEdit* TesteResistencia::CampoQualquer()
{
    TSpinEdit* campos[] = {controles_->SpinX, controles_->SpinY, controles_->SpinZ, controles_->SpinAngulo};
    // The observer fields far more often than the scene angle.
    return campos[Chance(85) ? Sorteia(3) : 3];
}

void TesteResistencia::Registra(const QString& acao)
{
    registro_.push_back(acao);
    if (registro_.size() > 12)
        registro_.pop_front();
    contagem_[acao.section(' ', 0, 0)]++;
}

QString TesteResistencia::TextoDigitado()
{
    // Mostly what the field takes (digits and signs), with the separators,
    // letters, spaces and other scripts that it must refuse.
    static const QString kDigitos = QStringLiteral("0123456789");
    static const QString kOutros = QStringLiteral("+-,.aZ é\u00bd*");
    QString texto;
    const int tamanho = 1 + Sorteia(Chance(10) ? 14 : 4);
    for (int i = 0; i < tamanho; ++i) {
        const int tipo = Sorteia(10);
        if (tipo < 6)
            texto += kDigitos[Sorteia(kDigitos.size())];
        else if (tipo < 8)
            texto += Chance(50) ? u'-' : u'+';
        else
            texto += kOutros[Sorteia(kOutros.size())];
    }
    return texto;
}

QString TesteResistencia::TextoColado()
{
    static const QStringList kTextos{
        "", "0", "-0", "+0", "-", "+", "--5", "+-5", "10", "-10", "9", "-9", "11", "20", "-20",
        "2147483647", "-2147483648", "2147483648", "-2147483649", "99999999999", "-99999999999",
        "000000000000000000042", "1,5", "1.5", "-1e3", "0x10", " 20", "20 ", "abc", "vinte",
        QString::fromUtf8("\u0661\u0662\u0663"), QString::fromUtf8("\uff11\uff12"), QString::fromUtf8("😀12"),
        "Lorem ipsum dolor sit amet,\nconsectetur 20\n-20\tadipiscing.", "12\n34", "\t",
    };
    switch (Sorteia(4)) {
    case 0: return kTextos[Sorteia(kTextos.size())];
    case 1: return QString::number(qint64(std::uniform_int_distribution<std::int64_t>(-3000000000LL, 3000000000LL)(motor_)));
    case 2: return QString::number(Sorteia(61) - 30);
    default: {
        // A long run of digits, or of anything.
        QString longo;
        const int tamanho = 1 + Sorteia(Chance(20) ? 3000 : 30);
        for (int i = 0; i < tamanho; ++i)
            longo += Chance(80) ? QChar(u'0' + Sorteia(10)) : QChar(char16_t(0x20 + Sorteia(0x250)));
        return longo;
    }
    }
}

void TesteResistencia::DigitaNoCampo()
{
    TSpinEdit* campo = CampoQualquer();
    QLineEdit* editor = campo->Editor();  // where the cursor and the selection are
    const QString texto = TextoDigitado();
    const int jeito = Sorteia(4);
    Registra(QStringLiteral("digita %1 em %2 (%3)").arg(Mostra(texto), campo->objectName()).arg(jeito));
    switch (jeito) {
    case 0: editor->selectAll(); break;
    case 1: editor->end(false); break;
    case 2: editor->setCursorPosition(Sorteia(editor->text().size() + 1)); break;
    default:
        // Rub out a few characters first, as a user correcting would.
        for (int i = Sorteia(4); i > 0; --i)
            QTest::keyClick(campo, Chance(50) ? Qt::Key_Backspace : Qt::Key_Delete);
        break;
    }
    Digita(campo, texto);
    if (Chance(10))
        QTest::keyClick(campo, Chance(50) ? Qt::Key_Return : Qt::Key_Enter);
}

void TesteResistencia::ColaNoCampo()
{
    TSpinEdit* campo = CampoQualquer();
    const QString texto = TextoColado();
    const bool tudo = Chance(70);
    Registra(QStringLiteral("cola %1 em %2%3").arg(Mostra(texto), campo->objectName(),
                                                  tudo ? QString() : QStringLiteral(" no cursor")));
    QGuiApplication::clipboard()->setText(texto);
    campo->setFocus();
    if (tudo)
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
}

void TesteResistencia::SetaPorTecla()
{
    TSpinEdit* campo = CampoQualquer();
    const bool cima = Chance(50);
    const int vezes = 1 + Sorteia(5);
    Registra(QStringLiteral("tecla %1 x%2 em %3").arg(cima ? "Up" : "Down").arg(vezes).arg(campo->objectName()));
    for (int i = 0; i < vezes; ++i)
        QTest::keyClick(campo, cima ? Qt::Key_Up : Qt::Key_Down);
}

void TesteResistencia::TeclaSegurada()
{
    // A key held down: the keyboard repeats the press, marked as a repeat, and
    // releases once. Up to a minute's worth of repeats.
    TSpinEdit* campo = CampoQualquer();
    const Qt::Key tecla = Chance(50) ? Qt::Key_Up : Qt::Key_Down;
    const int repeticoes = 1 + Sorteia(Chance(10) ? 600 : 40);
    Registra(QStringLiteral("segura %1 x%2 em %3").arg(tecla == Qt::Key_Up ? "Up" : "Down").arg(repeticoes)
                 .arg(campo->objectName()));
    for (int i = 0; i < repeticoes; ++i) {
        QKeyEvent pressiona(QEvent::KeyPress, tecla, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(campo, &pressiona);
    }
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier);
    QApplication::sendEvent(campo, &solta);
}

void TesteResistencia::SetaPorMouse()
{
    TSpinEdit* campo = CampoQualquer();
    const int sentido = Chance(50) ? +1 : -1;
    const int vezes = 1 + Sorteia(4);
    Registra(QStringLiteral("clica %1 x%2 em %3").arg(sentido > 0 ? "cima" : "baixo").arg(vezes)
                 .arg(campo->objectName()));
    for (int i = 0; i < vezes; ++i)
        QTest::mouseClick(campo, Qt::LeftButton, {}, campo->Seta(sentido).center());
}

void TesteResistencia::SetaSegurada()
{
    // The arrow held with the mouse repeats after 400 ms, then every 100 ms.
    TSpinEdit* campo = CampoQualquer();
    const int sentido = Chance(50) ? +1 : -1;
    const int ms = 420 + Sorteia(250);
    Registra(QStringLiteral("segura-seta %1 %2ms em %3").arg(sentido > 0 ? "cima" : "baixo").arg(ms)
                 .arg(campo->objectName()));
    const QPoint seta = campo->Seta(sentido).center();
    QTest::mousePress(campo, Qt::LeftButton, {}, seta);
    QTest::qWait(ms);
    QTest::mouseRelease(campo, Qt::LeftButton, {}, seta);
}

void TesteResistencia::EscolheNaLista()
{
    static const Qt::Key kTeclas[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                      Qt::Key_Home, Qt::Key_End};
    TComboBox* lista = controles_->ComboFace;
    const Qt::Key tecla = kTeclas[Sorteia(int(std::size(kTeclas)))];
    const int vezes = 1 + Sorteia(3);
    Registra(QStringLiteral("lista-tecla %1 x%2").arg(QKeySequence(tecla).toString()).arg(vezes));
    lista->setFocus();
    for (int i = 0; i < vezes; ++i)
        QTest::keyClick(lista, tecla);
}

void TesteResistencia::EscolheNaListaAberta()
{
    // Open the list, walk it with the keys, then take an entry or leave it with Escape.
    TComboBox* lista = controles_->ComboFace;
    const int passos = Sorteia(7);
    const bool abaixo = Chance(50);
    const bool escolhe = Chance(80);
    Registra(QStringLiteral("lista-aberta %1 x%2 %3").arg(abaixo ? "Down" : "Up").arg(passos)
                 .arg(escolhe ? "Return" : "Escape"));
    if (!lista->isEnabled()) {
        // While a round is open the list is out of reach: neither the mouse nor F4 opens it.
        QTest::mouseClick(lista, Qt::LeftButton, {}, QPoint(lista->width() - 8, lista->height() / 2));
        QTest::keyClick(lista, Qt::Key_F4);
        if (lista->view()->window()->isVisible())
            falha_ = QStringLiteral("the face list opened while a round was open");
        return;
    }
    lista->showPopup();
    QAbstractItemView* vista = lista->view();
    if (!QTest::qWaitForWindowExposed(vista->window())) {
        falha_ = QStringLiteral("the face list's popup did not open");
        return;
    }
    for (int i = 0; i < passos; ++i)
        QTest::keyClick(vista, abaixo ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(vista, escolhe ? Qt::Key_Return : Qt::Key_Escape);
    if (!QTest::qWaitFor([vista] { return !vista->window()->isVisible(); }, 2000))
        falha_ = QStringLiteral("the face list's popup did not close");
}

void TesteResistencia::GiraARodaNaLista()
{
    TComboBox* lista = controles_->ComboFace;
    const int passo = Chance(50) ? 120 : -120;
    Registra(QStringLiteral("lista-roda %1").arg(passo));
    const QPointF meio = QPointF(lista->rect().center());
    QWheelEvent roda(meio, QPointF(lista->mapToGlobal(lista->rect().center())), QPoint(), QPoint(0, passo),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(lista, &roda);
}

void TesteResistencia::DigitaNaLista()
{
    // A face's name whole, half typed, in the wrong case, or plain letters.
    QLineEdit* edicao = controles_->ComboFace->lineEdit();
    const QString nome = kEntradas[Sorteia(kEntradas.size())];
    QString texto;
    switch (Sorteia(5)) {
    case 0: texto = nome; break;
    case 1: texto = nome.left(1 + Sorteia(nome.size())); break;
    case 2: texto = nome.toLower(); break;
    case 3: texto = nome.mid(Sorteia(nome.size())); break;
    default: texto = TextoDigitado(); break;
    }
    const int jeito = Sorteia(4);
    Registra(QStringLiteral("lista-digita %1 (%2)").arg(Mostra(texto)).arg(jeito));
    controles_->ComboFace->setFocus();
    switch (jeito) {
    case 0: edicao->selectAll(); Digita(edicao, texto); break;
    case 1: edicao->end(false); Digita(edicao, texto); break;
    case 2:
        for (int i = Sorteia(6); i > 0; --i)
            QTest::keyClick(edicao, Qt::Key_Backspace);
        Digita(edicao, texto);
        break;
    default:
        QGuiApplication::clipboard()->setText(texto);
        QTest::keyClick(edicao, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edicao, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    if (Chance(25))
        QTest::keyClick(edicao, Qt::Key_Return);
}

void TesteResistencia::LeitorDeTela()
{
    // Through the accessibility interfaces, as assistive tools act.
    const TControlesRemocao& j = *controles_;
    switch (Sorteia(3)) {
    case 0: {
        // Any real number for a field's value: whole or not, in the range or
        // far beyond it, or no number at all.
        static const double kEspeciais[] = {1e10, -3e9, 2147483647.5, -2147483648.5, 2147483648.0, 0.5, -0.5,
                                            std::nan(""), HUGE_VAL, -HUGE_VAL};
        TSpinEdit* campo = CampoQualquer();
        double valor = 0;
        switch (Sorteia(3)) {
        case 0: valor = kEspeciais[Sorteia(int(std::size(kEspeciais)))]; break;
        case 1: valor = Sorteia(61) - 30; break;
        default: valor = std::uniform_real_distribution<double>(-3e9, 3e9)(motor_); break;
        }
        Registra(QStringLiteral("leitor-valor %1 em %2").arg(valor, 0, 'g', 17).arg(campo->objectName()));
        QAccessible::queryAccessibleInterface(campo)->valueInterface()->setCurrentValue(valor);
        break;
    }
    case 1: {
        // The list's text written whole: a face's name, part of one, or anything.
        const QString nome = kEntradas[Sorteia(kEntradas.size())];
        const QString texto = Chance(50) ? nome : Chance(50) ? nome.left(Sorteia(nome.size())) : TextoDigitado();
        Registra(QStringLiteral("leitor-lista %1").arg(Mostra(texto)));
        QAccessibleInterface* edicao = QAccessible::queryAccessibleInterface(j.ComboFace->lineEdit());
        edicao->editableTextInterface()->replaceText(0, edicao->textInterface()->characterCount(), texto);
        break;
    }
    default: {
        // An entry of the list toggled (the list is closed between actions).
        const int entrada = Sorteia(kEntradas.size());
        Registra(QStringLiteral("leitor-alterna %1").arg(kEntradas[entrada]));
        QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(j.ComboFace->view());
        lista->child(entrada)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
}

void TesteResistencia::DesfazOuRecorta()
{
    // The line edits' own editing: undo, redo, cut, in a field or in the list.
    // The keys go where the keyboard sends them: to the field, or to the list's edit.
    QWidget* alvos[] = {controles_->SpinX, controles_->SpinY, controles_->SpinZ, controles_->SpinAngulo,
                        controles_->ComboFace->lineEdit()};
    QWidget* alvo = alvos[Sorteia(int(std::size(alvos)))];
    auto* campo = qobject_cast<TSpinEdit*>(alvo);
    QLineEdit* editor = campo ? campo->Editor() : static_cast<QLineEdit*>(alvo);
    static const Qt::Key kTeclas[] = {Qt::Key_Z, Qt::Key_Y, Qt::Key_X};
    const Qt::Key tecla = kTeclas[Sorteia(int(std::size(kTeclas)))];
    Registra(QStringLiteral("edita Ctrl+%1 em %2").arg(QKeySequence(tecla).toString(), editor->parentWidget()->objectName()));
    alvo->setFocus();
    if (tecla == Qt::Key_X)
        editor->setSelection(Sorteia(editor->text().size() + 1), Sorteia(4));
    QTest::keyClick(alvo, tecla, Qt::ControlModifier);
}

void TesteResistencia::UsaOsComandos()
{
    // Ctrl+R or Ctrl+Shift+C wherever the focus is; what is copied must read
    // back as the fields.
    QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : janela_;
    if (Chance(60)) {
        Registra(QStringLiteral("comando Ctrl+R"));
        QTest::keyClick(foco, Qt::Key_R, Qt::ControlModifier);
        return;
    }
    Registra(QStringLiteral("comando Ctrl+Shift+C"));
    const TControlesRemocao& j = *controles_;
    QSignalSpy copiou(j.CopiarEstado, &QAction::triggered);
    // A window's shortcut reaches only the active window: on a display shared
    // with other programs' windows the key may have gone elsewhere.
    const bool ativa = janela_->isActiveWindow();
    QTest::keyClick(foco, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    if (copiou.isEmpty()) {
        if (ativa)
            falha_ = QStringLiteral("Ctrl+Shift+C copied nothing");
        return;
    }
    const QString comando = QGuiApplication::clipboard()->text();
    TEstadoInicial lido;
    QString erro;
    const QStringList palavras = PalavrasDoShell(comando);
    if (!LeEstado(palavras.mid(1), lido, erro) || !lido.observador || !lido.angulo
        || *lido.observador != std::array<std::int32_t, 3>{LeCampo(j.SpinX), LeCampo(j.SpinY), LeCampo(j.SpinZ)}
        || *lido.angulo != LeCampo(j.SpinAngulo) || lido.face.value_or(-1) != j.ComboFace->ItemIndex())
        falha_ = QStringLiteral("the state copied, \"%1\", does not read back as the window (%2)").arg(comando, erro);
}

void TesteResistencia::MudaOFoco()
{
    // Leaving a field or the list ends its editing; Help changes nothing.
    const int jeito = Sorteia(4);
    Registra(QStringLiteral("foco %1").arg(jeito));
    QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : janela_;
    switch (jeito) {
    case 0: QTest::keyClick(foco, Qt::Key_Tab); break;
    case 1: QTest::keyClick(foco, Qt::Key_Backtab); break;
    case 2: {
        QLineEdit* editor = CampoQualquer()->Editor();
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(2 + Sorteia(qMax(1, editor->width() - 20)), editor->height() / 2));
        break;
    }
    default: QTest::mouseClick(controles_->BitBtnHelp, Qt::LeftButton); break;
    }
}

void TesteResistencia::Redimensiona()
{
    const QSize tamanho(300 + Sorteia(900), 200 + Sorteia(700));
    Registra(QStringLiteral("redimensiona %1x%2").arg(tamanho.width()).arg(tamanho.height()));
    janela_->resize(tamanho);
    if (!QTest::qWaitFor([&] { return janela_->size() == tamanho; }, 2000)) {
        falha_ = QStringLiteral("the window did not take the size %1x%2").arg(tamanho.width()).arg(tamanho.height());
        return;
    }
    const QRect barra(0, tamanho.height() - controles_->StatusBar1->height(), tamanho.width(), controles_->StatusBar1->height());
    if (!QTest::qWaitFor([&] { return controles_->StatusBar1->geometry() == barra; }, 2000))
        falha_ = QStringLiteral("the status bar left the bottom edge");
}

QWidget* TesteResistencia::Foco() const
{
    QWidget* foco = QApplication::focusWidget();
    return foco && janela_->isAncestorOf(foco) ? foco : janela_;
}

bool TesteResistencia::JanelaAtiva()
{
    // The mode's keys are the window's: they work while it is the active one.
    if (QApplication::activeWindow() == janela_)
        return true;
    janela_->activateWindow();
    if (QTest::qWaitForWindowActive(janela_))
        return true;
    falha_ = QStringLiteral("the window did not become active again");
    return false;
}

void TesteResistencia::QuandoAbrir(const QString& oQue, std::function<QWidget*()> acha,
                                   std::function<void(QWidget*)> faz)
{
    const std::size_t indice = aberturas_.size();
    aberturas_.emplace_back(oQue, false);
    auto* relogio = new QTimer(this);
    connect(relogio, &QTimer::timeout, this, [this, relogio, indice, acha, faz] {
        QWidget* janela = acha();
        if (!janela || !janela->isVisible())
            return;
        relogio->stop();
        relogio->deleteLater();
        aberturas_[indice].second = true;
        faz(janela);
    });
    relogio->start(1);
}

bool TesteResistencia::Aguarda()
{
    bool abriram = true;
    for (const auto& [oQue, abriu] : aberturas_) {
        if (!abriu && falha_.isEmpty())
            falha_ = QStringLiteral("%1 did not open").arg(oQue);
        abriram &= abriu;
    }
    aberturas_.clear();
    for (QTimer* relogio : findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        relogio->stop();
        relogio->deleteLater();
    }
    return abriram;
}

QString TesteResistencia::EscreveConjunto(std::vector<TRodada>& rodadas)
{
    // Observers anywhere a teacher may put them: near the cube, inside it, at
    // its centre, in a face's plane, at the ends of the fields' range.
    const auto coordenada = [this]() -> std::int32_t {
        switch (Sorteia(12)) {
        case 0: return 0;
        case 1: return Chance(50) ? 10 : -10;
        case 2: return Chance(50) ? INT32_MAX : INT32_MIN;
        case 3: return Sorteia(19) - 9;
        default: return Sorteia(121) - 60;
        }
    };
    static const char* const kTipos[2][3] = {{"visível", "visivel", "VISÍVEL"}, {"produto", "Produto", "PRODUTO"}};
    QByteArray texto;
    int linha = 0;
    const auto escreve = [&](const QString& conteudo) {
        texto += conteudo.toUtf8() + (Chance(10) ? "\r\n" : "\n");
        ++linha;
    };
    if (Chance(50))
        escreve(QStringLiteral("# Um conjunto da prova de resistência"));
    rodadas.clear();
    const int quantas = 1 + Sorteia(5);
    for (int i = 0; i < quantas; ++i) {
        if (Chance(15))
            escreve(Chance(50) ? QString() : QStringLiteral("   # entre as rodadas"));
        TRodada r{};
        r.x = coordenada();
        r.y = coordenada();
        r.z = coordenada();
        if (Chance(8))
            r.x = r.y = r.z = 0;
        r.face = Sorteia(kEntradas.size());
        if (Chance(40))
            r.angulo = Chance(10) ? (Chance(50) ? INT32_MAX : INT32_MIN) : Sorteia(721) - 360;
        r.tipo = Chance(50) ? TTipoPergunta::Produto : TTipoPergunta::Visivel;
        const QString nome = kEntradas[r.face];
        const QString cor = nome.mid(5);
        const QString face = std::array{nome, cor.toLower(), nome.toUpper(), cor}[std::size_t(Sorteia(4))];
        QString conteudo = QStringLiteral("%1 %2 %3 %4").arg(r.x).arg(r.y).arg(r.z).arg(face);
        if (r.angulo)
            conteudo += QStringLiteral(" %1").arg(*r.angulo);
        if (r.tipo == TTipoPergunta::Produto || Chance(30))
            conteudo += ' ' + QString::fromUtf8(kTipos[r.tipo == TTipoPergunta::Produto][Sorteia(3)]);
        if (Chance(20))
            conteudo += QStringLiteral("  # rodada %1").arg(i + 1);
        escreve(conteudo);
        r.linha = linha;
        rodadas.push_back(r);
    }
    const QString caminho = pasta_->filePath(QStringLiteral("conjunto-%1.txt").arg(++conjuntosEscritos_));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto) != texto.size())
        falha_ = QStringLiteral("could not write the set %1").arg(caminho);
    return caminho;
}

void TesteResistencia::Exercicio()
{
    if (!modo_.ativo) {
        if (Chance(15))
            TeclasDoModoForaDele();
        else
            EntraNoExercicio();
        return;
    }
    if (modo_.passos++ >= modo_.saidaEm) {
        SaiDoExercicio();
        return;
    }
    switch (modo_.fase) {
    case TModeloExercicio::TFase::Pergunta:
        if (modo_.rodadas[modo_.atual].tipo == TTipoPergunta::Visivel)
            RespondeVisivel();
        else
            RespondeProduto();
        break;
    default:
        AvancaNoExercicio();
        break;
    }
}

void TesteResistencia::EntraNoExercicio()
{
    if (!JanelaAtiva())
        return;
    TModoExercicio& modo = janela_->Exercicio();
    const int jeito = Sorteia(8);
    if (jeito < 2) {
        // Random rounds drawn from the soak's seed, so that a replay meets them again.
        Registra(QStringLiteral("exercício-entra direto: rodadas aleatórias"));
        modo.Comeca(RodadasAleatorias(SolidoCubo(), TModoExercicio::kRodadasAleatorias, std::uint32_t(motor_())),
                    QString());
        Entrou(true, {});
        Caso(QStringLiteral("entrou direto, aleatórias"));
        Confere("after the exercise mode began", TMomento::Passo);
        GuardaReferencia();
        return;
    }
    if (jeito < 4) {
        std::vector<TRodada> rodadas;
        const QString caminho = EscreveConjunto(rodadas);
        Registra(QStringLiteral("exercício-entra direto: %1 (%2 rodadas)").arg(caminho).arg(rodadas.size()));
        if (!modo.ComecaComArquivo(caminho)) {
            falha_ = QStringLiteral("the set %1 was refused").arg(caminho);
            return;
        }
        Entrou(false, std::move(rodadas));
        Caso(QStringLiteral("entrou direto, conjunto"));
        Confere("after the exercise mode began", TMomento::Passo);
        GuardaReferencia();
        return;
    }

    // Ctrl+E or the views' context menu asks how to begin: random rounds (the
    // default answer), a set opened in the file dialog, or nothing.
    const bool menu = jeito >= 7;
    const int escolha = Sorteia(10);
    std::vector<TRodada> rodadas;
    const QString caminho = escolha >= 5 && escolha < 8 ? EscreveConjunto(rodadas) : QString();
    Registra(QStringLiteral("exercício-entra por %1: %2").arg(menu ? QStringLiteral("menu") : QStringLiteral("Ctrl+E"),
             escolha < 5 ? QStringLiteral("aleatórias") : escolha < 8 ? caminho : QStringLiteral("cancela")));
    aleatorioEscolhido_ = escolha < 5;
    conjuntoEscolhido_.reset();
    if (!caminho.isEmpty())
        conjuntoEscolhido_ = rodadas;
    Caso(QStringLiteral("entrou pelo %1, %2").arg(menu ? QStringLiteral("menu") : QStringLiteral("Ctrl+E"),
         escolha < 5 ? QStringLiteral("aleatórias") : escolha < 8 ? QStringLiteral("conjunto") : QStringLiteral("cancelou")));
    QuandoAbrir(QStringLiteral("the chooser"), [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                [this, escolha, caminho](QWidget* janela) {
        auto* seletor = static_cast<QMessageBox*>(janela);
        if (escolha < 5) {
            QTest::keyClick(seletor, Qt::Key_Return);
        } else if (escolha >= 8) {
            if (Chance(50))
                QTest::keyClick(seletor, Qt::Key_Escape);
            else
                QTest::mouseClick(seletor->button(QMessageBox::Cancel), Qt::LeftButton);
        } else {
            QuandoAbrir(QStringLiteral("the file dialog"),
                        [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                        [this, caminho](QWidget* dialogo) {
                auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!nome) {
                    falha_ = QStringLiteral("the file dialog has no field for the file's name");
                    static_cast<QDialog*>(dialogo)->reject();
                    return;
                }
                // The path pasted into the name field, and Enter.
                nome->setText(caminho);
                QTest::keyClick(nome, Qt::Key_Return);
                if (dialogo->isVisible()) {
                    falha_ = QStringLiteral("the file dialog did not take %1").arg(caminho);
                    static_cast<QDialog*>(dialogo)->reject();
                }
            });
            for (QAbstractButton* botao : seletor->buttons())
                if (botao->text() == QStringLiteral("Abrir um conjunto…"))
                    QTest::mouseClick(botao, Qt::LeftButton);
        }
        if (seletor->isVisible()) {
            falha_ = QStringLiteral("the chooser did not take the answer");
            seletor->reject();
        }
    });
    const int passos = passosDoModo_;
    if (menu)
        MenuDeContexto();
    else
        QTest::keyClick(Foco(), Qt::Key_E, Qt::ControlModifier);
    if (Aguarda() && passosDoModo_ == passos && falha_.isEmpty())
        falha_ = QStringLiteral("the chooser's answer was not taken");
    JanelaAtiva();
}

void TesteResistencia::MenuDeContexto()
{
    // The views' context menu, walked with the keys to its exercise entry.
    TOGLView* vista = Chance(50) ? controles_->GL1 : controles_->GL2;
    QuandoAbrir(QStringLiteral("the views' context menu"), [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                [this](QWidget* janela) {
        auto* menu = static_cast<QMenu*>(janela);
        QAction* exercicio = Acha<QAction>("AcaoExercicio");
        for (int i = 0; i < menu->actions().size() && menu->activeAction() != exercicio; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        if (menu->activeAction() != exercicio) {
            falha_ = QStringLiteral("the context menu has no exercise entry");
            menu->close();
            return;
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint ponto(Sorteia(vista->width()), Sorteia(vista->height()));
    QContextMenuEvent pedido(QContextMenuEvent::Mouse, ponto, vista->mapToGlobal(ponto));
    QApplication::sendEvent(vista, &pedido);
}

void TesteResistencia::RespondeVisivel()
{
    if (!JanelaAtiva())
        return;
    const bool v = Chance(50);
    const int jeito = Sorteia(8);
    static const char* const kJeitos[] = {"tecla no foco", "tecla no foco", "tecla na janela", "botão", "botão",
                                          "espaço no botão", "N ou Enter", "N ou Enter"};
    Registra(QStringLiteral("exercício-responde %1 (%2)").arg(v ? 'V' : 'I').arg(QString::fromUtf8(kJeitos[jeito])));
    const int passos = passosDoModo_;
    QPushButton* botao = Acha<QPushButton>(v ? "BotaoVisivel" : "BotaoInvisivel");
    switch (jeito) {
    case 0: case 1: QTest::keyClick(Foco(), v ? Qt::Key_V : Qt::Key_I); break;
    case 2: QTest::keyClick(janela_, v ? Qt::Key_V : Qt::Key_I); break;
    case 3: case 4: QTest::mouseClick(botao, Qt::LeftButton); break;
    case 5:
        botao->setFocus();
        QTest::keyClick(botao, Qt::Key_Space);
        break;
    default:
        // Keys that mean nothing while the question is open.
        QTest::keyClick(Foco(), Chance(50) ? Qt::Key_N : Qt::Key_Return);
        if (passosDoModo_ != passos)
            falha_ = QStringLiteral("N or Enter did something while a question was open");
        Caso(QStringLiteral("N ou Enter numa pergunta"));
        return;
    }
    if (passosDoModo_ == passos && falha_.isEmpty())
        falha_ = QStringLiteral("the answer %1 was not taken").arg(v ? 'V' : 'I');
}

void TesteResistencia::RespondeProduto()
{
    if (!JanelaAtiva())
        return;
    auto* campo = Acha<QLineEdit>("CampoResposta");
    const TRodada& r = modo_.rodadas[modo_.atual];
    if (r.face < 0 || r.face >= kEntradas.size())
        return;
    const std::int64_t certo = RespostaCerta(SolidoCubo(), r).produto;
    QString texto;
    bool colado = false;
    const int jeito = Sorteia(8);
    switch (jeito) {
    case 0: case 1: case 2:
        texto = QString::number(certo);
        if (Chance(20))
            texto = (certo < 0 ? QStringLiteral("-00") : QStringLiteral("+0")) + QString::number(std::abs(certo));
        break;
    case 3: case 4: texto = QString::number(certo + (Chance(50) ? 1 : -1) * (1 + Sorteia(30))); break;
    case 5: texto = TextoDigitado(); break;
    case 6:
        colado = true;
        texto = Chance(50) ? TextoColado() : QStringLiteral(" \t%1 ").arg(certo);
        break;
    default: break;  // nothing at all
    }
    const int envio = Sorteia(5);
    static const char* const kEnvios[] = {"Enter", "Enter do teclado numérico", "botão Responder", "Enter", "sem enviar"};
    Registra(QStringLiteral("exercício-responde %1 %2 (%3)").arg(colado ? QStringLiteral("cola") : QStringLiteral("digita"),
             Mostra(texto), QString::fromUtf8(kEnvios[envio])));
    QTest::mouseClick(campo, Qt::LeftButton);
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    if (colado) {
        QGuiApplication::clipboard()->setText(texto);
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(campo, Qt::Key_Delete);
        Digita(campo, texto);
        // The keys give digits and signs only, as the fields' keys do.
        QString aceito;
        for (const QChar c : texto)
            if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-')
                aceito += c;
        if (campo->text() != aceito) {
            falha_ = QStringLiteral("typed %1 into the answer, it holds %2").arg(Mostra(texto), Mostra(campo->text()));
            return;
        }
    }
    const int passos = passosDoModo_;
    switch (envio) {
    case 0: case 3: QTest::keyClick(campo, Qt::Key_Return); break;
    case 1: QTest::keyClick(campo, Qt::Key_Enter); break;
    case 2: QTest::mouseClick(Acha<QPushButton>("BotaoResponder"), Qt::LeftButton); break;
    default: return;
    }
    if (passosDoModo_ == passos && falha_.isEmpty())
        falha_ = QStringLiteral("the answer %1 was not taken").arg(Mostra(campo->text()));
}

void TesteResistencia::AvancaNoExercicio()
{
    if (!JanelaAtiva())
        return;
    const int jeito = Sorteia(7);
    static const char* const kJeitos[] = {"N", "N", "Enter", "Enter do teclado numérico", "botão", "espaço no botão",
                                          "V ou I"};
    Registra(QStringLiteral("exercício-avança (%1)").arg(QString::fromUtf8(kJeitos[jeito])));
    const int passos = passosDoModo_;
    QPushButton* botao = Acha<QPushButton>("BotaoProxima");
    switch (jeito) {
    case 0: case 1: QTest::keyClick(Foco(), Qt::Key_N); break;
    case 2: QTest::keyClick(Foco(), Qt::Key_Return); break;
    case 3: QTest::keyClick(Foco(), Qt::Key_Enter); break;
    case 4: QTest::mouseClick(botao, Qt::LeftButton); break;
    case 5:
        botao->setFocus();
        QTest::keyClick(botao, Qt::Key_Space);
        break;
    default:
        // The answer's keys mean nothing once the round is answered.
        QTest::keyClick(Foco(), Chance(50) ? Qt::Key_V : Qt::Key_I);
        if (passosDoModo_ != passos)
            falha_ = QStringLiteral("V or I did something after the answer");
        Caso(QStringLiteral("V ou I depois da resposta"));
        return;
    }
    if (passosDoModo_ == passos && falha_.isEmpty())
        falha_ = QStringLiteral("%1 did not go on").arg(QString::fromUtf8(kJeitos[jeito]));
}

void TesteResistencia::SaiDoExercicio()
{
    if (!JanelaAtiva())
        return;
    const int jeito = Sorteia(3);
    static const char* const kJeitos[] = {"Esc", "Ctrl+E", "menu"};
    static const char* const kFases[] = {"pergunta", "resposta", "resumo"};
    Registra(QStringLiteral("exercício-sai (%1)").arg(QString::fromUtf8(kJeitos[jeito])));
    Caso(QStringLiteral("saiu por %1 na %2").arg(QString::fromUtf8(kJeitos[jeito]), QString::fromUtf8(kFases[int(modo_.fase)])));
    switch (jeito) {
    case 0: QTest::keyClick(Foco(), Qt::Key_Escape); break;
    case 1: QTest::keyClick(Foco(), Qt::Key_E, Qt::ControlModifier); break;
    default: MenuDeContexto(); break;
    }
    Aguarda();
    if (modo_.ativo && falha_.isEmpty())
        falha_ = QStringLiteral("%1 did not leave the exercise mode").arg(QString::fromUtf8(kJeitos[jeito]));
}

void TesteResistencia::TeclasDoModoForaDele()
{
    // Outside the mode its keys are nobody's: a field refuses the letters.
    static const Qt::Key kTeclas[] = {Qt::Key_V, Qt::Key_I, Qt::Key_N, Qt::Key_Escape, Qt::Key_Return};
    const Qt::Key tecla = kTeclas[Sorteia(int(std::size(kTeclas)))];
    TSpinEdit* campo = CampoQualquer();
    Registra(QStringLiteral("exercício-fora %1 em %2").arg(QKeySequence(tecla).toString(), campo->objectName()));
    const QString antes = campo->Text();
    const int passos = passosDoModo_;
    campo->setFocus();
    QTest::keyClick(campo, tecla);
    if (passosDoModo_ != passos || janela_->Exercicio().Ativo())
        falha_ = QStringLiteral("outside the exercise mode %1 did something of it").arg(QKeySequence(tecla).toString());
    else if (tecla != Qt::Key_Escape && tecla != Qt::Key_Return && campo->Text() != antes)
        falha_ = QStringLiteral("%1 typed into %2").arg(QKeySequence(tecla).toString(), campo->objectName());
    Caso(QStringLiteral("teclas do modo fora dele"));
}

void TesteResistencia::LigaOPainel()
{
    // The band's controls exist once the mode has first begun: from then on
    // their steps are followed too, after the mode's own handlers.
    if (painelLigado_ || !Acha<QPushButton>("BotaoVisivel"))
        return;
    painelLigado_ = true;
    connect(Acha<QPushButton>("BotaoVisivel"), &QPushButton::clicked, this, [this] { PassoDoModo(TPasso::Visivel); });
    connect(Acha<QPushButton>("BotaoInvisivel"), &QPushButton::clicked, this, [this] { PassoDoModo(TPasso::Invisivel); });
    connect(Acha<QPushButton>("BotaoResponder"), &QPushButton::clicked, this, [this] { PassoDoModo(TPasso::Produto); });
    connect(Acha<QLineEdit>("CampoResposta"), &QLineEdit::returnPressed, this, [this] { PassoDoModo(TPasso::Produto); });
    connect(Acha<QPushButton>("BotaoProxima"), &QPushButton::clicked, this, [this] { PassoDoModo(TPasso::Proxima); });
}

void TesteResistencia::Entrou(bool aleatorio, std::vector<TRodada> rodadas)
{
    LigaOPainel();
    modo_ = TModeloExercicio{};
    modo_.ativo = true;
    modo_.aleatorio = aleatorio;
    modo_.rodadas = aleatorio ? std::vector<TRodada>(std::size_t(TModoExercicio::kRodadasAleatorias)) : std::move(rodadas);
    modo_.angulo = anguloReferencia_;
    modo_.antes = retrato_;
    modo_.vereditoAntes = ultimoVeredito_;
    // Most sessions are left soon, at any phase; some go on through a whole set and into another.
    modo_.saidaEm = Chance(60) ? Sorteia(7) : Sorteia(45);
    NovaRodada();
}

void TesteResistencia::NovaRodada()
{
    modo_.fase = TModeloExercicio::TFase::Pergunta;
    TRodada& r = modo_.rodadas[modo_.atual];
    if (modo_.aleatorio) {
        // A random round, as the window shows it: it must be one the rule allows.
        const TControlesRemocao& j = *controles_;
        r = TRodada{LeCampo(j.SpinX), LeCampo(j.SpinY), LeCampo(j.SpinZ), j.ComboFace->ItemIndex(), std::nullopt,
                    j.StatusBar1->SimpleText().endsWith(QStringLiteral("é visível?")) ? TTipoPergunta::Visivel
                                                                                    : TTipoPergunta::Produto,
                    0};
        if (!ObservadorDeSorteio(r.x, r.y, r.z) || r.face < 0)
            falha_ = QStringLiteral("a random round has the observer at (%1, %2, %3) and face %4")
                         .arg(r.x).arg(r.y).arg(r.z).arg(r.face);
    } else {
        Caso(QStringLiteral("rodada de um conjunto"));
        if (r.angulo)
            Caso(QStringLiteral("rodada com ângulo"));
        if (r.x == 0 && r.y == 0 && r.z == 0)
            Caso(QStringLiteral("observador no centro"));
        else if (r.face >= 0 && oraculo::DistanciaAoPlano(r.face, r.x, r.y, r.z) == 0)
            Caso(QStringLiteral("observador no plano da face"));
    }
    if (r.angulo)
        modo_.angulo = QString::number(*r.angulo);
    Caso(r.tipo == TTipoPergunta::Visivel ? QStringLiteral("pergunta visível?") : QStringLiteral("pergunta N·V"));
}

void TesteResistencia::Respondeu(const TRodada& r, bool acertou)
{
    ++modo_.respondidas;
    modo_.certas += acertou;
    if (!acertou)
        modo_.erradas.push_back(int(modo_.atual) + 1);
    modo_.ultimaCerta = acertou;
    modo_.fase = TModeloExercicio::TFase::Revelada;
    Caso(QStringLiteral("%1 %2").arg(r.tipo == TTipoPergunta::Visivel ? QStringLiteral("V/I") : QStringLiteral("N·V"),
                                      acertou ? QStringLiteral("certa") : QStringLiteral("errada")));
}

void TesteResistencia::PassoDoModo(TPasso passo)
{
    ++passosDoModo_;
    using TFase = TModeloExercicio::TFase;
    const bool pergunta = modo_.ativo && modo_.fase == TFase::Pergunta;
    const TRodada* r = modo_.ativo && modo_.fase != TFase::Fim ? &modo_.rodadas[modo_.atual] : nullptr;
    // The core's right answer, which must be the plane comparison's.
    std::optional<TResposta> certa;
    if (pergunta && r->face >= 0 && r->face < kEntradas.size()) {
        certa = RespostaCerta(SolidoCubo(), *r);
        if (certa->visivel != oraculo::Visivel(r->face, r->x, r->y, r->z)
            || certa->produto != oraculo::DistanciaAoPlano(r->face, r->x, r->y, r->z))
            falha_ = QStringLiteral("the right answer for (%1, %2, %3), %4 is %5 and %6, not the plane comparison's")
                         .arg(r->x).arg(r->y).arg(r->z).arg(kEntradas[r->face])
                         .arg(certa->visivel ? "visible" : "invisible").arg(certa->produto);
    }
    switch (passo) {
    case TPasso::Visivel:
    case TPasso::Invisivel:
        if (certa && r->tipo == TTipoPergunta::Visivel)
            Respondeu(*r, certa->visivel == (passo == TPasso::Visivel));
        break;
    case TPasso::Produto:
        if (certa && r->tipo == TTipoPergunta::Produto) {
            const QString texto = Acha<QLineEdit>("CampoResposta")->text();
            if (const auto valor = ProdutoDigitado(texto)) {
                Respondeu(*r, *valor == certa->produto);
            } else {
                // Not a whole number: refused, and the round goes on.
                Caso(QStringLiteral("N·V recusado"));
                if (!Acha<QLabel>("RotuloResultado")->text().startsWith(QStringLiteral("N·V é um número inteiro"))
                    && falha_.isEmpty())
                    falha_ = QStringLiteral("the answer %1 was not refused as no whole number").arg(Mostra(texto));
            }
        }
        break;
    case TPasso::Proxima:
        if (modo_.ativo && modo_.fase == TFase::Revelada) {
            if (++modo_.atual < modo_.rodadas.size()) {
                NovaRodada();
            } else {
                modo_.fase = TFase::Fim;
                Caso(QStringLiteral("resumo"));
            }
        } else if (modo_.ativo && modo_.fase == TFase::Fim) {
            // Another random set, the score from zero; the window to go back to stays.
            modo_.aleatorio = true;
            modo_.rodadas.assign(std::size_t(TModoExercicio::kRodadasAleatorias), TRodada{});
            modo_.atual = 0;
            modo_.respondidas = modo_.certas = 0;
            modo_.erradas.clear();
            NovaRodada();
            Caso(QStringLiteral("outro conjunto"));
        }
        break;
    case TPasso::Alterna:
    case TPasso::Sai:
        if (modo_.ativo) {
            // Left: the window as it was before the mode, every bit of it.
            modo_.ativo = false;
            const TControlesRemocao& j = *controles_;
            const QStringList agora = Retrato();
            if (agora != modo_.antes && falha_.isEmpty())
                falha_ = QStringLiteral("leaving the exercise mode did not put the window back: %1")
                             .arg(Diferenca(modo_.antes, agora));
            if ((Acha<QWidget>("PainelExercicio")->isVisible() || Acha<QLabel>("CapaObservador")->isVisible()
                 || j.SpinX->isReadOnly() || j.SpinY->isReadOnly() || j.SpinZ->isReadOnly()
                 || j.SpinAngulo->isReadOnly() || !j.ComboFace->isEnabled() || Acha<QAction>("AcaoVisivel")->isEnabled()
                 || Acha<QAction>("AcaoInvisivel")->isEnabled() || Acha<QAction>("AcaoProxima")->isEnabled()
                 || Acha<QAction>("AcaoSairDoExercicio")->isEnabled()
                 || Acha<QAction>("AcaoExercicio")->text() != QStringLiteral("Exercício…"))
                && falha_.isEmpty())
                falha_ = QStringLiteral("after the exercise mode something of it is left in the window");
            ultimoVeredito_ = modo_.vereditoAntes;
            rotacaoAnterior_ = {j.CameraObs->Rotation.X, j.CameraObs->Rotation.Y, j.CameraObs->Rotation.Z};
        } else if (passo == TPasso::Alterna && janela_->Exercicio().Ativo()) {
            // Begun through the chooser, as the soak answered it.
            if (aleatorioEscolhido_)
                Entrou(true, {});
            else if (conjuntoEscolhido_)
                Entrou(false, *conjuntoEscolhido_);
        }
        conjuntoEscolhido_.reset();
        aleatorioEscolhido_ = false;
        break;
    }
    Confere("after a step of the exercise mode", TMomento::Passo);
    GuardaReferencia();
}

std::array<std::int64_t, 3> TesteResistencia::Observador() const
{
    return {LeCampo(controles_->SpinX), LeCampo(controles_->SpinY), LeCampo(controles_->SpinZ)};
}

QString TesteResistencia::ArrastoIncoerente(const QString& vista, const std::array<std::int64_t, 3>& inicio,
                                            std::int32_t anguloInicial, QPoint desvio, long double grausPorPixel,
                                            bool parado)
{
    const std::array<std::int64_t, 3> agora = Observador();
    const std::int32_t angulo = LeCampo(controles_->SpinAngulo);
    const QString onde = QStringLiteral("dragged by (%1, %2) from (%3, %4, %5), angle %6: (%7, %8, %9), angle %10")
                             .arg(desvio.x()).arg(desvio.y()).arg(inicio[0]).arg(inicio[1]).arg(inicio[2])
                             .arg(anguloInicial).arg(agora[0]).arg(agora[1]).arg(agora[2]).arg(angulo);
    if (parado) {
        // A round of the exercise mode is open: the gestures do nothing.
        if (agora != inicio || angulo != anguloInicial)
            return QStringLiteral("a drag in %1 moved the round's observer or angle: %2").arg(vista, onde);
        return {};
    }
    if (vista == QLatin1String("GL1")) {
        // The scene turns by whole degrees, half a turn across the view; the observer stays.
        const std::int64_t esperado = std::clamp<std::int64_t>(
            anguloInicial + std::llround(desvio.x() * grausPorPixel), INT32_MIN, INT32_MAX);
        if (angulo != esperado || agora != inicio)
            return QStringLiteral("the scene view, expected angle %1: %2").arg(esperado).arg(onde);
        return {};
    }
    if (angulo != anguloInicial)
        return QStringLiteral("the observer's view turned the scene: %1").arg(onde);
    const auto esperado = oraculo::Orbita(inicio[0], inicio[1], inicio[2], -desvio.x() * grausPorPixel,
                                          desvio.y() * grausPorPixel);
    for (int i = 0; i < 3; ++i)
        if (std::fabs(agora[i] - esperado[i]) > 0.5L + 1e-6L)
            return QStringLiteral("the observer's view, expected (%1, %2, %3): %4")
                .arg(double(esperado[0]), 0, 'f', 3).arg(double(esperado[1]), 0, 'f', 3)
                .arg(double(esperado[2]), 0, 'f', 3).arg(onde);
    return {};
}

void TesteResistencia::ArrastaNaVista()
{
    // A drag with the left button in either view: a few moves, small or far
    // past the view's edge, now and then a wheel turn in the middle, now and
    // then back to where it began; held to the orbit worked out from its start.
    const TControlesRemocao& j = *controles_;
    TOGLView* vista = Chance(60) ? j.GL2 : j.GL1;
    const QPoint inicio(Sorteia(vista->width()), Sorteia(vista->height()));
    const int movimentos = Sorteia(12);
    const bool volta = Chance(20);
    const bool comRoda = vista == j.GL2 && movimentos > 1 && Chance(15);
    Registra(QStringLiteral("arrasta em %1 de (%2, %3), %4 movimentos%5%6")
                 .arg(vista->objectName()).arg(inicio.x()).arg(inicio.y()).arg(movimentos)
                 .arg(comRoda ? QStringLiteral(", com roda") : QString(),
                      volta ? QStringLiteral(", e volta") : QString()));
    const long double grausPorPixel = 180.0L / vista->width();
    const bool parado = janela_->Exercicio().Ativo();
    std::array<std::int64_t, 3> origem = Observador();
    const std::int32_t anguloInicial = LeCampo(j.SpinAngulo);
    QPoint base = inicio, mouse = inicio;
    QTest::mousePress(vista, Qt::LeftButton, {}, inicio);
    for (int i = 0; i < movimentos && falha_.isEmpty(); ++i) {
        mouse += Chance(15) ? QPoint(Sorteia(4001) - 2000, Sorteia(4001) - 2000)
                            : QPoint(Sorteia(301) - 150, Sorteia(301) - 150);
        QTest::mouseMove(vista, mouse);
        falha_ = ArrastoIncoerente(vista->objectName(), origem, anguloInicial, mouse - base, grausPorPixel, parado);
        if (comRoda && i == movimentos / 2 && falha_.isEmpty()) {
            // The wheel moves the observer under the hand: the drag goes on from there.
            const std::array<std::int64_t, 3> antes = Observador();
            const int passo = Chance(50) ? 120 : -120;
            QWheelEvent roda(QPointF(mouse), QPointF(vista->mapToGlobal(mouse)), QPoint(), QPoint(0, passo),
                             Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(vista, &roda);
            if (Observador() != antes) {
                origem = Observador();
                base = mouse;
            }
        }
    }
    if (volta && falha_.isEmpty() && !comRoda) {
        QTest::mouseMove(vista, inicio);
        mouse = inicio;
        if (Observador() != origem || LeCampo(j.SpinAngulo) != anguloInicial)
            falha_ = QStringLiteral("back where the drag began, the observer or the angle is not where it was");
    }
    QTest::mouseRelease(vista, Qt::LeftButton, {}, mouse);
    if (falha_.isEmpty())
        falha_ = ArrastoIncoerente(vista->objectName(), origem, anguloInicial, mouse - base, grausPorPixel, parado);
}

QString TesteResistencia::PassoDaRodaIncoerente(TOGLView* vista, const std::array<std::int64_t, 3>& antes,
                                                std::int32_t anguloAntes, long double entalhes, bool parado)
{
    const std::array<std::int64_t, 3> depois = Observador();
    const QString onde = QStringLiteral("%1 notches over %2 from (%3, %4, %5) to (%6, %7, %8)")
                             .arg(double(entalhes)).arg(vista->objectName()).arg(antes[0]).arg(antes[1])
                             .arg(antes[2]).arg(depois[0]).arg(depois[1]).arg(depois[2]);
    if (LeCampo(controles_->SpinAngulo) != anguloAntes)
        return QStringLiteral("the wheel turned the scene: %1").arg(onde);
    if (parado)
        return depois == antes ? QString() : QStringLiteral("the wheel moved the round's observer: %1").arg(onde);
    if (vista == controles_->GL1)
        return depois == antes ? QString() : QStringLiteral("the wheel over the scene view moved the observer: %1").arg(onde);
    if (const char* erro = oraculo::PassoDaRodaErrado(antes, depois, entalhes))
        return QStringLiteral("the wheel %1: %2").arg(QLatin1String(erro), onde);
    return {};
}

void TesteResistencia::GiraARodaNaVista()
{
    // Notches of a wheel (eighths of a degree, sometimes fine, sometimes a
    // sideways one) or a trackpad's strokes in pixels, a few in a row.
    const TControlesRemocao& j = *controles_;
    TOGLView* vista = Chance(75) ? j.GL2 : j.GL1;
    const bool pixels = Chance(30);
    const int vezes = 1 + Sorteia(Chance(20) ? 30 : 4);
    Registra(QStringLiteral("roda em %1, %2 x%3").arg(vista->objectName(), pixels ? "pixels" : "entalhes").arg(vezes));
    static const int kAngulos[] = {120, -120, 240, -240, 15, -15, 40, -40, 1200, -1200, 32767, -32767};
    for (int i = 0; i < vezes && falha_.isEmpty(); ++i) {
        QPoint angulo, pixel;
        long double entalhes = 0;
        if (pixels) {
            pixel = QPoint(0, Sorteia(401) - 200);
            entalhes = pixel.y() / 60.0L;
        } else if (Chance(5)) {
            angulo = QPoint(120, 0);  // sideways: no notch up or down
        } else {
            angulo = QPoint(0, kAngulos[Sorteia(int(std::size(kAngulos)))]);
            entalhes = angulo.y() / 120.0L;
        }
        const std::array<std::int64_t, 3> antes = Observador();
        const std::int32_t anguloAntes = LeCampo(j.SpinAngulo);
        const QPointF onde(Sorteia(vista->width()), Sorteia(vista->height()));
        QWheelEvent roda(onde, vista->mapToGlobal(onde), pixel, angulo, Qt::NoButton, Qt::NoModifier,
                         pixels ? Qt::ScrollUpdate : Qt::NoScrollPhase, false);
        QApplication::sendEvent(vista, &roda);
        falha_ = PassoDaRodaIncoerente(vista, antes, anguloAntes, entalhes, janela_->Exercicio().Ativo());
    }
}

QString TesteResistencia::Incoerencia(TMomento momento)
{
    const TControlesRemocao& j = *controles_;
    ++verificacoes_;

    const int indice = j.ComboFace->ItemIndex();
    const int nomeado = kEntradas.indexOf(j.ComboFace->currentText());
    if (indice != nomeado)
        return QStringLiteral("face index %1, but the list's field says %2").arg(indice).arg(Mostra(j.ComboFace->currentText()));

    const std::int32_t x = LeCampo(j.SpinX), y = LeCampo(j.SpinY), z = LeCampo(j.SpinZ);
    const QString observador = QStringLiteral("(%1, %2, %3)").arg(x).arg(y).arg(z);
    if (janela_->Exercicio().Ativo() || modo_.ativo) {
        if (const QString erro = ExercicioIncoerente(momento); !erro.isEmpty())
            return erro;
    } else {
        if (indice >= 0)
            ultimoVeredito_ = oraculo::Visivel(indice, x, y, z) ? kVisivel : kInvisivel;
        else
            ++semFace_;
        ++(ultimoVeredito_ == kVisivel ? visiveis_ : invisiveis_);
        if (j.StatusBar1->SimpleText() != ultimoVeredito_)
            return QStringLiteral("face %1 from %2: the status says \"%3\"").arg(indice).arg(observador, j.StatusBar1->SimpleText());
    }

    const TOGLCamera& camera = *j.CameraObs;
    const QList<float> posicao{camera.Position.X, camera.Position.Y, camera.Position.Z};
    if (posicao != QList<float>{float(x), float(y), float(z)})
        return QStringLiteral("the fields read %1, CameraObs stands at (%2, %3, %4)")
            .arg(observador).arg(posicao[0]).arg(posicao[1]).arg(posicao[2]);

    const QList<float> rotacao{camera.Rotation.X, camera.Rotation.Y, camera.Rotation.Z};
    const QString mostraRotacao = QStringLiteral("(%1, %2, %3)").arg(rotacao[0]).arg(rotacao[1]).arg(rotacao[2]);
    if (x == 0 && y == 0 && z == 0) {
        ++noCentro_;
        if (rotacao != rotacaoAnterior_)
            return QStringLiteral("at the centre the rotation went from (%1, %2, %3) to %4")
                .arg(rotacaoAnterior_[0]).arg(rotacaoAnterior_[1]).arg(rotacaoAnterior_[2]).arg(mostraRotacao);
    } else {
        const float giro = rotacao[1], inclinacao = -rotacao[0];
        if (rotacao[2] != 0 || giro != std::round(giro) || inclinacao != std::round(inclinacao)
            || giro < -180 || giro > 180 || inclinacao < -90 || inclinacao > 90)
            return QStringLiteral("from %1 the rotation is %2").arg(observador, mostraRotacao);
        const double desvio = oraculo::DesvioDaMira(int(giro), int(inclinacao), posicao[0], posicao[1], posicao[2]);
        if (!(desvio <= oraculo::kDesvioMaximo))
            return QStringLiteral("from %1 the rotation %2 looks %3 degrees past the centre")
                .arg(observador, mostraRotacao).arg(desvio);
    }
    rotacaoAnterior_ = rotacao;

    const QString linha = QStringLiteral("Faces desenhadas para o observador: ");
    const QString dica = j.GL2->toolTip();
    const bool remocao = j.Janela->RemocaoVisivel();
    if (j.GL1->toolTip().contains(linha) != remocao || dica.contains(linha) != remocao)
        return QStringLiteral("the views' tips and the removal shown (%1) disagree").arg(remocao);
    if (remocao) {
        const auto mantidas = FacesMantidas(SolidoCubo(), x, y, z, LeCampo(j.SpinAngulo));
        const QString contagem = linha + QStringLiteral("%1 de 6.").arg(std::count(mantidas.begin(), mantidas.end(), true));
        if (!dica.contains(contagem) || !j.GL1->toolTip().contains(contagem))
            return QStringLiteral("from %1 at %2 degrees the tip says \"%3\"")
                .arg(observador).arg(LeCampo(j.SpinAngulo)).arg(dica.section(u'\n', 4));
    }
    return {};
}

QString TesteResistencia::QuadrosIncoerentes()
{
    const TControlesRemocao& j = *controles_;
    const double distancia = std::hypot(double(j.CameraObs->Position.X), double(j.CameraObs->Position.Y),
                                        double(j.CameraObs->Position.Z));
    for (TOGLView* vista : {j.GL1, j.GL2}) {
        QSignalSpy pintou(vista, &TOGLView::OnPaint);
        const QImage quadro = vista->CapturaQuadro();
        if (!comOpenGL_) {
            if (vista->TemContexto() || !quadro.isNull() || pintou.count() != 0)
                return vista->objectName() + QStringLiteral(" painted without OpenGL");
            continue;
        }
        ++quadros_;
        if (quadro.isNull() || quadro.size() != vista->size() * vista->devicePixelRatio() || pintou.count() < 1)
            return vista->objectName() + QStringLiteral(" gave no frame");
        // The scene camera always has the cube in the middle of its picture, and
        // so has the observer's camera from anywhere between the cube and well
        // inside the far plane (it aims at the centre to within a degree).
        // (With the removal shown the scene view may look through the cube.)
        const bool cuboNoMeio = vista == j.GL1 ? !j.Janela->RemocaoVisivel() : distancia > 18 && distancia <= 400;
        const QRgb meio = quadro.pixel(quadro.width() / 2, quadro.height() / 2);
        if (cuboNoMeio && qRed(meio) + qGreen(meio) + qBlue(meio) < 30)
            return vista->objectName() + QStringLiteral(" shows no cube in the middle, observer at distance %1").arg(distancia);
    }
    return {};
}

void TesteResistencia::Confere(const char* quando, TMomento momento)
{
    if (!falha_.isEmpty())
        return;
    const QString erro = Incoerencia(momento);
    if (!erro.isEmpty())
        falha_ = QStringLiteral("%1: %2").arg(QLatin1String(quando), erro);
}

QStringList TesteResistencia::Retrato() const
{
    const TControlesRemocao& j = *controles_;
    const auto vetor = [](const TVetor& v) {
        return QStringLiteral("(%1, %2, %3)").arg(double(v.X), 0, 'g', 17).arg(double(v.Y), 0, 'g', 17)
            .arg(double(v.Z), 0, 'g', 17);
    };
    return {
        QStringLiteral("fields '%1' '%2' '%3', angle '%4'")
            .arg(j.SpinX->Text(), j.SpinY->Text(), j.SpinZ->Text(), j.SpinAngulo->Text()),
        QStringLiteral("list '%1' (%2)").arg(j.ComboFace->currentText()).arg(j.ComboFace->ItemIndex()),
        QStringLiteral("status '%1'").arg(j.StatusBar1->SimpleText()),
        QStringLiteral("tip '%1'").arg(j.StatusBar1->toolTip()),
        QStringLiteral("analysis: %1, face %2, normal %3, sight %4, visible %5")
            .arg(j.Janela->FaceAnalisada()).arg(j.Janela->FaceDaAnalise())
            .arg(vetor(j.Janela->Normal()), vetor(j.Janela->Visada())).arg(j.Janela->FaceEVisivel()),
        QStringLiteral("camera at (%1, %2, %3) turned (%4, %5, %6)")
            .arg(j.CameraObs->Position.X).arg(j.CameraObs->Position.Y).arg(j.CameraObs->Position.Z)
            .arg(j.CameraObs->Rotation.X).arg(j.CameraObs->Rotation.Y).arg(j.CameraObs->Rotation.Z),
    };
}

void TesteResistencia::GuardaReferencia()
{
    retrato_ = Retrato();
    anguloReferencia_ = controles_->SpinAngulo->Text();
}

QString TesteResistencia::ExercicioIncoerente(TMomento momento)
{
    const TControlesRemocao& j = *controles_;
    const TModoExercicio& modo = janela_->Exercicio();
    if (momento == TMomento::Manipulador) {
        // The mode is setting a round: its verdict and numbers wait for the answer.
        const QStringList agora = Retrato();
        if (modo.Ativo() && (agora[2] != retrato_[2] || agora[3] != retrato_[3]))
            return QStringLiteral("a round's verdict came out before the answer: %1").arg(Diferenca(retrato_, agora));
        return {};
    }
    if (modo.Ativo() != modo_.ativo)
        return modo.Ativo() ? QStringLiteral("the exercise mode is on, but nothing the soak did began it")
                            : QStringLiteral("the exercise mode ended, but nothing the soak did ended it");
    if (momento == TMomento::Acao && Retrato() != retrato_)
        return QStringLiteral("between two steps of the exercise mode the window changed: %1")
            .arg(Diferenca(retrato_, Retrato()));

    using TFase = TModeloExercicio::TFase;
    const bool pergunta = modo_.fase == TFase::Pergunta, fim = modo_.fase == TFase::Fim;
    const std::size_t total = modo_.rodadas.size();
    const TRodada& r = modo_.rodadas[fim ? total - 1 : modo_.atual];
    const QString rodada = QStringLiteral("round %1 of %2, (%3, %4, %5) %6 %7")
                               .arg(modo_.atual + 1).arg(total).arg(r.x).arg(r.y).arg(r.z)
                               .arg(kEntradas.value(r.face), QString::fromUtf8(NomeDoTipo(r.tipo)));
    // The round in the fields, the list and the angle, none of them open to editing.
    if (j.SpinX->Text() != QString::number(r.x) || j.SpinY->Text() != QString::number(r.y)
        || j.SpinZ->Text() != QString::number(r.z) || j.ComboFace->ItemIndex() != r.face)
        return QStringLiteral("%1: the fields and the list read %2").arg(rodada, Retrato()[0] + ' ' + Retrato()[1]);
    if (j.SpinAngulo->Text() != modo_.angulo)
        return QStringLiteral("%1: the scene angle reads '%2', expected '%3'").arg(rodada, j.SpinAngulo->Text(), modo_.angulo);
    if (!j.SpinX->isReadOnly() || !j.SpinY->isReadOnly() || !j.SpinZ->isReadOnly() || !j.SpinAngulo->isReadOnly()
        || j.ComboFace->isEnabled())
        return QStringLiteral("%1: a field or the list can be edited").arg(rodada);
    auto* painel = Acha<QWidget>("PainelExercicio");
    auto* capa = Acha<QLabel>("CapaObservador");
    if (!painel || !capa || !painel->isVisible())
        return QStringLiteral("%1: the exercise's band is not shown").arg(rodada);

    const QString status = j.StatusBar1->SimpleText(), dica = j.StatusBar1->toolTip();
    if (pergunta) {
        if (status != Pergunta(r, modo_.atual + 1, total))
            return QStringLiteral("%1: the status bar asks \"%2\"").arg(rodada, status);
        // Shown whole where it fits the bar as wide as it is now, else in fewer words.
        const auto* texto = j.StatusBar1->findChild<QLabel*>(QStringLiteral("SimpleText"));
        const bool cabe = texto->fontMetrics().horizontalAdvance(status) <= texto->contentsRect().width();
        if (!cabe)
            Caso(QStringLiteral("pergunta em menos palavras"));
        if (texto->text() != (cabe ? status : PerguntaCurta(r)))
            return QStringLiteral("%1: the status bar, %2 pixels wide, shows \"%3\"")
                .arg(rodada).arg(texto->contentsRect().width()).arg(texto->text());
        if (!dica.startsWith(QStringLiteral("Responda primeiro")) || dica.contains(QStringLiteral("Normal")))
            return QStringLiteral("%1: before the answer the tip says %2").arg(rodada, Mostra(dica));
        if (!capa->isVisible() || capa->geometry() != j.GL2->geometry())
            return QStringLiteral("%1: the observer's view is not covered").arg(rodada);
    } else {
        // The verdict of the round's observer and face, and the numbers behind it.
        const bool visivel = oraculo::Visivel(r.face, r.x, r.y, r.z);
        ++(visivel ? visiveis_ : invisiveis_);
        if (status != (visivel ? kVisivel : kInvisivel))
            return QStringLiteral("%1, answered: the status says \"%2\"").arg(rodada, status);
        if (!dica.startsWith(QStringLiteral("Normal da face:")))
            return QStringLiteral("%1, answered: the tip says %2").arg(rodada, Mostra(dica));
        const TVetor& n = j.Janela->Normal();
        const TVetor& v = j.Janela->Visada();
        const long double produto = (long double)n.X * v.X + (long double)n.Y * v.Y + (long double)n.Z * v.Z;
        if (produto != (long double)oraculo::DistanciaAoPlano(r.face, r.x, r.y, r.z))
            return QStringLiteral("%1, answered: the analysis gives N·V = %2").arg(rodada).arg(double(produto));
        if (capa->isVisible())
            return QStringLiteral("%1, answered: the observer's view is still covered").arg(rodada);
    }

    // Where the set stands, and the score.
    if (modo.Respondidas() != modo_.respondidas || modo.Certas() != modo_.certas)
        return QStringLiteral("%1: the mode counts %2 right of %3, expected %4 of %5").arg(rodada)
            .arg(modo.Certas()).arg(modo.Respondidas()).arg(modo_.certas).arg(modo_.respondidas);
    const QString placar = QStringLiteral("%1 de %2 certas").arg(modo_.certas).arg(modo_.respondidas);
    if (Acha<QLabel>("RotuloPlacar")->text() != placar)
        return QStringLiteral("%1: the score reads \"%2\"").arg(rodada, Acha<QLabel>("RotuloPlacar")->text());
    const QString numero = fim ? QStringLiteral("Fim") : QStringLiteral("%1/%2").arg(modo_.atual + 1).arg(total);
    if (Acha<QLabel>("RotuloRodada")->text() != numero)
        return QStringLiteral("%1: the round reads \"%2\"").arg(rodada, Acha<QLabel>("RotuloRodada")->text());
    const QString linha = Acha<QLabel>("RotuloResultado")->text();
    if (modo_.fase == TFase::Revelada
        && !linha.startsWith(modo_.ultimaCerta ? QStringLiteral("Certo! ") : QStringLiteral("Errado: ")))
        return QStringLiteral("%1: the answer was %2, the line says \"%3\"")
            .arg(rodada, modo_.ultimaCerta ? QStringLiteral("right") : QStringLiteral("wrong"), linha);
    if (fim && linha != Resumo(modo_.certas, modo_.respondidas, modo_.erradas))
        return QStringLiteral("%1: the summary says \"%2\", expected \"%3\"")
            .arg(rodada, linha, Resumo(modo_.certas, modo_.respondidas, modo_.erradas));
    const bool visivel = pergunta && r.tipo == TTipoPergunta::Visivel;
    if (Acha<QAction>("AcaoVisivel")->isEnabled() != visivel || Acha<QAction>("AcaoInvisivel")->isEnabled() != visivel
        || Acha<QAction>("AcaoProxima")->isEnabled() == pergunta || !Acha<QAction>("AcaoSairDoExercicio")->isEnabled())
        return QStringLiteral("%1: the mode's keys are not those of its phase").arg(rodada);
    return {};
}

void TesteResistencia::acoesAleatorias()
{
    const int acoes = Configuracao("REMOCAO_ACOES", ACOES_PADRAO);
    const int semente = Configuracao("REMOCAO_SEMENTE", SEMENTE_PADRAO);
    const int quadrosACada = qMax(1, Configuracao("REMOCAO_QUADROS_A_CADA", 10));
    motor_.seed(std::uint32_t(semente));

    TFormRemocao janela;
    janela_ = &janela;
    // The sets the mode draws itself (the chooser's, the one after a summary)
    // come from the seed too, so that a replay meets every round again.
    janela.Exercicio().SementeDasRodadas(std::uint32_t(semente));
    const TControlesRemocao& controles = controles_.emplace(janela);
    QVERIFY(controles.Completos());
    QSignalSpy pinturas1(controles.GL1, &TOGLView::OnPaint);
    QSignalSpy pinturas2(controles.GL2, &TOGLView::OnPaint);
    QVERIFY(MostraEAtiva(&janela));
    ultimoVeredito_ = controles.StatusBar1->SimpleText();
    rotacaoAnterior_ = {controles.CameraObs->Rotation.X, controles.CameraObs->Rotation.Y, controles.CameraObs->Rotation.Z};
    Confere("at start");
    QVERIFY2(falha_.isEmpty(), qPrintable(falha_));

    // The exercise mode's steps, followed after the mode's own handlers; the
    // teachers' sets the soak writes go into a folder of its own.
    const std::pair<const char*, TPasso> kPassos[] = {
        {"AcaoVisivel", TPasso::Visivel}, {"AcaoInvisivel", TPasso::Invisivel}, {"AcaoProxima", TPasso::Proxima},
        {"AcaoExercicio", TPasso::Alterna}, {"AcaoSairDoExercicio", TPasso::Sai},
    };
    for (const auto& [nome, passo] : kPassos) {
        QAction* acao = Acha<QAction>(nome);
        QVERIFY2(acao, nome);
        connect(acao, &QAction::triggered, this, [this, passo = passo] { PassoDoModo(passo); });
    }
    pasta_.emplace();
    QVERIFY(pasta_->isValid());
    GuardaReferencia();

    // Connected after the window's own handlers: each check sees what a handler just did.
    for (TSpinEdit* campo : {controles.SpinX, controles.SpinY, controles.SpinZ, controles.SpinAngulo})
        connect(campo, &TSpinEdit::OnChange, this, [this] { Confere("in a field's change handler", TMomento::Manipulador); });
    connect(controles.ComboFace, &TComboBox::OnChange, this,
            [this] { Confere("in the face list's change handler", TMomento::Manipulador); });

    using TAcao = void (TesteResistencia::*)();
    const std::pair<TAcao, int> kAcoes[] = {
        {&TesteResistencia::DigitaNoCampo, 30}, {&TesteResistencia::ColaNoCampo, 15},
        {&TesteResistencia::SetaPorTecla, 10}, {&TesteResistencia::TeclaSegurada, 3},
        {&TesteResistencia::SetaPorMouse, 8}, {&TesteResistencia::SetaSegurada, 1},
        {&TesteResistencia::EscolheNaLista, 8}, {&TesteResistencia::EscolheNaListaAberta, 3},
        {&TesteResistencia::GiraARodaNaLista, 3}, {&TesteResistencia::DigitaNaLista, 8},
        {&TesteResistencia::LeitorDeTela, 4},
        {&TesteResistencia::DesfazOuRecorta, 5}, {&TesteResistencia::MudaOFoco, 4},
        {&TesteResistencia::Redimensiona, 2}, {&TesteResistencia::ArrastaNaVista, 8},
        {&TesteResistencia::GiraARodaNaVista, 5}, {&TesteResistencia::UsaOsComandos, 3},
    };
    int pesoTotal = 0;
    for (const auto& [acao, peso] : kAcoes)
        pesoTotal += peso;

    // The exercise mode: begun now and then; while it is on, about a third of
    // the actions are its own, the others go on among them.
    const int kPesoEntrar = 4, kPesoNoModo = 60;

    QElapsedTimer relogio;
    relogio.start();
    for (int n = 1; n <= acoes; ++n) {
        int sorteio = Sorteia(pesoTotal + (modo_.ativo ? kPesoNoModo : kPesoEntrar));
        if (sorteio >= pesoTotal) {
            Exercicio();
        } else {
            ++(modo_.ativo ? acoesNoModo_ : acoesForaDoModo_);
            for (const auto& [acao, peso] : kAcoes) {
                if (sorteio < peso) {
                    (this->*acao)();
                    break;
                }
                sorteio -= peso;
            }
        }
        Aguarda();
        QCoreApplication::processEvents();
        Confere("after the action");
        GuardaReferencia();
        if (falha_.isEmpty() && n % quadrosACada == 0)
            falha_ = QuadrosIncoerentes();
        if (n % 2000 == 0)
            qInfo("%d actions in %.0f s", n, relogio.elapsed() / 1000.0);
        if (!falha_.isEmpty()) {
            QString historia;
            for (const QString& acao : registro_)
                historia += QStringLiteral("\n  ") + acao;
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nlast actions:%4")
                                 .arg(semente).arg(n).arg(falha_, historia)));
        }
    }

    // The views also painted on their own, from the event loop, all along;
    // without OpenGL not even a repaint of the whole window paints them.
    if (comOpenGL_) {
        QTRY_VERIFY(pinturas1.count() > 0);
        QTRY_VERIFY(pinturas2.count() > 0);
    } else {
        janela.repaint();
        QCOMPARE(pinturas1.count() + pinturas2.count(), 0);
    }

    QStringList contagem;
    for (const auto& [tipo, vezes] : contagem_)
        contagem << QStringLiteral("%1 %2").arg(tipo).arg(vezes);
    qInfo("seed %d: %d actions in %.1f s (%s); %d checks (%d with no face chosen, %d with the observer at the "
          "centre, %d visible, %d invisible); %d frames checked; OpenGL %s",
          semente, acoes, relogio.elapsed() / 1000.0, qPrintable(contagem.join(", ")), verificacoes_, semFace_,
          noCentro_, visiveis_, invisiveis_, quadros_, comOpenGL_ ? "on" : "off");
    QStringList casos;
    for (const auto& [caso, vezes] : casosDoModo_)
        casos << QStringLiteral("%1 %2").arg(caso).arg(vezes);
    qInfo("exercise mode: %d steps seen, %d other actions while it was on and %d while it was off; %s",
          passosDoModo_, acoesNoModo_, acoesForaDoModo_, qPrintable(casos.join(", ")));
}

QTEST_MAIN(TesteResistencia)
#include "tst_resistencia.moc"
