// The element's map, its Jacobian, its inverse, and the shapes an element can take.

#include "Element.h"
#include "support/SquareElements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Each table as the element of its kind.
Element elementOf(const Nodes4Table& n) { return Element(FourNodeQuad, n); }
Element elementOf(const Nodes8Table& n) { return Element(EightNodeQuad, n); }

// The map, worked out here from the closed forms of the shape functions
// (the eight-node corners expanded), not by the program's own functions.
MappedPoint mapped(const Nodes4Table& n, double xi, double eta) {
    const double N[4] = {(1 - xi) * (1 - eta) / 4, (1 + xi) * (1 - eta) / 4, (1 + xi) * (1 + eta) / 4, (1 - xi) * (1 + eta) / 4};
    MappedPoint p;
    for (int k = 0; k < 4; ++k) p.x += N[k] * n[std::size_t(k)].X, p.y += N[k] * n[std::size_t(k)].Y;
    return p;
}
MappedPoint mapped(const Nodes8Table& n, double xi, double eta) {
    // In table order: corner 1, midside 5, corner 2, midside 6, ...
    const double N[8] = {(1 - xi) * (1 - eta) * (-xi - eta - 1) / 4, (1 - xi * xi) * (1 - eta) / 2,
                         (1 + xi) * (1 - eta) * (xi - eta - 1) / 4,  (1 + xi) * (1 - eta * eta) / 2,
                         (1 + xi) * (1 + eta) * (xi + eta - 1) / 4,  (1 - xi * xi) * (1 + eta) / 2,
                         (1 - xi) * (1 + eta) * (-xi + eta - 1) / 4, (1 - xi) * (1 - eta * eta) / 2};
    MappedPoint p;
    for (int k = 0; k < 8; ++k) p.x += N[k] * n[std::size_t(k)].X, p.y += N[k] * n[std::size_t(k)].Y;
    return p;
}
template <typename Nodes>
Jacobian jacobianAt(const Nodes& n, double xi, double eta) { return elementOf(n).jacobian(xi, eta); }
template <typename Nodes>
std::vector<NaturalPoint> naturalCoordinatesOf(const Nodes& n, double x, double y) { return elementOf(n).preimagesOf(x, y); }
template <typename Nodes>
ElementValidity validityOf(const Nodes& n) { return elementOf(n).validity(); }

// A square of the given half-side with every node moved by up to `jitter`.
template <typename Nodes>
Nodes jittered(Nodes nodes, std::mt19937& random, int jitter) {
    std::uniform_int_distribution<int> move(-jitter, jitter);
    for (TPoint& p : nodes) p = {p.X + move(random), p.Y + move(random)};
    return nodes;
}

template <typename Nodes>
void expectDetJMatchesFiniteDifferences(const Nodes& nodes) {
    const double h = 1e-6;
    for (double xi = -1; xi <= 1; xi += 0.25)
        for (double eta = -1; eta <= 1; eta += 0.25) {
            const Jacobian j = jacobianAt(nodes, xi, eta);
            const MappedPoint a = mapped(nodes, xi + h, eta), b = mapped(nodes, xi - h, eta);
            const MappedPoint c = mapped(nodes, xi, eta + h), d = mapped(nodes, xi, eta - h);
            EXPECT_NEAR(j.dxdXi, (a.x - b.x) / (2 * h), 1e-5);
            EXPECT_NEAR(j.dydXi, (a.y - b.y) / (2 * h), 1e-5);
            EXPECT_NEAR(j.dxdEta, (c.x - d.x) / (2 * h), 1e-5);
            EXPECT_NEAR(j.dydEta, (c.y - d.y) / (2 * h), 1e-5);
        }
}

// The element's map is the closed form's, and to the last bit the design's
// MapToElement, which the transforms paint with: the status line and the
// aids must point at the very pixel a dot lands on.
// Each kind's sides go round the reference square counter-clockwise from
// (-1, -1), corner to corner, each midside node halfway between its corners.
TEST(ElementKind, SidesGoRoundTheSquareThroughTheirMidsideNodes) {
    const double corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const ElementKind* kind : {&FourNodeQuad, &EightNodeQuad, &NineNodeQuad}) {
        SCOPED_TRACE(kind->texts.name);
        ASSERT_EQ(kind->sides.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            const KindSide& side = kind->sides[k];
            const NaturalNode& from = kind->table[std::size_t(side.from)];
            const NaturalNode& to = kind->table[std::size_t(side.to)];
            EXPECT_EQ(from.xi, corners[k][0]);
            EXPECT_EQ(from.eta, corners[k][1]);
            EXPECT_EQ(to.xi, corners[(k + 1) % 4][0]);
            EXPECT_EQ(to.eta, corners[(k + 1) % 4][1]);
            EXPECT_EQ(side.middle >= 0, kind->nodeCount() > 4);
            if (side.middle < 0) continue;
            const NaturalNode& middle = kind->table[std::size_t(side.middle)];
            EXPECT_EQ(middle.xi, (corners[k][0] + corners[(k + 1) % 4][0]) / 2);
            EXPECT_EQ(middle.eta, (corners[k][1] + corners[(k + 1) % 4][1]) / 2);
        }
    }
}

TEST(ElementMap, IsTheShapeFunctionsMapToTheLastBitOfTheTransforms) {
    std::mt19937 random(3);
    const Nodes4Table four = jittered(Square4, random, 60);
    const Nodes8Table eight = jittered(Square8, random, 40);
    for (double xi = -1; xi <= 1; xi += 0.125)
        for (double eta = -1; eta <= 1; eta += 0.125) {
            const MappedPoint a = elementOf(four).map(xi, eta), b = elementOf(eight).map(xi, eta);
            const MappedPoint closedA = mapped(four, xi, eta), closedB = mapped(eight, xi, eta);
            EXPECT_NEAR(a.x, closedA.x, 1e-9) << xi << ", " << eta;
            EXPECT_NEAR(a.y, closedA.y, 1e-9) << xi << ", " << eta;
            EXPECT_NEAR(b.x, closedB.x, 1e-9) << xi << ", " << eta;
            EXPECT_NEAR(b.y, closedB.y, 1e-9) << xi << ", " << eta;
            const MappedPoint designA = MapToElement(ShapeFunctions4(xi, eta), four);
            const MappedPoint designB = MapToElement(ShapeFunctions8(xi, eta), eight);
            EXPECT_EQ(a.x, designA.x);
            EXPECT_EQ(a.y, designA.y);
            EXPECT_EQ(b.x, designB.x);
            EXPECT_EQ(b.y, designB.y);
        }
}

TEST(Jacobian, MatchesFiniteDifferencesOfTheMap) {
    std::mt19937 random(7);
    for (int k = 0; k < 20; ++k) {
        expectDetJMatchesFiniteDifferences(jittered(Square4, random, 60));
        expectDetJMatchesFiniteDifferences(jittered(Square8, random, 40));
    }
}

TEST(Jacobian, IsTenThousandEverywhereOnTheReferenceSquare) {
    for (double xi = -1; xi <= 1; xi += 0.125)
        for (double eta = -1; eta <= 1; eta += 0.125) {
            EXPECT_DOUBLE_EQ(jacobianAt(Square4, xi, eta).det(), 10000);
            EXPECT_DOUBLE_EQ(jacobianAt(Square8, xi, eta).det(), 10000);
        }
}

template <typename Nodes>
void expectInverseFindsEveryInnerPoint(const Nodes& nodes, std::mt19937& random) {
    std::uniform_real_distribution<double> natural(-1, 1);
    for (int k = 0; k < 50; ++k) {
        const double xi = natural(random), eta = natural(random);
        const MappedPoint p = mapped(nodes, xi, eta);
        const std::vector<NaturalPoint> found = naturalCoordinatesOf(nodes, p.x, p.y);
        ASSERT_EQ(found.size(), 1u) << "at (" << xi << ", " << eta << ")";
        const MappedPoint back = mapped(nodes, found[0].xi, found[0].eta);
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
        EXPECT_NEAR(found[0].xi, xi, 1e-7);
        EXPECT_NEAR(found[0].eta, eta, 1e-7);
    }
}

TEST(NaturalCoordinates, OfEveryPointOfValidElementsMapBackOntoIt) {
    std::mt19937 random(11);
    for (int k = 0; k < 20; ++k) {
        const Nodes4Table four = jittered(Square4, random, 50);
        const Nodes8Table eight = jittered(Square8, random, 15);
        ASSERT_EQ(validityOf(four).shape, ElementShape::Valid);
        ASSERT_EQ(validityOf(eight).shape, ElementShape::Valid);
        expectInverseFindsEveryInnerPoint(four, random);
        expectInverseFindsEveryInnerPoint(eight, random);
    }
}

TEST(NaturalCoordinates, NoneOutsideTheElementAndTwoWhereItFolds) {
    EXPECT_TRUE(naturalCoordinatesOf(Square4, 150, 0).empty());
    EXPECT_TRUE(naturalCoordinatesOf(Square8, 0, -101).empty());
    // Nodes 3 and 4 swapped, node 4 lower: the element folds over along a
    // line near eta = 0, and the part beside the fold is covered twice.
    const Nodes4Table bowTie = {{{-100, -100}, {100, -100}, {-100, 100}, {100, 40}}};
    const MappedPoint p = mapped(bowTie, 0.5, 0.05);
    const std::vector<NaturalPoint> found = naturalCoordinatesOf(bowTie, p.x, p.y);
    ASSERT_EQ(found.size(), 2u);
    for (const NaturalPoint& q : found) {
        const MappedPoint back = mapped(bowTie, q.xi, q.eta);
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
}

TEST(ElementValidity, OfTheShapesAStudentCanClick) {
    struct Case4 {
        const char* name;
        Nodes4Table nodes;
        ElementShape shape;
    };
    const Case4 fours[] = {
        {"square", Square4, ElementShape::Valid},
        {"parallelogram", {{{-100, -80}, {60, -80}, {100, 80}, {-60, 80}}}, ElementShape::Valid},
        {"trapezoid", {{{-100, -80}, {100, -80}, {40, 80}, {-40, 80}}}, ElementShape::Valid},
        {"clockwise square", {{{-100, -100}, {-100, 100}, {100, 100}, {100, -100}}}, ElementShape::Mirrored},
        {"bow-tie", {{{-100, -100}, {100, -100}, {-100, 100}, {100, 100}}}, ElementShape::Folded},
        {"all nodes on one point", {{{20, 30}, {20, 30}, {20, 30}, {20, 30}}}, ElementShape::Degenerate},
        {"a triangle: two nodes on one point", {{{-100, -100}, {100, -100}, {100, 100}, {100, 100}}}, ElementShape::Degenerate},
    };
    for (const Case4& c : fours) EXPECT_EQ(validityOf(c.nodes).shape, c.shape) << c.name;
    // At a corner, the map's derivatives are half the sides leaving it: at
    // node 3, (40 - -40) / 2 along xi and (40 - 100, 80 - -80) / 2 along eta,
    // so det J = 40 * 80 = 3200; at node 1, 100 * 80 = 8000.
    const ElementValidity trapezoid = validityOf(fours[2].nodes);
    EXPECT_DOUBLE_EQ(trapezoid.smallestDetJ, 3200);
    EXPECT_DOUBLE_EQ(trapezoid.largestDetJ, 8000);

    // The midside node 5 between nodes 1 and 2: at the quarter point next to
    // node 1, det J reaches 0 at that corner; past it the element folds.
    auto midsideAt = [](int x) {
        Nodes8Table n = Square8;
        n[1] = {x, -100};
        return n;
    };
    struct Case8 {
        const char* name;
        Nodes8Table nodes;
        ElementShape shape;
    };
    const Case8 eights[] = {
        {"square", Square8, ElementShape::Valid},
        {"curved sides", {{{-100, -100}, {0, -70}, {100, -100}, {130, 0}, {100, 100}, {0, 130}, {-100, 100}, {-70, 0}}},
         ElementShape::Valid},
        {"midside at the quarter point", midsideAt(-50), ElementShape::Degenerate},
        {"midside pulled past it", midsideAt(-70), ElementShape::Folded},
        {"clockwise square",
         {{{-100, -100}, {-100, 0}, {-100, 100}, {0, 100}, {100, 100}, {100, 0}, {100, -100}, {0, -100}}},
         ElementShape::Mirrored},
        {"all nodes on one point", Nodes8Table{}, ElementShape::Degenerate},
    };
    for (const Case8& c : eights) EXPECT_EQ(validityOf(c.nodes).shape, c.shape) << c.name;
    const ElementValidity square = validityOf(Square8);
    EXPECT_DOUBLE_EQ(square.smallestDetJ, 10000);
    EXPECT_DOUBLE_EQ(square.largestDetJ, 10000);
}

}  // namespace
