// The ready-made meshes: each valid, placed as the reference square's
// shape, with the nodes and sets the benchmarks name.

#include "MeshFit.h"
#include "ReadyMadeMeshes.h"
#include "support/ReadyMadeMeshByName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

TEST(ReadyMadeMeshes, EachIsValidAndSpansTheReferenceSquare) {
    ASSERT_EQ(readyMadeMeshes().size(), 13u);
    for (const ReadyMadeMesh& made : readyMadeMeshes()) {
        SCOPED_TRACE(made.name);
        for (int side : {400, 800}) {
            const Mesh mesh = placedMesh(made, side);
            const MeshValidity v = meshValidity(mesh);
            EXPECT_FALSE(v.worst) << "element " << *v.worst << " is not valid";
            double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
            for (const MappedPoint& p : mesh.reference)
                left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y), top = std::max(top, p.y);
            EXPECT_NEAR(std::max(right - left, top - bottom), 200, 1e-9);
            EXPECT_NEAR(left + right, 0, 1e-9);
            EXPECT_NEAR(bottom + top, 0, 1e-9);
            for (std::size_t n = 0; n < mesh.nodes.size(); ++n) {
                EXPECT_LE(std::abs(mesh.nodes[n].X - mesh.reference[n].x * side / 400), 0.5);
                EXPECT_LE(std::abs(mesh.nodes[n].Y - mesh.reference[n].y * side / 400), 0.5);
            }
        }
        for (const auto& [name, nodes] : made.sets) EXPECT_FALSE(nodes.empty()) << name;
        const std::vector<MeshMisfit> misfits = misfitsOf(placedMesh(made, 400));
        EXPECT_EQ(misfits.size(), std::string(made.name) == "Four-node beside eight-node" ? 1u : 0u);
    }
}

TEST(ReadyMadeMeshes, TheBenchmarksNodesAndSets) {
    const ReadyMadeMesh& patch = readyMadeMeshNamed("MacNeal\u2013Harder patch, four-node");
    ASSERT_EQ(patch.elements.size(), 5u);
    const MappedPoint interior[] = {{0.04, 0.02}, {0.18, 0.03}, {0.16, 0.08}, {0.08, 0.08}};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(patch.points[4 + k], interior[k]);
    EXPECT_EQ(patch.sets.at("clamped"), (std::vector<int>{0, 3}));
    EXPECT_EQ(patch.sets.at("loaded"), (std::vector<int>{1, 2}));
    EXPECT_EQ(patch.sets.at("boundary"), (std::vector<int>{0, 1, 2, 3}));
    const ReadyMadeMesh& quadraticPatch = readyMadeMeshNamed("MacNeal\u2013Harder patch, eight-node");
    EXPECT_EQ(quadraticPatch.points.size(), 8u + 12u) << "a midside node on each of the 12 edges";
    EXPECT_EQ(quadraticPatch.sets.at("boundary").size(), 8u);

    for (const char* name : {"Cook's membrane, 4 \u00D7 4 four-node", "Cook's membrane, 4 \u00D7 4 nine-node"}) {
        SCOPED_TRACE(name);
        const ReadyMadeMesh& cook = readyMadeMeshNamed(name);
        EXPECT_EQ(cook.elements.size(), 16u);
        const int perSide = cook.elements[0].kind->nodeCount() == 4 ? 5 : 9;
        EXPECT_EQ(cook.sets.at("clamped").size(), std::size_t(perSide));
        EXPECT_EQ(cook.sets.at("loaded").size(), std::size_t(perSide));
        std::map<std::pair<double, double>, bool> corners{{{0, 0}, false}, {{48, 44}, false}, {{48, 60}, false}, {{0, 44}, false}};
        for (const MappedPoint& p : cook.points)
            for (auto& [at, found] : corners) found |= std::hypot(p.x - at.first, p.y - at.second) < 1e-12;
        for (const auto& [at, found] : corners) EXPECT_TRUE(found) << at.first << ", " << at.second;
    }

    const ReadyMadeMesh& annulus = readyMadeMeshNamed("Quarter annulus, eight-node");
    EXPECT_EQ(annulus.elements.size(), 8u);
    EXPECT_EQ(annulus.sets.at("inner").size(), 9u);  // 4 elements round: 5 corners and 4 midside nodes
    EXPECT_EQ(annulus.sets.at("outer").size(), 9u);
    // Every node on its circle: the corners at radii 1, 1.5 and 2, the midside nodes across at 1.25 and 1.75.
    for (const MappedPoint& p : annulus.points) {
        const double r = std::hypot(p.x, p.y);
        EXPECT_NEAR(std::round(r * 4), r * 4, 1e-12) << r;
    }
}

}  // namespace
