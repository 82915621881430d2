// The commands on every kind of element: the nine-node table, the
// ready-made elements, and each editor's own element.

#include "ElementEditor.h"
#include "ElementEditorFixture.h"
#include "ElementStatus.h"
#include "NodePlacement.h"
#include "ReadyMadeElements.h"
#include "ViewModel.h"
#include "element_geometry.h"

#include <gtest/gtest.h>

namespace {

// Nine presses draw the nine-node table after the others: a marker on each
// entry, then the open line through them, over a cleared view.
TEST_F(ElementEditorTest, NinePressesDrawTheNineNodeTable) {
    EXPECT_EQ(editor.nodeTables().LastNode9, -1);  // hidden at start
    const std::vector<TPoint> presses{{60, 330}, {200, 372}, {340, 350}, {330, 200}, {320, 70}, {200, 92}, {90, 60}, {40, 200}, {210, 190}};
    editor.drawNodePoly(NineNodeQuad);
    EXPECT_EQ(editor.nodeTables().PlacementMode, PlacingNineNodes);
    EXPECT_EQ(editor.nodeTables().LastNode4, -1);
    EXPECT_EQ(editor.nodeTables().LastNode8, -1);
    for (const TPoint& p : presses) editor.Image2MouseDown(p.X, p.Y);
    EXPECT_EQ(editor.nodeTables().LastNode9, 8);
    ViewModel expected(400, 400);
    ClearView(expected);
    TCanvas& canvas = expected.surface();
    for (const TPoint& p : presses) canvas.Rectangle(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
    canvas.MoveTo(presses[0].X, presses[0].Y);
    for (std::size_t k = 1; k < presses.size(); ++k) canvas.LineTo(presses[k].X, presses[k].Y);
    EXPECT_TRUE(pixelsOf(editor.Image2) == pixelsOf(expected));
    EXPECT_EQ(editor.nodeTables().Nodes9[8], PixelToCentred(400, 400, 210, 190));
    // A tenth press only redraws; starting a four-node element hides the table but keeps it.
    editor.Image2MouseDown(5, 5);
    EXPECT_TRUE(pixelsOf(editor.Image2) == pixelsOf(expected));
    editor.Button5Click();
    EXPECT_EQ(editor.nodeTables().LastNode9, -1);
    EXPECT_EQ(editor.nodeTables().Nodes9[8], PixelToCentred(400, 400, 210, 190));
}

// With its centre node in the middle of a square and its midside nodes
// halfway along the sides, the nine-node element is the same map as the
// eight-node one: both transforms paint the same pixels.
TEST_F(ElementEditorTest, TheNineNodeSquareTransformsAsTheEightNodeSquare) {
    const std::vector<TPoint> boundary{{100, 300}, {200, 300}, {300, 300}, {300, 200}, {300, 100}, {200, 100}, {100, 100}, {100, 200}};
    editor.Button6Click();
    editor.Button4Click();
    for (const TPoint& p : boundary) editor.Image2MouseDown(p.X, p.Y);
    editor.Button3Click();
    const PixelVector eight = pixelsOf(editor.Image2);
    editor.drawNodePoly(NineNodeQuad);
    for (const TPoint& p : boundary) editor.Image2MouseDown(p.X, p.Y);
    editor.Image2MouseDown(200, 200);
    editor.transform(NineNodeQuad, editor.Image1);
    EXPECT_TRUE(pixelsOf(editor.Image2) == eight);
    ASSERT_TRUE(editor.shownElement());
    EXPECT_EQ(&editor.shownElement()->element.kind(), &NineNodeQuad);
    EXPECT_EQ(elementStateText(editor.shownElement(), 400).rfind("Nine-node element is valid", 0), 0u) << elementStateText(editor.shownElement(), 400);
}

TEST_F(ElementEditorTest, TheStatusLineNamesTheCentreNode) {
    editor.drawNodePoly(NineNodeQuad);
    for (int k = 0; k < 8; ++k) editor.Image2MouseDown(100 + 10 * k, 100);
    EXPECT_EQ(elementStateText(editor.shownElement(), 400), "Nine-node element: press 9 of 9, node 9, centre (\u03BE, \u03B7) = (0, 0)");
}

}  // namespace

namespace {

// Each ready-made element as the lecture's table gives it, placed as its
// presses would place it, with the validity it is there to teach.
TEST_F(ElementEditorTest, ReadyMadeElementsArePlacedExactlyWithTheirValidity) {
    struct Row {
        const char* name;
        const ElementKind* kind;
        std::vector<TPoint> nodes;
        ElementShape shape;
    };
    const std::vector<TPoint> square8{{-100, -100}, {0, -100}, {100, -100}, {100, 0}, {100, 100}, {0, 100}, {-100, 100}, {-100, 0}};
    auto with = [](std::vector<TPoint> nodes, std::size_t entry, TPoint at) {
        nodes[entry] = at;
        return nodes;
    };
    const std::vector<TPoint> ring{{-40, -110}, {20, -110}, {80, -110}, {24, 24}, {-110, 80}, {-110, 20}, {-110, -40}, {-61, -61}};
    auto plus = [](std::vector<TPoint> nodes, TPoint centre) {
        nodes.push_back(centre);
        return nodes;
    };
    const Row rows[] = {
        {"Square", &FourNodeQuad, {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, ElementShape::Valid},
        {"Rectangle 2 : 1", &FourNodeQuad, {{-150, -75}, {150, -75}, {150, 75}, {-150, 75}}, ElementShape::Valid},
        {"Parallelogram", &FourNodeQuad, {{-150, -90}, {70, -90}, {150, 90}, {-70, 90}}, ElementShape::Valid},
        {"Trapezoid", &FourNodeQuad, {{-160, -100}, {160, -100}, {70, 100}, {-70, 100}}, ElementShape::Valid},
        {"General quadrilateral", &FourNodeQuad, {{-140, -120}, {150, -80}, {110, 130}, {-90, 90}}, ElementShape::Valid},
        {"Concave: corner 3 pushed in", &FourNodeQuad, {{-150, -100}, {150, -100}, {0, -60}, {-150, 100}}, ElementShape::Folded},
        {"Bow-tie: nodes 3 and 4 swapped", &FourNodeQuad, {{-100, -100}, {100, -100}, {-100, 100}, {100, 100}}, ElementShape::Folded},
        {"Mirrored: placed clockwise", &FourNodeQuad, {{-100, -100}, {-100, 100}, {100, 100}, {100, -100}}, ElementShape::Mirrored},
        {"Square", &EightNodeQuad, square8, ElementShape::Valid},
        {"Quarter ring", &EightNodeQuad, ring, ElementShape::Valid},
        {"Bulging side", &EightNodeQuad, with(square8, 3, {160, 0}), ElementShape::Valid},
        {"Quarter-point (crack tip at node 1)", &EightNodeQuad, with(with(square8, 1, {-50, -100}), 7, {-100, -50}),
         ElementShape::Degenerate},
        {"Midside node past the quarter point", &EightNodeQuad, with(square8, 1, {-70, -100}), ElementShape::Folded},
        {"Square", &NineNodeQuad, plus(square8, {0, 0}), ElementShape::Valid},
        {"Quarter ring", &NineNodeQuad, plus(ring, {-18, -18}), ElementShape::Valid},
        {"Centre node moved", &NineNodeQuad, plus(square8, {30, 20}), ElementShape::Valid},
    };
    ASSERT_EQ(readyMadeElements().size(), std::size(rows));
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const ReadyMadeElement& element = readyMadeElements()[k];
        const Row& row = rows[k];
        EXPECT_STREQ(element.name, row.name);
        EXPECT_EQ(element.kind, row.kind) << row.name;
        EXPECT_EQ(element.nodes, row.nodes) << row.name;

        // Placed, it is what its presses would make.
        ElementEditor pressed(400, 400);
        if (row.kind == &FourNodeQuad) pressed.Button5Click();
        else if (row.kind == &EightNodeQuad) pressed.Button4Click();
        else pressed.drawNodePoly(NineNodeQuad);
        for (const TPoint& p : row.nodes) {
            const TPoint pixel = CentredToPixel(400, 400, p.X, p.Y);
            pressed.Image2MouseDown(pixel.X, pixel.Y);
        }
        const PixelVector byPresses = pixelsOf(pressed.Image2);
        ElementEditor placed(400, 400);
        const std::vector<TPoint> nodes = readyMadeNodesFor(element, 400);
        placed.placeElement(*element.kind, nodes);
        EXPECT_TRUE(pixelsOf(placed.Image2) == byPresses) << row.name;
        ASSERT_TRUE(placed.shownElement());
        EXPECT_TRUE(placed.shownElement()->complete());
        EXPECT_EQ(placed.shownElement()->element.validity().shape, row.shape) << row.name;
    }
}

// On a wider view each coordinate is scaled by width / 400, rounded half to even.
TEST(ReadyMadeElements, ScaleToTheViewRoundingHalfToEven) {
    const ReadyMadeElement& ring = readyMadeElements()[14];  // the nine-node quarter ring
    const std::vector<TPoint> at500 = readyMadeNodesFor(ring, 500);
    EXPECT_EQ(at500[0], (TPoint{-50, -138}));  // -40 x 1.25 = -50, -110 x 1.25 = -137.5 -> -138
    EXPECT_EQ(at500[3], (TPoint{30, 30}));
    EXPECT_EQ(at500[7], (TPoint{-76, -76}));   // -76.25
    EXPECT_EQ(at500[8], (TPoint{-22, -22}));   // -22.5 -> -22, the even one
    EXPECT_EQ(readyMadeNodesFor(ring, 800)[8], (TPoint{-36, -36}));
}

}  // namespace

namespace {

// Each editor keeps its own element: a second one starting and placing its
// own leaves the first's nodes, its placement and its picture as they were,
// so that two sessions in one process (a test's, the command line's) never
// see each other's element.
TEST(ElementEditors, EachKeepsItsOwnElement) {
    ElementEditor first(400, 400), second(400, 400);
    first.Button5Click();
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}}) first.Image2MouseDown(x, y);
    const PixelVector drawn = first.Image2.bitmap()->pixels().pixels();
    second.Button5Click();
    second.Image2MouseDown(200, 200);
    ASSERT_TRUE(first.shownElement());
    EXPECT_TRUE(first.shownElement()->complete());
    EXPECT_EQ(first.shownElement()->element.node(2), (TPoint{100, 100}));
    EXPECT_EQ(second.shownElement()->placed, 1);
    first.Image2MouseDown(250, 250);  // complete: a press only redraws
    EXPECT_TRUE(first.Image2.bitmap()->pixels().pixels() == drawn);
    EXPECT_EQ(first.nodeTables().LastNode4, 3);
}

}  // namespace
