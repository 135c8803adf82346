// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Idioma.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <vector>

namespace {

// Where the build puts the translations (qt_add_lrelease, then qt_add_resources).
const QString kPasta = QStringLiteral(":/i18n");
const QString kPrefixo = QStringLiteral("remocao-faces-traseiras_");
const QString kSufixo = QStringLiteral(".qm");

// For "en" this gives ":/i18n/remocao-faces-traseiras_en.qm"; IdiomasTraduzidos undoes the same
// prefix and suffix, so the two must keep agreeing on them.
QString Arquivo(const QString& idioma)
{
    return kPasta + u'/' + kPrefixo + idioma + kSufixo;
}

// The separator after "pt" is part of the test, so "PT_br" passes but a longer code that merely
// begins with those letters does not.
bool Portugues(const QString& idioma)
{
    return idioma.compare(u"pt", Qt::CaseInsensitive) == 0 || idioma.startsWith(u"pt-", Qt::CaseInsensitive)
        || idioma.startsWith(u"pt_", Qt::CaseInsensitive);
}

// The translators in the application now, the program's and Qt's.
std::vector<QPointer<QTranslator>> emUso;

}  // namespace

QStringList IdiomasTraduzidos()
{
    QStringList idiomas;
    const QStringList arquivos = QDir(kPasta).entryList({kPrefixo + u'*' + kSufixo}, QDir::Files, QDir::Name);
    for (const QString& arquivo : arquivos)
        idiomas << arquivo.sliced(kPrefixo.size()).chopped(kSufixo.size());
    return idiomas;
}

// The order of the entries decides, and a Portuguese one ends the walk: with only "en" translated,
// {"fr", "pt-BR", "en"} returns empty, because "fr" finds nothing and "pt-BR" returns before "en"
// is reached.
QString EscolheIdioma(const QStringList& idiomasDaInterface, const QStringList& traduzidos)
{
    for (const QString& entrada : idiomasDaInterface) {
        if (Portugues(entrada) || entrada == u"C" || entrada == u"POSIX")
            return {};
        // "en-Latn-US" is looked for as en_Latn_US, en_Latn, then en; a
        // locale's name as LANGUAGE may hold it ("en_GB.UTF-8") as en_GB.
        QString nome = entrada.section(u'.', 0, 0).section(u'@', 0, 0);
        nome.replace(u'-', u'_');
        while (!nome.isEmpty()) {
            if (traduzidos.contains(nome))
                return nome;
            // Without an underscore lastIndexOf gives -1, and truncating there would not shorten
            // the name; stopping moves on to the next entry.
            const qsizetype corte = nome.lastIndexOf(u'_');
            if (corte <= 0)
                break;
            nome.truncate(corte);
        }
    }
    return {};
}

void UsaIdioma(const QString& idioma)
{
    // The translators are children of the application object, which may have deleted them already;
    // the QPointer is then null and is skipped instead of being deleted twice.
    for (const QPointer<QTranslator>& tradutor : emUso) {
        if (tradutor) {
            QCoreApplication::removeTranslator(tradutor);
            delete tradutor;
        }
    }
    emUso.clear();

    const bool portugues = idioma.isEmpty() || Portugues(idioma);
    // Qt's own texts, where the system has them (Debian's qt6-translations-l10n);
    // the program's Portuguese is Brazil's.
    auto* doQt = new QTranslator(QCoreApplication::instance());
    // Qt's texts are loaded even for Portuguese, since Qt's sources are in English; a failed load
    // costs only those texts, and the program's translation is still tried below.
    if (doQt->load(QLocale(portugues ? QStringLiteral("pt_BR") : idioma), QStringLiteral("qtbase"),
                   QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(doQt);
        emUso.emplace_back(doQt);
    } else {
        delete doQt;
    }
    if (portugues)
        return;
    // Installed last, so asked first.
    auto* doPrograma = new QTranslator(QCoreApplication::instance());
    // Where the program's file does not load, nothing is installed for it and its texts stay in
    // the Portuguese of the sources.
    if (doPrograma->load(Arquivo(idioma))) {
        QCoreApplication::installTranslator(doPrograma);
        emUso.emplace_back(doPrograma);
    } else {
        delete doPrograma;
    }
}

QString UsaIdiomaDoSistema()
{
    const QString idioma = EscolheIdioma(QLocale::system().uiLanguages(), IdiomasTraduzidos());
    UsaIdioma(idioma);
    return idioma;
}

namespace {

QString Traducao(const QString& idioma, const char* contexto, const char* texto)
{
    // This translator is never installed, so the language in use does not change and no
    // application object is needed; a failed load and a missing text both come back empty.
    QTranslator tradutor;
    return tradutor.load(Arquivo(idioma)) ? tradutor.translate(contexto, texto) : QString();
}

}  // namespace

QString TextoEm(const QString& idioma, const char* contexto, const char* texto)
{
    const QString traducao = idioma.isEmpty() || Portugues(idioma) ? QString() : Traducao(idioma, contexto, texto);
    return traducao.isEmpty() ? QString::fromUtf8(texto) : traducao;
}

QStringList TraducoesDe(const char* contexto, const char* texto)
{
    // Missing texts are kept as empty entries, so that position t means the same language for
    // every text; NomesDasFacesDoPrograma relies on this to line up its table.
    QStringList traducoes;
    for (const QString& idioma : IdiomasTraduzidos())
        traducoes << Traducao(idioma, contexto, texto);
    return traducoes;
}
