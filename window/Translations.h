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

// The texts the session makes (the status line, the inspector's pages, the
// scales and legends) looked up in the translations installed on the
// application, as the window's own are.
void translateUserTexts();

// The translation for the desktop's locale installed on `application`, the
// session's texts translated with it, and numbers in widgets written as the
// C locale writes them.
void installTranslation(QCoreApplication& application);
