#pragma once

// The program in the language its students read: the window's texts from
// the Linguist files built into it, chosen by the desktop's locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them), English where a
// text or a language has no translation. The design's captions and
// messages are never translated, and numbers keep the program's one form,
// a decimal point as the formulas are written, in every language.

#include <QLocale>

class QCoreApplication;
class QTranslator;

// Loads the translation for `locale` into `translator`; false when the
// program has none for it (English, or a language it does not have).
bool loadTranslation(QTranslator& translator, const QLocale& locale);

// The program's translation for `locale` loaded into `program` and
// installed on the application over Qt's own texts for it, loaded into
// `qt`: the file dialogs, the message boxes' buttons and the keys' names in
// shortcuts ("Strg+R" in German), from the Qt translations Debian installs.
// False, installing nothing, when the program has no translation for it.
bool installTranslations(QTranslator& program, QTranslator& qt, const QLocale& locale);

// The texts the session makes (the status line, the inspector's pages, the
// scales and legends) looked up in the translations installed on the
// application, as the window's own are.
void translateUserTexts();

// The translation for the desktop's locale installed on `application`,
// over Qt's own for it; the session's texts translated with it, and numbers
// in widgets written as the C locale writes them.
void installTranslation(QCoreApplication& application);
