#pragma once

// A language's translation installed on the application for a test, over
// Qt's own, with the session's texts looked up in it; made before the window, so that the
// window's menus are in the language too. English has none: `loaded` is
// false for it.

#include "Translations.h"
#include "UserText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

struct InstalledTranslation {
    explicit InstalledTranslation(const char* locale) : loaded(installTranslations(translator, qt, QLocale(locale))) { translateUserTexts(); }
    ~InstalledTranslation() {
        installTextLookup({});
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::removeTranslator(&qt);
    }
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;
    QTranslator qt, translator;
    bool loaded;
};
