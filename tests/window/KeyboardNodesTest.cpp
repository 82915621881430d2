// Moving a node from the keyboard: [ and ] select it, the arrow keys move it
// as a drag to the pixel beside it would.

#include "WindowFixture.h"
#include "ViewWidget.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class KeyboardNodesTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override {
        startWindow();
        click(window.Button6);
        click(window.Button4);
        for (const TPoint& p : Presses) press(p.X, p.Y);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(window.Image2Widget, k, modifiers); }
    static PixelVector pixelsOf(const ViewModel& view) { return view.bitmap() ? view.bitmap()->pixels().pixels() : PixelVector(); }

    static constexpr TPoint Presses[8] = {{60, 330}, {200, 372}, {340, 350}, {330, 200}, {320, 70}, {200, 92}, {90, 60}, {40, 200}};
};

// What the editor draws when entry `entry` is dragged from its pixel to (x, y).
PixelVector draggedTo(int entry, int x, int y, bool live) {
    ElementEditor editor(400, 400);
    editor.Button6Click();
    editor.Button4Click();
    for (const TPoint& p : {TPoint{60, 330}, {200, 372}, {340, 350}, {330, 200}, {320, 70}, {200, 92}, {90, 60}, {40, 200}})
        editor.Image2MouseDown(p.X, p.Y);
    const TPoint from = CentredToPixel(400, 400, editor.nodeTables().Nodes8[std::size_t(entry)].X, editor.nodeTables().Nodes8[std::size_t(entry)].Y);
    EXPECT_TRUE(editor.nodeEditing.grabNodeNear(from.X, from.Y));
    editor.nodeEditing.dragNodeTo(x, y, live);
    PixelVector pixels = editor.Image2.bitmap()->pixels().pixels();
    return pixels;
}

TEST_F(KeyboardNodesTest, BracketsSelectAndArrowsMoveAsADragWould) {
    EXPECT_EQ(window.focusWidget(), window.Image2Widget);  // the presses gave it the keyboard
    key(Qt::Key_BracketRight);
    ASSERT_EQ(window.session.editor.nodeEditing.selectedNode(), 0);
    key(Qt::Key_BracketRight);
    EXPECT_EQ(window.session.editor.nodeEditing.selectedNode(), 1);
    key(Qt::Key_BracketLeft);
    key(Qt::Key_BracketLeft);
    EXPECT_EQ(window.session.editor.nodeEditing.selectedNode(), 7);  // round to the last
    key(Qt::Key_BracketRight);
    key(Qt::Key_BracketRight);  // entry 1: node 5 at (200, 372)

    key(Qt::Key_Right);
    EXPECT_TRUE(pixelsOf(window.session.editor.Image2) == draggedTo(1, 201, 372, false));
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_TRUE(pixelsOf(window.session.editor.Image2) == draggedTo(1, 201, 362, false));
    EXPECT_EQ(window.session.editor.nodeTables().Nodes8[1], PixelToCentred(400, 400, 201, 362));

    window.liveTransformBox->setChecked(true);
    key(Qt::Key_Left);
    EXPECT_TRUE(pixelsOf(window.session.editor.Image2) == draggedTo(1, 200, 362, true));
    EXPECT_TRUE(errors.empty());
}

// Tab after the check boxes gives the element view the keyboard, without a
// press, and its nodes move as they do after one.
TEST_F(KeyboardNodesTest, TabAfterTheCheckBoxesReachesTheElementView) {
    window.liveTransformBox->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window.liveTransformBox, Qt::Key_Tab);
    ASSERT_EQ(window.focusWidget(), window.Image2Widget);
    key(Qt::Key_BracketRight);
    key(Qt::Key_BracketRight);  // entry 1: node 5 at (200, 372)
    key(Qt::Key_Down);
    EXPECT_TRUE(pixelsOf(window.session.editor.Image2) == draggedTo(1, 200, 373, false));
    QTest::keyClick(window.Image2Widget, Qt::Key_Backtab);
    EXPECT_EQ(window.focusWidget(), window.liveTransformBox) << "Shift+Tab goes back";
}

// The ring round the selected node is drawn over the view, never into its bitmap.
TEST_F(KeyboardNodesTest, TheSelectedNodeIsRingedOverTheView) {
    const PixelVector before = pixelsOf(window.session.editor.Image2);
    const QImage unringed = window.Image2Widget->grab().toImage();
    key(Qt::Key_BracketRight);
    EXPECT_TRUE(pixelsOf(window.session.editor.Image2) == before);
    EXPECT_NE(window.Image2Widget->grab().toImage(), unringed);
    // A new placement forgets the selection.
    click(window.Button4);
    EXPECT_FALSE(window.session.editor.nodeEditing.selectedNode());
}

}  // namespace
