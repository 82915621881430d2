#include "Translations.h"

#include "UserText.h"

#include <QCoreApplication>
#include <QTranslator>

bool loadTranslation(QTranslator& translator, const QLocale& locale) { return translator.load(locale, "isoparametric", "_", ":/i18n"); }

void translateUserTexts() {
    installTextLookup([](const char* context, const char* english) { return QCoreApplication::translate(context, english).toStdString(); });
}

void installTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (loadTranslation(*translator, QLocale::system())) application.installTranslator(translator);
    translateUserTexts();
    // Spin boxes and fields write numbers by the default locale: as the formulas do.
    QLocale::setDefault(QLocale::c());
}
