// The nine-node Lagrange element: its shape functions against their closed
// forms, and its map, Jacobian and validity through the element model.

#include "Element.h"
#include "element_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// (xi, eta) of nodes 1 .. 9.
constexpr double NodeXi[9] = {-1, 1, 1, -1, 0, 1, 0, -1, 0};
constexpr double NodeEta[9] = {-1, -1, 1, 1, -1, 0, 1, 0, 0};

// The closed form: the product of the quadratics through -1, 0, 1 that are 1
// at the node's coordinate and 0 at the other two.
double closedForm(int node, double xi, double eta) {
    auto lagrange = [](double at, double t) {
        if (at < 0) return t * (t - 1) / 2;
        if (at > 0) return t * (t + 1) / 2;
        return 1 - t * t;
    };
    return lagrange(NodeXi[node], xi) * lagrange(NodeEta[node], eta);
}

TEST(NineNodeShapeFunctions, AreTheClosedFormsAndAddUpToOne) {
    for (double xi = -1; xi <= 1; xi += 0.125)
        for (double eta = -1; eta <= 1; eta += 0.125) {
            const std::array<double, 9> N = ShapeFunctions9(xi, eta);
            double sum = 0;
            for (int k = 0; k < 9; ++k) {
                EXPECT_NEAR(N[std::size_t(k)], closedForm(k, xi, eta), 1e-15) << k << " at " << xi << ", " << eta;
                sum += N[std::size_t(k)];
            }
            EXPECT_NEAR(sum, 1, 1e-14);
        }
}

TEST(NineNodeShapeFunctions, AreOneAtTheirNodeAndZeroAtTheOthers) {
    for (int j = 0; j < 9; ++j) {
        const std::array<double, 9> N = ShapeFunctions9(NodeXi[j], NodeEta[j]);
        for (int k = 0; k < 9; ++k) EXPECT_EQ(N[std::size_t(k)], k == j ? 1.0 : 0.0) << "N" << k + 1 << " at node " << j + 1;
    }
}

// At each node the map gives that node's coordinates exactly, whatever the
// others are; the table is in boundary order with the centre last.
TEST(NineNodeMap, ReproducesEveryNodeExactly) {
    const Nodes9Table nodes{{{-140, -120}, {10, -135}, {150, -80}, {125, 20}, {110, 130}, {5, 100}, {-90, 90}, {-120, -10}, {17, -9}}};
    const Element element(NineNodeQuad, nodes);
    for (int entry = 0; entry < 9; ++entry) {
        const NaturalNode& n = Nodes9Order[std::size_t(entry)];
        const MappedPoint p = MapToElement(ShapeFunctions9(n.xi, n.eta), nodes);
        EXPECT_EQ(p.x, nodes[std::size_t(entry)].X) << "entry " << entry;
        EXPECT_EQ(p.y, nodes[std::size_t(entry)].Y) << "entry " << entry;
        const MappedPoint q = element.map(n.xi, n.eta);
        EXPECT_EQ(q.x, p.x);
        EXPECT_EQ(q.y, p.y);
    }
}

// The Jacobian against central differences of the closed-form map.
TEST(NineNodeJacobian, MatchesFiniteDifferencesOfTheMap) {
    const Nodes9Table nodes{{{-100, -100}, {0, -130}, {100, -100}, {120, 0}, {100, 100}, {0, 90}, {-100, 100}, {-80, 0}, {30, 20}}};
    const Element element(NineNodeQuad, nodes);
    auto map = [&](double xi, double eta) {
        MappedPoint p;
        for (int entry = 0; entry < 9; ++entry) {
            const int node = Nodes9Order[std::size_t(entry)].number - 1;
            p.x += closedForm(node, xi, eta) * nodes[std::size_t(entry)].X;
            p.y += closedForm(node, xi, eta) * nodes[std::size_t(entry)].Y;
        }
        return p;
    };
    const double h = 1e-6;
    for (double xi = -0.9; xi <= 0.9; xi += 0.3)
        for (double eta = -0.9; eta <= 0.9; eta += 0.3) {
            const Jacobian J = element.jacobian(xi, eta);
            EXPECT_NEAR(J.dxdXi, (map(xi + h, eta).x - map(xi - h, eta).x) / (2 * h), 1e-5);
            EXPECT_NEAR(J.dxdEta, (map(xi, eta + h).x - map(xi, eta - h).x) / (2 * h), 1e-5);
            EXPECT_NEAR(J.dydXi, (map(xi + h, eta).y - map(xi - h, eta).y) / (2 * h), 1e-5);
            EXPECT_NEAR(J.dydEta, (map(xi, eta + h).y - map(xi, eta - h).y) / (2 * h), 1e-5);
        }
}

TEST(NineNodeValidity, OfASquareAMovedCentreAndACentrePulledOutside) {
    Nodes9Table square{{{-100, -100}, {0, -100}, {100, -100}, {100, 0}, {100, 100}, {0, 100}, {-100, 100}, {-100, 0}, {0, 0}}};
    const ElementValidity v = Element(NineNodeQuad, square).validity();
    EXPECT_EQ(v.shape, ElementShape::Valid);
    EXPECT_NEAR(v.smallestDetJ, 10000, 1e-9);  // 100 x 100: the square's map is x = 100 xi, y = 100 eta
    EXPECT_NEAR(v.largestDetJ, 10000, 1e-9);
    square[8] = {30, 20};
    EXPECT_EQ(Element(NineNodeQuad, square).validity().shape, ElementShape::Valid);
    square[8] = {0, -160};  // beyond the bottom side: the element folds
    EXPECT_EQ(Element(NineNodeQuad, square).validity().shape, ElementShape::Folded);
}

}  // namespace
