// The Quality page's Jacobian ratios and text against closed forms worked
// out here (the Verdict measures are checked against VTK by
// compare_with_vtk.py), and the example the page shows: a midside node
// that every corner measure passes, yet the element folds.

#include "ElementQuality.h"
#include "support/ReadyMadeByName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// The trapezoid (-160, -100), (160, -100), (70, 100), (-70, 100): det J at a
// corner is a quarter of its edges' cross product, 16000 at the bottom and
// 7000 at the top, and linear in eta between: 11500 - 4500 eta.
TEST(ElementQuality, JacobianRatiosOfAFourNodeElement) {
    const Element trapezoid(FourNodeQuad, readyMadeNamed(FourNodeQuad, "Trapezoid").nodes);
    EXPECT_NEAR(jacobianRatioAtNodes(trapezoid), 16000.0 / 7000.0, 1e-12);
    const double g = 4500 / std::sqrt(3.0);
    EXPECT_NEAR(jacobianRatioAtGaussPoints(trapezoid), (11500 + g) / (11500 - g), 1e-12);
    EXPECT_EQ(fullGaussRule(trapezoid), 2);

    // A concave element: det J changes sign among the corners.
    const Element concave(FourNodeQuad, readyMadeNamed(FourNodeQuad, "Concave: corner 3 pushed in").nodes);
    EXPECT_LT(jacobianRatioAtNodes(concave), 0);
}

// Node 5 of the eight-node square moved to (-70, -100): x = 100 xi - 35 (1 -
// xi^2)(1 - eta), y = 100 eta, so det J = 100 (100 + 70 xi (1 - eta)). It is
// -4000 at node 1, 24000 at node 2, 10000 at nodes 3, 4 and the middle; at
// the 3 x 3 Gauss points it stays positive, and the area is 40000.
TEST(ElementQuality, TheCornerMeasuresDoNotSeeAMidsideNodeThatFoldsTheElement) {
    const Element element(EightNodeQuad, readyMadeNamed(EightNodeQuad, "Midside node past the quarter point").nodes);
    const ElementQuality q = elementQuality(element);
    for (const QualityMeasure& m : q.verdict) {
        if (std::string(m.name) == "distortion") continue;
        EXPECT_TRUE(m.ok()) << m.name << " = " << m.value;  // the corners make a square
    }
    EXPECT_DOUBLE_EQ(q.jacobianRatioNodes, -24000.0 / 4000.0);
    const double a = 70 * std::sqrt(0.6) * (1 + std::sqrt(0.6));
    EXPECT_NEAR(q.jacobianRatioGauss, (100 + a) / (100 - a), 1e-9);  // positive: the Gauss points miss the fold
    // Distortion sees node 1: 4 min(det J) / area.
    EXPECT_NEAR(q.verdict.back().value, 4 * -4000.0 / 40000.0, 1e-12);
    EXPECT_FALSE(q.verdict.back().ok());
    EXPECT_LT(q.validity.smallestDetJ, 0);
    EXPECT_EQ(fullGaussRule(element), 3);
}

TEST(ElementQuality, TheSquaresAreIdeal) {
    for (const ElementKind* kind : {&FourNodeQuad, &EightNodeQuad, &NineNodeQuad}) {
        const ElementQuality q = elementQuality(Element(*kind, readyMadeNamed(*kind, "Square").nodes));
        for (const QualityMeasure& m : q.verdict) EXPECT_TRUE(m.ok()) << kind->texts.name << ": " << m.name << " = " << m.value;
        EXPECT_DOUBLE_EQ(q.jacobianRatioNodes, 1);
        EXPECT_DOUBLE_EQ(q.jacobianRatioGauss, 1);
        EXPECT_DOUBLE_EQ(q.verdict.back().value, 1);  // distortion
    }
}

// A line a measure: its name, value, the range's two ends and ok or out.
TEST(ElementQuality, TextIsALineAMeasure) {
    const ElementQuality q = elementQuality(Element(EightNodeQuad, readyMadeNamed(EightNodeQuad, "Midside node past the quarter point").nodes));
    std::istringstream text(qualityText(q));
    const char* names[] = {"area", "jacobian", "scaled_jacobian", "shape", "condition", "skew", "taper", "stretch", "aspect_ratio",
                           "edge_ratio", "max_edge_ratio", "oddy", "min_angle", "max_angle", "distortion", "jacobian_ratio_nodes",
                           "jacobian_ratio_gauss", "det_j_min", "det_j_max"};
    std::string line;
    for (const char* name : names) {
        ASSERT_TRUE(std::getline(text, line)) << name;
        std::istringstream fields(line);
        std::string field, verdict;
        std::vector<double> numbers;
        std::getline(fields, field, '\t');
        EXPECT_EQ(field, name);
        for (int k = 0; k < 3 && std::getline(fields, field, '\t'); ++k) numbers.push_back(std::stod(field));
        std::getline(fields, verdict, '\t');
        ASSERT_EQ(numbers.size(), 3u) << line;
        EXPECT_EQ(verdict, numbers[0] >= numbers[1] && numbers[0] <= numbers[2] * (1 + 1e-12) ? "ok" : "out") << line;
        if (std::string(name) == "area") {
            EXPECT_EQ(numbers[0], 40000);  // the corners' square, 200 x 200
        }
        if (std::string(name) == "jacobian_ratio_nodes") {
            EXPECT_EQ(verdict, "out");
        }
    }
    EXPECT_FALSE(std::getline(text, line));
}

}  // namespace

namespace {

// Degenerate elements, as a hostile element file or a careless press may
// give: every value is a number, and Verdict's 1e30 stands for "no limit".
TEST(ElementQuality, DegenerateElementsGiveNumbers) {
    const std::vector<std::vector<TPoint>> cases = {
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}},            // one point
        {{-100, 0}, {0, 0}, {100, 0}, {50, 0}},      // on a line
        {{-100, -100}, {100, -100}, {0, -100}, {-100, 100}},  // a straight corner
    };
    for (const std::vector<TPoint>& nodes : cases) {
        const ElementQuality q = elementQuality(Element(FourNodeQuad, nodes));
        for (const QualityMeasure& m : qualityLines(q)) EXPECT_FALSE(std::isnan(m.value)) << m.name;
        EXPECT_FALSE(std::isnan(q.jacobianRatioNodes));
    }
}

}  // namespace
