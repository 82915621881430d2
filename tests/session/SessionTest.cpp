// The session's decisions without a display: what makes a step, the points
// under the pointer and the inspector's, the element file as the document,
// and which element Transform transforms.

#include "NodePlacement.h"
#include "Session.h"
#include "SessionFixture.h"
#include "support/ReadyMadeByName.h"
#include "support/ScratchFolder.h"
#include "support/TestPictureReader.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class SessionTest : public SessionFixture {
protected:
    // A 200 x 100 rectangle centred on the view, counter-clockwise from the
    // lower left: the map is x = 100 xi, y = 50 eta, so det J = 5000.
    void placeRectangle() {
        session.run([this] { session.editor.Button5Click(); });
        for (auto [x, y] : {std::pair{100, 250}, {300, 250}, {300, 150}, {100, 150}})
            session.run([this, x, y] { session.editor.Image2MouseDown(x, y); });
    }
    std::vector<TPoint> shownNodes() const {
        const std::optional<PlacedElement> shown = session.editor.shownElement();
        std::vector<TPoint> nodes;
        for (int k = 0; shown && k < shown->element.nodeCount(); ++k) nodes.push_back(shown->element.node(k));
        return nodes;
    }
};

// A failed command that drew is a step; nothing is committed while a node
// is held, and the whole drag is one step; undo first ends a drag.
TEST_F(SessionTest, TheStepRule) {
    placeRectangle();
    session.run([this] { session.editor.Image1.setNonBitmapPicture(DecodedImage{}); });
    const PixelVector nodesDrawn = session.editor.Image2.bitmap()->pixels().pixels();
    const std::size_t drawn = session.history.steps();
    // The eight-node transform clears the element view, then fails: the
    // reference view holds no bitmap to sample.
    const std::optional<std::string> failure = session.run([this] { session.editor.Button3Click(); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(session.history.steps(), drawn + 1) << "what a failed command drew is a step";
    EXPECT_FALSE(session.command(Session::Command::Undo));
    EXPECT_TRUE(session.editor.Image2.bitmap()->pixels().pixels() == nodesDrawn);

    placeRectangle();
    const std::vector<TPoint> placed = shownNodes();
    ASSERT_EQ(placed.size(), 4u);
    const std::size_t before = session.history.steps();
    ASSERT_TRUE(session.editor.nodeEditing.grabNodeNear(300, 150));
    for (int y : {140, 130, 120}) EXPECT_FALSE(session.run([this, y] { session.editor.nodeEditing.dragNodeTo(300, y, false); }));
    EXPECT_EQ(session.history.steps(), before) << "committed while the node was held";
    EXPECT_FALSE(session.command(Session::Command::ReleaseNode));
    EXPECT_EQ(session.history.steps(), before + 1) << "the drag is one step";
    EXPECT_EQ(shownNodes()[2], (TPoint{100, 80}));

    // Undo during a drag: the drag ends as a step, and is what is taken back.
    ASSERT_TRUE(session.editor.nodeEditing.grabNodeNear(100, 150));
    session.run([this] { session.editor.nodeEditing.dragNodeTo(90, 140, false); });
    EXPECT_FALSE(session.command(Session::Command::Undo));
    EXPECT_FALSE(session.editor.nodeEditing.grabbedNode());
    EXPECT_EQ(shownNodes()[3], placed[3]);
    EXPECT_EQ(shownNodes()[2], (TPoint{100, 80}));
    EXPECT_FALSE(session.command(Session::Command::Undo));
    EXPECT_EQ(shownNodes(), placed);
}

// Over the reference view the pixel's (xi, eta) inside the square; over
// the element every preimage; found once for a place and a command.
TEST_F(SessionTest, ThePointsUnderThePointer) {
    session.inspection.pointerAt({PointerPlace::Over::ReferenceView, 250, 170});
    ASSERT_EQ(session.inspection.pointsUnderPointer().size(), 1u);
    EXPECT_DOUBLE_EQ(session.inspection.pointsUnderPointer()[0].xi, 50.0 / 100);   // centred x = 250 - 200
    EXPECT_DOUBLE_EQ(session.inspection.pointsUnderPointer()[0].eta, 30.0 / 100);  // centred y = 200 - 170
    session.inspection.pointerAt({PointerPlace::Over::ReferenceView, 10, 10});
    EXPECT_TRUE(session.inspection.pointsUnderPointer().empty());

    placeRectangle();
    session.inspection.pointerAt({PointerPlace::Over::ElementView, 260, 220});  // centred (60, -20)
    const std::vector<NaturalPoint>* found = &session.inspection.pointsUnderPointer();
    ASSERT_EQ(found->size(), 1u);
    EXPECT_NEAR((*found)[0].xi, 0.6, 1e-12);
    EXPECT_NEAR((*found)[0].eta, -0.4, 1e-12);
    EXPECT_EQ(&session.inspection.pointsUnderPointer(), found);
    EXPECT_EQ(session.statusLine(),
              "Pixel (260, 220), centred (60, \u221220): (\u03BE, \u03B7) = (0.6, \u22120.4), det J = 5000 px\u00B2 (stretched by 0.5)");
    // A command may have moved the element: the points are found again.
    ASSERT_TRUE(session.editor.nodeEditing.grabNodeNear(300, 150));
    session.run([this] { session.editor.nodeEditing.dragNodeTo(300, 150, false); });
    session.command(Session::Command::ReleaseNode);
    EXPECT_NEAR(session.inspection.pointsUnderPointer().at(0).xi, 0.6, 1e-12);
}

// What the inspector shows: the pointer's points, or the pinned ones,
// named; the pinned one stays where it was pinned in (xi, eta).
TEST_F(SessionTest, TheInspectedPointsAndThePin) {
    EXPECT_EQ(session.inspection.inspectedPoints().where, "No complete element yet: the inspector follows the element the element view shows");
    EXPECT_FALSE(session.inspection.togglePin());
    placeRectangle();
    session.inspection.pointerAt({});
    EXPECT_EQ(session.inspection.inspectedPoints().where, "Point at either view, or pin a point with P");
    session.inspection.pointerAt({PointerPlace::Over::ElementView, 10, 10});
    EXPECT_EQ(session.inspection.inspectedPoints().where, "The pointer is on the element view outside the element");
    EXPECT_FALSE(session.inspection.togglePin()) << "nothing under the pointer to pin";
    session.inspection.pointerAt({PointerPlace::Over::ReferenceView, 250, 170});
    const InspectedPoints under = session.inspection.inspectedPoints();
    EXPECT_EQ(under.where, "Under the pointer: reference view, pixel (250, 170)");
    ASSERT_EQ(under.points.size(), 1u);
    EXPECT_DOUBLE_EQ(under.points[0].x, 50);  // x = 100 xi
    EXPECT_DOUBLE_EQ(under.points[0].y, 15);  // y = 50 eta
    EXPECT_DOUBLE_EQ(under.points[0].detJ, 5000);

    ASSERT_TRUE(session.inspection.togglePin());
    session.inspection.pointerAt({});
    EXPECT_EQ(session.inspection.inspectedPoints().where, "Pinned (P or Escape unpins)");
    EXPECT_FALSE(session.inspection.pinnedPointShown()) << "shown only while the inspector is open";
    session.inspector.open = true;
    ASSERT_TRUE(session.inspection.pinnedPointShown());
    EXPECT_DOUBLE_EQ(session.inspection.pinnedPointShown()->xi, 0.5);
    EXPECT_TRUE(session.inspection.unpin());
    EXPECT_FALSE(session.inspection.unpin());
}

// Saved and opened again without a dialog: the aids it saved come back, the
// file is the document and the notices name it; a broken file changes nothing.
TEST_F(SessionTest, OpeningAndSavingTheDocument) {
    EXPECT_FALSE(session.saveElementFile(scratchPath("none.isoel")));
    EXPECT_EQ(session.notice, "No element to save yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly");
    EXPECT_EQ(session.document.path(), "");

    placeRectangle();
    session.aids.jacobian = session.aids.nodeNumbers = true;
    const std::string path = scratchPath("rectangle.isoel");
    EXPECT_FALSE(session.saveElementFile(path));
    EXPECT_EQ(session.notice, "Saved rectangle.isoel");
    EXPECT_EQ(session.document.path(), path);

    Session opened(400, 400);
    opened.editor.pictures.pictureReader = testPictureReader();
    EXPECT_FALSE(opened.openElementFile(path));
    EXPECT_EQ(opened.notice, "Opened rectangle.isoel");
    EXPECT_EQ(opened.document.path(), path);
    EXPECT_TRUE(opened.aids.jacobian);
    EXPECT_FALSE(opened.aids.naturalLines);
    EXPECT_TRUE(opened.aids.nodeNumbers);
    EXPECT_EQ(opened.editor.shownElement()->element.node(2), (TPoint{100, 50}));
    EXPECT_TRUE(opened.history.canUndo()) << "opening is a step";

    const std::string broken = scratchPath("broken.isoel");
    std::ofstream(broken) << "{\"format\": \"isoparametric element\", \"version\": 1, \"kind\": \"four-node\", \"view\": 7}";
    const std::optional<std::string> failure = opened.openElementFile(broken);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->substr(0, 14), "Element file: ") << *failure;
    EXPECT_EQ(opened.document.path(), path);
    EXPECT_EQ(opened.notice, "");
}

// Transform takes the shown element's own kind; before any, a notice.
TEST_F(SessionTest, TransformTakesTheShownElementsKind) {
    EXPECT_FALSE(session.command(Session::Command::TransformShown));
    EXPECT_EQ(session.notice, "No element to transform yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly");
    session.run([this] { session.editor.Button6Click(); });
    for (const ReadyMadeElement& element : readyMadeElements()) {
        SCOPED_TRACE(element.name);
        session.placeReadyMade(element);
        EXPECT_EQ(session.notice.substr(0, std::string(element.name).size()), element.name);
        EXPECT_FALSE(session.command(Session::Command::TransformShown));
        const ElementViewDrawing& drawn = session.editor.elementViewDrawing();
        EXPECT_EQ(drawn.what, ElementViewDrawing::What::Transform);
        EXPECT_EQ(drawn.transformed, element.kind);
    }
}

}  // namespace

namespace {

// The element view's keys: [ and ] select, the arrows move the selected
// node a device pixel (ten with Shift), each move a step; no key is taken
// before there is a complete element.
TEST_F(SessionTest, TheElementViewsKeys) {
    EXPECT_FALSE(session.nodeKey(Session::NodeKey::Left, false).taken) << "nothing selected";
    placeRectangle();
    ASSERT_TRUE(session.nodeKey(Session::NodeKey::Next, false).taken);
    ASSERT_TRUE(session.editor.nodeEditing.selectedNode());
    const int entry = *session.editor.nodeEditing.selectedNode();
    const TPoint before = shownNodes()[std::size_t(entry)];
    const struct {
        Session::NodeKey key;
        bool far;
        TPoint moved;  // centred, y up: a pixel down is y - 1
    } cases[] = {
        {Session::NodeKey::Right, false, {1, 0}},
        {Session::NodeKey::Up, true, {1, 10}},
        {Session::NodeKey::Left, true, {-9, 10}},
        {Session::NodeKey::Down, false, {-9, 9}},
    };
    for (const auto& c : cases) {
        const std::size_t steps = session.history.steps();
        const Session::KeyAnswer answer = session.nodeKey(c.key, c.far);
        EXPECT_TRUE(answer.taken);
        EXPECT_FALSE(answer.failure);
        EXPECT_EQ(shownNodes()[std::size_t(entry)], (TPoint{before.X + c.moved.X, before.Y + c.moved.Y}));
        EXPECT_EQ(session.history.steps(), steps + 1);
    }
}

// The keys select a node of the element the view shows only: after a
// nine-node element, Transform (eight nodes) shows the eight-node table's
// element, and the nine-node one's nodes are not there to select.
TEST_F(SessionTest, TheKeysSelectNoNodeOfAnElementNotShown) {
    session.placeReadyMade(readyMadeNamed(NineNodeQuad, "Square"));
    session.nodeKey(Session::NodeKey::Previous, false);
    ASSERT_EQ(session.editor.nodeEditing.selectedNode(), 8);
    session.run([this] { session.editor.Button3Click(); });
    EXPECT_FALSE(session.editor.nodeEditing.selectedNode());
    session.nodeKey(Session::NodeKey::Previous, false);
    EXPECT_FALSE(session.editor.nodeEditing.selectedNode());
    EXPECT_FALSE(session.nodeKey(Session::NodeKey::Left, false).taken) << "nothing to move";
    // Its own kind's transform shows it: its nodes are selected again.
    session.run([this] { session.editor.transform(NineNodeQuad, session.editor.Image1); });
    session.nodeKey(Session::NodeKey::Previous, false);
    EXPECT_EQ(session.editor.nodeEditing.selectedNode(), 8);
}

// What the status line says a copy or an export did.
TEST_F(SessionTest, TheNoticesOfCopiesAndExports) {
    const struct {
        ViewCopy what;
        bool hadPicture;
        const char* notice;
    } cases[] = {
        {ViewCopy::ElementView, true, "Copied the element view"},
        {ViewCopy::ElementView, false, "The element view holds no bitmap to copy"},
        {ViewCopy::ReferenceView, true, "Copied the reference view"},
        {ViewCopy::ReferenceView, false, "The reference view holds no bitmap to copy"},
        {ViewCopy::ElementViewAsShown, true, "Copied the element view as shown"},
        {ViewCopy::ElementViewAsShown, false, "There is not enough memory for this: nothing was changed"},
    };
    for (const auto& c : cases) {
        session.say(copiedNotice(c.what, c.hadPicture));
        EXPECT_EQ(session.notice, c.notice);
    }
    session.say(exportedNotice("/some/folder/view.svg"));
    EXPECT_EQ(session.notice, "Exported view.svg");
}

}  // namespace

namespace {

// Which files open as element files, and the name Save Element As gives.
TEST(SessionFileNames, ElementFilesGoByTheirExtension) {
    const struct {
        const char* path;
        bool element;
        const char* saved;
    } cases[] = {
        {"/lecture/square.isoel", true, "/lecture/square.isoel"},
        {"/lecture/SQUARE.ISOEL", true, "/lecture/SQUARE.ISOEL"},
        {"/lecture/square", false, "/lecture/square.isoel"},
        {"/lecture.d/square", false, "/lecture.d/square.isoel"},
        {"/lecture/square.png", false, "/lecture/square.png"},
        {"/lecture/square.isoel.png", false, "/lecture/square.isoel.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElementDocument::isElementFile(c.path), c.element) << c.path;
        EXPECT_EQ(ElementDocument::named(c.path), c.saved) << c.path;
    }
}

}  // namespace

namespace {

// Node Coordinates' Apply places every node of the table: the element is
// counted as placed in its file, and a press on a node grabs it, also after
// the file is opened again. Whatever was placed by presses before.
TEST_F(SessionTest, TypedNodesArePlacedNodes) {
    const std::vector<TPoint> four{{-100, -50}, {100, -50}, {100, 50}, {-100, 50}};
    const std::vector<TPoint> eight{{-100, -50}, {0, -60}, {100, -50}, {110, 0}, {100, 50}, {0, 60}, {-100, 50}, {-110, 0}};
    const struct {
        const char* name;
        void (ElementEditor::*start)();
        int pressedFirst;  // nodes placed by presses before the table is applied
        const std::vector<TPoint>* typed;
    } cases[] = {
        {"four nodes, none pressed", &ElementEditor::Button5Click, 0, &four},
        {"four nodes, two pressed", &ElementEditor::Button5Click, 2, &four},
        {"eight nodes, none pressed", &ElementEditor::Button4Click, 0, &eight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session.editor.setPlacementState({});
        session.run([&] { (session.editor.*c.start)(); });
        for (int k = 0; k < c.pressedFirst; ++k) session.run([&] { session.editor.Image2MouseDown(50 + 10 * k, 50); });
        ASSERT_FALSE(session.setElementNodes(*c.typed));
        const std::string path = scratchPath("typed.isoel");
        ASSERT_FALSE(session.saveElementFile(path));
        std::ifstream saved(path);
        const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("\"placed\": " + std::to_string(c.typed->size())), std::string::npos) << text;

        // Centred (100, 50) is pixel (300, 150) of the 400-pixel view.
        EXPECT_TRUE(session.editor.nodeEditing.grabNodeNear(301, 151));
        session.command(Session::Command::ReleaseNode);
            Session opened(400, 400);
        opened.editor.pictures.pictureReader = testPictureReader();
        ASSERT_FALSE(opened.openElementFile(path));
        EXPECT_TRUE(opened.editor.nodeEditing.grabNodeNear(301, 151)) << "after opening the file again";
    }
}

}  // namespace

namespace {

// Whether there are changes a quit would lose: none at start, before there
// is an element, after a save, after an open, or after undoing back to the
// saved state.
TEST_F(SessionTest, TheDocumentIsChangedByStepsNotByWhatUndoTakesBack) {
    EXPECT_FALSE(session.document.changed()) << "at start";
    session.aids.jacobian = true;
    EXPECT_FALSE(session.document.changed()) << "an aid switched is no step";
    session.run([this] { session.editor.Button6Click(); });
    EXPECT_FALSE(session.document.changed()) << "no element: nothing a file could keep";
    placeRectangle();
    EXPECT_TRUE(session.document.changed());
    const std::string path = scratchPath("changed.isoel");
    ASSERT_FALSE(session.saveElementFile(path));
    EXPECT_FALSE(session.document.changed()) << "saved";
    session.run([this] { session.editor.Image2MouseDown(10, 10); });  // a press that only redraws: no step
    EXPECT_FALSE(session.document.changed());
    ASSERT_FALSE(session.nodeKey(Session::NodeKey::Next, false).failure);
    ASSERT_FALSE(session.nodeKey(Session::NodeKey::Left, false).failure);
    EXPECT_TRUE(session.document.changed()) << "a node moved";
    ASSERT_FALSE(session.command(Session::Command::Undo));
    EXPECT_FALSE(session.document.changed()) << "undone back to what was saved";
    ASSERT_FALSE(session.command(Session::Command::Redo));
    EXPECT_TRUE(session.document.changed());
    ASSERT_FALSE(session.openElementFile(path));
    EXPECT_FALSE(session.document.changed()) << "opened";
    EXPECT_TRUE(session.openElementFile(scratchPath("missing.isoel")));
    EXPECT_FALSE(session.document.changed()) << "a file that failed to open changed nothing";
}

}  // namespace
