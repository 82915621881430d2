// A mesh in the session: shown, pressed and dragged with its shared nodes,
// transformed, split and joined, undone, saved and opened, and what the
// status line and the inspector say of the element under the pointer.

#include "MeshTransform.h"
#include "NodePlacement.h"
#include "Session.h"
#include "SessionFixture.h"
#include "ViewAids.h"
#include "support/ReadyMadeMeshByName.h"
#include "support/ScratchFolder.h"
#include "support/TestPictureReader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SessionMeshTest : public SessionFixture {
protected:
    const Mesh& mesh() const { return *session.editor.shownMesh(); }
    // The mesh as the element view shows it.
    Element meshElement(int e) const { return elementOnView(mesh(), e, session.editor.Image2.Width()); }
    std::vector<TPoint> meshPixels() const { return nodePixels(mesh(), session.editor.Image2.Width()); }
    PixelVector elementPixels() const { return session.editor.Image2.bitmap()->pixels().pixels(); }
    TColor elementPixel(int x, int y) const { return session.editor.Image2.bitmap()->pixels().pixel(x, y); }
    void pointAt(int px, int py) { session.inspection.pointerAt({PointerPlace::Over::ElementView, px, py}); }
};

// A 2 x 2 four-node mesh on the 400-pixel view: nodes 100 px apart from
// (-100, -100), numbered row by row from the lower left, so node 5 is the
// centre (0, 0) at pixel (200, 200).
TEST_F(SessionMeshTest, ANewMeshShowsItsNodesAndOutlinesAndNumbersItsNodesRowByRow) {
    ASSERT_FALSE(session.showNewMesh(FourNodeQuad, 2, 2));
    ASSERT_TRUE(session.editor.shownMesh());
    EXPECT_FALSE(session.editor.shownElement()) << "the single element is not shown";
    const std::optional<std::vector<Session::NodeRow>> rows = session.nodeCoordinates();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 9u);
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ((*rows)[std::size_t(n)].number, n + 1);
        EXPECT_EQ((*rows)[std::size_t(n)].at, (TPoint{-100 + 100 * (n % 3), -100 + 100 * (n / 3)}));
    }
    // Each node's marker is a 5 x 5 box, black edged and white inside,
    // round its pixel; the outlines are black between the nodes.
    for (auto [x, y] : {std::pair{100, 300}, {200, 200}, {300, 100}}) {
        EXPECT_EQ(elementPixel(x, y), clWhite);
        EXPECT_EQ(elementPixel(x - 2, y - 2), clBlack);
    }
    EXPECT_EQ(elementPixel(150, 200), clBlack) << "the shared edge between elements 1 and 3";
    EXPECT_EQ(elementPixel(150, 150), clWhite);
    EXPECT_NE(session.notice.find("2 \u00D7 2 four-node elements: Mesh of 4 elements is valid"), std::string::npos) << session.notice;
}

// A drag moves the node in every element that holds it, as one step.
TEST_F(SessionMeshTest, DraggingASharedNodeMovesItInEveryElementAsOneStep) {
    session.showNewMesh(FourNodeQuad, 2, 2);
    const PixelVector before = elementPixels();
    const std::size_t steps = session.history.steps();
    session.run([this] { session.editor.pressElementView(201, 199); });
    ASSERT_TRUE(session.editor.nodeEditing.grabbedNode());
    EXPECT_EQ(session.editor.nodeEditing.grabbedNode()->index, 4);
    for (int x : {205, 210, 220}) session.run([this, x] { session.editor.nodeEditing.dragNodeTo(x, 190, false); });
    session.command(Session::Command::ReleaseNode);
    EXPECT_EQ(session.history.steps(), steps + 1);
    // Node 5 is corner 3 of element 1, 4 of element 2, 2 of element 3 and 1 of element 4 (counter-clockwise from the lower left).
    const std::pair<int, int> corners[] = {{0, 2}, {1, 3}, {2, 1}, {3, 0}};
    for (auto [e, k] : corners) EXPECT_EQ(meshElement(e).node(k), (TPoint{20, 10})) << "element " << e + 1;
    EXPECT_EQ(elementPixel(220, 190), clWhite);
    EXPECT_EQ(elementPixel(218, 188), clBlack);
    ASSERT_FALSE(session.command(Session::Command::Undo));
    EXPECT_EQ(meshPixels()[4], (TPoint{0, 0}));
    EXPECT_TRUE(elementPixels() == before);
    ASSERT_FALSE(session.command(Session::Command::Redo));
    EXPECT_EQ(meshPixels()[4], (TPoint{20, 10}));
}

// Transform (Ctrl+T) on a 1 x 1 mesh of each kind draws what the kind's
// own Transform draws from the same nodes; undo and redo bring it back.
TEST_F(SessionMeshTest, TransformOnAOneByOneMeshIsTheKindsTransformAndUndoes) {
    struct Case {
        const ElementKind* kind;
        Session::Command start, transform;
    };
    for (const Case& c : {Case{&FourNodeQuad, Session::Command::DrawFourNodes, Session::Command::TransformFourNodes},
                          Case{&EightNodeQuad, Session::Command::DrawEightNodes, Session::Command::TransformEightNodes},
                          Case{&NineNodeQuad, Session::Command::DrawNodePoly, Session::Command::TransformKind}}) {
        SCOPED_TRACE(c.kind->texts.name);
        session.editor.setPlacementState({});
        session.run([this] { session.editor.Button6Click(); });
        session.command(c.start, c.kind);
        const Mesh oneByOne = structuredMesh(*c.kind, 1, 1);
        const std::vector<TPoint> pixels = nodePixels(oneByOne, 400);
        for (int n : oneByOne.elements[0].nodes) {
            const TPoint p = CentredToPixel(400, 400, pixels[std::size_t(n)].X, pixels[std::size_t(n)].Y);
            session.run([&] { session.editor.Image2MouseDown(p.X + (n % 3) * 7 - 7, p.Y + (n % 2) * 9 - 4); });
        }
        session.command(c.transform, c.kind);
        const PixelVector kinds = elementPixels();
        // The same skewed nodes as a mesh.
        Mesh skewed = oneByOne;
        for (int n = 0; n < int(skewed.nodes.size()); ++n) {
            const TPoint p = CentredToPixel(400, 400, pixels[std::size_t(n)].X, pixels[std::size_t(n)].Y);
            skewed.nodes[std::size_t(n)] = modelPointAt(skewed.frame, PixelToCentred(400, 400, p.X + (n % 3) * 7 - 7, p.Y + (n % 2) * 9 - 4), 400);
        }
        session.run([&] { session.editor.showMesh(skewed); });
        const PixelVector nodesDrawn = elementPixels();
        ASSERT_FALSE(session.command(Session::Command::TransformShown));
        EXPECT_TRUE(elementPixels() == kinds);
        EXPECT_TRUE(session.editor.meshTransformed());
        ASSERT_FALSE(session.command(Session::Command::Undo));
        EXPECT_TRUE(elementPixels() == nodesDrawn);
        ASSERT_FALSE(session.command(Session::Command::Redo));
        EXPECT_TRUE(elementPixels() == kinds);
    }
}

// Split Node gives each element its own node at the place; dragging one
// opens a crack, which the status line names; Join Nodes mends it.
TEST_F(SessionMeshTest, SplitNodeOpensACrackAndJoinNodesMendsIt) {
    session.showNewMesh(FourNodeQuad, 2, 2);
    const Mesh whole = mesh();
    for (int k = 0; k < 5; ++k) session.nodeKey(Session::NodeKey::Next, false);
    ASSERT_EQ(session.editor.nodeEditing.selectedNode(), 4);
    ASSERT_FALSE(session.command(Session::Command::SplitNode));
    EXPECT_EQ(session.notice, "Node 5 is split into 4 nodes, one for each element that held it: drag one to open a crack");
    ASSERT_EQ(mesh().nodes.size(), 12u);
    session.notice.clear();
    EXPECT_EQ(session.statusLine(),
              "Mesh of 4 elements is valid: det J from 2500 to 2500 px\u00B2 (stretched by 0.25 to 0.25). "
              "Nodes 5, 10, 11 and 12 lie at one place but are not one node");
    // Node 5 is now element 1's alone: moving it leaves the other three where they were.
    session.nodeKey(Session::NodeKey::Right, true);
    EXPECT_EQ(meshElement(0).node(2), (TPoint{10, 0}));
    for (auto [e, k] : {std::pair{1, 3}, {2, 1}, {3, 0}}) EXPECT_EQ(meshElement(e).node(k), (TPoint{0, 0}));
    session.nodeKey(Session::NodeKey::Left, true);
    ASSERT_FALSE(session.command(Session::Command::JoinNodes));
    EXPECT_EQ(session.notice, "4 nodes at one place are one node again");
    EXPECT_EQ(mesh(), whole);
    EXPECT_EQ(session.editor.nodeEditing.selectedNode(), 4);
    // Four undo steps back: the join, two nudges and the split.
    for (int k = 0; k < 4; ++k) session.command(Session::Command::Undo);
    EXPECT_EQ(mesh(), whole);
    session.command(Session::Command::Redo);
    EXPECT_EQ(mesh().nodes.size(), 12u);
}

// Moving the centre node of a 2 x 2 four-node mesh to (-30, -30) pulls
// element 1's corner in. Shared, the node moves the other three elements'
// corners with it and the picture stays whole; split, the other three keep
// theirs at (0, 0), and the carried picture has a gap where element 1 no
// longer reaches: round centred (-8, -8), outside its new edges and inside
// no other element.
TEST_F(SessionMeshTest, AfterSplitNodeAMoveOpensTheGapItPredicts) {
    for (bool split : {false, true}) {
        SCOPED_TRACE(split ? "split" : "shared");
        session.editor.setPlacementState({});
        session.run([this] { session.editor.Button6Click(); });
        session.showNewMesh(FourNodeQuad, 2, 2);
        for (int k = 0; k < 5; ++k) session.nodeKey(Session::NodeKey::Next, false);
        if (split) session.command(Session::Command::SplitNode);
        for (int k = 0; k < 3; ++k) {
            session.nodeKey(Session::NodeKey::Left, true);
            session.nodeKey(Session::NodeKey::Down, true);
        }
        ASSERT_EQ(meshElement(0).node(2), (TPoint{-30, -30}));
        ASSERT_FALSE(session.command(Session::Command::TransformShown));
        int white = 0;
        for (int y = -11; y <= -5; ++y)
            for (int x = -11; x <= -5; ++x) white += elementPixel(200 + x, 200 - y) == clWhite;
        EXPECT_EQ(white, split ? 49 : 0);
        // Far from the crack both pictures are whole.
        EXPECT_NE(elementPixel(260, 140), clWhite);
    }
}

// The status line and the inspector follow the element under the pointer,
// at the point's local (xi, eta) there: centred (-50, -50) is the middle
// of element 1, of half sides 50, so det J = 50 x 50.
TEST_F(SessionMeshTest, TheStatusLineAndTheInspectorFollowTheElementUnderThePointer) {
    session.showNewMesh(FourNodeQuad, 2, 2);
    session.notice.clear();
    pointAt(150, 250);
    EXPECT_EQ(session.statusLine(),
              "Pixel (150, 250), centred (\u221250, \u221250): element 1 of 4: (\u03BE, \u03B7) = (0, 0), det J = 2500 px\u00B2 (stretched by 0.25)");
    // The editor's own status line finds the element under the pointer itself.
    EXPECT_EQ(statusLineText(session.editor, "", PointerPlace{PointerPlace::Over::ElementView, 150, 250}), session.statusLine());
    pointAt(275, 125);  // centred (75, 75): element 4, (0.5, 0.5)
    EXPECT_EQ(session.inspection.inspectedMeshElement(), 3);
    ASSERT_EQ(session.inspection.pointsUnderPointer().size(), 1u);
    EXPECT_DOUBLE_EQ(session.inspection.pointsUnderPointer()[0].xi, 0.5);
    EXPECT_DOUBLE_EQ(session.inspection.pointsUnderPointer()[0].eta, 0.5);
    EXPECT_EQ(session.inspection.inspectedElement()->element.node(0), (TPoint{0, 0}));
    EXPECT_EQ(session.inspection.inspectedElement()->element.node(2), (TPoint{100, 100}));
    EXPECT_EQ(session.inspection.inspectedPoints().where, "Element 4 of 4. Under the pointer: element view, pixel (275, 125)");
    ASSERT_TRUE(session.inspection.quality());
    EXPECT_EQ(session.inspection.meshQuality()->rows.size(), 6u) << "four elements, the smallest and the largest";
    pointAt(10, 10);
    EXPECT_EQ(session.statusLine(), "Pixel (10, 10), centred (\u2212190, 190): outside the mesh");
    EXPECT_EQ(session.inspection.inspectedMeshElement(), 3) << "the last element under the pointer stays inspected";
}

// "Four-node beside eight-node": the squares [-100, 0] and [0, 100] x
// [-50, 50] share the edge x = 0, whose midside node (0, 0) only the
// eight-node element has. Moved to (20, 0), it bows that element's side
// to the right while the four-node element's side stays straight: the
// carried picture opens between them, at (8, 0), and closes again when
// the node goes back.
TEST_F(SessionMeshTest, MovingAMidsideNodeOneNeighbourLacksOpensAGap) {
    session.run([this] { session.editor.Button6Click(); });
    session.placeReadyMadeMesh(readyMadeMeshNamed("Four-node beside eight-node"));
    session.aids.liveTransform = true;
    int at = 200;
    for (int x : {200, 220, 200}) {
        session.run([this, at] { session.editor.pressElementView(at, 200); });
        ASSERT_TRUE(session.editor.nodeEditing.grabbedNode());
        session.run([this, x] { session.editor.nodeEditing.dragNodeTo(x, 200, true); });
        session.command(Session::Command::ReleaseNode);
        at = x;
        EXPECT_EQ(elementPixel(208, 200) == clWhite, x == 220) << "the node at x " << x - 200;
        EXPECT_NE(elementPixel(150, 200), clWhite) << "the four-node element's picture is whole";
    }
}

// Jacobian at Pointer on a mesh draws its frame on the inspected element
// and on that element's cell of the layout: at centred (75, 75), the
// middle of element 4's cell, half a side 50, a step of 0.2 in xi is 10 px.
TEST_F(SessionMeshTest, JacobianAtPointerDrawsOnTheInspectedElementAndItsCellOfTheLayout) {
    session.showNewMesh(FourNodeQuad, 2, 2);
    session.aids.jacobianAtPointer = true;
    pointAt(275, 125);
    AidPixels pixels;
    const ReferenceViewAids reference = referenceViewAids(session, pixels);
    ASSERT_TRUE(reference.mesh);
    ASSERT_EQ(reference.mesh->frames.size(), 1u);
    const JacobianFrame& frame = reference.mesh->frames[0];
    EXPECT_DOUBLE_EQ(frame.origin.x, 75);
    EXPECT_DOUBLE_EQ(frame.origin.y, 75);
    EXPECT_DOUBLE_EQ(frame.xiArrow.x, 85);
    EXPECT_DOUBLE_EQ(frame.etaArrow.y, 85);
    const ElementViewAids element = elementViewAids(session, pixels);
    ASSERT_EQ(element.jacobianFrames.size(), 1u);
    EXPECT_DOUBLE_EQ(element.jacobianFrames[0].origin.x, 75);
    EXPECT_DOUBLE_EQ(element.jacobianFrames[0].xiArrow.x, 85);
}

// A design command leaves the mesh for its element; undo brings the mesh back.
TEST_F(SessionMeshTest, TheDesignsCommandsLeaveTheMeshAndUndoBringsItBack) {
    session.showNewMesh(EightNodeQuad, 3, 2);
    const Mesh shown = mesh();
    session.run([this] { session.editor.Button5Click(); });
    EXPECT_FALSE(session.editor.shownMesh());
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}})
        session.run([this, x, y] { session.editor.Image2MouseDown(x, y); });
    EXPECT_EQ(session.editor.nodeTables().LastNode4, 3) << "presses place the element's nodes again";
    session.nodeKey(Session::NodeKey::Next, false);
    ASSERT_EQ(session.editor.nodeEditing.selectedNode(), 0) << "the element's node 1 selected";
    for (int k = 0; k < 5; ++k) session.command(Session::Command::Undo);
    ASSERT_TRUE(session.editor.shownMesh());
    EXPECT_EQ(mesh(), shown);
    // A node of the element selected before the undo does not keep the mesh's keys from selecting.
    ASSERT_FALSE(session.nodeKey(Session::NodeKey::Next, false).failure);
    EXPECT_EQ(session.editor.nodeEditing.selectedNode(), 0);
}

// The patch test holds its boundary, and nothing else loads it: the
// supports' forces balance, and each sum reads 0 where it is 0 up to the
// rounding of the forces summed, as the other sums do.
TEST_F(SessionMeshTest, TheSupportsForcesThatBalanceRead0) {
    for (const char* patch : {"MacNeal\u2013Harder patch, four-node", "MacNeal\u2013Harder patch, eight-node"}) {
        session.placeReadyMadeMesh(readyMadeMeshNamed(patch));
        ASSERT_FALSE(session.command(Session::Command::SolveStudy));
        EXPECT_NE(session.notice.find("the supports' forces (0, 0)"), std::string::npos) << patch << ": " << session.notice;
    }
}

// A mesh saved and opened again is the same mesh, transformed as it was;
// opened into a view of another size its nodes are scaled half to even.
TEST_F(SessionMeshTest, AMeshSavedIsTheMeshOpened) {
    session.run([this] { session.editor.Button6Click(); });
    session.placeReadyMadeMesh(readyMadeMeshNamed("MacNeal\u2013Harder patch, eight-node"));
    session.command(Session::Command::TransformShown);
    const std::string path = scratchPath("patch.isoel");
    ASSERT_FALSE(session.saveElementFile(path));
    EXPECT_FALSE(session.document.changed());

    Session other(400, 400);
    other.editor.pictures.pictureReader = testPictureReader();
    ASSERT_FALSE(other.openElementFile(path));
    ASSERT_TRUE(other.editor.shownMesh());
    EXPECT_EQ(*other.editor.shownMesh(), mesh());
    EXPECT_TRUE(other.editor.meshTransformed());
    EXPECT_TRUE(other.editor.Image2.bitmap()->pixels().pixels() == elementPixels());
    // The study comes with it: the patch's 0.24 units in 240 pixels.
    ASSERT_TRUE(other.study);
    EXPECT_DOUBLE_EQ(other.editor.shownMesh()->frame.unit, 0.001);
    EXPECT_EQ(*other.study, *session.study);

    // A wider view shows the same model, its nodes twice as far out.
    Session wider(800, 800);
    wider.editor.pictures.pictureReader = testPictureReader();
    ASSERT_FALSE(wider.openElementFile(path));
    EXPECT_EQ(*wider.editor.shownMesh(), mesh());
    const std::vector<TPoint> wide = nodePixels(*wider.editor.shownMesh(), 800);
    for (std::size_t n = 0; n < mesh().nodes.size(); ++n) EXPECT_EQ(wide[n], (TPoint{2 * meshPixels()[n].X, 2 * meshPixels()[n].Y}));
    EXPECT_EQ(wider.notice, "The mesh was saved in a 400 x 400 view: its nodes are scaled to this 800 x 800 one");
}

// A hostile mesh file is refused with the reason, and nothing changes: not
// the views, not the mesh shown, not the history.
TEST_F(SessionMeshTest, AHostileMeshFileIsRefusedAndChangesNothing) {
    session.showNewMesh(FourNodeQuad, 2, 2);
    const Mesh shown = mesh();
    const PixelVector before = elementPixels();
    const std::size_t steps = session.history.steps();
    // Two four-node elements on six nodes, the second's nodes as given.
    auto fileWith = [](const std::string& secondElement, const std::string& more = "") {
        return R"({"format": "isoparametric element", "version": 2, "view": {"width": 400, "height": 400}, "reference": "empty",
                   "aids": {"jacobian": false, "naturalLines": false, "nodeNumbers": false}, "transformed": false,
                   "mesh": {"nodes": [[0, 0], [10, 0], [20, 0], [0, 10], [10, 10], [20, 10]],
                            "reference": [[0, 0], [10, 0], [20, 0], [0, 10], [10, 10], [20, 10]],
                            "elements": [{"kind": "four-node", "nodes": [0, 1, 4, 3]}, )" +
               secondElement + more + R"(], "sets": {}}})";
    };
    std::string million;
    million.reserve(std::size_t(45) << 20);
    for (int e = 0; e < 1000000; ++e) million += R"(, {"kind": "four-node", "nodes": [1, 2, 5, 4]})";
    const std::pair<std::string, std::string> cases[] = {
        {fileWith(R"({"kind": "four-node", "nodes": [1, 2, 6, 4]})"), "Element file: mesh.elements[1].nodes[2] is not a node index from 0 to 5."},
        {fileWith(R"({"kind": "four-node", "nodes": [1, 2, 2, 4]})"), "Element file: mesh.elements[1].nodes names node 2 twice."},
        {fileWith(R"({"kind": "four-node", "nodes": [1, 2, 5, 4]})", million),
         "Element file: mesh.elements is not a list of 1 to 4096 elements."},
    };
    for (const auto& [text, message] : cases) {
        const std::string path = writeScratchFile("hostile.isoel", std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        const std::optional<std::string> failure = session.openElementFile(path);
        ASSERT_TRUE(failure);
        EXPECT_EQ(*failure, message);
        EXPECT_EQ(mesh(), shown);
        EXPECT_TRUE(elementPixels() == before);
        EXPECT_EQ(session.history.steps(), steps);
    }
}

// Element > Solve Study on a 4 x 1 cantilever of four-node elements, its
// cells 1 wide, under the end shear of 1: the supports carry the load, the
// picture is carried onto the deformed mesh (a step undo takes back), and
// a mesh that cannot be solved says why.
TEST_F(SessionMeshTest, SolveStudyDrawsTheDeformedMeshAndGivesTheFigures) {
    session.run([this] { session.editor.Button6Click(); });
    session.showNewMesh(FourNodeQuad, 4, 1);
    ASSERT_TRUE(session.study);
    EXPECT_DOUBLE_EQ(mesh().frame.unit, 4 / 200.0);
    const PixelVector undeformed = elementPixels();
    ASSERT_FALSE(session.command(Session::Command::SolveStudy));
    EXPECT_EQ(session.notice.rfind("Solved: at the middle of the loaded edge u = ", 0), 0u) << session.notice;
    EXPECT_NE(session.notice.find("the supports' forces (0, \u22121)"), std::string::npos) << session.notice;
    EXPECT_NE(session.notice.find("times as large"), std::string::npos);
    EXPECT_FALSE(elementPixels() == undeformed);
    EXPECT_EQ(mesh().nodes, structuredMesh(FourNodeQuad, 4, 1).nodes) << "the mesh itself does not move";
    ASSERT_FALSE(session.command(Session::Command::Undo));
    EXPECT_TRUE(elementPixels() == undeformed);
    ASSERT_FALSE(session.command(Session::Command::Redo));
    EXPECT_FALSE(elementPixels() == undeformed);

    session.study->formulation.choose(FourNodeQuad, int(FourNodeFormulation::Reduced));
    session.study->load = LoadCase::Tension;
    Mesh unheld = mesh();
    session.command(Session::Command::SolveStudy);
    EXPECT_EQ(session.notice.rfind("The system cannot be solved: the supports leave ", 0), 0u) << session.notice;
    session.study->formulation.choose(FourNodeQuad, int(FourNodeFormulation::Full));
    session.study->material.nu = 0.5;
    session.study->material.analysis = Analysis::PlaneStrain;
    session.command(Session::Command::SolveStudy);
    EXPECT_EQ(session.notice, "The study cannot be posed: \u03BD is not between \u22121 and 0.5, as an isotropic material needs");
}

}  // namespace
