// A solved study in the session: solved again at every drag, nudge and
// change of the study while it is shown, and left by any other command;
// drawn exaggerated by the chosen factor over the dashed mesh as it
// stands, with the free motion of a system that cannot be solved and the
// stress field's scale; and the table of every formulation's figure.

#include "Session.h"
#include "SessionFixture.h"
#include "ViewAids.h"
#include "support/ReadyMadeMeshByName.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <sys/resource.h>

namespace {

class SessionSolveTest : public SessionFixture {
protected:
    // A 4 x 1 cantilever of four-node elements, cells 1 wide, under the end
    // shear of 1, on the checkerboard, solved.
    void solveCantilever() {
        session.run([this] { session.editor.Button6Click(); });
        ASSERT_FALSE(session.showNewMesh(FourNodeQuad, 4, 1));
        ASSERT_FALSE(session.command(Session::Command::SolveStudy));
        ASSERT_TRUE(session.shownStudy.solution());
    }
    const Solution& solved() const { return std::get<Solution>(session.shownStudy.solution()->solved); }
    const Mesh& mesh() const { return *session.editor.shownMesh(); }
    // The mesh as the element view shows it.
    Element meshElement(int e) const { return elementOnView(mesh(), e, session.editor.Image2.Width()); }
    std::vector<TPoint> meshPixels() const { return nodePixels(mesh(), session.editor.Image2.Width()); }
    // Node n's pixel on the 400-pixel view.
    TPoint pixelOf(int n) const { return CentredToPixel(400, 400, meshPixels()[std::size_t(n)].X, meshPixels()[std::size_t(n)].Y); }
    static bool anyNotANumber(const std::string& text) {
        return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos || text.find("\u221E") != std::string::npos ||
               text.find("undefined") != std::string::npos;
    }
};

// Dragging the tip's top node up 20 pixels, 5 at a time: every move changes
// the tip's deflection, solved again at each, the
// solution stays shown after the node is let go, the drag is one step,
// and what it shows is what a fresh solve of the moved mesh shows.
TEST_F(SessionSolveTest, EveryMoveOfADragSolvesAgainAsOneStep) {
    solveCantilever();
    const double before = solved().displacements(2 * 9 + 1);
    const std::size_t steps = session.history.steps();
    const TPoint tip = pixelOf(9);
    ASSERT_FALSE(session.pressElementView(tip.X, tip.Y));
    ASSERT_TRUE(session.shownStudy.solution()) << "a press that grabs a node leaves the solution shown";
    std::vector<double> tips;
    for (int dy = 5; dy <= 20; dy += 5) {
        ASSERT_FALSE(session.dragNodeTo(tip.X, tip.Y - dy));
        ASSERT_TRUE(session.shownStudy.solution());
        tips.push_back(solved().displacements(2 * 9 + 1));
        EXPECT_EQ(session.notice.rfind("Solved: at the middle of the loaded edge", 0), 0u) << session.notice;
    }
    ASSERT_FALSE(session.command(Session::Command::ReleaseNode));
    ASSERT_TRUE(session.shownStudy.solution());
    EXPECT_EQ(session.history.steps(), steps + 1);
    EXPECT_NE(tips.front(), before);
    for (std::size_t k = 1; k < tips.size(); ++k) EXPECT_NE(tips[k], tips[k - 1]) << "move " << k + 1;
    const PixelVector live = session.editor.Image2.bitmap()->pixels().pixels();
    const Eigen::VectorXd liveDisplacements = solved().displacements;
    ASSERT_FALSE(session.command(Session::Command::SolveStudy));
    EXPECT_TRUE(session.editor.Image2.bitmap()->pixels().pixels() == live);
    EXPECT_EQ(solved().displacements, liveDisplacements);
    // The fresh solve drew what the drag's step holds, so it is no step:
    // undo takes back the drag, to the first solve, shown solved, and then that solve.
    session.command(Session::Command::Undo);
    EXPECT_TRUE(session.shownStudy.solution());
    session.command(Session::Command::Undo);
    EXPECT_FALSE(session.shownStudy.solution());
    EXPECT_EQ(mesh().nodes, structuredMesh(FourNodeQuad, 4, 1).nodes);
}

// A drag that folds an element names it and shows nothing solved; dragged
// back within the same drag, the solve is shown again.
TEST_F(SessionSolveTest, ADragThroughAFoldNamesTheElementAndSolvesAgainAfter) {
    solveCantilever();
    const TPoint node = pixelOf(6);  // the top of the first inner column, over element 1
    ASSERT_FALSE(session.pressElementView(node.X, node.Y));
    ASSERT_FALSE(session.dragNodeTo(node.X - 80, node.Y));  // past the clamped column: element 1 folds
    EXPECT_FALSE(session.shownStudy.solution());
    EXPECT_EQ(session.notice.rfind("Element 1, the file's mesh.elements[0], is degenerate, folded or mirrored", 0), 0u) << session.notice;
    EXPECT_FALSE(anyNotANumber(session.statusLine())) << session.statusLine();
    ASSERT_FALSE(session.dragNodeTo(node.X, node.Y));
    ASSERT_TRUE(session.shownStudy.solution());
    EXPECT_EQ(session.notice.rfind("Solved", 0), 0u) << session.notice;
    session.command(Session::Command::ReleaseNode);
}

// A nudge and a change of the study solve again; a command that is not the
// solve's (Transform) leaves the solution, and the next drag only moves the node.
TEST_F(SessionSolveTest, ANudgeAndTheStudySolveAgainAndOtherCommandsLeaveTheSolution) {
    solveCantilever();
    const double stiff = solved().displacements(2 * 9 + 1);
    Study softer = *session.study;
    softer.material.E /= 2;
    ASSERT_FALSE(session.setStudy(softer));
    EXPECT_NEAR(solved().displacements(2 * 9 + 1), 2 * stiff, 1e-12 * std::fabs(stiff)) << "half as stiff, twice the deflection";
    session.editor.nodeEditing.selectNode(1);  // node 1
    ASSERT_TRUE(session.nodeKey(Session::NodeKey::Right, false).taken);
    ASSERT_TRUE(session.shownStudy.solution());
    EXPECT_NE(solved().displacements(2 * 9 + 1), 2 * stiff);
    ASSERT_FALSE(session.command(Session::Command::TransformShown));
    EXPECT_FALSE(session.shownStudy.solution());
    EXPECT_FALSE(session.shownStudy.solving());
    const TPoint tip = pixelOf(9);
    session.pressElementView(tip.X, tip.Y);
    session.dragNodeTo(tip.X, tip.Y - 10);
    EXPECT_FALSE(session.shownStudy.solution());
}

// The displacements drawn times the chosen factor, in the view's pixels:
// one unit of the model is 1 / pixel of them on the 400-pixel view.
TEST_F(SessionSolveTest, TheChosenExaggerationMovesEachNodeByItsDisplacementTimesTheFactor) {
    solveCantilever();
    SolutionDrawing drawing = session.solutionDrawing;
    drawing.exaggeration = 2000;
    ASSERT_FALSE(session.setSolutionDrawing(drawing));
    const double pixel = mesh().frame.unit;
    for (int n = 0; n < int(mesh().nodes.size()); ++n)
        for (int d = 0; d < 2; ++d) {
            const int at = d ? meshPixels()[std::size_t(n)].Y : meshPixels()[std::size_t(n)].X;
            const int drawn = d ? session.shownStudy.solution()->deformed[std::size_t(n)].Y : session.shownStudy.solution()->deformed[std::size_t(n)].X;
            EXPECT_EQ(drawn - at, std::lround(2000 * solved().displacements(2 * n + d) / pixel)) << "node " << n + 1;
        }
    EXPECT_NE(session.notice.find("drawn 2000 times as large"), std::string::npos) << session.notice;
    // The largest factor the window offers draws the nodes far outside the view, within bounds, and nothing breaks.
    drawing.exaggeration = 1e9;
    ASSERT_FALSE(session.setSolutionDrawing(drawing));
    for (const TPoint& p : session.shownStudy.solution()->deformed) EXPECT_LE(std::max(std::abs(p.X), std::abs(p.Y)), 1000000);
    drawing.exaggeration = 2000;
    ASSERT_FALSE(session.setSolutionDrawing(drawing));
    // The outline as it stands, dashed, and deformed: the 4 x 1 mesh's ten
    // outer sides, as it stands each on the rectangle round its nodes.
    AidPixels pixels;
    const ElementViewAids aids = elementViewAids(session, pixels);
    ASSERT_TRUE(aids.mesh);
    ASSERT_EQ(aids.mesh->undeformed.size(), 10u);
    EXPECT_EQ(aids.mesh->deformed.size(), 10u);
    const TPoint lowerLeft = pixelOf(0), upperRight = pixelOf(int(mesh().nodes.size()) - 1);
    for (const std::vector<ViewPoint>& side : aids.mesh->undeformed)
        for (const ViewPoint& p : side)
            EXPECT_TRUE(p.x == lowerLeft.X || p.x == upperRight.X || p.y == lowerLeft.Y || p.y == upperRight.Y) << p.x << ", " << p.y;
    EXPECT_EQ(aids.mesh->stress, nullptr) << "the stress field is off at start";
    // Views of another width leave the solution: its nodes were the old view's pixels.
    session.resizeViews(800, 800, 2);
    EXPECT_FALSE(session.shownStudy.solution());
    EXPECT_TRUE(elementViewAids(session, pixels).mesh->undeformed.empty());
}

// The stress field takes Mesh Quality's place over the deformed mesh, with
// its scale: von Mises from 0, a component of either sign about 0.
TEST_F(SessionSolveTest, TheStressFieldAndItsScaleTakeMeshQualitysPlace) {
    solveCantilever();
    session.aids.meshQuality = true;
    EXPECT_TRUE(colourScalesShown(session).quality);
    SolutionDrawing drawing = session.solutionDrawing;
    drawing.stress = true;
    session.setSolutionDrawing(drawing);
    ColourScalesShown scales = colourScalesShown(session);
    EXPECT_FALSE(scales.quality);
    ASSERT_TRUE(scales.stress);
    EXPECT_EQ(scales.stress->caption, "von Mises");
    EXPECT_EQ(scales.stress->from, 0);
    AidPixels pixels;
    ElementViewAids aids = elementViewAids(session, pixels);
    ASSERT_TRUE(aids.mesh && aids.mesh->stress);
    EXPECT_FALSE(aids.mesh->quality);
    EXPECT_EQ(aids.mesh->stress->cells.size(), aids.mesh->stress->colours.size());
    EXPECT_GE(aids.mesh->stress->cells.size(), 4u * 4u);
    drawing.component = StressComponent::SigmaX;
    session.setSolutionDrawing(drawing);
    scales = colourScalesShown(session);
    ASSERT_TRUE(scales.stress);
    EXPECT_EQ(scales.stress->caption, "\u03C3x");
    EXPECT_EQ(scales.stress->from, -scales.stress->to);
    EXPECT_GT(scales.stress->to, 0);
}

// Reduced integration on the cantilever leaves hourglass motions: named,
// one of them drawn (the nodes moved, the picture changed), no number that
// is not one shown; a study that cannot be posed shows nothing solved.
TEST_F(SessionSolveTest, AnUnsolvableSystemDrawsAFreeMotionAndABadStudyNothing) {
    solveCantilever();
    const PixelVector solvedPicture = session.editor.Image2.bitmap()->pixels().pixels();
    Study reduced = *session.study;
    reduced.formulation.choose(FourNodeQuad, int(FourNodeFormulation::Reduced));
    ASSERT_FALSE(session.setStudy(reduced));
    ASSERT_TRUE(session.shownStudy.solution());
    ASSERT_TRUE(std::holds_alternative<Unsolvable>(session.shownStudy.solution()->solved));
    EXPECT_EQ(session.notice.rfind("The system cannot be solved: the supports leave ", 0), 0u);
    EXPECT_NE(session.notice.find("the picture shows one of them"), std::string::npos) << session.notice;
    EXPECT_NE(session.shownStudy.solution()->deformed, meshPixels());
    EXPECT_FALSE(session.editor.Image2.bitmap()->pixels().pixels() == solvedPicture);
    EXPECT_FALSE(anyNotANumber(session.statusLine())) << session.statusLine();
    for (auto change : {+[](Study& s) { s.material.nu = 0.5, s.material.analysis = Analysis::PlaneStrain; },
                        +[](Study& s) { s.material.E = 0; }}) {
        Study bad = *session.study;
        bad.formulation.choose(FourNodeQuad, int(FourNodeFormulation::Full));
        change(bad);
        ASSERT_FALSE(session.setStudy(bad));
        EXPECT_EQ(session.notice.rfind("The study cannot be posed: ", 0), 0u) << session.notice;
        EXPECT_FALSE(session.shownStudy.solution());
        EXPECT_FALSE(anyNotANumber(session.statusLine())) << session.statusLine();
    }
}

// The study is kept in the element file: a study changed after the save is
// a change of the document, and changed back is none.
TEST_F(SessionSolveTest, AStudyChangedIsAChangeOfTheDocument) {
    session.run([this] { session.editor.Button6Click(); });
    ASSERT_FALSE(session.showNewMesh(FourNodeQuad, 2, 1));
    ASSERT_FALSE(session.saveElementFile(scratchPath("study.isoel")));
    EXPECT_FALSE(session.document.changed());
    const Study saved = *session.study;
    Study stiffer = saved;
    stiffer.material.E = 3;
    session.setStudy(stiffer);
    EXPECT_TRUE(session.document.changed());
    session.setStudy(saved);
    EXPECT_FALSE(session.document.changed());
}

// The table on MacNeal and Harder's regular beam: the four-node element
// locks (0.093 of beam theory's 0.1081 as published), reduced integration
// cannot be solved, QM6 nearly reaches it; as text and as LaTeX.
TEST_F(SessionSolveTest, TheFormulationsTableComparesEveryFormulationOfTheMesh) {
    session.run([this] { session.editor.Button6Click(); });
    ASSERT_FALSE(session.placeReadyMadeMesh(readyMadeMeshNamed("MacNeal\u2013Harder beam, regular")));
    session.command(Session::Command::CompareFormulations);
    const StudyTable* table = session.shownStudy.formulationTable();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 4u);
    EXPECT_TRUE(table->published);
    EXPECT_EQ(table->rows[0].formulation, "four-node, full 2 \u00D7 2");
    ASSERT_TRUE(table->rows[0].figures && table->rows[0].figures->ratio);
    EXPECT_NEAR(*table->rows[0].figures->ratio, 0.093, 0.001);
    EXPECT_FALSE(table->rows[1].figures);
    EXPECT_EQ(table->rows[1].failure.rfind("cannot be solved: ", 0), 0u) << table->rows[1].failure;
    ASSERT_TRUE(table->rows[2].figures && table->rows[2].figures->ratio);
    EXPECT_EQ(table->rows[2].formulation, "four-node, QM6");
    EXPECT_NEAR(*table->rows[2].figures->ratio, 0.993, 0.01);
    const std::string text = studyTableText(*table);
    EXPECT_EQ(text.substr(0, text.find('\n')), "formulation\tv at the load point\tratio to the published value\tstrain energy");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    const std::string latex = studyTableLatex(*table, 4);
    EXPECT_EQ(latex.rfind("\\begin{tabular}{lrrr}\n", 0), 0u) << latex;
    EXPECT_NE(latex.find("four-node, full 2 $\\times$ 2 & $"), std::string::npos) << latex;
    EXPECT_NE(latex.find("\\multicolumn{3}{l}{cannot be solved: "), std::string::npos) << latex;
    // Made for this mesh and study: another study, or a moved node, and there is none.
    Study other = *session.study;
    other.material.E *= 2;
    session.setStudy(other);
    EXPECT_FALSE(session.shownStudy.formulationTable());
    session.command(Session::Command::CompareFormulations);
    ASSERT_TRUE(session.shownStudy.formulationTable());
    session.editor.nodeEditing.selectNode(1);
    session.nodeKey(Session::NodeKey::Up, false);
    EXPECT_FALSE(session.shownStudy.formulationTable());
}

// The address space this process has mapped now, from the kernel's count.
std::size_t mappedBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0) return std::size_t(std::stoull(line.substr(7))) * 1024;
    return 0;
}

// A solve that runs out of memory part way says so and takes itself back:
// the views show what they showed, and with the memory back it solves.
// Run in a child, so that the limit on its memory ends with it.
TEST_F(SessionSolveTest, ASolveThatRunsOutOfMemoryIsAMessageAndChangesNothing) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than a limit of a few megabytes more would leave";
#endif
    session.run([this] { session.editor.Button6Click(); });
    ASSERT_FALSE(session.showNewMesh(NineNodeQuad, 32, 32));
    const PixelVector before = session.editor.Image2.bitmap()->pixels().pixels();
    const Mesh unsolved = mesh();
    const std::size_t steps = session.history.steps();
    auto check = [](bool holds, const char* what) {
        if (!holds) {
            std::fprintf(stderr, "%s\n", what);
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            const rlim_t unlimited = limit.rlim_cur;
            limit.rlim_cur = rlim_t(mappedBytes() + (8u << 20));
            setrlimit(RLIMIT_AS, &limit);
            const std::optional<std::string> failure = session.command(Session::Command::SolveStudy);
            limit.rlim_cur = unlimited;
            setrlimit(RLIMIT_AS, &limit);
            check(failure == std::optional<std::string>("There is not enough memory for this: nothing was changed."), "no message");
            check(session.editor.Image2.bitmap()->pixels().pixels() == before, "the element view changed");
            check(mesh().nodes == unsolved.nodes && session.history.steps() == steps, "the mesh or the history changed");
            check(!session.shownStudy.solution(), "a solution is shown");
            check(!session.command(Session::Command::SolveStudy) && session.shownStudy.solution(), "it does not solve with the memory back");
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace

namespace {

// Cook's membrane as the menu places it solves the published shape on any
// view: the four-node element's 4 x 4 mesh deflects 18.30 at the middle of
// its loaded edge, as published, however the view rounds its nodes to pixels.
TEST(SessionCook, TheReadyMadeMembraneGivesThePublishedDeflectionOnAnyView) {
    for (int side : {400, 600, 800}) {
        SCOPED_TRACE(side);
        Session session(side, side);
        ASSERT_FALSE(session.placeReadyMadeMesh(readyMadeMeshNamed("Cook's membrane, 4 \u00D7 4 four-node")));
        ASSERT_FALSE(session.command(Session::Command::SolveStudy));
        ASSERT_TRUE(session.shownStudy.solution());
        const std::optional<Figures>& figures = session.shownStudy.solution()->figures;
        ASSERT_TRUE(figures && figures->point);
        EXPECT_NEAR((*figures->point)[1], 18.30, 0.005);
    }
}

}  // namespace
