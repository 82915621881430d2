// The commands' rules beyond the reference scenes: view surfaces, placement
// state, and what a failing command leaves behind.

#include "ElementEditor.h"
#include "ViewModel.h"
#include "element_geometry.h"
#include "NodePlacement.h"

#include <gtest/gtest.h>

namespace {

class ElementEditorTest : public testing::Test {
protected:
    void SetUp() override { resetElementState(); }
    ElementEditor editor{400, 400};

    TColor elementPixel(int x, int y) const { return editor.Image2.bitmap()->pixels().pixel(x, y); }
};

TEST_F(ElementEditorTest, ViewsStayEmptyUntilACommandAsksForTheirSurface) {
    EXPECT_TRUE(editor.Image1.isEmpty());
    EXPECT_TRUE(editor.Image2.isEmpty());
    editor.Button5Click();
    EXPECT_TRUE(editor.Image1.isEmpty());
    ASSERT_FALSE(editor.Image2.isEmpty());
    EXPECT_EQ(editor.Image2.bitmap()->width(), 400);
    EXPECT_EQ(elementPixel(0, 0), clBlack);
    EXPECT_EQ(elementPixel(1, 1), clWhite);
    // The transforms only read the reference view, yet give it its white bitmap.
    editor.Button3Click();
    ASSERT_FALSE(editor.Image1.isEmpty());
    EXPECT_EQ(editor.Image1.bitmap()->pixels().pixel(0, 0), clWhite);
}

TEST_F(ElementEditorTest, PressesStoreNodesInCentredCoordinates) {
    editor.Button5Click();
    editor.Image2MouseDown(300, 100);
    EXPECT_EQ(Nodes4[0], (TPoint{100, 100}));
    EXPECT_EQ(LastNode4, 0);
    editor.Image2MouseDown(200, 200);
    editor.Image2MouseDown(0, 0);
    EXPECT_EQ(Nodes4[1], (TPoint{0, 0}));
    EXPECT_EQ(Nodes4[2], (TPoint{-200, 200}));
}

TEST_F(ElementEditorTest, PressesBeyondTheLastNodeOnlyRedraw) {
    editor.Button4Click();
    for (int k = 0; k < 8; ++k) editor.Image2MouseDown(100 + 20 * k, 150);
    Nodes8Table placed = Nodes8;
    editor.Image2MouseDown(390, 390);
    editor.Image2MouseDown(5, 5);
    EXPECT_EQ(LastNode8, 7);
    EXPECT_EQ(Nodes8, placed);
    EXPECT_EQ(elementPixel(100, 150), clBlack);  // the markers are drawn again
    EXPECT_EQ(elementPixel(390, 390), clWhite);
}

TEST_F(ElementEditorTest, StartingOnePlacementHidesBothButEmptiesOnlyItsOwnTable) {
    editor.Button5Click();
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}}) editor.Image2MouseDown(x, y);
    Nodes4Table four = Nodes4;
    editor.Button4Click();
    EXPECT_EQ(LastNode4, -1);
    EXPECT_EQ(Nodes4, four);
    EXPECT_EQ(Nodes8, Nodes8Table{});
    EXPECT_EQ(elementPixel(100, 300), clWhite);
    // The top row's transform still transforms the hidden four-node element.
    editor.Button6Click();
    editor.Button1Click();
    TColor inside = elementPixel(150, 250);
    EXPECT_TRUE(inside == clRed || inside == clBlue) << std::hex << inside;
}

TEST_F(ElementEditorTest, FourNodeTransformFailsBeforeDrawingOnAReferenceWithoutBitmap) {
    editor.Button5Click();
    editor.Image2MouseDown(300, 100);
    editor.Image1.setNonBitmapPicture(DecodedImage{});
    auto before = editor.Image2.bitmap()->pixels().pixels();
    EXPECT_THROW(
        {
            try {
                editor.Button1Click();
            } catch (const EInvalidOperation& e) {
                EXPECT_STREQ(e.what(), "Can only modify an image if it contains a bitmap");
                throw;
            }
        },
        EInvalidOperation);
    EXPECT_EQ(editor.Image2.bitmap()->pixels().pixels(), before);
    EXPECT_THROW(editor.Button6Click(), EInvalidOperation);
}

TEST_F(ElementEditorTest, EightNodeTransformFailsAfterClearingTheElementView) {
    editor.Button5Click();
    editor.Image2MouseDown(300, 100);
    editor.Image1.setNonBitmapPicture(DecodedImage{});
    EXPECT_THROW(editor.Button3Click(), EInvalidOperation);
    EXPECT_EQ(elementPixel(300, 100), clWhite);  // the marker is gone: the view was cleared
    EXPECT_EQ(elementPixel(0, 0), clBlack);
    EXPECT_EQ(Nodes4[0], (TPoint{100, 100}));  // node tables are never changed by a transform
}

}  // namespace
