// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TradutorDoPrograma.h"

#include <QCoreApplication>
#include <QStringDecoder>

// toStdString encodes as UTF-8, the encoding DoNucleo decodes on the way back.
std::string TTradutorDoPrograma::translate(const char* contexto, const char* fonte) const
{
    return QCoreApplication::translate(contexto, fonte).toStdString();
}

const TTradutor& TradutorDoPrograma()
{
    static const TTradutorDoPrograma tradutor;
    return tradutor;
}

QString DoNucleo(std::string_view utf8)
{
    // By default the decoder drops a leading byte order mark; this flag keeps it, so no character
    // of the text is lost.
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decodificador.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}
