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
// REMOCAO_ACOES sets the number of actions, REMOCAO_SEMENTE the seed (the
// build gives both their defaults), REMOCAO_QUADROS_A_CADA how often the frames
// are checked. Without OpenGL (QT_XCB_GL_INTEGRATION=none) the same run checks
// that the views stay blank and never paint.
#include "ControlesRemocao.h"
#include "Remocao.h"

#include "AnaliseFaces.h"
#include "apoio.h"
#include "linha_de_comando.h"
#include "oglcamera.h"
#include "oraculos.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>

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

    // What the window must hold to; empty when it does.
    QString Incoerencia();
    QString QuadrosIncoerentes();
    void Confere(const char* quando);

    // What a drag or a wheel turn left wrong; empty when nothing.
    QString ArrastoIncoerente(const QString& vista, const std::array<std::int64_t, 3>& inicio,
                              std::int32_t anguloInicial, QPoint desvio, long double grausPorPixel);
    QString PassoDaRodaIncoerente(TOGLView* vista, const std::array<std::int64_t, 3>& antes,
                                  std::int32_t anguloAntes, long double entalhes);
    std::array<std::int64_t, 3> Observador() const;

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

std::array<std::int64_t, 3> TesteResistencia::Observador() const
{
    return {LeCampo(controles_->SpinX), LeCampo(controles_->SpinY), LeCampo(controles_->SpinZ)};
}

QString TesteResistencia::ArrastoIncoerente(const QString& vista, const std::array<std::int64_t, 3>& inicio,
                                            std::int32_t anguloInicial, QPoint desvio, long double grausPorPixel)
{
    const std::array<std::int64_t, 3> agora = Observador();
    const std::int32_t angulo = LeCampo(controles_->SpinAngulo);
    const QString onde = QStringLiteral("dragged by (%1, %2) from (%3, %4, %5), angle %6: (%7, %8, %9), angle %10")
                             .arg(desvio.x()).arg(desvio.y()).arg(inicio[0]).arg(inicio[1]).arg(inicio[2])
                             .arg(anguloInicial).arg(agora[0]).arg(agora[1]).arg(agora[2]).arg(angulo);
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
    std::array<std::int64_t, 3> origem = Observador();
    const std::int32_t anguloInicial = LeCampo(j.SpinAngulo);
    QPoint base = inicio, mouse = inicio;
    QTest::mousePress(vista, Qt::LeftButton, {}, inicio);
    for (int i = 0; i < movimentos && falha_.isEmpty(); ++i) {
        mouse += Chance(15) ? QPoint(Sorteia(4001) - 2000, Sorteia(4001) - 2000)
                            : QPoint(Sorteia(301) - 150, Sorteia(301) - 150);
        QTest::mouseMove(vista, mouse);
        falha_ = ArrastoIncoerente(vista->objectName(), origem, anguloInicial, mouse - base, grausPorPixel);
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
        falha_ = ArrastoIncoerente(vista->objectName(), origem, anguloInicial, mouse - base, grausPorPixel);
}

QString TesteResistencia::PassoDaRodaIncoerente(TOGLView* vista, const std::array<std::int64_t, 3>& antes,
                                                std::int32_t anguloAntes, long double entalhes)
{
    const std::array<std::int64_t, 3> depois = Observador();
    const QString onde = QStringLiteral("%1 notches over %2 from (%3, %4, %5) to (%6, %7, %8)")
                             .arg(double(entalhes)).arg(vista->objectName()).arg(antes[0]).arg(antes[1])
                             .arg(antes[2]).arg(depois[0]).arg(depois[1]).arg(depois[2]);
    if (LeCampo(controles_->SpinAngulo) != anguloAntes)
        return QStringLiteral("the wheel turned the scene: %1").arg(onde);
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
        falha_ = PassoDaRodaIncoerente(vista, antes, anguloAntes, entalhes);
    }
}

QString TesteResistencia::Incoerencia()
{
    const TControlesRemocao& j = *controles_;
    ++verificacoes_;

    const int indice = j.ComboFace->ItemIndex();
    const int nomeado = kEntradas.indexOf(j.ComboFace->currentText());
    if (indice != nomeado)
        return QStringLiteral("face index %1, but the list's field says %2").arg(indice).arg(Mostra(j.ComboFace->currentText()));

    const std::int32_t x = LeCampo(j.SpinX), y = LeCampo(j.SpinY), z = LeCampo(j.SpinZ);
    const QString observador = QStringLiteral("(%1, %2, %3)").arg(x).arg(y).arg(z);
    if (indice >= 0)
        ultimoVeredito_ = oraculo::Visivel(indice, x, y, z) ? kVisivel : kInvisivel;
    else
        ++semFace_;
    ++(ultimoVeredito_ == kVisivel ? visiveis_ : invisiveis_);
    if (j.StatusBar1->SimpleText() != ultimoVeredito_)
        return QStringLiteral("face %1 from %2: the status says \"%3\"").arg(indice).arg(observador, j.StatusBar1->SimpleText());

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
        const auto mantidas = FacesMantidas(x, y, z, LeCampo(j.SpinAngulo));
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

void TesteResistencia::Confere(const char* quando)
{
    if (!falha_.isEmpty())
        return;
    const QString erro = Incoerencia();
    if (!erro.isEmpty())
        falha_ = QStringLiteral("%1: %2").arg(QLatin1String(quando), erro);
}

void TesteResistencia::acoesAleatorias()
{
    const int acoes = Configuracao("REMOCAO_ACOES", ACOES_PADRAO);
    const int semente = Configuracao("REMOCAO_SEMENTE", SEMENTE_PADRAO);
    const int quadrosACada = qMax(1, Configuracao("REMOCAO_QUADROS_A_CADA", 10));
    motor_.seed(std::uint32_t(semente));

    TFormRemocao janela;
    janela_ = &janela;
    const TControlesRemocao& controles = controles_.emplace(janela);
    QVERIFY(controles.Completos());
    QSignalSpy pinturas1(controles.GL1, &TOGLView::OnPaint);
    QSignalSpy pinturas2(controles.GL2, &TOGLView::OnPaint);
    QVERIFY(MostraEAtiva(&janela));
    ultimoVeredito_ = controles.StatusBar1->SimpleText();
    rotacaoAnterior_ = {controles.CameraObs->Rotation.X, controles.CameraObs->Rotation.Y, controles.CameraObs->Rotation.Z};
    Confere("at start");
    QVERIFY2(falha_.isEmpty(), qPrintable(falha_));

    // Connected after the window's own handlers: each check sees what a handler just did.
    for (TSpinEdit* campo : {controles.SpinX, controles.SpinY, controles.SpinZ, controles.SpinAngulo})
        connect(campo, &TSpinEdit::OnChange, this, [this] { Confere("in a field's change handler"); });
    connect(controles.ComboFace, &TComboBox::OnChange, this, [this] { Confere("in the face list's change handler"); });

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

    QElapsedTimer relogio;
    relogio.start();
    for (int n = 1; n <= acoes; ++n) {
        int sorteio = Sorteia(pesoTotal);
        for (const auto& [acao, peso] : kAcoes) {
            if (sorteio < peso) {
                (this->*acao)();
                break;
            }
            sorteio -= peso;
        }
        QCoreApplication::processEvents();
        Confere("after the action");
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
}

QTEST_MAIN(TesteResistencia)
#include "tst_resistencia.moc"
