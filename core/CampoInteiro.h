// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CampoInteiro: a whole-number field (X, Y, Z, the scene angle) as both
// editions read, step, filter and clamp it. The widget around it (the text
// box, its arrows, the beep, the held arrow's repeat, what screen readers
// are told) is each edition's; what the field takes and what it then holds
// is decided here.
//
// Le reads a text as a 32-bit whole number (the core's LeInteiro32: an
// optional sign and decimal digits); any other text, empty, beyond the
// 32-bit range, pasted letters, reads as 0, and the text is never rewritten
// behind the user's back. A step adds or takes 1 and shows the value as a
// plain whole number; at the ends of the range it is refused. A value an
// assistive tool sets (a real number; the browser writes it as text,
// "12.7", "5e+12") is rounded to a whole number and held at the ends of the
// range; what is not a number changes nothing.
//
// Typing: a key's text is either an editing command (none at all, or
// control characters alone: Backspace, Delete, Enter, Tab, Esc), which the
// field's editor handles as it does, or typed text, which may go in only
// when it is digits, '+', '-' and the decimal separator of the language in
// use (each edition translates it; Portuguese ",", English "."), nothing
// else, whatever it is. Letters and the rest reach the field only by pasting.
//
// An object of the class is a field that keeps its own text (the page's);
// the desktop's keeps its text in its editor and uses the static rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TCampoInteiro {
public:
    explicit TCampoInteiro(std::int32_t valor);

    const std::string& Texto() const { return texto_; }
    std::int32_t Valor() const { return Le(texto_); }

    // The text as it is now; true when it differs from what it was (the
    // field's change handler runs once for every change and never otherwise).
    bool MudaTexto(std::string_view texto);
    // The value written as a plain whole number; true when the text changed.
    bool MudaValor(std::int32_t valor);
    // One step up (+1) or down (-1); false when refused, at the ends of the range.
    bool Passo(int sentido);
    // A value set from outside, as text; true when the text changed.
    bool MudaValorDeFora(std::string_view numero);

    // The rules, for any field.
    static std::int32_t Le(std::string_view texto);
    // The value one step from valor, up (sentido > 0) or down; nothing at the ends of the range.
    static std::optional<std::int32_t> Passado(std::int32_t valor, int sentido);
    // The whole number a value from outside stands for: rounded, held to the
    // 32-bit range; nothing for what is not a number (NaN; a text that does
    // not read whole as a real number, in the C locale's notation).
    static std::optional<std::int32_t> ValorLimitado(double valor);
    static std::optional<std::int32_t> ValorLimitado(std::string_view numero);

    enum class TDigitado {
        Comando,   // an editing command: the editor's to handle
        Aceito,    // typed text the field takes
        Recusado,  // typed text that may not go in
    };
    // What a key's text (UTF-8) is to the field, with this decimal separator.
    static TDigitado Digitado(std::string_view texto, std::string_view separador);

private:
    std::string texto_;
};
