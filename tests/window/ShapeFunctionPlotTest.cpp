// View > Shape Function and the colour scales through the real window: the
// plot changes only what the views show, off gives the screen back, the
// menu offers the shown kind's nodes, and the scales sit beside the views.

#include "ColourScaleBar.h"
#include "InspectorWindow.h"
#include "WindowFixture.h"
#include "support/CurvedElement.h"
#include "support/TestImages.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <set>

namespace {

class ShapeFunctionPlotTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
    static QImage shown(QWidget* view) { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QMenu* shapeFunctionMenu() const {
        for (QAction* menu : window.menuBar()->actions())
            if (menu->text() == "&View")
                for (QAction* item : menu->menu()->actions())
                    if (item->menu() && item->text() == "Shape &Function") return item->menu();
        return nullptr;
    }
    std::vector<ColourScaleBar*> scales() const { return {window.referenceScaleBar, window.jacobianScaleBar, window.elementScaleBar}; }
};

TEST_F(ShapeFunctionPlotTest, ChangesOnlyWhatTheViewsShowAndOffGivesTheScreenBack) {
    curvedEightNodeElement();
    const PixelBuffer reference = bitmapOf(window.session.editor.Image1).pixels();
    const PixelBuffer element = bitmapOf(window.session.editor.Image2).pixels();
    const QImage referenceBefore = shown(window.Image1Widget), elementBefore = shown(window.Image2Widget);
    EXPECT_EQ(window.plottedNode(), 0);  // off at start
    for (ColourScaleBar* scale : scales()) EXPECT_FALSE(scale->isVisible()) << scale->accessibleName().toStdString();

    for (int node : {1, 5, 8}) {
        window.shapeFunctionActions[std::size_t(node)]->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.plottedNode(), node);
        EXPECT_FALSE(showsItsBitmap(window.Image1Widget, window.session.editor.Image1)) << node;
        EXPECT_FALSE(showsItsBitmap(window.Image2Widget, window.session.editor.Image2)) << node;
        EXPECT_FALSE(compareImages(reference, bitmapOf(window.session.editor.Image1).pixels(), "plot_ref")) << node;
        EXPECT_FALSE(compareImages(element, bitmapOf(window.session.editor.Image2).pixels(), "plot_elem")) << node;
        EXPECT_TRUE(window.referenceScaleBar->isVisible());
        EXPECT_TRUE(window.elementScaleBar->isVisible());
        EXPECT_FALSE(window.jacobianScaleBar->isVisible());
        EXPECT_EQ(window.elementScaleBar->scale()->caption, "N" + std::to_string(node));
    }
    window.shapeFunctionActions[0]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(window.Image1Widget), referenceBefore);
    EXPECT_EQ(shown(window.Image2Widget), elementBefore);
    for (ColourScaleBar* scale : scales()) EXPECT_FALSE(scale->isVisible()) << scale->accessibleName().toStdString();
    EXPECT_TRUE(errors.empty());
}

// The element view's plot is made anew at every move of a drag, and undo
// brings back the element and its plot. A move begins the field on the
// helper thread before the view is redrawn: what it shows is the field
// the paint makes of that element itself.
TEST_F(ShapeFunctionPlotTest, FollowsADragOfTheElement) {
    curvedEightNodeElement();
    window.plotShapeFunction(1);
    QCoreApplication::processEvents();
    const QImage before = shown(window.Image2Widget);
    using namespace element_presses;
    const int side = window.session.editor.Image2.Width(), middle = side / 2;
    const TPoint node5 = CurvedEightNodeElement[1];
    const int x = middle + node5.X, y = middle - node5.Y;
    for (bool live : {false, true}) {
        window.liveTransformBox->setChecked(live);
        // Node 5 dragged down a little, then further: the field follows the element.
        send(window, windowPositionOf(window, x, y), Qt::LeftButton, QEvent::MouseButtonPress, nextTimestamp());
        for (int dy : {20, 30})
            send(window, windowPositionOf(window, x, y + dy), Qt::LeftButton, QEvent::MouseMove, nextTimestamp(), Qt::LeftButton);
        QCoreApplication::processEvents();
        const QImage dragged = shown(window.Image2Widget);
        EXPECT_NE(dragged, before) << live;
        // Another node's plot and back: node 1's field made by the paint alone.
        for (int node : {2, 1}) {
            window.plotShapeFunction(node);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(shown(window.Image2Widget), dragged) << live;
        send(window, windowPositionOf(window, x, y + 30), Qt::LeftButton, QEvent::MouseButtonRelease, nextTimestamp());
        // Taken back, the element and its plot are as before.
        window.undo();
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(window.Image2Widget), before) << live;
    }
}

TEST_F(ShapeFunctionPlotTest, TheMenuOffersTheShownKindsNodes) {
    QMenu* menu = shapeFunctionMenu();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->menuAction()->toolTip().isEmpty());
    ASSERT_EQ(window.shapeFunctionActions.size(), 10u);
    EXPECT_EQ(window.shapeFunctionActions[0]->text(), "&None");
    EXPECT_TRUE(window.shapeFunctionActions[0]->isChecked());
    EXPECT_EQ(window.shapeFunctionActions[9]->text(), "Node &9");
    for (QAction* item : window.shapeFunctionActions) EXPECT_FALSE(item->toolTip().isEmpty()) << item->text().toStdString();

    auto enabled = [&] {
        emit menu->aboutToShow();
        int count = 0;
        for (std::size_t k = 1; k < window.shapeFunctionActions.size(); ++k) count += window.shapeFunctionActions[k]->isEnabled();
        return count;
    };
    EXPECT_EQ(enabled(), 0);  // no element yet
    click(window.Button5);
    EXPECT_EQ(enabled(), 4);
    window.runCommand([this] { window.session.editor.drawNodePoly(NineNodeQuad); });
    EXPECT_EQ(enabled(), 9);

    // The reference square shows the function while the element is placed;
    // the element view, once it is complete.
    click(window.Button6);
    window.runCommand([this] { window.session.editor.drawNodePoly(NineNodeQuad); });
    window.shapeFunctionActions[9]->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(showsItsBitmap(window.Image1Widget, window.session.editor.Image1));
    EXPECT_TRUE(window.referenceScaleBar->isVisible());
    EXPECT_FALSE(window.elementScaleBar->isVisible());
    // A four-node element has no node 9: nothing is plotted.
    click(window.Button5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(showsItsBitmap(window.Image1Widget, window.session.editor.Image1));
    for (ColourScaleBar* scale : scales()) EXPECT_FALSE(scale->isVisible()) << scale->accessibleName().toStdString();
}

// Under the check boxes, beside the view each explains: over no view and no
// other control of the client area, inside it.
TEST_F(ShapeFunctionPlotTest, TheScalesSitBesideTheViewsAndSayTheirNumbers) {
    curvedEightNodeElement();
    window.jacobianBox->setChecked(true);
    window.plotShapeFunction(2);
    QCoreApplication::processEvents();
    // In the strip below the client area, clear of the status line, the
    // legends and every control; at least 28 points high.
    const QRect strip(QPoint(0, 0), window.strip->size());
    for (ColourScaleBar* scale : scales()) {
        const std::string name = scale->accessibleName().toStdString();
        EXPECT_TRUE(scale->isVisible()) << name;
        EXPECT_FALSE(scale->toolTip().isEmpty()) << name;
        EXPECT_EQ(scale->parentWidget(), window.strip) << name;
        EXPECT_TRUE(strip.contains(scale->geometry())) << name;
        EXPECT_GE(scale->height() * 72.0 / 96, 28) << name;
        for (QWidget* control : window.strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control == scale || dynamic_cast<ColourScaleBar*>(control)) continue;
            EXPECT_FALSE(scale->geometry().intersects(control->geometry())) << name << " over " << control->accessibleName().toStdString();
        }
    }
    // Each under its view.
    EXPECT_LE(window.referenceScaleBar->geometry().right(), window.Image1Widget->geometry().right());
    EXPECT_GE(window.jacobianScaleBar->geometry().left(), window.Image2Widget->geometry().left());
    EXPECT_GE(window.elementScaleBar->geometry().left(), window.Image2Widget->geometry().left());
    EXPECT_EQ(window.elementScaleBar->accessibleDescription().toStdString(),
              "N2 from \u22120.25 to 1, marked at \u22120.25, 0, 0.25, 0.5, 0.75, 1");
    const std::string jacobian = window.jacobianScaleBar->accessibleDescription().toStdString();
    EXPECT_EQ(jacobian.rfind("det J from 0 to ", 0), 0u) << jacobian;

    window.jacobianBox->setChecked(false);
    EXPECT_FALSE(window.jacobianScaleBar->isVisible());
}

// With the inspector open and a point pinned, the scales mark its values.
TEST_F(ShapeFunctionPlotTest, TheScalesMarkThePinnedPoint) {
    curvedEightNodeElement();
    window.jacobianBox->setChecked(true);
    window.plotShapeFunction(1);
    window.showInspector();
    using namespace element_presses;
    const int middle = window.session.editor.Image2.Width() / 2;
    send(window, windowPositionOf(window, window.Image2Widget, middle, middle), Qt::NoButton, QEvent::MouseMove, nextTimestamp());
    QTest::keyClick(&window, Qt::Key_P);
    QCoreApplication::processEvents();
    const PointInspection* pinned = window.inspector->shownPoint();
    ASSERT_TRUE(pinned);
    ASSERT_TRUE(window.elementScaleBar->scale() && window.jacobianScaleBar->scale());
    EXPECT_EQ(window.elementScaleBar->scale()->marker, pinned->N[0]);
    EXPECT_EQ(window.referenceScaleBar->scale()->marker, pinned->N[0]);
    EXPECT_EQ(window.jacobianScaleBar->scale()->marker, pinned->detJ);
    QTest::keyClick(&window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.elementScaleBar->scale()->marker);
    EXPECT_FALSE(window.jacobianScaleBar->scale()->marker);
}

}  // namespace

namespace {

// With Jacobian on, every move of a drag gives the scale new numbers: the
// bar keeps a bounded number of laid-out texts and drawings however long
// the drag.
TEST_F(ShapeFunctionPlotTest, TheScalesKeepBoundedCachesThroughALongDrag) {
    curvedEightNodeElement();
    window.jacobianBox->setChecked(true);
    QCoreApplication::processEvents();
    using namespace element_presses;
    const int middle = window.session.editor.Image2.Width() / 2;
    const TPoint node5 = CurvedEightNodeElement[1];
    const int x = middle + node5.X, y = middle - node5.Y;
    send(window, windowPositionOf(window, x, y), Qt::LeftButton, QEvent::MouseButtonPress, nextTimestamp());
    std::set<std::string> descriptions;
    for (int dy = 1; dy <= 120; ++dy) {
        send(window, windowPositionOf(window, x, y + dy), Qt::LeftButton, QEvent::MouseMove, nextTimestamp(), Qt::LeftButton);
        window.jacobianScaleBar->grab();  // painted, as a screen would
        descriptions.insert(window.jacobianScaleBar->accessibleDescription().toStdString());
    }
    send(window, windowPositionOf(window, x, y + 120), Qt::LeftButton, QEvent::MouseButtonRelease, nextTimestamp());
    ASSERT_GT(descriptions.size(), ColourScaleBar::DrawingsKept * 2) << "the drag did not change the scale's numbers";
    EXPECT_LE(window.jacobianScaleBar->textsKept(), ColourScaleBar::TextsKept);
    EXPECT_LE(window.jacobianScaleBar->drawingsKept(), ColourScaleBar::DrawingsKept);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
