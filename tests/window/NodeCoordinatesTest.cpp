// Element > Node Coordinates (Ctrl+L): the nodes typed in exactly.

#include "NodeCoordinatesDialog.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// These tests press nodes into the element view, open the coordinate table with Ctrl+L, and check
// what editing its cells does. Cells hold centred coordinates while presses take pixels, so the
// tests convert between them: x is the pixel column minus 200, y is 200 minus the pixel row.
// Drawing is judged by comparing the element view's whole bitmap, so a node off by a pixel can
// fail a test.
class NodeCoordinatesTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
    static PixelVector pixelsOf(const ViewModel& view) { return view.bitmap() ? view.bitmap()->pixels().pixels() : PixelVector(); }
    NodeCoordinatesDialog* openTable() {
        QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
        return window.nodeCoordinates;
    }
    // Sets the cell's text directly, with no editor opened. The item must already exist, which is
    // why the tests assert the row count first. Column 0 holds the node number, 1 holds x and 2
    // holds y.
    static void type(NodeCoordinatesDialog* d, int row, int column, const QString& text) { d->table->item(row, column)->setText(text); }
};

// Typed nodes are drawn as presses on their pixels draw them, and with
// "Live transform" on as the transform.
TEST_F(NodeCoordinatesTest, TypedNodesAreDrawnAsTheirPressesDrawThem) {
    click(window.Button6);
    click(window.Button5);
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}}) press(x, y);
    NodeCoordinatesDialog* table = openTable();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->table->rowCount(), 4);
    EXPECT_EQ(table->table->item(2, 0)->text(), "3");
    EXPECT_EQ(table->table->item(2, 1)->text(), "100");  // pixel (300, 100) is centred (100, 100)
    type(table, 2, 1, "140");
    // Node 3 is now centred (140, -30), which is pixel (140 + 200, 200 + 30) = (340, 230), the
    // third press of the comparison drawing below.
    type(table, 2, 2, "-30");
    click(table->applyButton);
    const PixelVector typed = pixelsOf(window.session.editor.Image2);

    click(window.Button5);
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {340, 230}, {100, 100}}) press(x, y);
    EXPECT_TRUE(pixelsOf(window.session.editor.Image2) == typed);

    window.liveTransformBox->setChecked(true);
    table = openTable();
    type(table, 0, 1, "-120");
    click(table->applyButton);
    // The button's own transform of the nodes just applied is the picture that the live transform
    // has to match.
    click(window.Button1);
    const PixelVector transformed = pixelsOf(window.session.editor.Image2);
    table = openTable();
    click(table->applyButton);  // the same nodes, applied with the live transform on
    EXPECT_TRUE(pixelsOf(window.session.editor.Image2) == transformed);
    EXPECT_TRUE(errors.empty());
}

TEST_F(NodeCoordinatesTest, AValueThatIsNoWholeNumberOrOutsideTheViewIsRefusedInItsCell) {
    click(window.Button4);
    for (int k = 0; k < 8; ++k) press(100 + 20 * k, 200);
    NodeCoordinatesDialog* table = openTable();
    ASSERT_EQ(table->table->rowCount(), 8);
    const PixelVector before = pixelsOf(window.session.editor.Image2);
    type(table, 1, 1, "12.5");
    // Rows follow the order of the presses, corner and midside in turn, so row 1 is node 5 and row
    // 3 is node 6.
    EXPECT_EQ(table->message->text().toStdString(), "node 5: 12.5 is not a whole number");
    EXPECT_FALSE(table->applyButton->isEnabled());
    EXPECT_EQ(table->table->item(1, 1)->toolTip(), "node 5: 12.5 is not a whole number");
    type(table, 1, 1, "12");
    type(table, 3, 2, "201");  // y 201 would be pixel -1
    EXPECT_EQ(table->message->text().toStdString(), "node 6: (-40, 201) lies outside the view");
    // 200 is the largest y accepted: it falls on pixel row 0.
    type(table, 3, 2, "200");
    EXPECT_TRUE(table->message->text().isEmpty());
    EXPECT_TRUE(table->applyButton->isEnabled());
    EXPECT_TRUE(pixelsOf(window.session.editor.Image2) == before);  // nothing changes until applied
}

}  // namespace

namespace {

// The table opens at a size that shows all of it, nine nodes too.
TEST_F(NodeCoordinatesTest, OpensShowingItsWholeTable) {
    click(window.Button6);
    window.runCommand([this] { window.session.editor.drawNodePoly(NineNodeQuad); });
    for (int k = 0; k < 9; ++k) press(100 + 20 * k, 100 + 10 * k);
    NodeCoordinatesDialog* dialog = openTable();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->table->rowCount(), 9);
    // Scroll bar ranges and cell rectangles are settled only once the dialog is laid out and
    // shown, so they are read after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->table->verticalScrollBar()->maximum(), 0) << "rows hidden below";
    EXPECT_EQ(dialog->table->horizontalScrollBar()->maximum(), 0) << "columns hidden to the right";
    const QRect cells = dialog->table->viewport()->rect();
    EXPECT_TRUE(cells.contains(dialog->table->visualItemRect(dialog->table->item(8, 2)))) << "the last cell is cut";
}

}  // namespace
