// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spin field's reading of its text (TSpinEdit::LeInteiro), held against a
// reading written apart from it, for any text a user could type or paste.
#include "spinedit.h"

#include "oraculos.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    // The first byte picks how the rest becomes text: as UTF-8 (what typing and
    // most pasting give), or as raw UTF-16 code units, lone surrogates and all.
    const bool utf16 = dados[0] & 1;
    ++dados;
    --tamanho;
    QString texto;
    if (utf16) {
        texto.resize(qsizetype(tamanho / 2));
        std::memcpy(texto.data(), dados, tamanho / 2 * 2);  // the input need not be aligned for char16_t
    } else {
        texto = QString::fromUtf8(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    }

    const int lido = TSpinEdit::LeInteiro(texto);
    const int esperado = oraculo::Valor(std::u16string_view(reinterpret_cast<const char16_t*>(texto.utf16()),
                                                            std::size_t(texto.size())));
    if (lido != esperado) {
        std::fprintf(stderr, "LeInteiro(\"%s\") = %d, expected %d\n", qPrintable(texto), lido, esperado);
        std::abort();
    }
    return 0;
}
