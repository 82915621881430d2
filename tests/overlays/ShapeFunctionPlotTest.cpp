// The shape-function plot and the colour scales, without a window: each
// pixel against the textbook's shape functions written out here, and the
// scales' numbers against the elements' closed forms.

#include "ColourScales.h"
#include "ShapeFunctionPlot.h"
#include "support/TextbookShapeFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr int Side = 400;  // a view at density 1; its middle is (200, 200)

double textbookN(int nodes, int node, double xi, double eta) { return textbookShapeFunction(nodes, node, xi, eta)[0]; }

const ElementKind& kindOf(int nodes) { return nodes == 4 ? FourNodeQuad : nodes == 8 ? EightNodeQuad : NineNodeQuad; }

std::uint32_t pixelAt(const OverlayPixels& p, int px, int py) {
    if (px < p.left || py < p.top || px >= p.left + p.width || py >= p.top + p.height) return 0;
    return p.pixels[std::size_t(py - p.top) * std::size_t(p.width) + std::size_t(px - p.left)];
}
int channel(std::uint32_t pixel, int shift) { return int((pixel >> shift) & 0xFF); }
int brightness(std::uint32_t pixel) { return channel(pixel, 16) + channel(pixel, 8) + channel(pixel, 0); }
bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {24, 16, 8, 0})
        if (std::abs(channel(a, shift) - channel(b, shift)) > tolerance) return false;
    return true;
}

// Checks a plot pixel by pixel against N, given as the natural point of each
// view pixel's centre (none outside the element, or too near its edge to
// tell) and N's value and gradient in view pixels there. Away from every
// level, the pixel is N's colour on the scale; on a level line, ink.
using NaturalPointOf = std::function<std::optional<std::pair<double, double>>(double x, double y)>;
void expectPlotOf(const OverlayPixels& plot, int nodes, int node, double lineWidth, const NaturalPointOf& naturalPointOf) {
    const double reach = lineWidth / 2 + 0.5;
    int plain = 0, inked = 0;
    for (int py = 0; py < Side; py += 2) {
        for (int px = 1; px < Side; px += 3) {
            const double x = px + 0.5, y = py + 0.5;
            const auto at = naturalPointOf(x, y);
            if (!at) continue;
            auto n = [&](double dx, double dy) {
                const auto q = naturalPointOf(x + dx, y + dy);
                return q ? textbookN(nodes, node, q->first, q->second) : NAN;
            };
            const double value = n(0, 0);
            const double gradient = std::hypot((n(0.01, 0) - n(-0.01, 0)) / 0.02, (n(0, 0.01) - n(0, -0.01)) / 0.02);
            // Where N is nearly flat (round a node, or where lines meet) a
            // triangle's gradient is far from the pixel's: left out.
            if (!(gradient > 0.002)) continue;
            double distance = 1e9;  // in pixels, to the nearest level line
            for (double level = -0.25; level <= 1; level += 0.25) distance = std::min(distance, std::fabs(value - level) / gradient);
            const std::uint32_t seen = pixelAt(plot, px, py);
            const std::string where = "node " + std::to_string(node) + " of " + std::to_string(nodes) + ", pixel (" +
                                      std::to_string(px) + ", " + std::to_string(py) + "), N = " + std::to_string(value);
            if (distance > reach + 0.5) {
                // Within the scale's steps and the linear interpolation across a cell.
                EXPECT_TRUE(near(seen, shapeFunctionColor(value), 8)) << where;
                ++plain;
            } else if (distance < 0.15) {
                EXPECT_LT(brightness(seen), brightness(shapeFunctionColor(value)) / 2) << where;
                ++inked;
            }
        }
    }
    EXPECT_GT(plain, 1000) << "node " << node << " of " << nodes;
    EXPECT_GT(inked, 3) << "node " << node << " of " << nodes;
}

struct PlotCase {
    int nodes, node;
};
const PlotCase PlotCases[] = {{4, 1}, {4, 3}, {8, 1}, {8, 2}, {8, 5}, {8, 8}, {9, 1}, {9, 6}, {9, 9}};

// On the reference square, pixel (px, py) is (xi, eta) = ((px + 0.5 - 200) / 100, (199.5 - py) / 100).
TEST(ShapeFunctionPlot, OnTheReferenceSquareIsNAtEachPixelWithContoursEveryQuarter) {
    for (double lineWidth : {1.0, 2.0}) {
        for (const PlotCase& c : PlotCases) {
            OverlayPixels plot;
            plotOnReferenceSquare({&kindOf(c.nodes), c.node}, Side, Side, lineWidth, plot);
            // Just the square's pixels.
            EXPECT_EQ(plot.left, 100);
            EXPECT_EQ(plot.top, 100);
            EXPECT_EQ(plot.width, 200);
            EXPECT_EQ(plot.height, 200);
            // Every pixel of it covered: the triangles leave no gap along the edges they share.
            int uncovered = 0;
            for (std::uint32_t pixel : plot.pixels) uncovered += channel(pixel, 24) < channel(shapeFunctionColor(0), 24);
            EXPECT_EQ(uncovered, 0) << "node " << c.node << " of " << c.nodes;
            expectPlotOf(plot, c.nodes, c.node, lineWidth, [](double x, double y) -> std::optional<std::pair<double, double>> {
                const double xi = (x - 200) / 100, eta = (200 - y) / 100;
                if (std::fabs(xi) > 0.985 || std::fabs(eta) > 0.985) return std::nullopt;
                return std::pair(xi, eta);
            });
        }
    }
}

// A parallelogram, whose map x = 110 xi + 40 eta, y = 90 eta is affine for
// every kind when the midside nodes sit at the sides' middles and the
// centre node at the middle: its inverse is written out here.
TEST(ShapeFunctionPlot, OnAnElementIsNAtEachPixelsPreimage) {
    const std::vector<TPoint> corners = {{-150, -90}, {70, -90}, {150, 90}, {-70, 90}};
    const std::vector<TPoint> eight = {{-150, -90}, {-40, -90}, {70, -90}, {110, 0}, {150, 90}, {40, 90}, {-70, 90}, {-110, 0}};
    std::vector<TPoint> nine = eight;
    nine.push_back({0, 0});
    for (const PlotCase& c : PlotCases) {
        const Element element(kindOf(c.nodes), c.nodes == 4 ? corners : c.nodes == 8 ? eight : nine);
        OverlayPixels plot;
        plotOnElement(element, c.node, Side, Side, 1, plot);
        expectPlotOf(plot, c.nodes, c.node, 1, [](double x, double y) -> std::optional<std::pair<double, double>> {
            const double cx = x - 200, cy = 200 - y;
            const double eta = cy / 90, xi = (cx - 40 * eta) / 110;
            // A pixel and a half from the sides, whose pixels are partly outside.
            if (std::fabs(xi) > 1 - 1.5 / 90 || std::fabs(eta) > 1 - 1.5 / 90) return std::nullopt;
            return std::pair(xi, eta);
        });
    }
}

TEST(ShapeFunctionPlot, NegativeValuesAreOrangeAndPositiveOnesPurple) {
    struct Case {
        double value;
        bool orange, purple;
    };
    for (const Case& c : {Case{-0.25, true, false}, Case{-0.125, true, false}, Case{0.5, false, true}, Case{1, false, true}}) {
        const std::uint32_t color = shapeFunctionColor(c.value);
        const int r = channel(color, 16), g = channel(color, 8), b = channel(color, 0);
        EXPECT_EQ(r > g && g > b, c.orange) << c.value;
        EXPECT_EQ(b > g && r > g, c.purple) << c.value;
    }
    // 0 near white, and the same alpha all along the scale.
    const std::uint32_t zero = shapeFunctionColor(0);
    EXPECT_GT(std::min({channel(zero, 16), channel(zero, 8), channel(zero, 0)}), 200);
    for (double v : {-0.25, 0.0, 0.3, 1.0}) EXPECT_EQ(channel(shapeFunctionColor(v), 24), channel(zero, 24));

    // The eight-node corner function is negative over the middle of the
    // square: at pixel (170, 230), (xi, eta) = (-0.295, -0.305), N1 = -0.169.
    OverlayPixels plot;
    plotOnReferenceSquare({&EightNodeQuad, 1}, Side, Side, 1, plot);
    const std::uint32_t middle = pixelAt(plot, 170, 230);
    EXPECT_GT(channel(middle, 16), channel(middle, 0) + 100);
}

TEST(ShapeFunctionPlot, IsChosenOnlyForANodeOfTheShownKind) {
    const PlacedElement placing{Element(EightNodeQuad, std::vector<TPoint>(8)), 3};
    EXPECT_FALSE(shapeFunctionChoice(std::nullopt, 1));
    EXPECT_FALSE(shapeFunctionChoice(placing, 0));
    EXPECT_FALSE(shapeFunctionChoice(placing, 9));
    // The reference square shows the kind's function while the element is still being placed.
    const std::optional<ShapeFunctionChoice> choice = shapeFunctionChoice(placing, 8);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->kind, &EightNodeQuad);
    const ViewPoint node8 = plottedNodeOnReference(*choice, Side, Side);  // (-1, 0)
    EXPECT_DOUBLE_EQ(node8.x, 100);
    EXPECT_DOUBLE_EQ(node8.y, 200);
    // The kept pixels show nothing on the element view until it is complete.
    ShapeFunctionPixels pixels;
    EXPECT_TRUE(pixels.onElement(placing, 8, Side, Side, 1).pixels.empty());
}

// A drag begins the field on the helper thread before the view is redrawn:
// the paint must get the field of the element it shows, begun or not.
TEST(ShapeFunctionPlot, ABegunFieldIsTakenOnlyForTheElementItWasBegunFor) {
    const Element a(EightNodeQuad, std::vector<TPoint>{{-150, -120}, {0, -160}, {150, -120}, {130, 0}, {150, 120}, {0, 100}, {-150, 120}, {-120, 0}});
    const Element b(EightNodeQuad, std::vector<TPoint>{{-100, -100}, {0, -100}, {100, -100}, {100, 0}, {100, 100}, {0, 100}, {-100, 100}, {-100, 0}});
    auto fieldOf = [](const Element& e, int node) {
        OverlayPixels made;
        plotOnElement(e, node, Side, Side, 1, made);
        return made;
    };
    auto same = [](const OverlayPixels& p, const OverlayPixels& q) {
        return p.left == q.left && p.top == q.top && p.width == q.width && p.height == q.height && p.pixels == q.pixels;
    };
    const OverlayPixels fieldA = fieldOf(a, 2), fieldB = fieldOf(b, 2), fieldA5 = fieldOf(a, 5);
    ASSERT_FALSE(same(fieldA, fieldB));

    ShapeFunctionPixels pixels;
    pixels.beginOnElement(a, 2, Side, Side, 1);
    EXPECT_TRUE(same(pixels.onElement(PlacedElement{a, 8}, 2, Side, Side, 1), fieldA));
    // Begun for one element, asked for another: the other's.
    pixels.beginOnElement(b, 2, Side, Side, 1);
    EXPECT_TRUE(same(pixels.onElement(PlacedElement{a, 8}, 2, Side, Side, 1), fieldA));
    // For another node of the same element, or begun twice.
    pixels.beginOnElement(a, 5, Side, Side, 1);
    pixels.beginOnElement(a, 5, Side, Side, 1);
    EXPECT_TRUE(same(pixels.onElement(PlacedElement{a, 8}, 5, Side, Side, 1), fieldA5));
    // A node the kind lacks begins nothing; the paint still gets the right field.
    pixels.beginOnElement(a, 9, Side, Side, 1);
    EXPECT_TRUE(pixels.onElement(PlacedElement{a, 8}, 9, Side, Side, 1).pixels.empty());
    EXPECT_TRUE(same(pixels.onElement(PlacedElement{b, 8}, 2, Side, Side, 1), fieldB));
    // Gone while a field is begun: it is finished or dropped, never written after.
    {
        ShapeFunctionPixels leaving;
        leaving.beginOnElement(a, 2, Side, Side, 1);
    }
}

TEST(ColourScales, SpanWhatTheFieldsShow) {
    // A rectangle 300 x 150: x = 150 xi, y = 75 eta, det J = 150 * 75 everywhere.
    const Element rectangle(FourNodeQuad, std::vector<TPoint>{{-150, -75}, {150, -75}, {150, 75}, {-150, 75}});
    const ColourScale jacobian = jacobianScale(rectangle, 5000.0);
    EXPECT_EQ(jacobian.from, 0);
    EXPECT_DOUBLE_EQ(jacobian.to, 150.0 * 75);
    EXPECT_EQ(jacobian.ticks, (std::vector<double>{0, 5625, 11250}));
    EXPECT_TRUE(jacobian.below);
    EXPECT_EQ(scaleDescription(jacobian), "det J from 0 to 11250 px\u00B2, marked at 0, 5625, 11250; stripes: 0 or less; the pinned point: 5000");

    const ColourScale n = shapeFunctionScale(3, std::nullopt);
    EXPECT_EQ(n.caption, "N3");
    EXPECT_EQ(n.ticks, (std::vector<double>{-0.25, 0, 0.25, 0.5, 0.75, 1}));
    EXPECT_FALSE(n.below);
    EXPECT_EQ(n.color(-0.25), shapeFunctionColor(-0.25));
}

TEST(ColourScales, WriteTheirNumbersShortly) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {-1e-13, "0"}, {-0.25, "\u22120.25"}, {0.5, "0.5"}, {1, "1"}, {11250, "11250"}, {26390.6, "26391"}, {1.5e7, "1.5e7"}, {0.0001234, "0.0001234"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(scaleNumber(value), text) << value;
}

// A scale writes its first and last numbers, and the others only where
// they stand clear of those written: never "0.73720.82170.9062".
TEST(ColourScales, WriteOnlyTheNumbersThatStandClear) {
    struct Case {
        const char* name;
        std::vector<double> centres, widths;
        std::vector<bool> numbered;
    };
    const Case cases[] = {
        {"room for all", {0, 50, 100}, {20, 20, 20}, {true, true, true}},
        {"every other", {0, 25, 50, 75, 100}, {30, 30, 30, 30, 30}, {true, false, true, false, true}},
        // 4 apart is enough; 3 is not.
        {"the gap", {0, 24, 48}, {20, 20, 20}, {true, true, true}},
        {"under the gap", {0, 23, 46}, {20, 20, 20}, {true, false, true}},
        {"the last before an inner one", {0, 40, 55}, {20, 20, 20}, {true, false, true}},
        {"ends that touch", {0, 10}, {20, 20}, {true, false}},
        {"one", {5}, {20}, {true}},
        {"none", {}, {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(numberedTicks(c.centres, c.widths, 4), c.numbered) << c.name;
}

}  // namespace
