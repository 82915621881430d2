// The commands' rules beyond the reference scenes: view surfaces, placement
// state, and what a failing command leaves behind.

#include "ElementEditor.h"
#include "ElementEditorFixture.h"
#include "ElementStatus.h"
#include "ViewModel.h"
#include "element_geometry.h"
#include "NodePlacement.h"
#include "ReadyMadeElements.h"
#include "support/ScratchFolder.h"
#include "support/TestPictureReader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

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
    EXPECT_EQ(editor.nodeTables().Nodes4[0], (TPoint{100, 100}));
    EXPECT_EQ(editor.nodeTables().LastNode4, 0);
    editor.Image2MouseDown(200, 200);
    editor.Image2MouseDown(0, 0);
    EXPECT_EQ(editor.nodeTables().Nodes4[1], (TPoint{0, 0}));
    EXPECT_EQ(editor.nodeTables().Nodes4[2], (TPoint{-200, 200}));
}

TEST_F(ElementEditorTest, PressesBeyondTheLastNodeOnlyRedraw) {
    editor.Button4Click();
    for (int k = 0; k < 8; ++k) editor.Image2MouseDown(100 + 20 * k, 150);
    Nodes8Table placed = editor.nodeTables().Nodes8;
    editor.Image2MouseDown(390, 390);
    editor.Image2MouseDown(5, 5);
    EXPECT_EQ(editor.nodeTables().LastNode8, 7);
    EXPECT_EQ(editor.nodeTables().Nodes8, placed);
    EXPECT_EQ(elementPixel(100, 150), clBlack);  // the markers are drawn again
    EXPECT_EQ(elementPixel(390, 390), clWhite);
}

TEST_F(ElementEditorTest, StartingOnePlacementHidesBothButEmptiesOnlyItsOwnTable) {
    editor.Button5Click();
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}}) editor.Image2MouseDown(x, y);
    Nodes4Table four = editor.nodeTables().Nodes4;
    editor.Button4Click();
    EXPECT_EQ(editor.nodeTables().LastNode4, -1);
    EXPECT_EQ(editor.nodeTables().Nodes4, four);
    EXPECT_EQ(editor.nodeTables().Nodes8, Nodes8Table{});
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
    EXPECT_EQ(editor.nodeTables().Nodes4[0], (TPoint{100, 100}));  // node tables are never changed by a transform
}

// Which node a press grabs: the nearest within 6 device pixels, the lower
// entry on a tie, and none before the element is complete.
TEST_F(ElementEditorTest, APressGrabsTheNearestNodeOfACompleteElement) {
    editor.Button5Click();
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {300, 100}}) {
        EXPECT_FALSE(editor.nodeEditing.grabNodeNear(x, y)) << "still placing";
        editor.Image2MouseDown(x, y);
    }
    struct Case {
        int x, y;
        std::optional<int> grabbed;
    };
    const Case cases[] = {
        {100, 300, 0}, {104, 296, 0},  // 5.66 away
        {106, 300, 0}, {107, 300, std::nullopt},
        {300, 100, 2},  // nodes 3 and 4 on one pixel: the lower entry
        {300, 298, 1},  // nearer to node 2 than to 3
        {200, 200, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editor.nodeEditing.grabNodeNear(c.x, c.y), c.grabbed.has_value()) << c.x << ", " << c.y;
        if (c.grabbed) {
            ASSERT_TRUE(editor.nodeEditing.grabbedNode());
            EXPECT_EQ(editor.nodeEditing.grabbedNode()->kind, &FourNodeQuad);
            EXPECT_EQ(editor.nodeEditing.grabbedNode()->index, *c.grabbed) << c.x << ", " << c.y;
        }
    }
    // The eight-node placement takes over: its nodes are the ones to grab.
    editor.Button4Click();
    EXPECT_FALSE(editor.nodeEditing.grabNodeNear(100, 300));
}

// A drag without the live transform redraws the nodes, so the element view
// shows the dragged element again, whatever a transform painted last.
TEST_F(ElementEditorTest, ADragShowsTheDraggedElement) {
    editor.Button5Click();
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}}) editor.Image2MouseDown(x, y);
    editor.Button3Click();
    ASSERT_EQ(&editor.shownElement()->element.kind(), &EightNodeQuad);
    ASSERT_TRUE(editor.nodeEditing.grabNodeNear(300, 100));
    EXPECT_TRUE(editor.nodeEditing.dragNodeTo(320, 90, false));
    EXPECT_EQ(&editor.shownElement()->element.kind(), &FourNodeQuad);
    EXPECT_EQ(editor.nodeTables().Nodes4[2], (TPoint{120, 110}));
    EXPECT_EQ(dragText(*editor.shownElement(), 2, false, 400).rfind("Node 3 at centred (120, 110). Four-node element is valid", 0), 0u);
}

// What a drag will leave, known before it is made: the aids over the
// element begin on it while the view is redrawn. Outside the view the node
// stops at its last pixel: (199, -199) past the bottom right corner of a
// 400-pixel view, (-200, 200) past the top left.
TEST_F(ElementEditorTest, TheElementAfterADragIsKnownBeforeIt) {
    editor.Button5Click();
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}}) editor.Image2MouseDown(x, y);
    EXPECT_FALSE(editor.nodeEditing.elementAfterDragTo(320, 90));
    ASSERT_TRUE(editor.nodeEditing.grabNodeNear(300, 100));
    for (auto [x, y, expected] : {std::tuple{320, 90, TPoint{120, 110}}, {500, 900, TPoint{199, -199}}, {-5, -5, TPoint{-200, 200}}}) {
        const std::optional<Element> after = editor.nodeEditing.elementAfterDragTo(x, y);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->node(2), expected) << x << ", " << y;
        EXPECT_EQ(editor.nodeTables().Nodes4[2], (TPoint{100, 100})) << "looking ahead moves nothing";
        editor.nodeEditing.dragNodeTo(x, y, false);
        EXPECT_EQ(editor.shownElement()->element, *after);
        editor.nodeEditing.dragNodeTo(300, 100, false);
    }
}

// The transforms and the drags only read the reference view: its revision
// stays, so the window converts its pixels again only when it did change.
TEST_F(ElementEditorTest, CommandsMoveOnTheRevisionOfTheViewsTheyChangeOnly) {
    editor.Button6Click();
    editor.Button5Click();
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}}) editor.Image2MouseDown(x, y);
    struct Step {
        const char* what;
        std::function<void()> step;
        bool reference, element;
    };
    const Step steps[] = {
        {"Transform", [&] { editor.Button1Click(); }, false, true},
        {"a press", [&] { editor.pressElementView(300, 100); }, false, true},
        {"a live drag", [&] { editor.nodeEditing.dragNodeTo(310, 90, true); }, false, true},
        {"a drag", [&] { editor.nodeEditing.dragNodeTo(300, 90, false); }, false, true},
        {"Draw Grid", [&] { editor.Button6Click(); }, true, false},
    };
    for (const Step& s : steps) {
        const std::uint64_t reference = editor.Image1.revision(), element = editor.Image2.revision();
        s.step();
        EXPECT_EQ(editor.Image1.revision() != reference, s.reference) << s.what;
        EXPECT_EQ(editor.Image2.revision() != element, s.element) << s.what;
    }
}

// Three pixels across, fitted: each spans 200/3 of the square's columns, on
// rows 166 to 232 (66.67 rows, rounded to 67, centred).
TEST_F(ElementEditorTest, APastedPictureBecomesTheReferenceBitmapFittedOverWhite) {
    DecodedImage picture;
    picture.width = 3;
    picture.height = 1;
    picture.pixels = PixelVector{clRed, clBlue, 0x00336699};
    picture.alpha = {255, 0, 128};
    editor.pictures.pastePicture(picture);
    ASSERT_TRUE(editor.Image1.bitmap());
    const PixelBuffer& pasted = editor.Image1.bitmap()->pixels();
    EXPECT_EQ(pasted.width(), 400);
    EXPECT_EQ(pasted.pixel(100, 166), clRed);
    EXPECT_EQ(pasted.pixel(165, 232), clRed);
    EXPECT_EQ(pasted.pixel(200, 200), clWhite);
    EXPECT_EQ(pasted.pixel(299, 200), 0x0099B2CCu);  // halfway to white, rounded: 0x99 -> 0xCC, 0x66 -> 0xB2, 0x33 -> 0x99
    EXPECT_EQ(pasted.pixel(150, 165), clWhite);       // above the picture
    EXPECT_EQ(pasted.pixel(150, 233), clWhite);       // below it
    editor.Button6Click();  // a drawing surface, as a loaded bitmap is
    const PixelVector grid = editor.Image1.bitmap()->pixels().pixels();

    picture.width = 20000;
    EXPECT_THROW(editor.pictures.pastePicture(picture), std::exception);
    ASSERT_TRUE(editor.Image1.bitmap());
    EXPECT_TRUE(editor.Image1.bitmap()->pixels().pixels() == grid);  // what the view held stays
}

// What the clipboard offers decides how it is pasted: the first format Open
// Picture reads, lossless ones first; a picture this program copied, offered
// decoded only; or a word on why nothing is pasted.
TEST_F(ElementEditorTest, AClipboardIsPastedFromTheBestFormatItOffers) {
    const struct {
        std::vector<std::string> offered;
        const char* bytes;  // the MIME type read, or empty
        bool decoded;
        const char* refusal;
    } cases[] = {
        {{"application/x-qt-image", "image/jpeg", "image/png"}, "image/png", false, ""},
        {{"image/jpeg", "image/gif"}, "image/gif", false, ""},
        {{"text/plain", "image/svg+xml"}, "image/svg+xml", false, ""},
        {{"image/x-bmp"}, "image/x-bmp", false, ""},
        {{"application/x-qt-image"}, "", true, "The clipboard holds no picture to paste"},  // should the picture be gone
        {{"application/x-qt-image", "image/avif"}, "", false, "The clipboard's picture is in a format Open Picture does not read (image/avif)"},
        {{"text/plain"}, "", false, "The clipboard holds no picture to paste"},
        {{}, "", false, "The clipboard holds no picture to paste"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered.empty() ? "nothing" : c.offered.back());
        const ReferencePictures::Pasting pasting = ReferencePictures::pastingFrom(c.offered);
        EXPECT_EQ(pasting.bytes ? std::string(pasting.bytes->mimeType) : "", c.bytes);
        EXPECT_EQ(pasting.decoded, c.decoded);
        EXPECT_EQ(pasting.refusal, c.refusal);
    }
    const PictureRequest request = editor.pictures.pastingOf({"image/gif", "gif"}, {1, 2, 3});
    EXPECT_EQ(request.extension, "gif");
    EXPECT_TRUE(request.path.empty());
    EXPECT_EQ(request.bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(request.viewWidth, 400);
}

}  // namespace

namespace {

// Saved, then restored into a fresh program, an element shows exactly as it
// did: placed or transformed, on the grid, a picture or nothing.
TEST_F(ElementEditorTest, ARestoredRecordShowsTheViewsAsTheyWere) {
    struct Case {
        const char* what;
        std::function<void(ElementEditor&)> steps;
        ReferencePattern pattern;
    };
    auto placeEight = [](ElementEditor& e) {
        e.Button4Click();
        for (auto [x, y] : {std::pair{60, 330}, {200, 372}, {340, 350}, {330, 200}, {320, 70}, {200, 92}, {90, 60}, {40, 200}})
            e.Image2MouseDown(x, y);
    };
    const Case cases[] = {
        {"four nodes, two placed, no pattern", [](ElementEditor& e) { e.Button5Click(), e.Image2MouseDown(50, 60), e.Image2MouseDown(300, 80); },
         ReferencePattern::Empty},
        {"eight nodes transformed on the grid", [&](ElementEditor& e) { e.Button6Click(), placeEight(e), e.Button3Click(); },
         ReferencePattern::Grid},
        {"a picture, transformed", [&](ElementEditor& e) {
             DecodedImage picture;
             picture.width = picture.height = 2;
             picture.pixels = PixelVector{clRed, clBlue, clBlue, 0x00AA7711};
             e.pictures.pastePicture(picture);
             placeEight(e);
             e.Button3Click();
         }, ReferencePattern::Picture},
    };
    for (const Case& c : cases) {
        ElementEditor saved(400, 400);
        c.steps(saved);
        const std::optional<ElementRecord> record = saved.record();
        ASSERT_TRUE(record) << c.what;
        EXPECT_EQ(record->reference, c.pattern) << c.what;
        const ElementRecord read = readElementFile(elementFileBytes(*record));
        const PixelVector reference = pixelsOf(saved.Image1), element = pixelsOf(saved.Image2);
        const std::optional<PlacedElement> shown = saved.shownElement();

        ElementEditor restored(400, 400);
        EXPECT_EQ(restored.restore(read), "") << c.what;
        EXPECT_TRUE(pixelsOf(restored.Image1) == reference) << c.what;
        EXPECT_TRUE(pixelsOf(restored.Image2) == element) << c.what;
        EXPECT_EQ(restored.shownElement(), shown) << c.what;
    }
}

// The picture inside an element file is read by the picture reader: it comes
// back as saved, transparency and all, and a reader that fails names itself.
TEST_F(ElementEditorTest, AnElementFilesPictureIsReadByThePictureReader) {
    ElementRecord record;
    record.nodes = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
    record.placed = 4;
    record.viewWidth = record.viewHeight = 400;
    record.reference = ReferencePattern::Picture;
    record.pictureIsBitmap = false;
    record.picture = DecodedImage{3, 2, PixelVector{clRed, clBlue, 0x123456, 0xABCDEF, clWhite, clBlack}, {0, 10, 20, 128, 254, 255}};
    const std::string path = scratchPath("icon.isoel");
    saveElementFile(path, record);

    editor.pictures.pictureReader = testPictureReader();
    const ElementRecord read = editor.pictures.openElementFile(path);
    EXPECT_EQ(read.picture.width, 3);
    EXPECT_EQ(read.picture.height, 2);
    EXPECT_TRUE(read.picture.pixels == record.picture.pixels);
    EXPECT_EQ(read.picture.alpha, record.picture.alpha);

    editor.pictures.pictureReader = abortingPictureReader();
    try {
        editor.pictures.openElementFile(path);
        FAIL();
    } catch (const EInvalidElementFile& e) {
        EXPECT_STREQ(e.what(), "Element file: reference.png is not a picture (PNG: the picture reader stopped unexpectedly (Aborted))");
    }
}

// Opened at another density, the nodes scale by the ratio of the view// Opened at another density, the nodes scale by the ratio of the view
// sizes, rounded half to even, and the notice says so.
TEST_F(ElementEditorTest, ARecordFromAnotherViewSizeScalesItsNodes) {
    ElementRecord record;
    record.nodes = {{2, -2}, {6, 10}, {-6, 101}, {0, 0}};
    record.placed = 4;
    record.viewWidth = record.viewHeight = 400;
    ElementEditor larger(500, 500);  // density 1.25
    EXPECT_EQ(larger.restore(record), "The element was saved in a 400 x 400 view: its nodes are scaled to this 500 x 500 one");
    // 2.5 -> 2, -2.5 -> -2, 7.5 -> 8, 12.5 -> 12, -7.5 -> -8, 126.25 -> 126
    const std::vector<TPoint> want{{2, -2}, {8, 12}, {-8, 126}, {0, 0}};
    EXPECT_EQ(std::vector<TPoint>(larger.nodeTables().Nodes4.begin(), larger.nodeTables().Nodes4.end()), want);
}

}  // namespace

