// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Idioma: the language the program speaks, chosen once as it starts.
//
// Portuguese is the program's own language, the one its sources are written
// in; every other language is a translation built into the program from
// translations/remocao-faces-traseiras_<language>.ts. The desktop's UI
// languages (QLocale::uiLanguages: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG)
// are walked in order: a Portuguese one ("pt", "pt-BR", ...) keeps
// Portuguese, the first that has a translation ("en-GB" finds "en") chooses
// it, and "C", "POSIX" or none found keeps Portuguese. Qt's own texts (the
// buttons of its dialogs, its file dialog) follow the language chosen where
// the system has Qt's translations.
//
// What a translation lacks is shown in Portuguese, never as an empty text.
// Texts that are data rather than words to the user (a teacher's file, the
// results file, the command line's option names) stay as they are in every
// language.
#pragma once

#include <QString>
#include <QStringList>

// The languages the program has a translation for ("en"), sorted.
QStringList IdiomasTraduzidos();

// The translation to use for these UI languages (one of traduzidos), or an
// empty text for Portuguese.
QString EscolheIdioma(const QStringList& idiomasDaInterface, const QStringList& traduzidos);

// Puts the application in this language: the program's translation and Qt's
// own, in place of those put before; an empty text or "pt" is Portuguese,
// the program's sources as they are. Needs the application object.
void UsaIdioma(const QString& idioma);

// Chooses the language from the desktop's (EscolheIdioma) and uses it;
// returns the translation chosen, empty for Portuguese.
QString UsaIdiomaDoSistema();

// The text in this language without the application's translators, for
// what is said before the application exists: its translation, or the
// Portuguese source where there is none (and for Portuguese).
QString TextoEm(const QString& idioma, const char* contexto, const char* texto);

// The text in each language the program has a translation for, in the order
// of IdiomasTraduzidos(), whatever language is in use; an empty text where a
// translation lacks it. For reading names the user may write in any of them.
QStringList TraducoesDe(const char* contexto, const char* texto);
