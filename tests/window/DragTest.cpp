// Dragging a node of a complete element through the real window, with and
// without the live transform. It runs at the design density and, with the
// density tests, at the densities of today's screens.

#include "ViewWidget.h"
#include "WindowFixture.h"
#include "element_geometry.h"
#include "support/CurvedElement.h"
#include "support/TestImages.h"

#include <QCheckBox>
#include <QLabel>

namespace {

struct Element {
    bool eight;
    std::vector<TPoint> nodes;  // centred, in table order
};
const Element Four{false, {{-100, -100}, {100, -90}, {110, 100}, {-90, 95}}};
const Element Eight{true, {CurvedEightNodeElement.begin(), CurvedEightNodeElement.end()}};

class DragTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override {
        startWindow();
        side = window.session.editor.Image2.Width();
    }
    QPoint pixelOf(TPoint centred) const { return {side / 2 + centred.X, side / 2 - centred.Y}; }

    // "Draw Grid", then the element placed by presses at its nodes.
    void place(const Element& element) {
        click(window.Button6);
        click(element.eight ? window.Button4 : window.Button5);
        for (TPoint node : element.nodes) press(pixelOf(node).x(), pixelOf(node).y());
    }

    // The element view after the same element is placed with node `index`
    // at pixel `end`, and, when `transformed`, after its "Transform".
    PixelBuffer placedThere(const Element& element, std::size_t index, QPoint end, bool transformed) const {
        ElementEditor expected(side, side);
        expected.Button6Click();
        element.eight ? expected.Button4Click() : expected.Button5Click();
        for (std::size_t k = 0; k < element.nodes.size(); ++k) {
            const QPoint p = k == index ? end : pixelOf(element.nodes[k]);
            expected.Image2MouseDown(p.x(), p.y());
        }
        if (transformed) element.eight ? expected.Button3Click() : expected.Button1Click();
        return bitmapOf(expected.Image2).pixels();
    }

    void expectElementView(const PixelBuffer& expected, const std::string& name) const {
        auto difference = compareImages(expected, bitmapOf(window.session.editor.Image2).pixels(), "drag_" + name);
        EXPECT_FALSE(difference) << name << ": " << difference.value_or("");
    }

    int side = 0;
};

// A drag ends as placing the node where it was let go would, and with "Live
// transform" on as that followed by the element's transform; off the view's
// edge the node stops at its last pixel.
TEST_F(DragTest, EndsAsPlacingTheNodeThereWould) {
    struct Case {
        const char* name;
        const Element& element;
        std::size_t index;  // node 3 of the four, node 5 (a midside) of the eight
        bool live;
        QPoint by;          // the drag's end, from the node's pixel
    };
    const int far = side;  // well past any edge
    const Case cases[] = {
        {"four", Four, 2, false, {40, -30}},
        {"four_live", Four, 2, true, {40, -30}},
        {"eight", Eight, 1, false, {10, -60}},
        {"eight_live", Eight, 1, true, {10, -60}},
        {"four_off_the_edge", Four, 2, false, {far, -far}},
        {"eight_live_off_the_edge", Eight, 1, true, {-far, far}},
    };
    for (const Case& c : cases) {
        window.liveTransformBox->setChecked(c.live);
        place(c.element);
        const QPoint node = pixelOf(c.element.nodes[c.index]);
        // Grabbed from 5 pixels away, moved in steps.
        const QPoint end = node + c.by;
        dragElement(window, node + QPoint(3, -4), {node + c.by / 3, node + c.by * 2 / 3, end});
        ASSERT_TRUE(errors.empty()) << c.name;
        EXPECT_FALSE(window.session.editor.nodeEditing.grabbedNode()) << c.name;
        const QPoint kept(std::clamp(end.x(), 0, side - 1), std::clamp(end.y(), 0, side - 1));
        expectElementView(placedThere(c.element, c.index, kept, c.live), std::string(c.name) + "_" + std::to_string(side));
    }
}

// A press away from every node, or before the element is complete, grabs
// nothing: moving with the button held changes nothing.
TEST_F(DragTest, PressesThatGrabNothing) {
    place(Four);
    const QPoint node = pixelOf(Four.nodes[0]);
    const PixelBuffer before = bitmapOf(window.session.editor.Image2).pixels();
    dragElement(window, node + QPoint(5, 5), {node + QPoint(50, 50)});  // 7.07 pixels away
    EXPECT_EQ(window.session.editor.nodeTables().Nodes4[0], Four.nodes[0]);
    expectElementView(before, "away");

    click(window.Button4);
    press(node.x(), node.y());
    dragElement(window, node + QPoint(0, 20), {node + QPoint(60, 20)});  // places node 5 and drags nothing
    EXPECT_EQ(window.session.editor.nodeTables().Nodes8[1], PixelToCentred(side, side, node.x(), node.y() + 20));
    EXPECT_EQ(window.session.editor.nodeTables().LastNode8, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DragTest, TheStatusLineFollowsTheDrag) {
    place(Four);
    using namespace element_presses;
    const QPoint node = pixelOf(Four.nodes[2]);
    send(window, windowPositionOf(window, node.x(), node.y()), Qt::LeftButton, QEvent::MouseButtonPress, nextTimestamp());
    const QPoint to = pixelOf({120, 110});
    send(window, windowPositionOf(window, to.x(), to.y()), Qt::LeftButton, QEvent::MouseMove, nextTimestamp(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // How much det J stretches the square depends on the view's width.
    char stretched[64];
    const double identity = (side / 4.0) * (side / 4.0);
    // Four significant digits, as every number a user reads.
    std::snprintf(stretched, sizeof stretched, "%.4g to %.4g", 9725 / identity, 10425 / identity);
    EXPECT_EQ(window.statusLine->text().toStdString(), "Node 3 at centred (120, 110). Four-node element is valid: det J from 9725 to 10425 px\u00B2 (stretched by " +
                                                           std::string(stretched) + ", ratio 1.072)");
    send(window, windowPositionOf(window, to.x(), to.y()), Qt::LeftButton, QEvent::MouseButtonRelease, nextTimestamp());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.statusLine->text().toStdString().rfind("Pixel (", 0), 0u);  // back to the pointer's point
}

// With a picture that is not a bitmap in the reference view there is nothing
// to sample: the drag redraws the nodes, shows no error and says why.
TEST_F(DragTest, LiveTransformWithoutABitmapToSampleRedrawsTheNodes) {
    window.liveTransformBox->setChecked(true);
    place(Eight);
    load(std::string(TEST_DATA_DIR) + "/metafiles/roundtrip.wmf");
    ASSERT_TRUE(window.session.editor.Image1.otherPicture());
    const QPoint node = pixelOf(Eight.nodes[1]), end = node + QPoint(0, -40);
    using namespace element_presses;
    send(window, windowPositionOf(window, node.x(), node.y()), Qt::LeftButton, QEvent::MouseButtonPress, nextTimestamp());
    send(window, windowPositionOf(window, end.x(), end.y()), Qt::LeftButton, QEvent::MouseMove, nextTimestamp(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(errors.empty());
    EXPECT_NE(window.statusLine->text().toStdString().find(
                  "No live transform: the reference view holds a picture that is not a bitmap"),
              std::string::npos)
        << window.statusLine->text().toStdString();
    send(window, windowPositionOf(window, end.x(), end.y()), Qt::LeftButton, QEvent::MouseButtonRelease, nextTimestamp());
    QCoreApplication::processEvents();
    expectElementView(placedThere(Eight, 1, end, false), "surfaceless");
}

}  // namespace
