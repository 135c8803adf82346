// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spinedit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include <cstdint>
#include <limits>

namespace {

constexpr int kAtrasoRepeticaoMs = 400;
constexpr int kIntervaloRepeticaoMs = 100;

QToolButton* CriaSeta(QWidget* pai, Qt::ArrowType tipo)
{
    auto* seta = new QToolButton(pai);
    seta->setArrowType(tipo);
    seta->setFocusPolicy(Qt::NoFocus);
    seta->setAutoRepeat(true);
    seta->setAutoRepeatDelay(kAtrasoRepeticaoMs);
    seta->setAutoRepeatInterval(kIntervaloRepeticaoMs);
    seta->setCursor(Qt::ArrowCursor);
    return seta;
}

// What screen readers see of the field: a spin box with its whole-number value,
// which they can read and set.
class TSpinEditAcessivel : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TSpinEditAcessivel(TSpinEdit* campo) : QAccessibleWidget(campo, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        if (tipo == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }
    QString text(QAccessible::Text tipo) const override
    {
        return tipo == QAccessible::Value ? Campo()->Text() : QAccessibleWidget::text(tipo);
    }
    QVariant currentValue() const override { return Campo()->Value(); }
    void setCurrentValue(const QVariant& valor) override { Campo()->SetValue(valor.toInt()); }
    QVariant maximumValue() const override { return std::numeric_limits<int>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<int>::min(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    TSpinEdit* Campo() const { return static_cast<TSpinEdit*>(widget()); }
};

QAccessibleInterface* FabricaAcessivel(const QString& classe, QObject* objeto)
{
    if (classe == QLatin1String("TSpinEdit") && objeto && objeto->isWidgetType())
        return new TSpinEditAcessivel(static_cast<TSpinEdit*>(objeto));
    return nullptr;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QWidget(parent),
      editor_(new QLineEdit(this)),
      cima_(CriaSeta(editor_, Qt::UpArrow)),
      baixo_(CriaSeta(editor_, Qt::DownArrow))
{
    static const bool fabricaInstalada = (QAccessible::installFactory(FabricaAcessivel), true);
    Q_UNUSED(fabricaInstalada);
    cima_->setAccessibleName(QStringLiteral("Aumentar"));
    baixo_->setAccessibleName(QStringLiteral("Diminuir"));
    setFocusProxy(editor_);
    setFocusPolicy(editor_->focusPolicy());
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::textChanged, this, &TSpinEdit::TextoMudou);
    // An arrow steps as soon as it is pressed, and again on every auto-repeat.
    connect(cima_, &QToolButton::pressed, this, [this] { Passo(+1); });
    connect(baixo_, &QToolButton::pressed, this, [this] { Passo(-1); });
    SetValue(0);
}

int TSpinEdit::LeInteiro(const QString& texto)
{
    qsizetype i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) {
        negativo = texto[i] == u'-';
        ++i;
    }
    if (i == texto.size())
        return 0;
    // The magnitude may reach 2^31 only when negative.
    const std::int64_t limite = std::int64_t{std::numeric_limits<int>::max()} + (negativo ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limite)
            return 0;
    }
    return static_cast<int>(negativo ? -magnitude : magnitude);
}

int TSpinEdit::Value() const
{
    return LeInteiro(editor_->text());
}

void TSpinEdit::SetValue(int valor)
{
    SetText(QString::number(valor));
}

QString TSpinEdit::Text() const
{
    return editor_->text();
}

void TSpinEdit::SetText(const QString& texto)
{
    editor_->setText(texto);
}

void TSpinEdit::Passo(int sentido)
{
    const std::int64_t novo = std::int64_t{Value()} + (sentido < 0 ? -1 : 1);
    if (novo < std::numeric_limits<int>::min() || novo > std::numeric_limits<int>::max()) {
        QApplication::beep();
        emit TeclaRecusada();
        return;
    }
    SetValue(static_cast<int>(novo));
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
    const QString texto = tecla->text();
    if (texto.isEmpty() || !texto.front().isPrint()
        || (tecla->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return true;  // editing and clipboard keys, shortcuts, Tab, and the like
    const QString separador = QLocale().decimalPoint();
    for (const QChar c : texto) {
        const bool permitido = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separador.contains(c);
        if (!permitido) {
            QApplication::beep();
            emit TeclaRecusada();
            return false;
        }
    }
    return true;
}

bool TSpinEdit::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == editor_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!AceitaTecla(tecla)) {
            tecla->accept();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

bool TSpinEdit::event(QEvent* evento)
{
    // The editor holds the focus, so it is what a screen reader announces when
    // the user tabs in: it carries the field's name. Names come from the form,
    // which sets them before the field is first shown.
    if (evento->type() == QEvent::Polish) {
        editor_->setAccessibleName(accessibleName());
        editor_->setAccessibleDescription(accessibleDescription());
    }
    return QWidget::event(evento);
}

void TSpinEdit::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    editor_->setGeometry(rect());
    // The arrows sit inside the edit's frame, at its right end, one above the other.
    const int moldura = 2;
    const int largura = qMax(9, (height() - 2 * moldura) * 3 / 5 + 2);
    const int alturaTotal = height() - 2 * moldura;
    const int x = width() - moldura - largura;
    cima_->setGeometry(x, moldura, largura, alturaTotal / 2);
    baixo_->setGeometry(x, moldura + alturaTotal / 2, largura, alturaTotal - alturaTotal / 2);
    editor_->setTextMargins(0, 0, largura, 0);
}
