// What the inspector's pages show: sums that are zero up to rounding read 0,
// a bound that does not exist reads "none", a degenerate corner's angles
// read "undefined", and every minus is U+2212.

#include "InspectorPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>

namespace {

// A curved eight-node element (centred coordinates, y up) and points where
// the sums of the derivatives come out of rounding a hair off 0.
const Element Curved(EightNodeQuad, std::vector<TPoint>{{-140, -130}, {0, -172}, {150, -150}, {130, 0}, {120, 142}, {0, 108}, {-160, 130}, {-108, 0}});

TEST(InspectorPages, SumsThatAreZeroUpToRoundingReadZero) {
    int offByRounding = 0;
    for (double xi : {-0.9, -0.37, 0.1, 0.55, 0.83})
        for (double eta : {-0.77, -0.2, 0.31, 0.9}) {
            const PointInspection p = inspectPoint(Curved, xi, eta, 400);
            offByRounding += p.sumdNdXi != 0 || p.sumdNdEta != 0;
            const PointPage page = pointPage(p);
            ASSERT_EQ(page.shape.rows.size(), 5u);
            const char* sums[] = {"1", "0", "0", "0", "0"};  // N, dN/dxi, dN/deta, dN/dx, dN/dy
            for (std::size_t r = 0; r < page.shape.rows.size(); ++r)
                EXPECT_EQ(page.shape.rows[r].second.back(), sums[r]) << page.shape.rows[r].first << " at " << xi << ", " << eta;
        }
    EXPECT_GT(offByRounding, 0) << "no point where rounding leaves a sum off 0: the test shows nothing";
}

TEST(InspectorPages, NegativeNumbersCarryATrueMinus) {
    const PointPage page = pointPage(inspectPoint(Curved, -0.5, 0.25, 400));
    bool anyNegative = false;
    for (const PageTable* table : {&page.point, &page.shape, &page.jacobian, &page.strain})
        for (const auto& [label, cells] : table->rows)
            for (const std::string& cell : cells) {
                EXPECT_EQ(cell.find('-'), std::string::npos) << label << ": " << cell;
                anyNegative |= cell.rfind("\u2212", 0) == 0;
            }
    EXPECT_TRUE(anyNegative);
}

TEST(InspectorPages, NoBoundReadsNoneAndADegenerateCornersAnglesUndefined) {
    // Nodes 2 and 3 on one point: the corner between them has no angle.
    const Element degenerate(FourNodeQuad, std::vector<TPoint>{{-100, -100}, {100, 100}, {100, 100}, {-100, 100}});
    std::map<std::string, QualityRow> rows;
    for (const QualityRow& row : qualityRows(elementQuality(degenerate))) rows[row.name] = row;
    EXPECT_EQ(rows.at("min_angle").value, "undefined");
    EXPECT_EQ(rows.at("max_angle").value, "undefined");
    EXPECT_EQ(rows.at("area").to, "none");
    EXPECT_EQ(rows.at("det_j_min").from, "> 0");
    EXPECT_EQ(rows.at("det_j_max").to, "none");
    EXPECT_EQ(rows.at("scaled_jacobian").to, "1");
    // A square's angles are defined, and 90.
    const Element square(FourNodeQuad, std::vector<TPoint>{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
    for (const QualityRow& row : qualityRows(elementQuality(square)))
        if (row.name == "min_angle" || row.name == "max_angle") {
            EXPECT_EQ(row.value, "90") << row.name;
        }
}

}  // namespace

namespace {

TEST(InspectorPages, ANaturalCoordinateARoundingOffZeroReadsZero) {
    const PointInspection p = inspectPoint(Curved, -1.277e-16, -1, 400);
    const PointPage page = pointPage(p);
    EXPECT_EQ(page.point.rows[0].second[0], "0");
    EXPECT_EQ(page.point.rows[0].second[1], "\u22121");
    EXPECT_EQ(preimageName(p, 0, 2), "Preimage 1 of 2: (\u03BE, \u03B7) = (0, \u22121)");
}

}  // namespace

namespace {

// A parallelogram of sides (100, 0) and (50, 100), scaled jacobian
// 100 / sqrt(50^2 + 100^2) = 0.8944, beside a square, 1: a row each, then
// the smallest and the largest.
TEST(MeshQualityTable, ARowAnElementThenTheSmallestAndLargestOfEachMeasure) {
    const std::vector<Element> elements{Element(FourNodeQuad, std::vector<TPoint>{{-150, -50}, {-50, -50}, {0, 50}, {-100, 50}}),
                                        Element(FourNodeQuad, std::vector<TPoint>{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}})};
    const PageTable table = meshQualityTable(elements);
    ASSERT_EQ(table.rows.size(), 4u);
    const auto column = std::find(table.columns.begin(), table.columns.end(), "scaled_jacobian") - table.columns.begin();
    ASSERT_LT(std::size_t(column), table.columns.size());
    const std::pair<const char*, const char*> rows[] = {{"element 1", "0.8944"}, {"element 2", "1"}, {"smallest", "0.8944"}, {"largest", "1"}};
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(table.rows[r].first, rows[r].first);
        EXPECT_EQ(table.rows[r].second.at(std::size_t(column)), rows[r].second);
    }
}

}  // namespace
