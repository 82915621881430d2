// What the aids show over the views, without a window.

#include "ElementOverlays.h"
#include "support/SquareElements.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int Side = 400;  // the view at the design density; its middle is (200, 200)
PlacedElement fourNode(const Nodes4Table& nodes) { return {Element(FourNodeQuad, nodes), 4}; }
// With `placed` below 8, the element is still being placed.
PlacedElement eightNode(const Nodes8Table& nodes, int placed = 8) { return {Element(EightNodeQuad, nodes), placed}; }

void expectAt(ViewPoint p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

std::uint8_t alphaOf(std::uint32_t argb) { return std::uint8_t(argb >> 24); }
std::uint32_t at(const OverlayPixels& s, int px, int py) {
    return s.pixels[std::size_t(py - s.top) * std::size_t(s.width) + std::size_t(px - s.left)];
}

TEST(NaturalLines, AreTheImagesOfTheSquaresLinesAndShowACurvedSide) {
    EXPECT_TRUE(naturalLines(eightNode(Square8, 3), Side, Side).empty());

    std::vector<NaturalLine> square = naturalLines(eightNode(Square8), Side, Side);
    ASSERT_EQ(square.size(), 22u);
    int boundaries = 0;
    for (const NaturalLine& line : square) boundaries += line.boundary;
    EXPECT_EQ(boundaries, 4);
    // The first eleven hold xi fixed at -1, -0.8, ..., 1: on the square, x = 100 xi.
    for (ViewPoint p : square[6].points) EXPECT_NEAR(p.x, 200 + 20, 1e-9);

    // Node 5 pulled down: the side eta = -1 bends through it, from corner to corner.
    Nodes8Table pulled = Square8;
    pulled[1] = {0, -140};
    const std::vector<NaturalLine> bent = naturalLines(eightNode(pulled), Side, Side);
    const NaturalLine& bottom = bent[11];
    ASSERT_TRUE(bottom.boundary);
    expectAt(bottom.points.front(), 100, 300);
    expectAt(bottom.points[bottom.points.size() / 2], 200, 340);
    expectAt(bottom.points.back(), 300, 300);
    EXPECT_NEAR(bottom.points[bottom.points.size() / 4].y, 300 + 40 * 0.75, 1e-9);  // a parabola, not a chord
}

// The lines drawn on the square, whose lines are the view's straight lines
// x, y = 100, 120, ..., 300: a pixel whose centre is d from a line of width
// w is covered by w / 2 + 0.5 - d, between 0 and 1, and where lines cross
// by the stronger, not by both. The boundary (2 pixels wide here) is full
// ink, the inner lines (a pixel wide) ink at alpha 160.
TEST(NaturalLines, AreAntialiasedStrokesCoveringEachPixelOnce) {
    ElementAidPixels aids;
    aids.update(fourNode(Square4), Side, Side, 2, false, true);
    const OverlayPixels& lines = aids.pixels();
    ASSERT_FALSE(lines.pixels.empty());
    auto alpha = [&](int px, int py) { return int(alphaOf(at(lines, px, py))); };
    // Row 210 lies between the lines y = 200 and y = 220.
    EXPECT_EQ(alpha(100, 210), 255);  // 0.5 from the boundary x = 100: covered 2 / 2 + 0.5 - 0.5 = 1
    EXPECT_EQ(alpha(99, 210), 255);
    EXPECT_EQ(at(lines, 100, 210), 0xFF191919u);
    EXPECT_EQ(alpha(101, 210), 0);          // 1.5 from it: covered 1 + 0.5 - 1.5 = 0
    EXPECT_NEAR(alpha(119, 210), 80, 1);   // 0.5 from the inner line x = 120: half of 160
    EXPECT_NEAR(alpha(120, 210), 80, 1);
    EXPECT_EQ(alpha(121, 210), 0);         // 1.5 away: not covered
    EXPECT_NEAR(alpha(119, 119), 80, 1);   // where x = 120 and y = 120 cross: once, not twice
    EXPECT_EQ(alpha(110, 210), 0);

    // Over the shading, the lines keep their ink and the shading shows between them.
    aids.update(fourNode(Square4), Side, Side, 2, true, true);
    const OverlayPixels& both = aids.pixels();
    EXPECT_EQ(at(both, 110, 210), jacobianColor(10000, 10000, 110, 210, 8));
    EXPECT_EQ(at(both, 100, 210), 0xFF191919u);
    EXPECT_GT(alphaOf(at(both, 120, 210)), alphaOf(at(both, 110, 210)));
}

TEST(NodeLabels, NumberThePlacedNodesAndMarkTheNextOnTheReferenceSquare) {
    EXPECT_TRUE(elementNodeLabels(std::nullopt, Side, Side).empty());
    EXPECT_TRUE(referenceNodeLabels(std::nullopt, Side, Side).empty());

    // Three presses of eight: nodes 1, 5 and 2.
    const PlacedElement placing = eightNode({{{-150, -120}, {0, -150}, {150, -120}}}, 3);
    std::vector<NodeLabel> placed = elementNodeLabels(placing, Side, Side);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[1].number, 5);
    expectAt(placed[1].at, 200, 350);
    EXPECT_GT(placed[1].outward.y, 0.99);  // below the others: its label goes further down
    EXPECT_LT(placed[0].outward.x, 0);

    std::vector<NodeLabel> square = referenceNodeLabels(placing, Side, Side);
    ASSERT_EQ(square.size(), 8u);
    const int numbers[] = {1, 5, 2, 6, 3, 7, 4, 8};
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(square[k].number, numbers[k]);
        EXPECT_EQ(square[k].state, k < 3 ? NodeState::Placed : k == 3 ? NodeState::Next : NodeState::NotYetPlaced) << k;
    }
    expectAt(square[3].at, 300, 200);  // node 6, (1, 0)
    expectAt(square[6].at, 100, 100);  // node 4, (-1, 1), top-left
    const std::array<ViewPoint, 4> outline = referenceSquareOutline(Side, Side);
    expectAt(outline[0], 100, 300);
    expectAt(outline[2], 300, 100);

    for (const NodeLabel& label : referenceNodeLabels(fourNode(Square4), Side, Side))
        EXPECT_EQ(label.state, NodeState::Placed);
}

TEST(JacobianShading, CoversTheElementWithTheRampAndWarnsWhereDetJIsNotPositive) {
    EXPECT_TRUE(jacobianShading(eightNode(Square8, 5), Side, Side).pixels.empty());
    EXPECT_TRUE(jacobianShading(fourNode({}), Side, Side).pixels.empty());  // every node on one point

    // The 200 x 200 square: det J = 10,000, the ramp's top, on exactly its pixels.
    const OverlayPixels square = jacobianShading(fourNode(Square4), Side, Side);
    EXPECT_EQ(square.left, 100);
    EXPECT_EQ(square.top, 100);
    EXPECT_EQ(square.width, 200);
    EXPECT_EQ(square.height, 200);
    const std::uint32_t top = jacobianColor(10000, 10000, 0, 0, 8);
    for (std::uint32_t pixel : square.pixels) ASSERT_EQ(pixel, top);

    // A trapezoid narrower at the top: paler there, where det J is smaller,
    // and transparent beside its slanted sides.
    const OverlayPixels trapezoid = jacobianShading(fourNode({{{-100, -100}, {100, -100}, {50, 100}, {-50, 100}}}), Side, Side);
    EXPECT_EQ(alphaOf(at(trapezoid, 100, 100)), 0);
    EXPECT_GT(at(trapezoid, 200, 110) & 0xFF, at(trapezoid, 200, 290) & 0xFF);

    // Clockwise: det J < 0 everywhere, all warning stripes, which alternate.
    const OverlayPixels mirrored = jacobianShading(fourNode({{{-100, -100}, {-100, 100}, {100, 100}, {100, -100}}}), Side, Side);
    const std::uint32_t dark = jacobianColor(-1, 10000, 0, 0, 8), light = jacobianColor(0, 10000, 8, 0, 8);
    EXPECT_NE(dark, light);
    EXPECT_GE(alphaOf(dark), 0xD0);
    std::set<std::uint32_t> colours(mirrored.pixels.begin(), mirrored.pixels.end());
    EXPECT_EQ(colours, (std::set<std::uint32_t>{dark, light}));

    // A bow-tie folds: warning where det J < 0, the ramp elsewhere.
    const OverlayPixels bowTie = jacobianShading(fourNode({{{-100, -100}, {100, -100}, {-100, 100}, {100, 40}}}), Side, Side);
    colours = std::set<std::uint32_t>(bowTie.pixels.begin(), bowTie.pixels.end());
    EXPECT_TRUE(colours.count(dark) && colours.count(light));
    EXPECT_GT(colours.size(), 10u);
}

}  // namespace
