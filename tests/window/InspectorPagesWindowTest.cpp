// The inspector's Quality and Integration pages in the window: they follow
// the element, copy, and draw their aids over the views only; and a mode the
// new element lacks is not drawn.

#include "InspectorWindow.h"
#include "support/ReadyMadeByName.h"
#include "InspectorFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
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

// The copied Quality page's lines, by name: value, low, high, and ok or out.
std::map<std::string, std::vector<std::string>> copiedQuality() {
    std::map<std::string, std::vector<std::string>> lines;
    std::istringstream text(QApplication::clipboard()->text().toStdString());
    std::string line;
    while (std::getline(text, line)) {
        std::istringstream fields(line);
        std::string name, field;
        std::getline(fields, name, '\t');
        while (std::getline(fields, field, '\t')) lines[name].push_back(field);
    }
    return lines;
}

}  // namespace

// The Quality page follows the element the element view shows, while a node
// moves too, and Copy gives it a line a measure.
TEST_F(InspectorTest, TheQualityPageFollowsTheElementAndCopies) {
    keys(Qt::ControlModifier, Qt::Key_I);
    ASSERT_TRUE(window.inspector);
    EXPECT_EQ(window.inspector->quality->rowCount(), 0);  // no element yet
    EXPECT_FALSE(window.inspector->copyQualityButton->isEnabled());
    window.placeReadyMade(readyMadeNamed(EightNodeQuad, "Midside node past the quarter point"));
    QCoreApplication::processEvents();
    ASSERT_EQ(window.inspector->quality->rowCount(), 19);
    EXPECT_EQ(window.inspector->quality->verticalHeaderItem(14)->text(), "distortion");
    EXPECT_EQ(window.inspector->quality->item(14, 3)->text(), "out");
    EXPECT_EQ(window.inspector->quality->item(2, 3)->text(), "ok");  // scaled_jacobian: the corners make a square

    window.inspector->pages->setCurrentIndex(1);
    click(window.inspector->copyQualityButton);
    auto lines = copiedQuality();
    ASSERT_EQ(lines.size(), 19u);
    // On a 400-pixel view the corners make a square 200 px a side, scaled with the view.
    const double side = 200.0 * window.session.editor.Image2.Width() / 400;
    EXPECT_EQ(std::stod(lines["area"][0]), side * side);
    EXPECT_EQ(lines["distortion"][3], "out");
    EXPECT_LT(std::stod(lines["jacobian_ratio_nodes"][0]), 0);

    // Node 1 dragged: the page follows at every move.
    const std::string before = QApplication::clipboard()->text().toStdString();
    const int middle = window.session.editor.Image2.Width() / 2;
    const TPoint node1 = window.session.editor.shownElement()->element.node(0);
    using namespace element_presses;
    send(window, windowPositionOf(window, middle + node1.X, middle - node1.Y), Qt::LeftButton, QEvent::MouseButtonPress, nextTimestamp());
    send(window, windowPositionOf(window, middle + node1.X - 30, middle - node1.Y), Qt::LeftButton, QEvent::MouseMove, nextTimestamp(),
         Qt::LeftButton);
    QCoreApplication::processEvents();
    click(window.inspector->copyQualityButton);
    EXPECT_NE(QApplication::clipboard()->text().toStdString(), before);
    send(window, windowPositionOf(window, middle + node1.X - 30, middle - node1.Y), Qt::LeftButton, QEvent::MouseButtonRelease,
         nextTimestamp());
}

// The Integration page: the rule's points, both areas, K and its modes,
// copied; a mode and the Gauss points drawn over the views, never into them.
TEST_F(InspectorTest, TheIntegrationPageCopiesAndItsAidsAreDrawnOverTheViewsOnly) {
    keys(Qt::ControlModifier, Qt::Key_I);
    window.Button6Click();
    window.placeReadyMade(readyMadeNamed(FourNodeQuad, "Square"));
    QCoreApplication::processEvents();
    const PixelBuffer reference = bitmapOf(window.session.editor.Image1).pixels(), element = bitmapOf(window.session.editor.Image2).pixels();
    const QImage referenceBefore = window.Image1Widget->grab().toImage(), elementBefore = window.Image2Widget->grab().toImage();
    window.inspector->pages->setCurrentIndex(2);

    const double side = 200.0 * window.session.editor.Image2.Width() / 400;
    struct Case {
        int index, rule, modes;
    };
    for (const Case& c : {Case{0, 1, 5}, Case{1, 2, 3}, Case{2, 3, 3}}) {
        window.inspector->ruleChooser->setCurrentIndex(c.index);
        click(window.inspector->copyIntegrationButton);
        auto lines = copiedQuality();  // the same layout: a name, then its values
        EXPECT_EQ(lines["rule"], std::vector<std::string>{std::to_string(c.rule)});
        EXPECT_EQ(std::stod(lines["area_rule"][0]), side * side);
        EXPECT_EQ(std::stod(lines["area_exact"][0]), side * side);
        EXPECT_EQ(lines["zero_energy_modes"], std::vector<std::string>{std::to_string(c.modes)}) << c.rule;
        EXPECT_EQ(lines["eigenvalues"].size(), 8u);
        EXPECT_EQ(window.inspector->gaussPoints->rowCount(), c.rule * c.rule);
        EXPECT_TRUE(window.inspector->zeroModes->text().startsWith(QString("Zero-energy modes: %1").arg(c.modes)));
    }

    // One point: modes 4 and 5 are the hourglass modes, drawn over the element view.
    window.inspector->ruleChooser->setCurrentIndex(0);
    window.inspector->shownModeChooser->setValue(4);
    QCoreApplication::processEvents();
    EXPECT_NE(window.Image2Widget->grab().toImage(), elementBefore);
    EXPECT_EQ(window.Image1Widget->grab().toImage(), referenceBefore);
    window.inspector->shownModeChooser->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Image2Widget->grab().toImage(), elementBefore);

    // View > Gauss Points, off at start, over both views.
    ASSERT_TRUE(window.gaussPointsAction);
    EXPECT_FALSE(window.gaussPointsAction->isChecked());
    window.gaussPointsAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(window.Image1Widget->grab().toImage(), referenceBefore);
    EXPECT_NE(window.Image2Widget->grab().toImage(), elementBefore);
    EXPECT_FALSE(compareImages(reference, bitmapOf(window.session.editor.Image1).pixels(), "gauss_ref"));
    EXPECT_FALSE(compareImages(element, bitmapOf(window.session.editor.Image2).pixels(), "gauss_elem"));
    window.gaussPointsAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Image1Widget->grab().toImage(), referenceBefore);
    EXPECT_EQ(window.Image2Widget->grab().toImage(), elementBefore);
}

// A mode chosen on a nine-node element, the page then hidden and a
// four-node element placed: that mode no longer exists, and none is drawn.
TEST_F(InspectorTest, AModeTheNewElementLacksIsNotDrawn) {
    keys(Qt::ControlModifier, Qt::Key_I);
    window.placeReadyMade(readyMadeNamed(NineNodeQuad, "Square"));
    window.inspector->pages->setCurrentIndex(2);
    window.inspector->shownModeChooser->setValue(18);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.inspector->shownMode());
    window.inspector->pages->setCurrentIndex(0);
    window.placeReadyMade(readyMadeNamed(FourNodeQuad, "Square"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.inspector->shownMode());
    window.Image2Widget->repaint();
}

// The Integration page shows whole at the inspector's size at start: the
// thickness field, its caption and both Copy buttons lie inside its frame.
TEST_F(InspectorTest, TheIntegrationPageIsWholeAtTheSizeAtStart) {
    keys(Qt::ControlModifier, Qt::Key_I);
    ASSERT_TRUE(window.inspector);
    window.inspector->pages->setCurrentIndex(2);
    QCoreApplication::processEvents();
    const auto* area = qobject_cast<const QScrollArea*>(window.inspector->pages->currentWidget());
    ASSERT_TRUE(area);
    const QWidget* viewport = area->viewport();
    QLabel* thicknessCaption = nullptr;
    for (QLabel* label : window.inspector->findChildren<QLabel*>())
        if (label->buddy() == window.inspector->thickness) thicknessCaption = label;
    ASSERT_TRUE(thicknessCaption);
    for (const QWidget* shown : std::initializer_list<const QWidget*>{window.inspector->thickness, thicknessCaption, window.inspector->copyIntegrationButton,
                                                                      window.inspector->copyIntegrationLatexButton}) {
        const QPoint right = shown->mapTo(area->widget(), QPoint(shown->width(), 0));
        EXPECT_LE(right.x(), viewport->width()) << shown->accessibleName().toStdString() << " is cut off, the window " << window.inspector->width()
                                                << " wide on a screen " << window.inspector->screen()->availableGeometry().width() << " wide";
    }
}

