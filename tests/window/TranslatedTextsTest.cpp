// The texts the session makes, in the window's language: the status line,
// the notices, the inspector's pages, the study's table, the scales and the
// legends are translated, with the same numbers written the same way as in
// English; the copies and the design's messages stay as they are.

#include "ColourScales.h"
#include "CommandLine.h"
#include "InstalledTranslation.h"
#include "ReadyMadeElements.h"
#include "StudyTable.h"
#include "ViewAids.h"
#include "WindowFixture.h"
#include "support/ReadyMadeMeshByName.h"

#include <QLabel>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <regex>

namespace {

struct Language {
    const char* locale;
    const char* fourNode;  // the four-node element's name, at the start of a sentence
    const char* square;    // the ready-made square's name
};
const Language Languages[] = {
    {"de_DE", "Vierknotenelement", "Quadrat"}, {"fr_FR", "Élément à quatre nœuds", "Carré"}, {"es_ES", "Elemento de cuatro nodos", "Cuadrado"},
    {"pt_BR", "Elemento de quatro nós", "Quadrado"}, {"zh_CN", "四节点单元", "正方形"},
};

// Every number of a text, as the program writes them: a minus sign, a
// decimal point, an exponent.
std::vector<std::string> numbersOf(const std::string& text) {
    static const std::regex number("(\u2212|-)?[0-9]+(\\.[0-9]+)?(e(\u2212|-|\\+)?[0-9]+)?");
    std::vector<std::string> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) numbers.push_back(it->str());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

class TranslatedTextsTest : public testing::TestWithParam<Language>, protected InstalledTranslation, protected WindowFixture {
protected:
    TranslatedTextsTest() : InstalledTranslation(GetParam().locale) {}
    void SetUp() override {
        ASSERT_TRUE(loaded);
        startWindow();
    }
    // The text `make` gives in English and in the language, checked to be
    // translated with the same numbers, each with a decimal point.
    std::string translated(const std::function<std::string()>& make) {
        installTextLookup({});
        const std::string english = make();
        translateUserTexts();
        const std::string shown = make();
        EXPECT_NE(shown, english) << "not translated";
        EXPECT_EQ(numbersOf(shown), numbersOf(english)) << english << "\n" << shown;
        EXPECT_FALSE(std::regex_search(shown, std::regex("[0-9],[0-9]"))) << "a decimal comma: " << shown;
        return shown;
    }
    // The text `make` gives is the same with the translation as without it.
    void unchanged(const std::function<std::string()>& make) {
        installTextLookup({});
        const std::string english = make();
        translateUserTexts();
        EXPECT_EQ(make(), english);
    }
    std::string status() const { return window.statusLine->text().toStdString(); }
};

TEST_P(TranslatedTextsTest, TheStatusLineIsTranslatedWithItsNumbersAsTheProgramWritesThem) {
    click(window.Button6);
    click(window.Button5);
    for (auto [x, y] : {std::pair{90, 300}, {310, 290}, {280, 120}, {110, 95}}) press(x, y);
    moveOver(window, window.Image1Widget, -10, -10);
    EXPECT_EQ(status().rfind(GetParam().fourNode, 0), 0u) << status();
    EXPECT_EQ(status(), translated([&] { return window.session.statusLine(); }));
    moveOver(window, window.Image2Widget, 205, 190);
    translated([&] { return window.session.statusLine(); });
    moveOver(window, window.Image1Widget, 150, 250);
    translated([&] { return window.session.statusLine(); });

    // A ready-made element's notice begins with its name in the language.
    const ReadyMadeElement& square = readyMadeElements().front();
    window.session.placeReadyMade(square);
    EXPECT_EQ(window.session.statusLine().rfind(GetParam().square, 0), 0u) << window.session.statusLine();
    translated([&] {
        window.session.placeReadyMade(square);
        return window.session.statusLine();
    });
}

TEST_P(TranslatedTextsTest, TheInspectorsPagesScalesAndLegendsAreTranslated) {
    click(window.Button6);
    window.session.placeReadyMade(readyMadeElements()[4]);  // the general quadrilateral
    window.session.aids.gaussPoints = true;
    moveOver(window, window.Image2Widget, 210, 205);
    translated([&] { return window.session.inspection.inspectedPoints().where; });
    translated([&] { return window.session.inspection.integrationPage()->areas; });
    translated([&] { return window.session.inspection.integrationPage()->zeroModes; });
    translated([&] {
        const IntegrationPage page = *window.session.inspection.integrationPage();
        std::string columns;
        for (const std::string& column : page.gaussPoints.columns) columns += column + "; ";
        return columns;
    });
    translated([&] {
        const Element element = window.session.editor.shownElement()->element;
        return scaleDescription(jacobianScale(element, 5000.5));
    });
    translated([&] { return aidLegends(window.session).front(); });
    // What Copy writes is the same in every language.
    unchanged([&] { return window.session.inspection.integrationText(); });
}

TEST_P(TranslatedTextsTest, TheSolveAndTheStudysTableAreTranslatedButCopiedInEnglish) {
    click(window.Button6);
    window.session.placeReadyMadeMesh(readyMadeMeshNamed("MacNeal\u2013Harder beam, regular"));
    moveOver(window, window.Image1Widget, -10, -10);
    translated([&] { return window.session.statusLine(); });
    translated([&] {
        window.session.command(Session::Command::SolveStudy);
        return window.session.statusLine();
    });
    window.session.command(Session::Command::CompareFormulations);
    ASSERT_TRUE(window.session.shownStudy.formulationTable());
    const StudyTable& table = *window.session.shownStudy.formulationTable();
    const PageTable page = studyPageTable(table);
    EXPECT_NE(page.columns.front(), "v at the load point");
    EXPECT_NE(page.rows.front().first, table.rows.front().formulation);
    EXPECT_NE(page.rows[1].second.front(), table.rows[1].failure) << "reduced integration cannot be solved";
    EXPECT_EQ(studyTableText(table).rfind("formulation\tv at the load point", 0), 0u);
    EXPECT_NE(studyTableText(table).find("cannot be solved: 6 free modes"), std::string::npos) << studyTableText(table);

    // A study that cannot be posed says why in the language.
    window.session.study->material.E = -1;
    translated([&] {
        window.session.command(Session::Command::SolveStudy);
        return window.session.statusLine();
    });
}

// `--help` in the language: no English word is left in it but the
// options and the calls themselves.
TEST_P(TranslatedTextsTest, TheHelpIsInTheLanguage) {
    const std::string help = helpText([](const char* text) { return QCoreApplication::translate("CommandLine", text).toStdString(); });
    for (const char* english : {"Usage", "at start"}) EXPECT_EQ(help.find(english), std::string::npos) << english << " in\n" << help;
}

TEST_P(TranslatedTextsTest, TheDesignsMessagesAndTheReadyMadeMenus) {
    // The design's message is the same in every language.
    load("/tmp/picture.abc");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Unknown picture file extension (.abc)");
    // The ready-made elements' names in the menu are the language's.
    QStringList names;
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        for (QAction* item : menu->actions()) names << item->text();
    EXPECT_TRUE(names.contains(QString::fromUtf8(GetParam().square))) << names.join(", ").toStdString();
    EXPECT_FALSE(names.contains("Square"));
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslatedTextsTest, testing::ValuesIn(Languages),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.locale); });

}  // namespace
