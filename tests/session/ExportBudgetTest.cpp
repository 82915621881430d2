// What an export may take: a view past 64 megapixels at its scale, or ξ, η
// lines past their budget (4096 copies of a large element at scale 2), is
// refused with the size it would take; a 64 x 64 mesh with every aid at
// scale 8 is not.

#include "ExportBudget.h"
#include "SessionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

class ExportBudgetTest : public SessionFixture {};

// One nine-node element over most of the view, 4096 times over.
Mesh copies() {
    Mesh mesh = structuredMesh(NineNodeQuad, 1, 1);
    for (MappedPoint& node : mesh.nodes) node = {node.x * 8 / 5, node.y * 8 / 5};
    mesh.elements.assign(4096, mesh.elements.front());
    return mesh;
}

TEST_F(ExportBudgetTest, AViewPastSixtyFourMegapixelsIsRefusedWithItsSize) {
    session.resizeViews(2048, 2048, 1);
    EXPECT_FALSE(exportRefusal(session, true, 4)) << "8192 x 8192 is 64 megapixels, the most an export may take";
    EXPECT_EQ(exportRefusal(session, true, 8),
              "At scale 8 the view would be 16384 \u00D7 16384 pixels (1024 MB), more than the 256 MB an export may take");
    EXPECT_EQ(exportRefusal(session, false, 8),
              "At scale 8 the view would be 16384 \u00D7 16384 pixels (1024 MB), more than the 256 MB an export may take");
}

TEST_F(ExportBudgetTest, LinesOfManyLargeElementsArePastTheBudgetAtAScaleOfTwo) {
    session.run([this] { session.editor.showMesh(copies()); });
    session.aids.naturalLines = true;
    EXPECT_FALSE(exportRefusal(session, true, 1));
    const std::optional<std::string> refusal = exportRefusal(session, true, 2);
    ASSERT_TRUE(refusal);
    const std::string prefix = "At scale 2 the \u03BE, \u03B7 lines of its 4096 elements would take ";
    const std::string suffix = " megapixels of drawing, more than the 1024 an export may take";
    ASSERT_EQ(refusal->rfind(prefix, 0), 0u) << *refusal;
    ASSERT_GT(refusal->size(), prefix.size() + suffix.size());
    EXPECT_EQ(refusal->substr(refusal->size() - suffix.size()), suffix) << *refusal;
    // Two layers of the box round each element's nodes at scale 2, and a
    // boundary's reach of 3 pixels either side.
    int left = 0, right = 0, bottom = 0, top = 0;
    for (const TPoint& node : nodePixels(copies(), 400))
        left = std::min(left, node.X), right = std::max(right, node.X), bottom = std::min(bottom, node.Y), top = std::max(top, node.Y);
    const double expected = 4096.0 * 2 * (2 * (right - left) + 6) * (2 * (top - bottom) + 6) / (1024 * 1024);
    const double said = std::stod(refusal->substr(prefix.size()));
    EXPECT_NEAR(said, expected, 0.01 * expected) << *refusal;
    EXPECT_FALSE(exportRefusal(session, false, 8)) << "the reference view draws no lines of the mesh";
    session.aids.naturalLines = false;
    EXPECT_FALSE(exportRefusal(session, true, 8));
}

TEST_F(ExportBudgetTest, AMeshOfSixtyFourBySixtyFourWithEveryAidExportsAtAScaleOfEight) {
    ASSERT_FALSE(session.showNewMesh(NineNodeQuad, 64, 64));
    session.aids.naturalLines = session.aids.jacobian = session.aids.nodeNumbers = true;
    EXPECT_FALSE(exportRefusal(session, true, 8));
}

}  // namespace
