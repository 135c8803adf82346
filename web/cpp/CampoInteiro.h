// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CampoInteiro: a whole-number field of the page (X, Y, Z, the scene
// angle) as the desktop's field reads and steps it; the text box and its
// arrows are the page's HTML, this is what they hold.
//
// Valor reads the text as a 32-bit whole number (the core's LeInteiro32: an
// optional sign and decimal digits); any other text, empty, beyond the
// 32-bit range, pasted letters, reads as 0, and the text is never rewritten
// behind the user's back. Passo steps the value by 1 and shows it as a plain
// whole number; at the ends of the range the step is refused and nothing
// changes. MudaTexto says whether the text changed: the field's change
// handler runs once for every change and never otherwise. AceitaDigitado
// says whether typed characters may go in: digits, the signs and the
// decimal separator; letters reach the field only by pasting. A value an
// assistive tool sets (a real number, as the browser writes it: "12.7",
// "5e+12") is rounded to a whole number and held at the ends of the 32-bit
// range; what is not a number changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TCampoInteiro {
public:
    explicit TCampoInteiro(std::int32_t valor);

    const std::string& Texto() const { return texto_; }
    std::int32_t Valor() const;

    // The text as it is now; true when it differs from what it was.
    bool MudaTexto(std::string_view texto);
    // The value written as a plain whole number; true when the text changed.
    bool MudaValor(std::int32_t valor);
    // One step up (+1) or down (-1); false when refused, at the ends of the range.
    bool Passo(int sentido);
    // A value set from outside, as text; true when the text changed.
    bool MudaValorDeFora(std::string_view numero);

    // Whether typing these characters is allowed, with this decimal separator.
    static bool AceitaDigitado(std::string_view digitado, std::string_view separador);

private:
    std::string texto_;
};
