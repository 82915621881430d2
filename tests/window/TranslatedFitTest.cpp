// Every text in its place, in English and each translation: in the main
// window and the windows beside it, at density 1, no label, button, tab,
// list or table header is narrower than its text, and the status line holds
// the longest texts the session writes.

#include "InspectorWindow.h"
#include "InstalledTranslation.h"
#include "LessonsWindow.h"
#include "StudyWindow.h"
#include "WindowFixture.h"
#include "support/ReadyMadeMeshByName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>

namespace {

// English, the program's own, and the five translations.
const char* const Locales[] = {"en_US", "de_DE", "fr_FR", "es_ES", "pt_BR", "zh_CN"};

// Takes out each '&' that no other '&' follows, which is how Qt marks an Alt key: "&Datei" is
// measured as "Datei", and "A && B" as "A & B", since of a doubled pair only the second goes. The
// parameter is a copy, so the widget's own text is untouched.
QString shownText(QString text) { return text.remove(QRegularExpression("&(?!&)")); }

// What of `window` is narrower than its text, one line each.
std::string cutOff(QWidget* window) {
    QStringList cut;
    auto check = [&](bool fits, const QString& what) {
        if (!fits) cut << what;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden widgets are passed over, among them those on tab pages not in front, so a caller
        // has to bring each page forward and call again.
        if (!w->isVisible()) continue;
        const QFontMetrics metrics = w->fontMetrics();
        // A label set to rich text is left out: its text holds markup, which plain font metrics
        // would count as letters.
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() && label->textFormat() != Qt::RichText) {
            const QRect room = label->contentsRect();
            // A wrapped label can always break its lines to the width, so what can run out is
            // height: the height its text needs at this width is compared. Other labels are
            // compared by width.
            if (label->wordWrap())
                check(label->heightForWidth(room.width()) <= room.height(), "label " + label->text());
            else
                check(metrics.horizontalAdvance(shownText(label->text())) <= room.width(), "label " + label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            // The text within the room the style draws it in.
            QStyleOptionButton option;
            // Takes the button's rectangle, state and font, from which the style works out the
            // contents' room below.
            option.initFrom(button);
            option.text = button->text();
            // A check box or radio button loses room to its indicator, a push button to its frame.
            // Buttons of other kinds are measured as push buttons.
            const QStyle::SubElement contents = qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                                : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                                      : QStyle::SE_PushButtonContents;
            const int room = button->style()->subElementRect(contents, &option, button).width();
            check(metrics.horizontalAdvance(shownText(button->text())) <= room, "button " + button->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The combo box's own size hint is compared, not the width of the current entry, which
            // only names the list in the message.
            check(combo->sizeHint().width() <= combo->width(), "list " + combo->currentText());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // The comparison is strict for tabs and header sections: a text exactly as wide as its
            // place counts as cut off.
            for (int k = 0; k < tabs->count(); ++k)
                check(metrics.horizontalAdvance(shownText(tabs->tabText(k))) < tabs->tabRect(k).width(), "tab " + tabs->tabText(k));
        } else if (auto* header = qobject_cast<QHeaderView*>(w); header && header->orientation() == Qt::Horizontal) {
            // Row headers are checked here too, through the table, as a vertical header matches no
            // branch. Where the parent is no QTableWidget, the null pointer ends both loops at
            // once.
            const auto* table = qobject_cast<QTableWidget*>(header->parentWidget());
            for (int k = 0; table && k < table->columnCount(); ++k)
                if (const QTableWidgetItem* item = table->horizontalHeaderItem(k))
                    check(metrics.horizontalAdvance(item->text()) < header->sectionSize(k), "column " + item->text());
            for (int k = 0; table && k < table->rowCount(); ++k)
                if (const QTableWidgetItem* item = table->verticalHeaderItem(k))
                    check(metrics.horizontalAdvance(item->text()) < table->verticalHeader()->width(), "row " + item->text());
        }
    }
    return cut.join("\n").toStdString();
}

// The order of the bases matters: the translation is installed before the fixture with the window
// is built, and outlives it.
class TranslatedFitTest : public testing::TestWithParam<const char*>, protected InstalledTranslation, protected WindowFixture {
protected:
    TranslatedFitTest() : InstalledTranslation(GetParam()) {}
    void SetUp() override {
        // English must load no translation and the others must load theirs; otherwise a language
        // could pass by showing English. The string_view compares letters, where two pointers
        // would compare addresses.
        ASSERT_EQ(loaded, std::string_view(GetParam()) != "en_US");
        startWindow();
    }
};

TEST_P(TranslatedFitTest, EveryWindowsTextsFitTheirPlaces) {
    // A mesh with its formulations compared, the pointer on it, so that every window has its texts and tables.
    click(window.Button6);
    window.meshCommand([](Session& s) { return s.placeReadyMadeMesh(readyMadeMeshNamed("MacNeal\u2013Harder beam, regular")); });
    window.session.command(Session::Command::CompareFormulations);
    window.showStudyWindow();
    window.showLessons();
    window.showInspector();
    moveOver(window, window.Image2Widget, 200, 200);
    // Without rows there would be no row headers to measure, and the check would pass for nothing.
    ASSERT_GT(window.studyWindow->findChild<QTableWidget*>()->rowCount(), 0) << "the formulations' table shows";
    for (QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.studyWindow),
                           static_cast<QWidget*>(window.lessonsWindow), static_cast<QWidget*>(window.inspector)}) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        EXPECT_EQ(cutOff(shown), "") << shown->windowTitle().toStdString();
        if (shown != window.inspector) continue;
        for (int page = 0; page < window.inspector->pages->count(); ++page) {
            window.inspector->pages->setCurrentIndex(page);
            // Lets the page just brought forward be laid out before its widgets are measured.
            QCoreApplication::processEvents();
            EXPECT_EQ(cutOff(shown), "") << "page " << page;
        }
    }
}

// The status line's longest texts, a solve's figures with and without a
// chosen factor, each within the line's room.
TEST_P(TranslatedFitTest, TheStatusLineHoldsItsLongestTexts) {
    click(window.Button6);
    window.meshCommand([](Session& s) { return s.placeReadyMadeMesh(readyMadeMeshNamed("MacNeal\u2013Harder beam, trapezoidal")); });
    window.meshCommand([](Session& s) { return s.command(Session::Command::SolveStudy); });
    QStringList texts{window.statusLine->text()};
    // The second solve runs with a factor set, so its text differs from the one kept above.
    window.session.solutionDrawing.exaggeration = 123.5;
    window.meshCommand([](Session& s) { return s.command(Session::Command::SolveStudy); });
    texts << window.statusLine->text();
    for (const QString& text : texts) {
        // Each text is put back into the line, as the second solve has replaced the first one's.
        window.statusLine->setText(text);
        const QRect room = window.statusLine->contentsRect();
        EXPECT_LE(window.statusLine->heightForWidth(room.width()), room.height()) << text.toStdString();
    }
}

// The locale becomes the end of the test's name, as in "/de_DE"; GoogleTest takes only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslatedFitTest, testing::ValuesIn(Locales),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
