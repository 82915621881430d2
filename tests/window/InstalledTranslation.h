#pragma once

// A language's translation installed on the application for a test, with
// the session's texts looked up in it; made before the window, so that the
// window's menus are in the language too. English has none: `loaded` is
// false for it.

#include "Translations.h"
#include "UserText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

struct InstalledTranslation {
    explicit InstalledTranslation(const char* locale) : loaded(loadTranslation(translator, QLocale(locale))) {
        QCoreApplication::installTranslator(&translator);
        translateUserTexts();
    }
    ~InstalledTranslation() {
        installTextLookup({});
        QCoreApplication::removeTranslator(&translator);
    }
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;
    QTranslator translator;
    bool loaded;
};
