// Undo and redo: every kind of step, undone, gives back what the program held
// before it, pixel for pixel in both views, with the same tables, placement
// state and shown element; redone, what it held after. What is compared is
// read off the views and the design's tables directly, never through the
// history().

#include "EditHistory.h"
#include "ElementEditor.h"
#include "support/TestPictureReader.h"
#include "NodePlacement.h"
#include "ReadyMadeElements.h"
#include "element_geometry.h"
#include "support/BmpWriter.h"
#include "support/CurvedElement.h"
#include "support/PictureWriters.h"
#include "support/ReadyMadeByName.h"
#include "support/ScratchFolder.h"
#include "HeldState.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// The test files: a bitmap for "Load Image", and pictures for Open Picture
// and paste, each made by its format's own writer.
std::string bitmapFile() {
    Bytes dib = windowsHeader(40, 260, 180, 24);
    for (int row = 179; row >= 0; --row)
        for (int x = 0; x < 260; ++x) dib.u8(std::uint32_t(x)).u8(std::uint32_t(row)).u8((x / 20 + row / 20) % 2 ? 220u : 30u);
    static const std::string path = writeScratchFile("history().bmp", bmpFile(dib, 40));
    return path;
}
std::string pngFile() {
    static const std::string path = writeScratchFile(
        "history().png", pngBytes(pictureOf(300, 170, [](int x, int y) { return std::array{x % 256, (y * 3) % 256, (x ^ y) % 256, 255}; })));
    return path;
}
// An element file's record: a picture that is not a bitmap, shown with its
// transparency, and a four-node element placed on it.
ElementRecord transparentPictureRecord(int side) {
    ElementRecord r;
    r.kind = &FourNodeQuad;
    r.nodes = {{-90, -80}, {100, -90}, {80, 95}, {-100, 70}};
    r.placed = 4;
    r.viewWidth = r.viewHeight = side;
    r.reference = ReferencePattern::Picture;
    r.picture = noise(40, 30, 7, true);
    r.pictureIsBitmap = false;
    return r;
}

// The steps a user takes, by name. A step that fails leaves what it drew,
// as the window does.
using Step = std::function<void(ElementEditor&)>;
Step placeReadyMade(const char* name, const ElementKind& kind) {
    return [&kind, name](ElementEditor& e) { e.placeElement(kind, readyMadeNodesFor(readyMadeNamed(kind, name), e.Image2.Width())); };
}
// Grabs the shown element's entry `index` and drags it by (dx, dy) in three moves.
Step drag(int index, int dx, int dy, bool live) {
    return [=](ElementEditor& e) {
        const TPoint node = e.shownElement()->element.node(index);
        const TPoint p = CentredToPixel(e.Image2.Width(), e.Image2.Height(), node.X, node.Y);
        e.pressElementView(p.X + 1, p.Y - 1);
        for (int k = 1; k <= 3; ++k) e.nodeEditing.dragNodeTo(p.X + dx * k / 3, p.Y + dy * k / 3, live);
        e.nodeEditing.releaseNode();
    };
}
Step pressAt(int x, int y) {
    return [=](ElementEditor& e) { e.pressElementView(x * e.Image2.Width() / 400, y * e.Image2.Height() / 400); };
}
Step typed(int dx, int dy, bool live) {
    return [=](ElementEditor& e) {
        std::vector<TPoint> nodes;
        const Element element = e.shownElement()->element;
        for (int k = 0; k < element.nodeCount(); ++k) nodes.push_back({element.node(k).X + dx, element.node(k).Y + dy});
        e.setElementNodes(nodes, live);
    };
}

const std::map<std::string, Step>& steps() {
    static const std::map<std::string, Step> all{
        {"grid", [](ElementEditor& e) { e.Button6Click(); }},
        {"load bitmap", [](ElementEditor& e) { e.pictures.loadPicture(bitmapFile()); }},
        {"load a missing file", [](ElementEditor& e) { e.pictures.loadPicture(scratchPath("missing.bmp")); }},
        {"open picture", [](ElementEditor& e) {
             e.pictures.pictureReader = testPictureReader();
             e.pictures.openPicture(pngFile());
         }},
        {"paste", [](ElementEditor& e) { e.pictures.pastePicture(noise(120, 90, 3)); }},
        {"element file, transparent picture", [](ElementEditor& e) { e.restore(transparentPictureRecord(e.Image2.Width())); }},
        {"element file, transformed", [](ElementEditor& e) {
             ElementRecord r;
             r.kind = &EightNodeQuad;
             r.nodes.assign(CurvedEightNodeElement.begin(), CurvedEightNodeElement.end());
             r.placed = 8;
             r.viewWidth = r.viewHeight = e.Image2.Width();
             r.reference = ReferencePattern::Grid;
             r.transformed = true;
             e.restore(r);
         }},
        {"draw 4", [](ElementEditor& e) { e.Button5Click(); }},
        {"draw 8", [](ElementEditor& e) { e.Button4Click(); }},
        {"draw 9", [](ElementEditor& e) { e.drawNodePoly(NineNodeQuad); }},
        {"press", pressAt(130, 250)},
        {"press elsewhere", pressAt(280, 120)},
        {"transform 4", [](ElementEditor& e) { e.Button1Click(); }},
        {"transform 8", [](ElementEditor& e) { e.Button3Click(); }},
        {"transform 9", [](ElementEditor& e) { e.transform(NineNodeQuad, e.Image1); }},
        {"ready-made trapezoid", placeReadyMade("Trapezoid", FourNodeQuad)},
        {"ready-made quarter ring", placeReadyMade("Quarter ring", EightNodeQuad)},
        {"ready-made nine-node square", placeReadyMade("Square", NineNodeQuad)},
        {"drag", drag(1, 25, -30, false)},
        {"live drag", drag(1, -20, 35, true)},
        {"nudge", [](ElementEditor& e) {
             e.nodeEditing.selectNode(1);
             e.nodeEditing.nudgeSelectedNode(10, -1, false);
         }},
        {"live nudge", [](ElementEditor& e) {
             e.nodeEditing.selectNode(-1);
             e.nodeEditing.nudgeSelectedNode(-1, 10, true);
         }},
        {"typed", typed(7, -5, false)},
        {"typed live", typed(-6, 4, true)},
    };
    return all;
}

// The program as it starts, with its history().
struct Session {
    ElementEditor editor{400, 400};
    EditHistory history{editor};
};

class EditHistoryTest : public testing::Test {
protected:
    // Starts the program afresh.
    void start() {
        session.reset();
        session = std::make_unique<Session>();
    }
    void SetUp() override { start(); }
    // A step as the window runs it: to its end or its first error, then committed.
    bool run(const std::string& name) {
        try {
            steps().at(name)(editor());
        } catch (const std::exception&) {
            // What the step drew before it failed stays, and is a step too.
        }
        return history().commit();
    }
    void run(std::initializer_list<const char*> names) {
        for (const char* name : names) run(name);
    }
    ElementEditor& editor() { return session->editor; }
    EditHistory& history() { return session->history; }

    std::unique_ptr<Session> session;
};

// Each kind of step, after a start that gives it something to do: undo gives
// back what was held before it, redo what was held after, and again.
TEST_F(EditHistoryTest, EachStepIsUndoneAndRedoneExactly) {
    struct Case {
        std::vector<const char*> start;
        const char* step;
    };
    const std::vector<const char*> curved = {"grid", "ready-made quarter ring", "transform 8"};
    const std::vector<const char*> curvedOnAPicture = {"open picture", "ready-made quarter ring", "transform 8"};
    const std::vector<const char*> four = {"open picture", "ready-made trapezoid"};
    const std::vector<const char*> nine = {"paste", "ready-made nine-node square", "transform 9"};
    const Case cases[] = {
        {{}, "grid"},
        {{}, "draw 4"},
        {{}, "press"},  // the idle state's press draws the tables it starts with
        {curvedOnAPicture, "grid"},  // the element view keeps the transform of the picture before
        {curved, "load bitmap"},
        {curved, "open picture"},
        {curved, "paste"},
        {curved, "element file, transparent picture"},
        {curved, "element file, transformed"},
        {four, "draw 8"},
        {four, "draw 9"},
        {{"draw 8"}, "press"},
        {four, "transform 4"},
        {four, "transform 8"},
        {nine, "transform 4"},
        {four, "ready-made quarter ring"},
        {curved, "ready-made nine-node square"},
        {curved, "drag"},
        {curved, "live drag"},
        {four, "live drag"},
        {nine, "live drag"},
        {four, "nudge"},
        {curved, "live nudge"},
        {curved, "typed"},
        {four, "typed live"},
        {nine, "typed live"},
        {curved, "press elsewhere"},  // back from the transform to the nodes
        {{"open picture", "ready-made quarter ring", "transform 8", "grid"}, "press elsewhere"},  // undone, the transform of the picture before
        {{"load bitmap"}, "transform 8"},  // a bitmap that is not the view's size
        {{"grid", "ready-made trapezoid", "element file, transparent picture"}, "transform 8"},  // fails half-way
        {{"ready-made trapezoid"}, "transform 4"},  // gives the empty reference view its bitmap
    };
    for (const Case& c : cases) {
        start();
        for (const char* name : c.start) run(name);
        const std::string what = std::string(c.step) + " after " + std::to_string(c.start.size()) + " steps";
        const Held before = heldBy(editor());
        ASSERT_TRUE(run(c.step)) << what << " changed nothing";
        const Held after = heldBy(editor());
        ASSERT_TRUE(history().undo()) << what;
        EXPECT_HOLDS(before, editor(), what + ", undone");
        ASSERT_TRUE(history().redo()) << what;
        EXPECT_HOLDS(after, editor(), what + ", redone");
        ASSERT_TRUE(history().undo()) << what;
        EXPECT_HOLDS(before, editor(), what + ", undone again");
    }
}

// Seeded random sessions of every kind of step: undone step by step back to
// the start, each state is the one held then; redone to the end, the same.
TEST_F(EditHistoryTest, ARandomSessionIsWalkedBackAndForth) {
    std::vector<std::string> names;
    for (const auto& [name, step] : steps()) names.push_back(name);
    for (unsigned seed : {1u, 2u, 3u}) {
        start();
        std::mt19937 random(seed);
        std::vector<Held> held{heldBy(editor())};
        std::vector<std::string> taken;
        while (held.size() < 40) {
            const std::string& name = names[random() % names.size()];
            if (run(name)) {
                held.push_back(heldBy(editor()));
                taken.push_back(name);
            } else {
                EXPECT_HOLDS(held.back(), editor(), "seed " + std::to_string(seed) + ": " + name + " was no step");
            }
        }
        ASSERT_EQ(history().steps(), held.size() - 1);

        for (std::size_t k = held.size() - 1; k-- > 0;) {
            ASSERT_TRUE(history().undo());
            EXPECT_HOLDS(held[k], editor(), "seed " + std::to_string(seed) + ": undoing " + taken[k]);
        }
        EXPECT_FALSE(history().undo());
        for (std::size_t k = 1; k < held.size(); ++k) {
            ASSERT_TRUE(history().redo());
            EXPECT_HOLDS(held[k], editor(), "seed " + std::to_string(seed) + ": redoing " + taken[k - 1]);
        }
        EXPECT_FALSE(history().redo());
    }
}

// A new step after an undo drops the steps undone.
TEST_F(EditHistoryTest, ANewStepAfterAnUndoDropsTheRedoSteps) {
    run({"grid", "ready-made trapezoid"});
    const Held trapezoid = heldBy(editor());
    run("live drag");
    history().undo();
    EXPECT_TRUE(history().canRedo());
    run("ready-made quarter ring");
    EXPECT_FALSE(history().canRedo());
    EXPECT_FALSE(history().redo());
    history().undo();
    EXPECT_HOLDS(trapezoid, editor(), "undone past the new step");
}

// Changes that are not yet a step (a drag not yet let go) are made one by
// undo, and then taken back.
TEST_F(EditHistoryTest, UndoFirstEndsTheStepUnderWay) {
    run({"grid", "ready-made quarter ring"});
    const Held placed = heldBy(editor());
    steps().at("live drag")(editor());
    EXPECT_TRUE(history().undo());
    EXPECT_HOLDS(placed, editor(), "the drag taken back");
    EXPECT_TRUE(history().canRedo());
}

// A step that leaves everything as it was is no step: the grid drawn again,
// a press that only redraws the same nodes, a file that fails to load.
TEST_F(EditHistoryTest, AStepThatChangesNothingIsNoStep) {
    run({"grid", "ready-made trapezoid"});
    const std::size_t steps = history().steps();
    for (const char* name : {"grid", "press elsewhere", "load a missing file"}) EXPECT_FALSE(run(name)) << name;
    EXPECT_EQ(history().steps(), steps);
}

}  // namespace
