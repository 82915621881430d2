// Every installed lesson taken in the session as a student takes it: each
// step set up (one step undo takes back) and its check not yet holding,
// its task done as the lesson asks, and the check then holding.

#include "LessonRun.h"
#include "session/SessionFixture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

namespace {

class LessonRunTest : public SessionFixture {
protected:
    // A drag on the 400-pixel view, from and to centred points.
    void drag(TPoint from, TPoint to) {
        ASSERT_FALSE(session.pressElementView(200 + from.X, 200 - from.Y));
        ASSERT_TRUE(session.editor.nodeEditing.grabbedNode()) << "no node at " << from.X << ", " << from.Y;
        ASSERT_FALSE(session.dragNodeTo(200 + to.X, 200 - to.Y));
        ASSERT_FALSE(session.command(Session::Command::ReleaseNode));
    }
    void study(FourNodeFormulation f) {
        Study s = *session.study;
        s.formulation.choose(FourNodeQuad, int(f));
        ASSERT_FALSE(session.setStudy(s));
    }
    void nodes(std::map<int, TPoint> moved) {
        const std::optional<PlacedElement> shown = session.editor.shownElement();
        ASSERT_TRUE(shown);
        std::vector<TPoint> all;
        for (int k = 0; k < shown->element.nodeCount(); ++k) all.push_back(shown->element.node(k));
        for (const auto& [entry, at] : moved) all[std::size_t(entry)] = at;
        ASSERT_FALSE(session.setElementNodes(all));
    }
};

TEST_F(LessonRunTest, EveryLessonSetUpAndDoneReportsItsTaskDone) {
    // Each lesson's tasks, step by step, as a student does them.
    using Task = std::function<void()>;
    const std::map<std::string, std::vector<Task>> tasks{
        {"01-map", {[this] { drag({100, 100}, {170, 170}); }}},
        {"02-fold", {[this] { drag({100, 100}, {-30, -30}); }}},
        {"03-quarter-point", {[this] { nodes({{1, {0, -100}}, {7, {-100, 0}}}); }}},
        {"04-eight-node", {[this] { drag({100, 0}, {180, 0}); }, [this] { session.aids.plottedNode = 1; }}},
        {"05-gauss-points",
         {[this] { session.aids.gaussPoints = true; }, [this] { session.inspector.rule = 3; }}},
        {"06-zero-energy-modes", {[this] { session.inspector.rule = 1; }}},
        {"07-mesh", {[this] { session.aids.plottedNode = 5; }}},
        {"08-elements-that-do-not-fit",
         {[this] {
             session.inspection.pointerAt({PointerPlace::Over::ElementView, 200, 200});
             ASSERT_FALSE(session.command(Session::Command::SplitNode));
         }}},
        {"09-patch-test",
         {[this] { ASSERT_FALSE(session.command(Session::Command::SolveStudy)); }, [this] { study(FourNodeFormulation::Q6); }}},
        {"10-locking",
         {[this] { ASSERT_FALSE(session.command(Session::Command::SolveStudy)); }, [this] { study(FourNodeFormulation::QM6); },
          [this] { ASSERT_FALSE(session.command(Session::Command::SolveStudy)); }}},
    };
    const std::vector<std::string> files = lessonFilesIn(installedLessonsFolder("/nowhere/isoparametric"));
    for (const std::string& file : files) {
        const std::string name = std::filesystem::path(file).stem().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(tasks.count(name)) << "a lesson this test does not take";
        LessonRun run(readLessonFile(file));
        ASSERT_EQ(run.lesson().steps.size(), tasks.at(name).size());
        for (int k = 0; k < int(run.lesson().steps.size()); ++k) {
            SCOPED_TRACE("step " + std::to_string(k + 1));
            run.goTo(k);
            if (!run.shownStep().state.empty()) {
                const std::size_t steps = session.history.steps();
                ASSERT_FALSE(run.setUp(session));
                // One step, or none where the state is the one shown already.
                EXPECT_LE(session.history.steps(), steps + 1);
                EXPECT_EQ(session.document.path(), "") << "a set-up is not the document";
            }
            EXPECT_FALSE(run.done(session)) << "done before the task";
            tasks.at(name)[std::size_t(k)]();
            EXPECT_TRUE(run.done(session)) << session.statusLine();
        }
    }
}

// Next Step sets a later step with a state of its own up, as one step;
// a step without one, and any step before, leave the session as it is.
TEST_F(LessonRunTest, MovingOnSetsUpAStepsOwnStateAndMovingBackDoesNot) {
    LessonRun run(readLessonFile(installedLessonsFolder("/nowhere/isoparametric") + "/10-locking.isolesson"));
    ASSERT_FALSE(run.setUp(session));
    ASSERT_FALSE(session.command(Session::Command::SolveStudy));
    const std::uint64_t solved = session.revision();
    const LessonRun::StepMove second = run.moveTo(1, session);  // no state of its own
    EXPECT_FALSE(second.setUp);
    EXPECT_EQ(session.revision(), solved);
    const std::size_t steps = session.history.steps();
    const Mesh regular = *session.editor.shownMesh();
    const LessonRun::StepMove third = run.moveTo(2, session);
    EXPECT_TRUE(third.setUp);
    EXPECT_FALSE(third.failure);
    EXPECT_EQ(session.history.steps(), steps + 1);
    EXPECT_NE(*session.editor.shownMesh(), regular) << "the step's own, trapezoidal, beam";
    EXPECT_FALSE(session.shownStudy.solution());
    const std::uint64_t set = session.revision();
    EXPECT_FALSE(run.moveTo(0, session).setUp) << "going back leaves the work";
    EXPECT_EQ(session.revision(), set);
    EXPECT_EQ(run.step(), 0);
}

// The installed lessons are listed once however often asked, in the
// languages given; a file opened comes after them and is chosen.
TEST_F(LessonRunTest, TheInstalledLessonsAreListedOnceAndAnOpenedOneAfterThem) {
    const std::string folder = installedLessonsFolder("/nowhere/isoparametric");
    const std::vector<std::string> files = lessonFilesIn(folder);
    session.lessons.find(folder, {"de"});
    session.lessons.find(folder, {"de"});
    ASSERT_EQ(session.lessons.choices().size(), files.size());
    EXPECT_EQ(session.lessons.choices().front().title, readLessonFile(files.front(), {"de"}).title);
    EXPECT_NE(session.lessons.choices().front().title, readLessonFile(files.front()).title) << "read in German";
    ASSERT_FALSE(session.lessons.open(files.back()));
    EXPECT_EQ(session.lessons.choices().size(), files.size()) << "an installed lesson opened again is the one listed";
    EXPECT_EQ(session.lessons.chosen(), int(files.size()) - 1);
}

// Each new file is added and chosen, however many come after the installed
// ones: the list moves in memory as it grows, which once ended the program
// at the seventh.
TEST_F(LessonRunTest, EveryLessonFileOpenedInTurnIsAddedAndChosen) {
    const std::string folder = installedLessonsFolder("/nowhere/isoparametric");
    session.lessons.find(folder, {});
    const std::size_t installed = session.lessons.choices().size();
    const std::filesystem::path first = lessonFilesIn(folder).front();
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        const std::filesystem::path copy = scratchFolder() / "opened" / std::to_string(k) / first.filename();
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy(first.parent_path() / "states", copy.parent_path() / "states", std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(first, copy);
        ASSERT_FALSE(session.lessons.open(copy.string()));
        ASSERT_EQ(session.lessons.choices().size(), installed + std::size_t(k) + 1);
        EXPECT_EQ(session.lessons.chosen(), int(installed) + k);
        EXPECT_EQ(session.lessons.choices().back().path, copy.string());
        EXPECT_EQ(session.lessons.choices().back().title, readLessonFile(first.string()).title);
    }
}

}  // namespace
