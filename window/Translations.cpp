#include "Translations.h"

#include "UserText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool loadTranslation(QTranslator& translator, const QLocale& locale) { return translator.load(locale, "isoparametric", "_", ":/i18n"); }

bool installTranslations(QTranslator& program, QTranslator& qt, const QLocale& locale) {
    if (!loadTranslation(program, locale)) return false;
    // Qt's own first: a translator installed later is asked first, and the
    // program's words win where both have one.
    if (qt.load(locale, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&program);
    return true;
}

void translateUserTexts() {
    installTextLookup([](const char* context, const char* english) { return QCoreApplication::translate(context, english).toStdString(); });
}

void installTranslation(QCoreApplication& application) {
    installTranslations(*new QTranslator(&application), *new QTranslator(&application), QLocale::system());
    translateUserTexts();
    // Spin boxes and fields write numbers by the default locale: as the formulas do.
    QLocale::setDefault(QLocale::c());
}
