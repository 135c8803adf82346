// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spinedit.h"

#include "CampoInteiro.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <limits>

namespace {

constexpr int kAtrasoRepeticaoMs = 400;
constexpr int kIntervaloRepeticaoMs = 100;

// The application's style with the held arrow's timing of this field; the
// spin box reads both from its style.
class TEstiloSpinEdit : public QProxyStyle {
public:
    explicit TEstiloSpinEdit(const QString& base) : QProxyStyle(base) {}

    int styleHint(StyleHint dica, const QStyleOption* opcao, const QWidget* widget,
                  QStyleHintReturn* retorno) const override
    {
        if (dica == SH_SpinBox_ClickAutoRepeatThreshold)
            return kAtrasoRepeticaoMs;
        if (dica == SH_SpinBox_ClickAutoRepeatRate)
            return kIntervaloRepeticaoMs;
        return QProxyStyle::styleHint(dica, opcao, widget, retorno);
    }
};

QStyle* EstiloDosCampos()
{
    // One for all fields, gone with the application.
    static QPointer<QStyle> estilo;
    if (!estilo) {
        estilo = new TEstiloSpinEdit(QApplication::style()->name());
        estilo->setParent(qApp);
    }
    return estilo;
}

// What screen readers see of the field: what they see of any spin box (a
// spin box with a value, and the text of its editor, which they can read and
// edit), except that a value they set is read as this field reads numbers.
class TSpinEditAcessivel : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit TSpinEditAcessivel(TSpinEdit* campo) : QAccessibleWidget(campo, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        switch (tipo) {
        case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
        default: return QAccessibleWidget::interface_cast(tipo);
        }
    }
    QString text(QAccessible::Text tipo) const override
    {
        return tipo == QAccessible::Value ? Campo()->Text() : QAccessibleWidget::text(tipo);
    }
    // Editable, as its text is: screen readers keep what they read of a text
    // that is not editable for a while (Orca 48 for up to 2 s), and would
    // speak the number before a step instead of the new one.
    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.readOnly = Campo()->isReadOnly();
        estado.editable = !estado.readOnly;
        return estado;
    }

    QVariant currentValue() const override { return Campo()->Value(); }
    void setCurrentValue(const QVariant& valor) override
    {
        if (Campo()->isReadOnly())
            return;
        bool real = false;
        const double numero = valor.toDouble(&real);
        if (!real)
            return;
        if (const auto inteiro = TCampoInteiro::ValorLimitado(numero))
            Campo()->SetValue(*inteiro);
    }
    QVariant maximumValue() const override { return std::numeric_limits<int>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<int>::min(); }
    QVariant minimumStepSize() const override { return 1; }

    // The text is the editor's. Qt gives the editor of a spin box no interface
    // of its own: it is read and edited here, as Qt does for its spin boxes.
    void selection(int indice, int* inicio, int* fim) const override
    {
        *inicio = *fim = 0;
        if (indice == 0 && Editor()->hasSelectedText()) {
            *inicio = Editor()->selectionStart();
            *fim = Editor()->selectionEnd();
        }
    }
    int selectionCount() const override { return Editor()->hasSelectedText() ? 1 : 0; }
    void addSelection(int inicio, int fim) override { setSelection(0, inicio, fim); }
    void removeSelection(int indice) override
    {
        if (indice == 0)
            Editor()->deselect();
    }
    void setSelection(int indice, int inicio, int fim) override
    {
        if (indice == 0)
            Editor()->setSelection(inicio, fim - inicio);
    }
    int cursorPosition() const override { return Editor()->cursorPosition(); }
    void setCursorPosition(int posicao) override { Editor()->setCursorPosition(posicao); }
    QString text(int inicio, int fim) const override { return Editor()->text().mid(inicio, fim - inicio); }
    int characterCount() const override { return int(Editor()->text().size()); }
    QRect characterRect(int posicao) const override
    {
        const QLineEdit* editor = Editor();
        const QString texto = editor->text();
        if (posicao < 0 || posicao >= texto.size())
            return {};
        const QFontMetrics medida = editor->fontMetrics();
        const QRect area = editor->contentsRect().marginsRemoved(editor->textMargins());
        const QRect letra(area.x() + medida.horizontalAdvance(texto.left(posicao)), area.y(),
                          medida.horizontalAdvance(texto.at(posicao)), area.height());
        return letra.translated(editor->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& ponto) const override
    {
        const QPoint local = Editor()->mapFromGlobal(ponto);
        return Editor()->rect().contains(local) ? Editor()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int inicio, int fim) override
    {
        Editor()->setCursorPosition(fim);
        Editor()->setCursorPosition(inicio);
    }
    // No attributes anywhere: one run over the whole text.
    QString attributes(int, int* inicio, int* fim) const override
    {
        *inicio = 0;
        *fim = characterCount();
        return {};
    }
    void deleteText(int inicio, int fim) override { replaceText(inicio, fim, QString()); }
    void insertText(int posicao, const QString& texto) override
    {
        replaceText(posicao, posicao, texto);
        Editor()->setCursorPosition(Dentro(posicao) + int(texto.size()));
    }
    void replaceText(int inicio, int fim, const QString& texto) override
    {
        if (Campo()->isReadOnly())
            return;
        inicio = Dentro(inicio);
        fim = std::max(inicio, Dentro(fim));
        Editor()->setText(Editor()->text().replace(inicio, fim - inicio, texto));
    }

private:
    TSpinEdit* Campo() const { return static_cast<TSpinEdit*>(widget()); }
    QLineEdit* Editor() const { return Campo()->Editor(); }
    // An offset into the text, kept within it.
    int Dentro(int posicao) const { return std::clamp(posicao, 0, characterCount()); }
};

QAccessibleInterface* FabricaAcessivel(const QString& classe, QObject* objeto)
{
    if (classe == QLatin1String("TSpinEdit") && objeto && objeto->isWidgetType())
        return new TSpinEditAcessivel(static_cast<TSpinEdit*>(objeto));
    return nullptr;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QAbstractSpinBox(parent)
{
    static const bool fabricaInstalada = (QAccessible::installFactory(FabricaAcessivel), true);
    Q_UNUSED(fabricaInstalada);
    setStyle(EstiloDosCampos());
    // The wheel is the window's, as over any text field.
    setFocusPolicy(Qt::StrongFocus);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::TextoMudou);
    SetValue(0);
}

int TSpinEdit::LeInteiro(const QString& texto)
{
    // The core reads UTF-8: no character beyond ASCII is a digit or a sign
    // there, nor in UTF-16, so the text reads the same.
    const QByteArray utf8 = texto.toUtf8();
    return TCampoInteiro::Le(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

int TSpinEdit::Value() const
{
    return LeInteiro(Text());
}

void TSpinEdit::SetValue(int valor)
{
    SetText(QString::number(valor));
}

QString TSpinEdit::Text() const
{
    return lineEdit()->text();
}

void TSpinEdit::SetText(const QString& texto)
{
    lineEdit()->setText(texto);
}

void TSpinEdit::Passo(int sentido)
{
    const auto novo = isReadOnly() ? std::nullopt : TCampoInteiro::Passado(Value(), sentido);
    if (!novo) {
        QApplication::beep();
        emit TeclaRecusada();
        return;
    }
    SetValue(*novo);
}

void TSpinEdit::stepBy(int passos)
{
    if (passos != 0)
        Passo(passos);
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // Both arrows always work: at the ends of the range a step is refused with a beep.
    return StepUpEnabled | StepDownEnabled;
}

QRect TSpinEdit::Seta(int sentido) const
{
    QStyleOptionSpinBox opcao;
    initStyleOption(&opcao);
    return style()->subControlRect(QStyle::CC_SpinBox, &opcao,
                                   sentido < 0 ? QStyle::SC_SpinBoxDown : QStyle::SC_SpinBoxUp, this);
}

void TSpinEdit::TextoMudou(const QString& texto)
{
    // QLineEdit reports a replacement by the same text (a paste over an equal
    // selection) as a change: only a real change of the text counts.
    if (texto == textoAnterior_)
        return;
    textoAnterior_ = texto;
    QAccessibleValueChangeEvent mudou(this, Value());
    QAccessible::updateAccessibility(&mudou);
    emit OnChange(this);
}

bool TSpinEdit::AceitaTecla(QKeyEvent* tecla)
{
    switch (tecla->key()) {
    case Qt::Key_Up:
        Passo(+1);
        return false;
    case Qt::Key_Down:
        Passo(-1);
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        QApplication::beep();
        emit TeclaRecusada();
        return false;
    default:
        break;
    }
    // Shortcuts (the clipboard's among them) are the editor's and the window's.
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return true;
    const QByteArray texto = tecla->text().toUtf8();
    //: The decimal separator of this language's numbers, one character: the
    //: number fields let it be typed (and then read the text as 0).
    const QByteArray separador = QCoreApplication::translate("CampoInteiro", ",").toUtf8();
    const auto digitado = TCampoInteiro::Digitado(std::string_view(texto.constData(), std::size_t(texto.size())),
                                                  std::string_view(separador.constData(), std::size_t(separador.size())));
    if (digitado == TCampoInteiro::TDigitado::Recusado) {
        QApplication::beep();
        emit TeclaRecusada();
        return false;
    }
    return true;
}

void TSpinEdit::keyPressEvent(QKeyEvent* evento)
{
    if (!AceitaTecla(evento)) {
        evento->accept();
        return;
    }
    // Page Up and Page Down step nothing here: they go on to the window, as
    // they do from any text field.
    if (evento->key() == Qt::Key_PageUp || evento->key() == Qt::Key_PageDown) {
        evento->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(evento);
}

void TSpinEdit::wheelEvent(QWheelEvent* evento)
{
    evento->ignore();
}
