// Whether a mesh holds together: its worst element, nodes at one place that
// are not one node, a midside node one neighbour lacks, and Split Node and
// Join Nodes.

#include "MeshFit.h"

#include <gtest/gtest.h>

namespace {

TEST(MeshFit, TheWorstElementIsNamed) {
    Mesh mesh = structuredMesh(FourNodeQuad, 2, 1);
    MeshValidity v = meshValidity(mesh, 400);
    EXPECT_FALSE(v.worst);
    ASSERT_EQ(v.elements.size(), 2u);
    EXPECT_DOUBLE_EQ(v.smallestDetJ, 50.0 * 100);  // each cell 100 x 200: det J = 50 * 100
    EXPECT_DOUBLE_EQ(v.largestDetJ, 50.0 * 100);
    // The shared top middle node pulled down to (90, -90): inside element 1,
    // whose corner turns reflex, so it folds; element 0 stays convex.
    const int shared = mesh.elements[1].nodes[3];  // element 1's top left is element 0's top right
    ASSERT_EQ(shared, mesh.elements[0].nodes[2]);
    mesh.nodes[std::size_t(shared)] = modelPointAt(mesh.frame, {90, -90}, 400);
    v = meshValidity(mesh, 400);
    EXPECT_EQ(v.elements[0].shape, ElementShape::Valid);
    EXPECT_EQ(v.elements[1].shape, ElementShape::Folded);
    EXPECT_EQ(v.worst, 1);
}

// "Four-node beside eight-node": the eight-node element has a midside node
// on the edge they share, the four-node one has not.
TEST(MeshFit, AMidsideNodeOneNeighbourLacksIsNamed) {
    Mesh mesh;
    mesh.nodes = {{-100, -100}, {0, -100}, {100, -100}, {100, 100}, {0, 100}, {-100, 100}, {0, 0}, {50, -100}, {100, 0}, {50, 100}};
    mesh.reference = mesh.nodes;
    mesh.elements = {{&FourNodeQuad, {0, 1, 4, 5}}, {&EightNodeQuad, {1, 7, 2, 8, 3, 9, 4, 6}}};
    const std::vector<MeshMisfit> misfits = misfitsOf(mesh, 400);
    ASSERT_EQ(misfits.size(), 1u);
    EXPECT_EQ(misfits[0].what, MeshMisfit::What::MidsideNotShared);
    EXPECT_EQ(misfits[0].nodes, (std::vector<int>{1, 4, 6}));
    EXPECT_TRUE(misfitsOf(structuredMesh(EightNodeQuad, 2, 2), 400).empty());
}

TEST(MeshFit, SplitNodeMakesOneNodePerElementAndJoinNodesMendsIt) {
    const Mesh before = structuredMesh(FourNodeQuad, 2, 2);
    Mesh mesh = before;
    mesh.sets["centre"] = {4};
    const int centre = 4;  // the middle node of a 3 x 3 grid, in all four elements
    const std::vector<int> parts = splitNode(mesh, centre);
    EXPECT_EQ(parts, (std::vector<int>{4, 9, 10, 11}));
    EXPECT_EQ(mesh.nodes.size(), 12u);
    for (int part : parts) EXPECT_EQ(mesh.nodes[std::size_t(part)], (MappedPoint{0, 0}));
    EXPECT_EQ(mesh.sets["centre"], parts);
    int holding = 0;
    for (const MeshElement& e : mesh.elements)
        for (int part : parts) holding += std::count(e.nodes.begin(), e.nodes.end(), part) > 0;
    EXPECT_EQ(holding, 4) << "each part in one element";
    ASSERT_EQ(misfitsOf(mesh, 400).size(), 1u);
    EXPECT_EQ(misfitsOf(mesh, 400)[0].what, MeshMisfit::What::NodesNotShared);
    EXPECT_EQ(misfitsOf(mesh, 400)[0].nodes, parts);
    EXPECT_EQ(splitNode(mesh, 0), (std::vector<int>{0})) << "a node of one element stays one";

    // Nodes the view shows on one pixel are at one place, wherever in it the
    // model has them: a part moved by a fifth of a pixel is still joined.
    mesh.nodes[std::size_t(parts[2])].x += 0.2 * mesh.frame.unit;
    ASSERT_EQ(misfitsOf(mesh, 400).size(), 1u);
    EXPECT_EQ(joinNodesAt(mesh, centre, 400), 3);
    mesh.sets.erase("centre");
    EXPECT_EQ(mesh, before);
}

}  // namespace
