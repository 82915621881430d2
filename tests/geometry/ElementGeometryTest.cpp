/*
 * Checks the arithmetic that takes a point of the natural square to a pixel: shape functions weigh
 * the nodes, MapToElement sums them into a centred point, and CentredToPixel rounds that to a
 * column and row. Each stage is tested by itself, with known values or with properties that hold
 * for any element. The grid helper feeds the same 441 points to the shape function and mapping
 * tests.
 */
#include "element_geometry.h"
#include "support/SquareElements.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// The values close to 2.5 show that only an exact half is a tie: 2.4999999 goes down to 2 and
// 2.5000001 up to 3.
TEST(RoundHalfEven, SendsExactHalvesToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-0.5, 0}, {0.5, 0}, {1.5, 2}, {2.4999999, 2},
        {2.5000001, 3}, {-3.5, -4}, {-1.2, -1}, {199.5, 200}, {200.5, 200}, {0.0, 0},
    };
    for (auto [r, expected] : cases) EXPECT_EQ(RoundHalfEven(r), expected) << r;
}

// Centred y points up and pixel rows count down, so pixel (300, 100) is (300 - 200, 200 - 100) =
// (100, 100).
TEST(CentredCoordinates, FollowTheViewMiddle) {
    EXPECT_EQ(CentredToPixel(400, 400, 0, 0), (TPoint{200, 200}));
    EXPECT_EQ(PixelToCentred(400, 400, 0, 0), (TPoint{-200, 200}));
    EXPECT_EQ(PixelToCentred(400, 400, 399, 399), (TPoint{199, -199}));
    EXPECT_EQ(PixelToCentred(400, 400, 300, 100), (TPoint{100, 100}));
    // A mapped point at an exact half lands on the even column.
    EXPECT_EQ(CentredToPixel(400, 400, 0.5, 0).X, 200);
    // 200 + 1.5 = 201.5 goes to 202, and 200 + 0.5 = 200.5 to 200.
    EXPECT_EQ(CentredToPixel(400, 400, 1.5, -0.5), (TPoint{202, 200}));
    // Odd sizes keep their real middle: 401 / 2 = 200.5.
    EXPECT_EQ(CentredToPixel(401, 401, 0, 0), (TPoint{200, 200}));
    // 201 - 200.5 = 0.5 goes to 0, and 200.5 - 199 = 1.5 to 2.
    EXPECT_EQ(PixelToCentred(401, 401, 201, 199), (TPoint{0, 2}));
}

struct NaturalNode {
    double xi, eta;
};
const NaturalNode CornerNodes[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// Corners first, then midsides: the order of ShapeFunctions8's results. Nodes8Table instead
// alternates corner and midside.
const NaturalNode AllNodes[8] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Every point of a 21 x 21 grid over the natural square.
template <typename Check>
void overNaturalGrid(Check check) {
    // Dividing whole numbers hits -1, 0 and 1 exactly; adding up steps of 0.1 would drift.
    for (int a = -10; a <= 10; ++a)
        for (int b = -10; b <= 10; ++b) check(a / 10.0, b / 10.0);
}

TEST(ShapeFunctions, SumToOneEverywhere) {
    overNaturalGrid([](double xi, double eta) {
        auto n4 = ShapeFunctions4(xi, eta);
        auto n8 = ShapeFunctions8(xi, eta);
        EXPECT_NEAR(std::accumulate(n4.begin(), n4.end(), 0.0), 1.0, 1e-15) << xi << "," << eta;
        EXPECT_NEAR(std::accumulate(n8.begin(), n8.end(), 0.0), 1.0, 1e-15) << xi << "," << eta;
    });
}

TEST(ShapeFunctions, AreOneAtTheirOwnNodeAndZeroAtTheOthers) {
    for (int k = 0; k < 4; ++k) {
        auto n = ShapeFunctions4(CornerNodes[k].xi, CornerNodes[k].eta);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(n[std::size_t(m)], m == k ? 1.0 : 0.0) << "N" << m + 1 << " at node " << k + 1;
    }
    for (int k = 0; k < 8; ++k) {
        auto n = ShapeFunctions8(AllNodes[k].xi, AllNodes[k].eta);
        for (int m = 0; m < 8; ++m) EXPECT_EQ(n[std::size_t(m)], m == k ? 1.0 : 0.0) << "N" << m + 1 << " at node " << k + 1;
    }
}

TEST(ShapeFunctions, GiveTheKnownValues) {
    using A4 = std::array<double, 4>;
    using A8 = std::array<double, 8>;
    EXPECT_EQ(ShapeFunctions4(0, 0), (A4{0.25, 0.25, 0.25, 0.25}));
    EXPECT_EQ(ShapeFunctions8(0, 0), (A8{-0.25, -0.25, -0.25, -0.25, 0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(ShapeFunctions4(0.5, 0.5), (A4{0.0625, 0.1875, 0.5625, 0.1875}));
    // The first corner gives 0.5 * 0.5 * (-0.5 - 0.5 - 1) / 4 = -0.125; the third is 0 because xi
    // + eta - 1 is.
    EXPECT_EQ(ShapeFunctions8(0.5, 0.5), (A8{-0.125, -0.1875, 0, -0.1875, 0.1875, 0.5625, 0.5625, 0.1875}));
}


TEST(MapToElement, CarriesTheReferenceSquareOntoItself) {
    overNaturalGrid([](double xi, double eta) {
        MappedPoint p4 = MapToElement(ShapeFunctions4(xi, eta), Square4);
        MappedPoint p8 = MapToElement(ShapeFunctions8(xi, eta), Square8);
        EXPECT_NEAR(p4.x, 100 * xi, 1e-12);
        EXPECT_NEAR(p4.y, 100 * eta, 1e-12);
        EXPECT_NEAR(p8.x, 100 * xi, 1e-12);
        EXPECT_NEAR(p8.y, 100 * eta, 1e-12);
    });
}

TEST(MapToElement, EightNodesWithMidsidesAtEdgeMiddlesMapAsFourNodes) {
    const Nodes4Table quad = {{{-130, -90}, {110, -120}, {150, 130}, {-80, 70}}};
    Nodes8Table eight;
    for (int k = 0; k < 4; ++k) {
        TPoint a = quad[std::size_t(k)], b = quad[std::size_t((k + 1) % 4)];
        eight[std::size_t(2 * k)] = a;
        // Integer division: the corners above are chosen with even sums, such as -130 + 110, so
        // the middles are exact. An odd sum would move a midside by half a pixel and break the
        // 1e-9 below.
        eight[std::size_t(2 * k + 1)] = {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
    overNaturalGrid([&](double xi, double eta) {
        MappedPoint p4 = MapToElement(ShapeFunctions4(xi, eta), quad);
        MappedPoint p8 = MapToElement(ShapeFunctions8(xi, eta), eight);
        EXPECT_NEAR(p8.x, p4.x, 1e-9) << "at (" << xi << "," << eta << ")";
        EXPECT_NEAR(p8.y, p4.y, 1e-9) << "at (" << xi << "," << eta << ")";
    });
}

TEST(MapToElement, SendsEveryPointToTheCentreWhenAllNodesAreThere) {
    overNaturalGrid([](double xi, double eta) {
        MappedPoint p4 = MapToElement(ShapeFunctions4(xi, eta), Nodes4Table{});
        MappedPoint p8 = MapToElement(ShapeFunctions8(xi, eta), Nodes8Table{});
        EXPECT_EQ(p4.x, 0); EXPECT_EQ(p4.y, 0);
        EXPECT_EQ(p8.x, 0); EXPECT_EQ(p8.y, 0);
    });
}

}  // namespace
