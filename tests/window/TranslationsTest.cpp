// The window in each language it is translated into: the translation chosen
// by the locale (English, and a language it lacks, get none), the menus'
// and controls' texts translated with an Alt key each of its own in every
// menu, every check box's text within its place, and the design's
// captions as the design gives them.

#include "InspectorWindow.h"
#include "InstalledTranslation.h"
#include "LessonsWindow.h"
#include "StudyWindow.h"
#include "Translations.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QTabWidget>
#include <QTranslator>

#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace {

struct Language {
    const char* locale;
    const char* fileMenu;
};
const Language Languages[] = {
    {"de_DE", "&Datei"}, {"fr_FR", "&Fichier"}, {"es_ES", "&Archivo"}, {"pt_BR", "&Arquivo"}, {"zh_CN", "文件(&F)"},
};

// The letter after the one '&' of a text, lower case; none without one.
std::optional<QChar> altKey(const QString& text) {
    const qsizetype at = text.indexOf('&');
    if (at < 0 || at + 1 >= text.size()) return std::nullopt;
    return text[at + 1].toLower();
}

TEST(Translations, TheLocaleChoosesTheTranslation) {
    QTranslator translator;
    for (const Language& language : Languages) EXPECT_TRUE(loadTranslation(translator, QLocale(language.locale))) << language.locale;
    EXPECT_FALSE(loadTranslation(translator, QLocale("en_US"))) << "English is the program's own";
    EXPECT_FALSE(loadTranslation(translator, QLocale("ja_JP"))) << "a language without a translation stays English";
}

class TranslatedWindowTest : public testing::TestWithParam<Language>, protected InstalledTranslation {
protected:
    TranslatedWindowTest() : InstalledTranslation(GetParam().locale) {}
    void SetUp() override {
        ASSERT_TRUE(loaded);
        window = std::make_unique<TForm1>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    std::unique_ptr<TForm1> window;  // gone before the translation is
};

TEST_P(TranslatedWindowTest, TheMenusAreTranslatedEachAltKeyItsOwn) {
    const QList<QAction*> menus = window->menuBar()->actions();
    EXPECT_EQ(menus.front()->text(), QString::fromUtf8(GetParam().fileMenu));
    std::set<QChar> titles;
    for (QAction* menu : menus) {
        ASSERT_TRUE(altKey(menu->text())) << menu->text().toStdString();
        EXPECT_TRUE(titles.insert(*altKey(menu->text())).second) << menu->text().toStdString();
        std::map<QChar, QString> keys;
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator()) continue;
            EXPECT_FALSE(item->toolTip().isEmpty()) << item->text().toStdString();
            if (const std::optional<QChar> key = altKey(item->text())) {
                const auto [it, fresh] = keys.emplace(*key, item->text());
                EXPECT_TRUE(fresh) << item->text().toStdString() << " and " << it->second.toStdString();
            }
        }
    }
    // The design's captions stay as the design gives them.
    QStringList element;
    for (QAction* item : menus[2]->menu()->actions()) element << item->text();
    for (const char* design : {"Draw &Grid", "&Load Image\u2026", "Draw &4 NodePoly", "Draw &8 NodePoly", "Draw &9 NodePoly"})
        EXPECT_TRUE(element.contains(QString::fromUtf8(design))) << design;
    EXPECT_EQ(window->Button1->text(), "Transform");
    EXPECT_EQ(window->Button5->text(), "Draw 4 NodePoly");
    EXPECT_EQ(window->Button2->text(), "Load Image");
    EXPECT_EQ(window->windowTitle(), "Isoparametric element and Shape Function (finite element method)");
}

// Qt's own texts are in the language too: the close question's buttons,
// the dialogs' standard buttons and the keys' names in the menus'
// shortcuts, which a lesson in the language names as it names them.
TEST_P(TranslatedWindowTest, QtsOwnTextsAreInTheLanguageToo) {
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    for (const auto& [which, english] : {std::pair(QDialogButtonBox::Save, "Save"), std::pair(QDialogButtonBox::Discard, "Discard"),
                                         std::pair(QDialogButtonBox::Cancel, "Cancel"), std::pair(QDialogButtonBox::Close, "Close")})
        EXPECT_NE(QString(buttons.button(which)->text()).remove('&'), english) << english;
    if (std::string_view(GetParam().locale) == "de_DE") {
        QAction* solve = nullptr;
        for (QAction* menu : window->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->shortcut() == QKeySequence("Ctrl+R")) solve = item;
        ASSERT_TRUE(solve);
        EXPECT_EQ(solve->shortcut().toString(QKeySequence::NativeText), "Strg+R");
    }
}

TEST_P(TranslatedWindowTest, EveryTextIsWithinItsPlace) {
    for (QWidget* control : window->clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        EXPECT_FALSE(control->toolTip().isEmpty()) << control->accessibleName().toStdString();
        // A check box's text after its box, as the style lays them out. The
        // buttons keep the design's captions, in every language.
        const auto* box = qobject_cast<QCheckBox*>(control);
        if (!box) continue;
        const QStyle* style = box->style();
        const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(QString(box->text()).remove('&')) + indicator, box->width())
            << box->text().toStdString() << " is cut off";
    }
    EXPECT_NE(window->jacobianBox->toolTip(), "Shades det J over the element: pale where it is small, green where it is largest, striped where it is 0 or less");
}

// The study's, the lessons' and the inspector's windows in the language,
// each Alt key its own (the inspector's pages show one at a time: each
// with the tabs).
TEST_P(TranslatedWindowTest, TheWindowsBesideTheMainOneAreTranslatedEachAltKeyItsOwn) {
    window->showStudyWindow();
    window->showLessons();
    window->showInspector();
    for (QWidget* shown : {static_cast<QWidget*>(window->studyWindow), static_cast<QWidget*>(window->lessonsWindow)}) {
        ASSERT_TRUE(shown);
        for (const char* english : {"Study", "Lessons"}) EXPECT_NE(shown->windowTitle(), english);
        std::map<QChar, QString> keys;
        QStringList texts;
        for (QLabel* label : shown->findChildren<QLabel*>()) texts << label->text();
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) texts << button->text();
        for (const QString& text : texts)
            if (const std::optional<QChar> key = altKey(text)) {
                const auto [it, fresh] = keys.emplace(*key, text);
                EXPECT_TRUE(fresh) << text.toStdString() << " and " << it->second.toStdString();
            }
    }
    ASSERT_TRUE(window->inspector);
    QTabWidget* pages = window->inspector->pages;
    EXPECT_NE(pages->tabText(1), "&Quality");
    for (int page = 0; page < pages->count(); ++page) {
        std::map<QChar, QString> keys;
        QStringList texts;
        for (int tab = 0; tab < pages->count(); ++tab) texts << pages->tabText(tab);
        for (QLabel* label : pages->widget(page)->findChildren<QLabel*>()) texts << label->text();
        for (QAbstractButton* button : pages->widget(page)->findChildren<QAbstractButton*>()) texts << button->text();
        for (const QString& text : texts)
            if (const std::optional<QChar> key = altKey(text)) {
                const auto [it, fresh] = keys.emplace(*key, text);
                EXPECT_TRUE(fresh) << text.toStdString() << " and " << it->second.toStdString();
            }
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslatedWindowTest, testing::ValuesIn(Languages),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.locale); });

}  // namespace
