// Pictures that outlived the state they were drawn for: each case is a
// sequence a new user tried, and what the views and the strip must show
// after it.

#include "Session.h"
#include "SessionFixture.h"
#include "ViewAids.h"
#include "support/ReadyMadeByName.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class StalePicturesTest : public SessionFixture {
protected:
    // A 4 x 1 cantilever of four-node elements on the checkerboard, cells 1 wide.
    void showCantilever() {
        session.run([this] { session.editor.Button6Click(); });
        ASSERT_FALSE(session.showNewMesh(FourNodeQuad, 4, 1));
    }
    void solveCantilever() {
        showCantilever();
        ASSERT_FALSE(session.command(Session::Command::SolveStudy));
        ASSERT_TRUE(session.shownStudy.solution());
    }
    PixelVector elementViewPixels() const { return session.editor.Image2.bitmap()->pixels().pixels(); }
    TPoint pixelOfNode(int n) const {
        const TPoint c = nodePixels(*session.editor.shownMesh(), 400)[std::size_t(n)];
        return CentredToPixel(400, 400, c.X, c.Y);
    }
    void dragNode(int n, int dx, int dy) {
        const TPoint at = pixelOfNode(n);
        ASSERT_FALSE(session.pressElementView(at.X, at.Y));
        ASSERT_FALSE(session.dragNodeTo(at.X + dx, at.Y + dy));
        ASSERT_FALSE(session.command(Session::Command::ReleaseNode));
    }
    void showStress(bool on) {
        SolutionDrawing drawing = session.solutionDrawing;
        drawing.stress = on;
        ASSERT_FALSE(session.setSolutionDrawing(drawing));
    }
    double tipDeflection() const { return std::get<Solution>(session.shownStudy.solution()->solved).displacements(2 * 9 + 1); }
    AidPixels pixels;
};

// Solve, drag a node, Undo: the step before the drag was solved, and it
// comes back solved, with its outlines and its figures; the next drag is
// solved again. Undone past the solve, nothing solved is shown.
TEST_F(StalePicturesTest, UndoingADragOfASolvedMeshShowsTheSolutionBeforeIt) {
    solveCantilever();
    const PixelVector solvedPicture = elementViewPixels();
    const std::string figures = session.notice;
    const double deflection = tipDeflection();
    dragNode(9, 0, -20);
    ASSERT_TRUE(session.shownStudy.solution());
    ASSERT_NE(tipDeflection(), deflection);

    ASSERT_FALSE(session.command(Session::Command::Undo));
    ASSERT_TRUE(session.shownStudy.solution()) << "the step undone to was solved";
    EXPECT_TRUE(session.shownStudy.solving());
    EXPECT_EQ(tipDeflection(), deflection);
    EXPECT_EQ(session.notice, figures);
    EXPECT_TRUE(elementViewPixels() == solvedPicture);
    const ElementViewAids aids = elementViewAids(session, pixels);
    EXPECT_FALSE(aids.mesh->undeformed.empty());
    EXPECT_FALSE(aids.mesh->deformed.empty());
    dragNode(9, 0, -10);
    ASSERT_TRUE(session.shownStudy.solution()) << "the next drag is solved";
    EXPECT_NE(tipDeflection(), deflection);

    // Back past the solve to the mesh as it was shown: nothing solved.
    while (session.history.canUndo() && session.shownStudy.solving()) ASSERT_FALSE(session.command(Session::Command::Undo));
    EXPECT_FALSE(session.shownStudy.solution());
    EXPECT_TRUE(elementViewAids(session, pixels).mesh->undeformed.empty());
    // And forward again to the solved steps.
    ASSERT_FALSE(session.command(Session::Command::Redo));
    EXPECT_TRUE(session.shownStudy.solution());
    EXPECT_EQ(tipDeflection(), deflection);
}

// Unticking Stress field takes away its fill, not only its scale, and the
// element view is told to paint again; ticking it again brings both back.
TEST_F(StalePicturesTest, UntickingTheStressFieldTakesItsFillAwayAndRepaints) {
    solveCantilever();
    AidRepaints repaints;
    showStress(true);
    repaints.since(session);
    ASSERT_TRUE(elementViewAids(session, pixels).mesh->stress);
    ASSERT_TRUE(colourScalesShown(session).stress);

    showStress(false);
    EXPECT_TRUE(repaints.since(session).element);
    EXPECT_FALSE(elementViewAids(session, pixels).mesh->stress);
    EXPECT_FALSE(colourScalesShown(session).stress);
    showStress(true);
    EXPECT_TRUE(repaints.since(session).element);
    EXPECT_TRUE(elementViewAids(session, pixels).mesh->stress);
}

// Saving changes nothing the views show: the solution stays, and Stress
// field then shows its fill at once, as before the save.
TEST_F(StalePicturesTest, SavingASolvedMeshKeepsItsSolution) {
    solveCantilever();
    const PixelVector solvedPicture = elementViewPixels();
    ASSERT_FALSE(session.saveElementFile(scratchPath("stale-pictures-cantilever.isoel")));
    EXPECT_TRUE(session.shownStudy.solution());
    showStress(true);
    EXPECT_TRUE(elementViewAids(session, pixels).mesh->stress);
    EXPECT_TRUE(colourScalesShown(session).stress);
    EXPECT_TRUE(elementViewPixels() == solvedPicture);
    // A drag after the save is solved as before it.
    dragNode(9, 0, -10);
    EXPECT_TRUE(session.shownStudy.solution());
}

// A solve draws the deformed picture on a cleared view, whatever was drawn
// before it: after Transform, no part of the undeformed checkerboard shows
// between the deformed picture and the dashed edges.
TEST_F(StalePicturesTest, ASolveAfterTransformShowsNothingOfTheUndeformedPicture) {
    solveCantilever();
    const PixelVector solvedAsShown = elementViewPixels();

    Session transformed(400, 400);
    transformed.editor.pictures.pictureReader = testPictureReader();
    transformed.run([&] { transformed.editor.Button6Click(); });
    ASSERT_FALSE(transformed.showNewMesh(FourNodeQuad, 4, 1));
    ASSERT_FALSE(transformed.command(Session::Command::TransformShown));
    ASSERT_FALSE(transformed.command(Session::Command::SolveStudy));
    EXPECT_TRUE(transformed.editor.Image2.bitmap()->pixels().pixels() == solvedAsShown);
    // The clamped corner's lower left pixel of the undeformed mesh is left
    // bare where the tip sags: the deformed picture covers it or the view is white.
    const TPoint tipCorner = pixelOfNode(4);  // the tip's bottom node, undeformed
    const TPoint inside{tipCorner.X - 2, tipCorner.Y - 2};
    const auto& picture = transformed.editor.Image2.bitmap()->pixels();
    EXPECT_EQ(picture.pixel(inside.X, inside.Y), session.editor.Image2.bitmap()->pixels().pixel(inside.X, inside.Y));
}

// A plotted shape function, and the continuous picture, are drawn on the
// deformed mesh the solved picture shows, not on the mesh as it stands.
TEST_F(StalePicturesTest, APlottedShapeFunctionFollowsTheSolvedPicture) {
    solveCantilever();
    session.aids.plottedNode = 10;  // the tip's top node, which sags most
    session.run([] {});
    const std::vector<Element> deformed = deformedElementsShown(session, 1);
    const MappedPoint tip = meshNodesShown(*session.editor.shownMesh(), deformed)[9];
    const ElementViewAids aids = elementViewAids(session, pixels);
    ASSERT_TRUE(aids.mesh->plottedNode);
    const ViewPoint expected = viewPointOf(400, 400, tip.x, tip.y);
    EXPECT_EQ(aids.mesh->plottedNode->x, expected.x);
    EXPECT_EQ(aids.mesh->plottedNode->y, expected.y);
    const TPoint standing = nodePixels(*session.editor.shownMesh(), 400)[9];
    EXPECT_NE(aids.mesh->plottedNode->y, viewPointOf(400, 400, standing.X, standing.Y).y);
}

// On a mesh the inspector's mode is drawn on the inspected element, so its
// legend names something the view shows; with no mode chosen, neither.
TEST_F(StalePicturesTest, TheModesLegendShowsOnlyWithTheModeDrawn) {
    showCantilever();
    session.inspector.open = true;
    session.inspector.mode = 4;
    session.run([] {});
    auto hasModeLegend = [&] {
        const std::vector<std::string> legends = aidLegends(session);
        return std::any_of(legends.begin(), legends.end(), [](const std::string& l) { return l.rfind("Mode 4 of K", 0) == 0; });
    };
    EXPECT_TRUE(hasModeLegend());
    EXPECT_FALSE(elementViewAids(session, pixels).displacedMode.empty());
    session.inspector.mode = 0;
    EXPECT_FALSE(hasModeLegend());
    EXPECT_TRUE(elementViewAids(session, pixels).displacedMode.empty());
}

// Drawing the reference under a solved mesh changes neither the mesh nor
// its picture: the step is solved as the one before it, with its outlines.
TEST_F(StalePicturesTest, DrawingTheReferenceUnderASolvedMeshKeepsItsSolution) {
    ASSERT_FALSE(session.showNewMesh(FourNodeQuad, 4, 1));
    ASSERT_FALSE(session.command(Session::Command::SolveStudy));
    const PixelVector solvedPicture = elementViewPixels();
    const std::size_t steps = session.history.steps();
    session.run([this] { session.editor.Button6Click(); });
    ASSERT_EQ(session.history.steps(), steps + 1) << "the grid is a step";
    EXPECT_TRUE(elementViewPixels() == solvedPicture);
    EXPECT_TRUE(session.shownStudy.solving());
    ASSERT_TRUE(session.shownStudy.solution());
    EXPECT_FALSE(elementViewAids(session, pixels).mesh->undeformed.empty());
}

// Undo back to a transform of an earlier reference draws it from that
// reference, and the editor says the element view is not of the one shown now.
TEST_F(StalePicturesTest, UndoToATransformOfAnEarlierReferenceSaysSo) {
    session.placeReadyMade(readyMadeNamed(FourNodeQuad, "Square"));
    ASSERT_FALSE(session.command(Session::Command::TransformShown));
    session.run([this] { session.editor.Button6Click(); });
    const TPoint node = session.editor.shownElement()->element.node(0);
    const TPoint at = CentredToPixel(400, 400, node.X, node.Y);
    ASSERT_FALSE(session.pressElementView(at.X, at.Y));
    ASSERT_FALSE(session.dragNodeTo(at.X + 10, at.Y));
    ASSERT_FALSE(session.command(Session::Command::ReleaseNode));
    ASSERT_FALSE(session.command(Session::Command::Undo));
    const ElementViewDrawing& drawing = session.editor.elementViewDrawing();
    EXPECT_EQ(drawing.what, ElementViewDrawing::What::Transform);
    EXPECT_NE(drawing.referenceRevision, session.editor.Image1.revision());
}

}  // namespace
