// What View > Gauss Points and Show mode draw, without a window.

#include "IntegrationAids.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int Side = 400;  // a view at density 1; its middle is (200, 200)

// The trapezoid (-160, -100), (160, -100), (70, 100), (-70, 100): its area
// is (320 + 140) / 2 * 200 = 46000.
const Element Trapezoid(FourNodeQuad, std::vector<TPoint>{{-160, -100}, {160, -100}, {70, 100}, {-70, 100}});

TEST(GaussPoints, DisksCoverTheElementsAreaInProportionToWeightTimesDetJ) {
    for (int n = 1; n <= 3; ++n) {
        const std::vector<GaussDisk> disks = gaussDisksOnElement(Trapezoid, n, Side, Side);
        ASSERT_EQ(disks.size(), std::size_t(n * n));
        double covered = 0;
        for (const GaussDisk& d : disks) {
            covered += M_PI * d.radius * d.radius;
            EXPECT_FALSE(d.negative);
        }
        EXPECT_NEAR(covered, 46000, 1e-6) << n;
    }
    // One point: the whole area at the middle, (0, 0) of the map: x = 0, y = 0 at xi = eta = 0.
    const GaussDisk one = gaussDisksOnElement(Trapezoid, 1, Side, Side)[0];
    EXPECT_NEAR(one.at.x, 200 + (-160 + 160 + 70 - 70) / 4.0, 1e-9);
    EXPECT_NEAR(one.at.y, 200, 1e-9);
    // 2 x 2: det J = 11500 - 4500 eta, so the lower points (eta < 0, drawn
    // lower in the view) weigh more: the ratio of their areas.
    const std::vector<GaussDisk> four = gaussDisksOnElement(Trapezoid, 2, Side, Side);
    const double g = 4500 / std::sqrt(3.0);
    EXPECT_NEAR(four[0].radius * four[0].radius / (four[2].radius * four[2].radius), (11500 + g) / (11500 - g), 1e-9);

    // The reference square's points: 100 xi, 100 eta from the middle.
    const std::vector<ViewPoint> onSquare = gaussPointsOnReference(2, Side, Side);
    ASSERT_EQ(onSquare.size(), 4u);
    EXPECT_NEAR(onSquare[0].x, 200 - 100 / std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(onSquare[0].y, 200 + 100 / std::sqrt(3.0), 1e-9);
}

// The bow-tie turns over above the middle, where det J < 0.
TEST(GaussPoints, NegativeDetJIsMarked) {
    const Element bowTie(FourNodeQuad, std::vector<TPoint>{{-100, -100}, {100, -100}, {-100, 100}, {100, 100}});
    const std::vector<GaussDisk> disks = gaussDisksOnElement(bowTie, 2, Side, Side);
    int negative = 0;
    for (const GaussDisk& d : disks) negative += d.negative;
    EXPECT_EQ(negative, 2);
}

// A mode moving every node one unit right is drawn shifted right by a
// fifth of the element's size (200 px across here, so 40 px).
TEST(ShowMode, TheDisplacedElementIsExaggeratedToAFifthOfItsSize) {
    const Element square(FourNodeQuad, std::vector<TPoint>{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
    const std::vector<double> right{1, 0, 1, 0, 1, 0, 1, 0};
    const std::vector<std::vector<ViewPoint>> lines = displacedElement(square, right, Side, Side);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].front().x, 100 + 40, 1e-9);  // node 1, (-100, -100), moved to (-60, -100)
    EXPECT_NEAR(lines[0].front().y, 300, 1e-9);
    EXPECT_NEAR(lines[1].front().x, 200 + 40, 1e-9);  // xi = 0 from eta = -1
}

}  // namespace
