// The menu bar: its menus and shortcuts, the tooltips and accessible names
// of everything in the window, and the design's commands run from a menu.

#include "ColourScaleBar.h"
#include "WindowFixture.h"
#include "support/SquareElements.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QDialog>

#include <gtest/gtest.h>

#include <map>

namespace {

class MenuBarTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }

    // Every item of every menu, by its text without the accelerator's '&'.
    std::map<QString, QAction*> items() const {
        std::map<QString, QAction*> all;
        for (QAction* menu : window.menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (!item->isSeparator()) all[QString(item->text()).remove('&')] = item;
        return all;
    }
    QAction* item(const char* text) const {
        const auto all = items();
        const auto found = all.find(QString::fromUtf8(text));
        if (found == all.end()) throw std::runtime_error(std::string("no menu item ") + text);
        return found->second;
    }
    // A view's pixels; none while it holds no bitmap.
    static PixelVector pixelsOf(const ViewModel& view) { return view.bitmap() ? view.bitmap()->pixels().pixels() : PixelVector(); }
    PixelVector elementPixels() const { return pixelsOf(window.session.editor.Image2); }
    PixelVector referencePixels() const { return pixelsOf(window.session.editor.Image1); }
};

TEST_F(MenuBarTest, HasItsMenusEachWithAnAcceleratorLetter) {
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions()) titles << menu->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "E&lement", "&View", "&Help"}));
}

TEST_F(MenuBarTest, EveryItemHasItsShortcutAndATooltip) {
    const std::map<QString, QString> shortcuts{
        {"Open Picture\u2026", "Ctrl+O"},
        {"Open Element\u2026", "Ctrl+Shift+O"},
        {"Save Element", "Ctrl+S"},
        {"Save Element As\u2026", "Ctrl+Shift+S"},
        {"Export Element View\u2026", "Ctrl+E"},
        {"Export Reference View\u2026", "Ctrl+Shift+E"},
        {"Quit", "Ctrl+Q"},
        {"Copy Element View as Shown", "Ctrl+Alt+C"},
        {"Handbook", "F1"},
        {"Draw 9 NodePoly", "Ctrl+9"},
        {"Copy Element View", "Ctrl+C"},
        {"Copy Reference View", "Ctrl+Shift+C"},
        {"Paste", "Ctrl+V"},
        {"Transform", "Ctrl+T"},
        {"Undo", "Ctrl+Z"},
        {"Redo", "Ctrl+Shift+Z; Ctrl+Y"},
    };
    for (const auto& [text, keys] : shortcuts) {
        EXPECT_EQ(item(text.toUtf8().constData())->shortcuts(), QKeySequence::listFromString(keys)) << text.toStdString();
    }
    // No two items share a shortcut.
    std::map<QString, QString> taken;
    for (const auto& [text, action] : items()) {
        for (const QKeySequence& keys : action->shortcuts()) {
            const auto [it, fresh] = taken.emplace(keys.toString(), text);
            EXPECT_TRUE(fresh) << text.toStdString() << " and " << it->second.toStdString();
        }
    }
    for (const auto& [text, action] : items()) EXPECT_FALSE(action->toolTip().isEmpty()) << text.toStdString();
    for (QAction* menu : window.menuBar()->actions()) EXPECT_TRUE(menu->menu()->toolTipsVisible());
}

// A screen reader reads each item's name as its text says it, and its
// shortcut apart: no name holds a tab and the key after it.
TEST_F(MenuBarTest, NoItemsAccessibleNameHoldsItsShortcut) {
    for (QAction* menuItem : window.menuBar()->actions()) {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(menuItem->menu());
        ASSERT_TRUE(menu);
        for (int k = 0; k < menu->childCount(); ++k) {
            const QString name = menu->child(k)->text(QAccessible::Name);
            EXPECT_FALSE(name.contains('\t')) << name.toStdString();
        }
    }
    EXPECT_EQ(item("Pin Point Under Pointer")->shortcut(), QKeySequence(Qt::Key_P));
}

// A screen reader names every control; a pointer resting on it explains it.
TEST_F(MenuBarTest, EveryControlHasAnAccessibleNameAndATooltip) {
    for (QWidget* area : {window.clientArea, window.strip})
        for (QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
            EXPECT_FALSE(control->toolTip().isEmpty()) << control->accessibleName().toStdString();
        }
    // The two "Transform" buttons say which element each transforms.
    EXPECT_EQ(window.Button1->accessibleName(), "Transform the four-node element");
    EXPECT_EQ(window.Button3->accessibleName(), "Transform the eight-node element");
}

// Each of the design's commands in the Element menu does what its button
// does: the same views, pixel for pixel.
TEST_F(MenuBarTest, TheDesignsCommandsDoWhatTheirButtonsDo) {
    struct Row {
        const char* item;
        QPushButton* TForm1::*button;
    };
    const Row rows[] = {
        {"Draw Grid", &TForm1::Button6},
        {"Draw 4 NodePoly", &TForm1::Button5},
        {"Transform Four-Node Element", &TForm1::Button1},
        {"Draw 8 NodePoly", &TForm1::Button4},
        {"Transform Eight-Node Element", &TForm1::Button3},
    };
    auto placeNodes = [this] {
        for (const TPoint& p : {TPoint{120, 300}, TPoint{300, 290}, TPoint{280, 110}, TPoint{100, 120}, TPoint{210, 305},
                                TPoint{300, 200}, TPoint{190, 100}, TPoint{110, 210}})
            press(p.X, p.Y);
    };
    for (const Row& row : rows) {
        click(window.*row.button);
        if (std::string(row.item).rfind("Draw ", 0) == 0 && std::string(row.item) != "Draw Grid") placeNodes();
        const PixelVector byButton = elementPixels();
        const PixelVector referenceByButton = referencePixels();
        item(row.item)->trigger();
        if (std::string(row.item).rfind("Draw ", 0) == 0 && std::string(row.item) != "Draw Grid") placeNodes();
        EXPECT_TRUE(elementPixels() == byButton) << row.item;
        EXPECT_TRUE(referencePixels() == referenceByButton) << row.item;
    }
}

// Ctrl+T transforms the element the element view shows, whichever kind.
TEST_F(MenuBarTest, CtrlTTransformsTheShownElement) {
    click(window.Button6);
    EXPECT_TRUE(errors.empty());
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    EXPECT_NE(window.statusLine->text().toStdString().find("No element to transform"), std::string::npos);

    for (QPushButton* TForm1::*buttons : {&TForm1::Button5, &TForm1::Button4}) {
        const bool four = buttons == &TForm1::Button5;
        click(window.*buttons);
        for (const TPoint& p : four ? std::vector<TPoint>{{100, 300}, {300, 300}, {300, 100}, {100, 100}}
                                    : std::vector<TPoint>{{100, 300}, {200, 310}, {300, 300}, {310, 200}, {300, 100},
                                                          {200, 90}, {100, 100}, {90, 200}})
            press(p.X, p.Y);
        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
        const PixelVector byShortcut = elementPixels();
        click(four ? window.Button1 : window.Button3);
        EXPECT_TRUE(elementPixels() == byShortcut) << (four ? "four nodes" : "eight nodes");
    }
    EXPECT_TRUE(errors.empty());
}

// The View menu's items and the check boxes are the same switches.
TEST_F(MenuBarTest, TheViewItemsAreInStepWithTheCheckBoxes) {
    const std::pair<const char*, QCheckBox*> pairs[] = {{"Jacobian", window.jacobianBox},
                                                        {"\u03BE, \u03B7 Lines", window.naturalLinesBox},
                                                        {"Node Numbers", window.nodeNumbersBox},
                                                        {"Live Transform", window.liveTransformBox}};
    for (const auto& [text, box] : pairs) {
        QAction* action = item(text);
        ASSERT_TRUE(action->isCheckable()) << text;
        EXPECT_FALSE(action->isChecked()) << text;
        action->trigger();
        EXPECT_TRUE(box->isChecked()) << text;
        click(box);
        EXPECT_FALSE(action->isChecked()) << text;
        EXPECT_FALSE(box->isChecked()) << text;
    }
}

// Element > Ready-made lists each kind's elements; one places its element
// and the status line names it with its validity.
TEST_F(MenuBarTest, ReadyMadeElementsAreInTheElementMenu) {
    QMenu* readyMade = nullptr;
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->menu() && item->text() == "&Ready-made") readyMade = item->menu();
    ASSERT_TRUE(readyMade);
    QStringList kinds;
    QAction* quarterPoint = nullptr;
    QAction* annulus = nullptr;
    for (QAction* kind : readyMade->actions()) {
        kinds << kind->text();
        for (QAction* element : kind->menu()->actions()) {
            EXPECT_FALSE(element->toolTip().isEmpty());
            if (element->text() == "Quarter-point (crack tip at node 1)") quarterPoint = element;
            if (element->text() == "Quarter annulus, eight-node") annulus = element;
        }
    }
    EXPECT_EQ(kinds, QStringList({"&Four-node", "&Eight-node", "&Nine-node", "&Meshes"}));
    ASSERT_TRUE(annulus);
    annulus->trigger();
    EXPECT_EQ(window.statusLine->text().toStdString().rfind("Quarter annulus, eight-node: Mesh of 8 elements is valid", 0), 0u)
        << window.statusLine->text().toStdString();
    // Mesh Quality, switched on and off from the menu, shows its scale and takes it away again.
    window.meshQualityAction->trigger();
    EXPECT_FALSE(window.qualityScaleBar->isHidden());
    window.meshQualityAction->trigger();
    EXPECT_TRUE(window.qualityScaleBar->isHidden());
    ASSERT_TRUE(quarterPoint);
    quarterPoint->trigger();
    EXPECT_EQ(window.statusLine->text().toStdString().rfind("Quarter-point (crack tip at node 1): Eight-node element is degenerate", 0), 0u)
        << window.statusLine->text().toStdString();
    EXPECT_TRUE(errors.empty());
}

// F1 opens the handbook: the README's part for users, with the shortcuts and the formulas.
TEST_F(MenuBarTest, F1OpensTheHandbook) {
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_TRUE(window.handbook);
    EXPECT_TRUE(window.handbook->isVisible());
    const QTextBrowser* browser = window.handbook->findChild<QTextBrowser*>();
    ASSERT_TRUE(browser);
    const QString text = browser->toPlainText();
    for (const char* part : {"Open Picture", "Ctrl+Shift+O", "Element files", "det J", "serendipity", "\"isoparametric element\""})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(text.contains("<!--"));
    EXPECT_FALSE(text.contains("## Set-up"));
    // J as the inspector lays it out, a row for xi and a row for eta, and never transposed.
    EXPECT_TRUE(text.contains(QString::fromUtf8("J = [[\u2202x/\u2202\u03BE, \u2202y/\u2202\u03BE], [\u2202x/\u2202\u03B7, \u2202y/\u2202\u03B7]]")));
    EXPECT_FALSE(text.contains(QString::fromUtf8("[[\u2202x/\u2202\u03BE, \u2202x/\u2202\u03B7]")));
    EXPECT_FALSE(text.contains("columns as arrows"));
    window.handbook->close();
}

}  // namespace
