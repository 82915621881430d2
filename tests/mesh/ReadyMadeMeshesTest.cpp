// The ready-made meshes: each valid, placed as the reference square's
// shape, with the nodes and sets the benchmarks name.

#include "MeshFit.h"
#include "ReadyMadeMeshes.h"
#include "support/ReadyMadeMeshByName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Walks every ready-made mesh through placedMesh and checks validity, extent, centring, pixel
// positions at view sides 400 and 800, and misfits between neighbours. The second test then picks
// single meshes by name and checks their node coordinates, counts and sets. The names and the node
// order are part of what is checked, so changing either in the table means changing the
// expectations here.
TEST(ReadyMadeMeshes, EachIsValidAndSpansTheReferenceSquare) {
    // The unit is 1, 2, 2.5 or 5 times a power of ten: the MacNeal-Harder
    // beam's 6 units in 300 pixels, the patch's 0.24 in 240.
    EXPECT_DOUBLE_EQ(placedUnit(readyMadeMeshNamed("MacNeal\u2013Harder beam, regular")), 0.02);
    EXPECT_DOUBLE_EQ(placedUnit(readyMadeMeshNamed("MacNeal\u2013Harder patch, four-node")), 0.001);
    EXPECT_DOUBLE_EQ(placedUnit(readyMadeMeshNamed("Pian\u2013Sumihara beam")), 0.05);
    ASSERT_EQ(readyMadeMeshes().size(), 13u);
    for (const ReadyMadeMesh& made : readyMadeMeshes()) {
        SCOPED_TRACE(made.name);
        const Mesh mesh = placedMesh(made);
        // Compared exactly, with no tolerance: placing may set the reference layout but must not
        // scale or shift the model's own points.
        EXPECT_EQ(mesh.nodes, made.points) << "the model keeps the published coordinates";
        for (int side : {400, 800}) {
            const MeshValidity v = meshValidity(mesh, side);
            // The message is built only when the check fails, so worst is dereferenced only when
            // it holds an element.
            EXPECT_FALSE(v.worst) << "element " << *v.worst << " is not valid";
            double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
            for (const MappedPoint& p : mesh.reference)
                left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y), top = std::max(top, p.y);
            // Only the longer direction has to fill 200, so a slender mesh keeps its proportions.
            EXPECT_NEAR(std::max(right - left, top - bottom), 200, 1e-9);
            EXPECT_NEAR(left + right, 0, 1e-9);
            EXPECT_NEAR(bottom + top, 0, 1e-9);
            // On the view the mesh is centred at placedUnit a centred unit,
            // within 150 units of the middle; the published meshes' decimal
            // coordinates fall on whole pixels there, so their studies
            // solve the published shapes.
            const double unit = placedUnit(made), perUnit = side / 400.0 / unit;
            const bool published = std::string(made.name).find("MacNeal") != std::string::npos || std::string(made.name).find("Pian") != std::string::npos;
            const std::vector<TPoint> pixels = nodePixels(mesh, side);
            for (std::size_t n = 0; n < pixels.size(); ++n) {
                // Offsets from node 0 cancel the centring shift. With a unit of 0.02, perUnit is
                // 50 at side 400, so 6 units make 300 pixels, and 600 at side 800.
                const double x = (made.points[n].x - made.points[0].x) * perUnit, y = (made.points[n].y - made.points[0].y) * perUnit;
                // Two nodes each rounded by up to half a pixel can put their difference off by 1;
                // the published meshes need no rounding.
                EXPECT_LE(std::abs(pixels[n].X - pixels[0].X - x), published ? 1e-9 : 1.0) << "node " << n + 1;
                EXPECT_LE(std::abs(pixels[n].Y - pixels[0].Y - y), published ? 1e-9 : 1.0) << "node " << n + 1;
                EXPECT_LE(std::abs(pixels[n].X), 150 * side / 400);
                EXPECT_LE(std::abs(pixels[n].Y), 150 * side / 400);
            }
        }
        for (const auto& [name, nodes] : made.sets) EXPECT_FALSE(nodes.empty()) << name;
        const std::vector<MeshMisfit> misfits = misfitsOf(mesh, 400);
        EXPECT_EQ(misfits.size(), std::string(made.name) == "Four-node beside eight-node" ? 1u : 0u);
    }
}

TEST(ReadyMadeMeshes, TheBenchmarksNodesAndSets) {
    const ReadyMadeMesh& patch = readyMadeMeshNamed("MacNeal\u2013Harder patch, four-node");
    ASSERT_EQ(patch.elements.size(), 5u);
    const MappedPoint interior[] = {{0.04, 0.02}, {0.18, 0.03}, {0.16, 0.08}, {0.08, 0.08}};
    // The interior nodes follow the four corners, which are nodes 0 to 3, counted from zero.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(patch.points[4 + k], interior[k]);
    EXPECT_EQ(patch.sets.at("clamped"), (std::vector<int>{0, 3}));
    EXPECT_EQ(patch.sets.at("loaded"), (std::vector<int>{1, 2}));
    EXPECT_EQ(patch.sets.at("boundary"), (std::vector<int>{0, 1, 2, 3}));
    const ReadyMadeMesh& quadraticPatch = readyMadeMeshNamed("MacNeal\u2013Harder patch, eight-node");
    // Five quadrilaterals have 20 sides; the 4 outer ones count once and the other 16 pair up into
    // 8 edges, giving 12.
    EXPECT_EQ(quadraticPatch.points.size(), 8u + 12u) << "a midside node on each of the 12 edges";
    EXPECT_EQ(quadraticPatch.sets.at("boundary").size(), 8u);

    for (const char* name : {"Cook's membrane, 4 \u00D7 4 four-node", "Cook's membrane, 4 \u00D7 4 nine-node"}) {
        SCOPED_TRACE(name);
        const ReadyMadeMesh& cook = readyMadeMeshNamed(name);
        EXPECT_EQ(cook.elements.size(), 16u);
        // Four elements along a side have 4 + 1 = 5 nodes, or 2 * 4 + 1 = 9 with midside nodes.
        const int perSide = cook.elements[0].kind->nodeCount() == 4 ? 5 : 9;
        EXPECT_EQ(cook.sets.at("clamped").size(), std::size_t(perSide));
        EXPECT_EQ(cook.sets.at("loaded").size(), std::size_t(perSide));
        // Each flag turns true once some node lies within 1e-12 of that corner.
        std::map<std::pair<double, double>, bool> corners{{{0, 0}, false}, {{48, 44}, false}, {{48, 60}, false}, {{0, 44}, false}};
        for (const MappedPoint& p : cook.points)
            for (auto& [at, found] : corners) found |= std::hypot(p.x - at.first, p.y - at.second) < 1e-12;
        for (const auto& [at, found] : corners) EXPECT_TRUE(found) << at.first << ", " << at.second;
    }

    const ReadyMadeMesh& annulus = readyMadeMeshNamed("Quarter annulus, eight-node");
    // Four elements round by two across.
    EXPECT_EQ(annulus.elements.size(), 8u);
    EXPECT_EQ(annulus.sets.at("inner").size(), 9u);  // 4 elements round: 5 corners and 4 midside nodes
    EXPECT_EQ(annulus.sets.at("outer").size(), 9u);
    // Every node on its circle: the corners at radii 1, 1.5 and 2, the midside nodes across at 1.25 and 1.75.
    for (const MappedPoint& p : annulus.points) {
        const double r = std::hypot(p.x, p.y);
        // Radii from 1 to 2 in quarters make r * 4 whole. A midside node left on the straight
        // chord of a 22.5 degree inner side would have r = cos(11.25 degrees), about 0.981, and r
        // * 4 = 3.923 would fail.
        EXPECT_NEAR(std::round(r * 4), r * 4, 1e-12) << r;
    }
}

}  // namespace
