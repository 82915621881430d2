// View > Inspector (Ctrl+I) through the real window: it follows the pointer,
// pins a point with P, copies its values, and marks the pinned point over
// the views without drawing into them.

#include "InspectorWindow.h"
#include "support/ReadyMadeByName.h"
#include "InspectorFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QScreen>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>

namespace {

TEST_F(InspectorTest, FollowsThePointerAndPinsAPointWithP) {
    if (window.devicePixelRatioF() != 1) GTEST_SKIP() << "the square's pixels are worked out at density 1";
    placeSquare();
    keys(Qt::ControlModifier, Qt::Key_I);
    ASSERT_TRUE(window.inspector && window.inspector->isVisible());
    // Where it opens: ItOpensWholeOnTheScreenWithNoHeaderCut, and besideMainWindow's table.

    // Pixel (250, 150) is centred (50, 50): (xi, eta) = (0.5, 0.5).
    pointAt(window.Image2Widget, 250, 150);
    const PointInspection* shown = window.inspector->shownPoint();
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->xi, 0.5, 1e-9);
    EXPECT_NEAR(shown->eta, 0.5, 1e-9);
    EXPECT_EQ(window.inspector->shape->item(0, 0)->text(), "0.0625");  // N1 = (1 - 0.5)^2 / 4
    EXPECT_EQ(window.inspector->shape->item(0, 4)->text(), "1");       // their sum

    keys(Qt::NoModifier, Qt::Key_P);
    pointAt(window.Image1Widget, 120, 260);  // the reference view's (-0.8, -0.6): ignored while pinned
    click(window.inspector->copyButton);
    const std::vector<double> at = copied("xi_eta");
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0], 0.5, 1e-9);
    EXPECT_NEAR(at[1], 0.5, 1e-9);
    const std::vector<double> J = copied("J");
    ASSERT_EQ(J.size(), 4u);
    EXPECT_NEAR(J[0], 100, 1e-9);
    EXPECT_NEAR(J[1], 0, 1e-9);
    EXPECT_NEAR(J[3], 100, 1e-9);
    EXPECT_EQ(copied("detJ"), (std::vector<double>{10000, 1}));

    keys(Qt::NoModifier, Qt::Key_Escape);  // unpinned: the pointer's point again
    pointAt(window.Image1Widget, 120, 260);
    ASSERT_TRUE(window.inspector->shownPoint());
    EXPECT_DOUBLE_EQ(window.inspector->shownPoint()->xi, -0.8);
    EXPECT_DOUBLE_EQ(window.inspector->shownPoint()->eta, -0.6);
    click(window.inspector->copyLatexButton);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("(\\xi, \\eta) = \\begin{bmatrix}-0.8 & -0.6\\end{bmatrix}"))
        << QApplication::clipboard()->text().toStdString();
}

// A pointer move repaints what changed: the place line and the cells, not
// the whole tab widget round them, which a change of its layout would
// repaint with every table on the page.
TEST_F(InspectorTest, APointerMoveRepaintsTheChangedCellsNotThePages) {
    placeSquare();
    keys(Qt::ControlModifier, Qt::Key_I);
    ASSERT_TRUE(window.inspector && window.inspector->isVisible());
    pointAt(window.Image2Widget, 250, 150);
    QTest::qWait(50);  // the first values laid out
    struct PaintedRegions : QObject {
        std::map<QObject*, QRegion> painted;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted[watched] += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } regions;
    QTabWidget* const pages = window.inspector->pages;
    QWidget* const cells = window.inspector->shape->viewport();
    for (QObject* o : std::initializer_list<QObject*>{pages, pages->tabBar(), cells, window.inspector->place}) o->installEventFilter(&regions);
    const QString before = window.inspector->place->text();
    pointAt(window.Image2Widget, 260, 140);
    QTest::qWait(50);  // a change of layout goes up to the tab widget over a few turns of the event loop
    ASSERT_NE(window.inspector->place->text(), before);
    EXPECT_FALSE(regions.painted[cells].isEmpty());
    EXPECT_FALSE(regions.painted[window.inspector->place].isEmpty());
    EXPECT_TRUE(regions.painted[pages->tabBar()].isEmpty());
    EXPECT_FALSE(regions.painted[pages].contains(pages->rect().center())) << "the whole tab widget repainted";
}

// The pinned point is marked over both views; neither bitmap changes, and
// unpinned the screen is as before.
TEST_F(InspectorTest, ThePinnedPointIsDrawnOverTheViewsNotIntoThem) {
    placeSquare();
    keys(Qt::ControlModifier, Qt::Key_I);
    const PixelVector reference = bitmapOf(window.session.editor.Image1).pixels().pixels();
    const PixelVector element = bitmapOf(window.session.editor.Image2).pixels().pixels();
    const QImage shownBefore = window.Image2Widget->grab().toImage();
    const int side = window.session.editor.Image2.Width();
    pointAt(window.Image2Widget, side / 2 + side / 8, side / 2 - side / 8);
    keys(Qt::NoModifier, Qt::Key_P);
    EXPECT_NE(window.Image2Widget->grab().toImage(), shownBefore);
    EXPECT_TRUE(bitmapOf(window.session.editor.Image1).pixels().pixels() == reference);
    EXPECT_TRUE(bitmapOf(window.session.editor.Image2).pixels().pixels() == element);
    keys(Qt::NoModifier, Qt::Key_P);
    EXPECT_EQ(window.Image2Widget->grab().toImage(), shownBefore);
}

// A screen reader finds the window and its tables by name.
TEST_F(InspectorTest, ItsTablesAndButtonsHaveNamesAndTooltips) {
    keys(Qt::ControlModifier, Qt::Key_I);
    ASSERT_TRUE(window.inspector);
    // Every table, button, label, chooser and field on every page, and the pages themselves.
    std::vector<QWidget*> controls{window.inspector->pages};
    for (QWidget* w : window.inspector->findChildren<QWidget*>())
        if (qobject_cast<QTableWidget*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w))
            controls.push_back(w);
    EXPECT_GE(controls.size(), 13u);
    for (QWidget* w : controls) {
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        EXPECT_FALSE(w->toolTip().isEmpty()) << w->accessibleName().toStdString();
    }
    EXPECT_TRUE(window.inspector->place->text().startsWith("No complete element yet"));
}

}  // namespace

namespace {

// View > Jacobian at Pointer, off at start, draws J at the pointer's point
// over both views, never into them; switched off, the screen is as before.
TEST_F(InspectorTest, TheJacobianAtThePointerIsDrawnOverBothViewsOnly) {
    placeSquare();
    QAction* aid = window.jacobianAtPointerAction;
    ASSERT_TRUE(aid);
    EXPECT_FALSE(aid->isChecked());
    const int side = window.session.editor.Image2.Width();
    pointAt(window.Image2Widget, side / 2 + side / 10, side / 2 - side / 16);
    const QImage referenceBefore = window.Image1Widget->grab().toImage(), elementBefore = window.Image2Widget->grab().toImage();
    const PixelVector reference = bitmapOf(window.session.editor.Image1).pixels().pixels();
    const PixelVector element = bitmapOf(window.session.editor.Image2).pixels().pixels();

    aid->trigger();
    EXPECT_NE(window.Image1Widget->grab().toImage(), referenceBefore);
    EXPECT_NE(window.Image2Widget->grab().toImage(), elementBefore);
    EXPECT_TRUE(bitmapOf(window.session.editor.Image1).pixels().pixels() == reference);
    EXPECT_TRUE(bitmapOf(window.session.editor.Image2).pixels().pixels() == element);
    aid->trigger();
    EXPECT_EQ(window.Image1Widget->grab().toImage(), referenceBefore);
    EXPECT_EQ(window.Image2Widget->grab().toImage(), elementBefore);
}

}  // namespace

namespace {

// It opens beside the main window where that fits, and whole on the main
// window's screen in any case (the offscreen screen is narrower than the
// two windows side by side); no header of the Quality page is cut.
TEST_F(InspectorTest, ItOpensWholeOnTheScreenWithNoHeaderCut) {
    keys(Qt::ControlModifier, Qt::Key_I);
    ASSERT_TRUE(window.inspector && window.inspector->isVisible());
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.inspector->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << frame.x() << ", " << frame.y() << ", " << frame.width() << " x " << frame.height()
                                           << " on " << available.width() << " x " << available.height();
    const QHeaderView* header = window.inspector->quality->horizontalHeader();
    for (int c = 0; c < window.inspector->quality->columnCount(); ++c)
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << window.inspector->quality->horizontalHeaderItem(c)->text().toStdString();
}

}  // namespace

namespace {

// det J reads the same in the status line and in the inspector.
TEST_F(InspectorTest, TheStatusLineAndTheInspectorShowTheSameDigitsForDetJ) {
    inspectTheCurvedElement();
    const std::string status = window.statusLine->text().toStdString();
    const std::string detJ = window.inspector->jacobian->item(2, 0)->text().toStdString();
    const std::string ratio = window.inspector->jacobian->item(2, 1)->text().toStdString();
    EXPECT_NE(status.find("det J = " + detJ + " px\u00B2 (stretched by " + ratio + ")"), std::string::npos)
        << status << " against " << detJ << " and " << ratio;
    EXPECT_EQ(detJ.find('e'), std::string::npos) << "no exponent for det J in px\u00B2: " << detJ;
}

}  // namespace

namespace {

// The numbers in a LaTeX text, as a reader of it would take them:
// "-1.5 \times 10^{-3}" is -0.0015.
std::vector<std::string> latexNumbers(const std::string& latex) {
    std::vector<std::string> numbers;
    const std::regex number(R"((-?\d+(?:\.\d+)?)(?: \\times 10\^\{(-?\d+)\})?)");
    for (auto it = std::sregex_iterator(latex.begin(), latex.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back((*it)[1].str() + ((*it)[2].matched ? "e" + (*it)[2].str() : ""));
    return numbers;
}
int significantDigits(std::string number) {
    number = number.substr(0, number.find('e'));
    std::string digits;
    for (char c : number)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    digits.erase(0, digits.find_first_not_of('0'));
    return int(digits.size());
}

// Copy as LaTeX writes the digits set on the Point page, on every page;
// J's entries read back within that rounding of the plain Copy's 17 digits.
TEST_F(InspectorTest, CopyAsLatexRoundsToTheDigitsSetOnThePointPage) {
    inspectTheCurvedElement();
    click(window.inspector->copyButton);
    const std::vector<double> J = copied("J");
    ASSERT_EQ(J.size(), 4u);
    EXPECT_EQ(window.inspector->latexDigits->value(), 6) << "at start";
    for (int digits : {6, 3, 12}) {
        SCOPED_TRACE(digits);
        window.inspector->latexDigits->setValue(digits);
        click(window.inspector->copyLatexButton);
        const std::string latex = QApplication::clipboard()->text().toStdString();
        const std::size_t at = latex.find("\nJ = \\begin{bmatrix}");
        ASSERT_NE(at, std::string::npos) << latex;
        const std::vector<std::string> entries = latexNumbers(latex.substr(at, latex.find('\n', at + 1) - at));
        ASSERT_EQ(entries.size(), 4u) << latex;
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_LE(significantDigits(entries[k]), digits) << entries[k];
            EXPECT_NEAR(std::stod(entries[k]), J[k], 0.5 * std::pow(10.0, 1 - digits) * std::fabs(J[k])) << entries[k];
        }
        EXPECT_NE(latex.find("\\det J = "), std::string::npos);
        EXPECT_NE(latex.find("\\det J / \\det J_{\\mathrm{id}} = "), std::string::npos);
    }

    window.inspector->latexDigits->setValue(4);
    window.inspector->pages->setCurrentIndex(1);
    click(window.inspector->copyQualityLatexButton);
    const std::string quality = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(quality.rfind("\\begin{tabular}", 0), 0u) << quality;
    EXPECT_NE(quality.find("\\texttt{scaled\\_jacobian} & $"), std::string::npos) << quality;
    EXPECT_NE(quality.find("\\texttt{det\\_j\\_min} & $"), std::string::npos) << quality;
    // A whole number keeps its digits before the point: an area of 53410 px².
    for (const std::string& n : latexNumbers(quality)) {
        if (std::fabs(std::stod(n)) < 1e4) {
            EXPECT_LE(significantDigits(n), 4) << n;
        }
    }

    window.inspector->pages->setCurrentIndex(2);
    click(window.inspector->copyIntegrationLatexButton);
    const std::string integration = QApplication::clipboard()->text().toStdString();
    EXPECT_NE(integration.find("\\setcounter{MaxMatrixCols}{16}\n\\begin{bmatrix}"), std::string::npos) << "K of eight nodes: 16 columns";
    EXPECT_NE(integration.find("\\lambda = "), std::string::npos);
    // The 2 x 2 rule leaves the eight-node element one spurious mode beside the three rigid ones.
    EXPECT_NE(integration.find("% zero-energy modes: 4"), std::string::npos) << integration;
}

}  // namespace
