// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin field: how its text reads, what the keyboard and the arrows do,
// and when its change event fires.
#include "spinedit.h"

#include "apoio.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// A key press and release carrying this text, as a keyboard layout or an
// input method may send it (QTest's own key clicks send one UTF-16 unit a key).
class TTeclaDeTexto : public QTestEvent {
public:
    // The text is fixed when the event is built; simulate only reads it, so one object can be
    // replayed.
    explicit TTeclaDeTexto(QString texto) : texto_(std::move(texto)) {}
    void simulate(QWidget* widget) override
    {
        // Key_unknown leaves the text as the only clue to what was typed. sendEvent delivers at
        // once, so the field has dealt with the press before the release is made.
        QKeyEvent aperta(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, texto_);
        QApplication::sendEvent(widget, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, texto_);
        QApplication::sendEvent(widget, &solta);
    }
    // A QTestEventList owns its events and clones them when it is copied, as happens on the way
    // into and out of the data table. Without a real copy here, two lists would delete the same
    // object.
    QTestEvent* clone() const override { return new TTeclaDeTexto(*this); }

private:
    QString texto_;
};

}  // namespace

// Qt Test runs the private slots as tests, feeding each one from the slot of the same name ending
// in _data where there is one. init and cleanup run around each data row, so no row sees text or
// focus left by another.
class TesteSpinEdit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void leInteiro_data();
    void leInteiro();
    void teclas_data();
    void teclas();
    void digitarMenosVinteDaTresValores();
    void colarLetrasChegaAoTexto();
    void colarMesmoTextoNaoDisparaMudanca();
    void sairDoCampoNaoReescreveTexto();
    void setaStepsOnPressAndRepeatsWhenHeld();
    void valorDoLeitorDeTela_data();
    void valorDoLeitorDeTela();
    void somenteLeituraRecusaTudo();
    void editavelParaLeitorDeTela();

private:
    // Owns the two fields below as its children. The three pointers are good only between init and
    // cleanup.
    QWidget* janela_ = nullptr;
    TSpinEdit* campo_ = nullptr;
    // Somewhere else for the focus to go, for the test that leaves the field.
    QLineEdit* outro_ = nullptr;
};

// Runs once, before the first init, so the locale is already set when the first field is built.
void TesteSpinEdit::initTestCase()
{
    // The decimal separator is the language's, Portuguese here (no translation
    // is installed): a locale that writes numbers with a point changes nothing.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Order matters: the fields are placed before the window is shown, and the window must be active
// before the field can take the keyboard focus.
void TesteSpinEdit::init()
{
    janela_ = new QWidget;
    campo_ = new TSpinEdit(janela_);
    campo_->setGeometry(5, 5, 45, 22);
    outro_ = new QLineEdit(janela_);
    outro_->setGeometry(60, 5, 45, 22);
    QVERIFY(MostraEAtiva(janela_));
    campo_->setFocus();
    // Focus may arrive only after some events are processed, so this waits for it instead of
    // checking once.
    QTRY_VERIFY(campo_->hasFocus());
}

void TesteSpinEdit::cleanup()
{
    // Deleting the window deletes both fields, and with them the connections and spies' sources of
    // the test just run.
    delete janela_;
}

// The rule the rows pin down: at most one sign, then ASCII digits and nothing else, with the value
// within 32 bits. Text that breaks it reads as 0, not as the part that could be read.
void TesteSpinEdit::leInteiro_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("valor");

    QTest::newRow("whole number") << "20" << 20;
    QTest::newRow("negative") << "-20" << -20;
    QTest::newRow("plus sign") << "+20" << 20;
    QTest::newRow("leading zero") << "020" << 20;
    QTest::newRow("largest 32-bit") << "2147483647" << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int: negating it would give a
    // wider type, and the column takes int exactly.
    QTest::newRow("smallest 32-bit") << "-2147483648" << -2147483647 - 1;
    // Zero is also the answer for unreadable text, so Value() alone cannot tell "" or "abc" from
    // "0".
    QTest::newRow("empty text reads as zero") << "" << 0;
    QTest::newRow("minus sign alone") << "-" << 0;
    QTest::newRow("plus sign alone") << "+" << 0;
    QTest::newRow("decimal comma") << "1,5" << 0;
    QTest::newRow("decimal point") << "1.5" << 0;
    QTest::newRow("beyond 32 bits") << "99999999999" << 0;
    QTest::newRow("one past the largest") << "2147483648" << 0;
    QTest::newRow("one past the smallest") << "-2147483649" << 0;
    // Fifteen characters, more than any 32-bit number needs: the limit is on the value, not on the
    // length.
    QTest::newRow("many leading zeros") << "000000000000042" << 42;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("digits then letters") << "12a" << 0;
    QTest::newRow("two signs") << "--2" << 0;
    QTest::newRow("space before") << " 20" << 0;
    // U+0663 is a digit to Unicode, so a reader that asked only for a digit character would let it
    // through.
    QTest::newRow("digits of another script") << QString::fromUtf8("\u0663") << 0;
}

// Checks each row twice, through the static reader and through a field holding the text, so the
// two cannot drift apart.
void TesteSpinEdit::leInteiro()
{
    QFETCH(QString, texto);
    QFETCH(int, valor);
    QCOMPARE(TSpinEdit::LeInteiro(texto), valor);
    // SetText takes text the keyboard would refuse, such as "abc"; the filter on keys does not
    // apply to it.
    campo_->SetText(texto);
    QCOMPARE(campo_->Value(), valor);
    QCOMPARE(campo_->Text(), texto);  // reading never rewrites the text
}

// A row gives the starting text, the events, the text expected after them, and how many OnChange
// and TeclaRecusada signals they must cause.
void TesteSpinEdit::teclas_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QTestEventList>("eventos");
    QTest::addColumn<QString>("depois");
    QTest::addColumn<int>("mudancas");
    QTest::addColumn<int>("recusas");

    auto teclas = [](std::initializer_list<Qt::Key> lista) {
        QTestEventList eventos;
        for (Qt::Key k : lista)
            eventos.addKeyClick(k);
        return eventos;
    };
    auto texto = [](const char* s) {
        QTestEventList eventos;
        eventos.addKeyClicks(QString::fromUtf8(s));
        return eventos;
    };
    // One key whose text is this, whatever it is (an emoji is two UTF-16 units of one key).
    auto teclaDeTexto = [](const char* s) {
        QTestEventList eventos;
        // The list takes ownership of the new event and deletes it.
        eventos.append(new TTeclaDeTexto(QString::fromUtf8(s)));
        return eventos;
    };

    QTest::newRow("letter refused") << "20" << texto("a") << "20" << 0 << 1;
    QTest::newRow("space refused") << "20" << texto(" ") << "20" << 0 << 1;
    // This row and the next rest on the comma being the separator even under the English locale
    // set in initTestCase.
    QTest::newRow("decimal point refused where the separator is a comma") << "1" << texto(".") << "1" << 0 << 1;
    QTest::newRow("decimal comma accepted") << "1" << texto(",") << "1," << 1 << 0;
    // Sent as one key, the two units must bring one refusal, not two.
    QTest::newRow("an emoji refused") << "20" << teclaDeTexto("\U0001F600") << "20" << 0 << 1;
    QTest::newRow("a zero-width space refused") << "20" << teclaDeTexto("\u200B") << "20" << 0 << 1;
    QTest::newRow("a combining mark refused") << "20" << teclaDeTexto("\u0301") << "20" << 0 << 1;
    QTest::newRow("a digit of another script refused") << "20" << teclaDeTexto("\u0663") << "20" << 0 << 1;
    QTest::newRow("Enter refused") << "20" << teclas({Qt::Key_Return}) << "20" << 0 << 1;
    QTest::newRow("keypad Enter refused") << "20" << teclas({Qt::Key_Enter}) << "20" << 0 << 1;
    // Keys are judged one by one, not by the text they build: "+-7" is no number, yet its three
    // characters go in with one change each.
    QTest::newRow("digits and signs typed") << "" << texto("+-7") << "+-7" << 3 << 0;
    QTest::newRow("up arrow on empty gives 1") << "" << teclas({Qt::Key_Up}) << "1" << 1 << 0;
    // "abc" reads as 0, so one step up gives 1, just as from the empty field.
    QTest::newRow("up arrow on letters gives 1") << "abc" << teclas({Qt::Key_Up}) << "1" << 1 << 0;
    QTest::newRow("down arrow") << "20" << teclas({Qt::Key_Down}) << "19" << 1 << 0;
    // The step starts from the value, 20, and writes the result afresh, so the sign and the
    // leading zero go.
    QTest::newRow("step shows a plain number") << "+020" << teclas({Qt::Key_Up}) << "21" << 1 << 0;
    QTest::newRow("down through zero") << "1" << teclas({Qt::Key_Down, Qt::Key_Down}) << "-1" << 2 << 0;
    // A step past the limit neither wraps nor rewrites the text; it counts as a refused key.
    QTest::newRow("up at the top stays put") << "2147483647" << teclas({Qt::Key_Up}) << "2147483647" << 0 << 1;
    QTest::newRow("down at the bottom stays put") << "-2147483648" << teclas({Qt::Key_Down}) << "-2147483648"
                                                  << 0 << 1;
    QTest::newRow("backspace to empty") << "5" << teclas({Qt::Key_Backspace}) << "" << 1 << 0;
    // Neither a change nor a refusal: these keys pass without a signal, unlike an arrow stopped at
    // a limit.
    QTest::newRow("page keys step nothing") << "20" << teclas({Qt::Key_PageUp, Qt::Key_PageDown}) << "20" << 0 << 0;
    QTest::newRow("arrow keys that change nothing") << "" << teclas({Qt::Key_Left, Qt::Key_Home}) << "" << 0 << 0;
}

void TesteSpinEdit::teclas()
{
    QFETCH(QString, antes);
    QFETCH(QTestEventList, eventos);
    QFETCH(QString, depois);
    QFETCH(int, mudancas);
    QFETCH(int, recusas);

    // The text is set before the spies exist, so this change is not counted.
    campo_->SetText(antes);
    // Puts the caret after the text with nothing selected. Typing then appends, and Backspace on
    // "5" has a character to remove.
    campo_->Editor()->end(false);
    QSignalSpy mudou(campo_, &TSpinEdit::OnChange);
    QSignalSpy recusou(campo_, &TSpinEdit::TeclaRecusada);
    eventos.simulate(campo_);
    QCOMPARE(campo_->Text(), depois);
    QCOMPARE(mudou.count(), mudancas);
    QCOMPARE(recusou.count(), recusas);
}

void TesteSpinEdit::digitarMenosVinteDaTresValores()
{
    campo_->SetText(QString());
    QList<int> valores;
    // The value is read inside the handler, so the new text must already be in place when OnChange
    // fires. "-" gives 0, "-2" gives -2 and "-20" gives -20.
    connect(campo_, &TSpinEdit::OnChange, this, [&] { valores << campo_->Value(); });
    QTest::keyClicks(campo_, "-20");
    QCOMPARE(valores, (QList<int>{0, -2, -20}));
}

void TesteSpinEdit::colarLetrasChegaAoTexto()
{
    campo_->SetText("20");
    QGuiApplication::clipboard()->setText("abc");
    QSignalSpy mudou(campo_, &TSpinEdit::OnChange);
    QSignalSpy recusou(campo_, &TSpinEdit::TeclaRecusada);
    // Selects everything, so the paste replaces "20" instead of joining it.
    QTest::keyClick(campo_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(campo_->Text(), QStringLiteral("abc"));
    QCOMPARE(campo_->Value(), 0);
    // Swapping the whole text is one change, not a removal followed by an insertion. Pasted
    // letters also skip the refusal that typed ones meet.
    QCOMPARE(mudou.count(), 1);
    QCOMPARE(recusou.count(), 0);
}

void TesteSpinEdit::colarMesmoTextoNaoDisparaMudanca()
{
    campo_->SetText("20");
    QGuiApplication::clipboard()->setText("20");
    QSignalSpy mudou(campo_, &TSpinEdit::OnChange);
    QTest::keyClick(campo_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(campo_->Text(), QStringLiteral("20"));
    // The selection was replaced by equal text: what counts is the text before and after, not that
    // an edit took place.
    QCOMPARE(mudou.count(), 0);
    // A text that keeps the value is still a change of the text.
    campo_->SetText("020");
    // "020" still reads as 20, yet the count goes from 0 to 1.
    QCOMPARE(mudou.count(), 1);
}

void TesteSpinEdit::sairDoCampoNaoReescreveTexto()
{
    // Here the spy comes before SetText, so that first change is part of the count.
    QSignalSpy mudou(campo_, &TSpinEdit::OnChange);
    campo_->SetText("20");
    QTest::keyClick(campo_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo_, Qt::Key_Delete);
    QCOMPARE(campo_->Text(), QString());
    QCOMPARE(campo_->Value(), 0);
    QCOMPARE(mudou.count(), 2);  // "20", then empty
    outro_->setFocus();
    QTRY_VERIFY(outro_->hasFocus());
    // Losing the focus must not turn the empty text into "0", nor fire another event.
    QCOMPARE(campo_->Text(), QString());
    QCOMPARE(mudou.count(), 2);
}

void TesteSpinEdit::setaStepsOnPressAndRepeatsWhenHeld()
{
    // The field holds the arrow back 400 ms, then repeats every 100 ms: the
    // timing it hands to the spin box, which reads it from its style.
    QCOMPARE(campo_->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, campo_), 400);
    QCOMPARE(campo_->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, campo_), 100);

    campo_->SetText("20");
    QSignalSpy mudou(campo_, &TSpinEdit::OnChange);
    // Seta gives the arrow's rectangle in the field's own coordinates, +1 for up and -1 for down,
    // which is what the mouse calls take.
    const QPoint cima = campo_->Seta(+1).center();
    QVERIFY(campo_->Seta(+1).isValid() && campo_->Seta(-1).isValid());
    QVERIFY(!campo_->Seta(+1).intersects(campo_->Seta(-1)));

    QTest::mousePress(campo_, Qt::LeftButton, {}, cima);
    QCOMPARE(campo_->Value(), 21);  // at once, not on release
    // 23 is two steps beyond the press, so reaching it takes the first delay and a repeat; the
    // long limit leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(campo_->Value() >= 23, 3000);  // held: it repeats
    // How many repeats fit depends on timing, so the later checks are relative to this value.
    const int segurado = campo_->Value();
    QTest::mouseRelease(campo_, Qt::LeftButton, {}, cima);
    QCOMPARE(campo_->Value(), segurado);  // releasing adds no step
    // One event a step: held up to 23, the count is 3.
    QCOMPARE(mudou.count(), segurado - 20);

    // A click on the down arrow is one step, whatever the modifiers.
    QTest::mouseClick(campo_, Qt::LeftButton, {}, campo_->Seta(-1).center());
    QCOMPARE(campo_->Value(), segurado - 1);
    // Qt's spin boxes normally take a larger step with Ctrl held; this one must still move by one.
    QTest::mouseClick(campo_, Qt::LeftButton, Qt::ControlModifier, campo_->Seta(-1).center());
    QCOMPARE(campo_->Value(), segurado - 2);
    QVERIFY(campo_->hasFocus());  // the arrows leave the focus where it was
    // The wheel is not an arrow: it leaves the value alone.
    QWheelEvent roda(QPointF(campo_->rect().center()), QPointF(campo_->mapToGlobal(campo_->rect().center())),
                     QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // An angle of 120 is one full notch of an ordinary wheel, enough to step a spin box that
    // listens to it.
    QApplication::sendEvent(campo_, &roda);
    QCOMPARE(campo_->Value(), segurado - 2);
}

void TesteSpinEdit::valorDoLeitorDeTela_data()
{
    QTest::addColumn<QVariant>("pedido");
    QTest::addColumn<QString>("texto");

    const double infinito = std::numeric_limits<double>::infinity();
    QTest::newRow("whole number") << QVariant(25.0) << "25";
    QTest::newRow("negative") << QVariant(-7.0) << "-7";
    // 2.5 tells this rounding from rounding to even, which would give 2.
    QTest::newRow("halves round away from zero") << QVariant(2.5) << "3";
    QTest::newRow("negative halves too") << QVariant(-2.5) << "-3";
    QTest::newRow("largest 32-bit") << QVariant(2147483647.0) << "2147483647";
    QTest::newRow("smallest 32-bit") << QVariant(-2147483648.0) << "-2147483648";
    // The bound has to be applied while the number is still a double, since 1e10 has no int to
    // convert to.
    QTest::newRow("1e10 is clamped, not wrapped") << QVariant(1e10) << "2147483647";
    QTest::newRow("-3e9 is clamped, the sign kept") << QVariant(-3e9) << "-2147483648";
    // Rounds to 2147483648, one too many, so the limit must hold for the rounded number as well.
    QTest::newRow("just past the top") << QVariant(2147483647.6) << "2147483647";
    QTest::newRow("infinity") << QVariant(infinito) << "2147483647";
    QTest::newRow("minus infinity") << QVariant(-infinito) << "-2147483648";
    // NaN compares false with both limits, so clamping alone would not catch it.
    QTest::newRow("not a number changes nothing") << QVariant(std::nan("")) << "20";
    QTest::newRow("an integer variant") << QVariant(42) << "42";
    // A failed conversion to a number yields 0, which must not end up in the field as a real
    // request.
    QTest::newRow("text that is no number changes nothing") << QVariant(QStringLiteral("abc")) << "20";
}

void TesteSpinEdit::valorDoLeitorDeTela()
{
    QFETCH(QVariant, pedido);
    QFETCH(QString, texto);
    // 20 is the text that the rows which change nothing expect to find again.
    campo_->SetText("20");
    QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(campo_);
    QVERIFY(acessivel);
    QCOMPARE(acessivel->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* valor = acessivel->valueInterface();
    QVERIFY(valor);
    QCOMPARE(valor->maximumValue().toInt(), std::numeric_limits<int>::max());
    QCOMPARE(valor->minimumValue().toInt(), std::numeric_limits<int>::min());
    QSignalSpy mudou(campo_, &TSpinEdit::OnChange);
    valor->setCurrentValue(pedido);
    QCOMPARE(campo_->Text(), texto);
    QCOMPARE(valor->currentValue().toInt(), TSpinEdit::LeInteiro(texto));
    QCOMPARE(acessivel->text(QAccessible::Value), texto);
    // The expected count comes from the text: "20" means nothing changed and so no event, while
    // other results mean exactly one.
    QCOMPARE(mudou.count(), texto == QLatin1String("20") ? 0 : 1);
}

// A read-only field keeps its text whoever tries: keys, arrows, typing,
// pasting, and a screen reader's value or text; steps are refused with a beep.
void TesteSpinEdit::somenteLeituraRecusaTudo()
{
    campo_->SetText(QStringLiteral("7"));
    campo_->setReadOnly(true);
    QSignalSpy mudou(campo_, &TSpinEdit::OnChange);
    QSignalSpy recusou(campo_, &TSpinEdit::TeclaRecusada);

    QTest::keyClick(campo_, Qt::Key_Up);
    QTest::keyClick(campo_, Qt::Key_Down);
    // Typed characters are dropped in silence here: they add nothing to the refusals counted
    // below.
    QTest::keyClicks(campo_, QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClick(campo_, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(campo_, Qt::LeftButton, {}, campo_->Seta(+1).center());
    QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(campo_);
    QVERIFY(acessivel && acessivel->valueInterface() && acessivel->editableTextInterface());
    QVERIFY(acessivel->state().readOnly);
    acessivel->valueInterface()->setCurrentValue(40);
    // Asks to replace the one character "7" with "8", the editing route beside setCurrentValue.
    acessivel->editableTextInterface()->replaceText(0, 1, QStringLiteral("8"));

    QCOMPARE(campo_->Text(), QStringLiteral("7"));
    QCOMPARE(mudou.count(), 0);
    QCOMPARE(recusou.count(), 3);  // Up, Down and the up arrow

    // Editable again, it steps as before.
    campo_->setReadOnly(false);
    QVERIFY(!acessivel->state().readOnly);
    QTest::keyClick(campo_, Qt::Key_Up);
    // One step up from 7. The refused replacement would also have left "8", which is why the text
    // was compared with "7" before this.
    QCOMPARE(campo_->Text(), QStringLiteral("8"));
}

void TesteSpinEdit::editavelParaLeitorDeTela()
{
    // Screen readers read an editable text afresh after every change; a text
    // they take for fixed they may speak from memory (Orca 48 does, for up to
    // 2 s), and a step would be heard with the number before it.
    QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(campo_);
    QVERIFY(acessivel->state().editable);
    campo_->setReadOnly(true);
    // The same interface object is asked again, so the state must follow the field as it is now,
    // not as it was when queried.
    QVERIFY(!acessivel->state().editable);
}

// Supplies a main that builds the QApplication widgets need, then runs the tests. The moc file is
// included after it because a Q_OBJECT class defined in a .cpp needs its generated code in the
// same unit.
QTEST_MAIN(TesteSpinEdit)
#include "tst_spinedit.moc"
