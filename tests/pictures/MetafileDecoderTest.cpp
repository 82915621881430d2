// Metafiles replayed onto the drawing surface: the two recorded by real GDI,
// and small ones written here for every played record and for broken files.

#include "Canvas.h"
#include "EmfDecoder.h"
#include "WmfDecoder.h"
#include "PictureError.h"
#include "support/BmpWriter.h"
#include "support/DecodeErrors.h"
#include "support/FileBytes.h"
#include "support/MetafileWriter.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>


namespace {

std::vector<std::uint8_t> readData(const std::string& name) { return readFileBytes(testDataPath(name)); }

// What the recorded calls draw directly: a black pen, a red brush, then
// rectangles, ellipses, two polygons, a ring and lines.
PixelBuffer drawnDirectly(int ellipseShrink) {
    // The buffer is 24 x 24 because both recorded files decode to that size, so compareImages sets
    // pictures of equal size side by side.
    PixelBuffer b(24, 24);
    TCanvas c(b);
    c.Brush.Color = clRed;
    c.Rectangle(2, 2, 6, 6);
    c.Rectangle(8, 3, 19, 9);
    c.Rectangle(3, 12, 4, 13);
    c.Rectangle(10, 12, 22, 22);
    // Only the ellipses take ellipseShrink: with 1, the box (2,2)-(6,6) is drawn as (2,2)-(5,5),
    // while rectangles, polygons and lines stay the same for both recordings.
    for (auto [l, t, r, bt] : {std::array{2, 2, 6, 6}, {8, 2, 13, 7}, {2, 10, 12, 16}, {14, 10, 22, 22}})
        c.Ellipse(l, t, r - ellipseShrink, bt - ellipseShrink);
    c.Polygon({{3, 2}, {18, 5}, {20, 19}, {5, 16}});
    c.Polygon({{11, 1}, {17, 20}, {1, 8}, {21, 8}, {5, 20}});
    c.Polyline({{3, 3}, {11, 2}, {20, 4}, {19, 12}, {21, 20}, {12, 19}, {2, 21}, {4, 12}, {3, 3}});
    // LineTo moves the pen position along, so the second line starts at (23,7), where the first
    // one ended. Swapping these calls would draw different lines.
    c.MoveTo(0, 0);
    c.LineTo(23, 7);
    c.LineTo(2, 22);
    c.MoveTo(12, 12);
    c.LineTo(12, 1);
    return b;
}

// The decoded picture over white, its untouched pixels white.
PixelBuffer onWhite(const DecodedImage& image) {
    PixelBuffer b(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::size_t k = std::size_t(y * image.width + x);
            // Alpha serves as a drawn-or-not flag here: a pixel with nonzero alpha keeps its full
            // colour and is not blended with white.
            b.plot(x, y, image.alpha[k] ? image.pixels[k] : clWhite);
        }
    return b;
}

TEST(RecordedMetafiles, WmfPlaysAsItsCallsDrawDirectly) {
    DecodedImage image = decodeWmf(readData("metafiles/roundtrip.wmf"));
    // The size is asserted before the comparison, so a wrong size ends the test here instead of
    // showing up as a confusing pixel difference.
    ASSERT_EQ(image.width, 24);
    ASSERT_EQ(image.height, 24);
    auto difference = compareImages(drawnDirectly(0), onWhite(image), "roundtrip_wmf");
    EXPECT_FALSE(difference) << *difference;
}

// Playback widens a rectangle's stored corners by one but takes an ellipse's as they stand, as
// PlaysEveryRecordKind shows: the rectangle {0,0,3,3} plays as (0,0)-(4,4), the ellipse {5,5,8,8}
// without that extra pixel. The expected picture is therefore drawn with ellipses shrunk by 1.
TEST(RecordedMetafiles, EmfPlaysAsItsCallsWithEllipsesOnePixelSmaller) {
    DecodedImage image = decodeEmf(readData("metafiles/roundtrip.emf"));
    ASSERT_EQ(image.width, 24);
    ASSERT_EQ(image.height, 24);
    auto difference = compareImages(drawnDirectly(1), onWhite(image), "roundtrip_emf");
    EXPECT_FALSE(difference) << *difference;
}

// ---- small metafiles written here ----

TColor at(const DecodedImage& image, int x, int y) {
    std::size_t k = std::size_t(y * image.width + x);
    return image.alpha[k] ? image.pixels[k] : 0xFF000000;  // "transparent"
}
// The top byte is set, which the plain colours tested here leave at zero, so an undrawn pixel
// cannot pass for one painted black.
constexpr TColor Transparent = 0xFF000000;

TEST(WmfPlayback, ObjectsSaveRestoreAndMappingModes) {
    WmfWriter w;
    // WMF parameters run backwards from the GDI call: a rectangle is bottom, right, top, left, and
    // a point is y, x. A colour takes two words, low word first, with red in the lowest byte, so
    // {0x00FF, 0} is red and {0, 0xFF} is blue. Created objects get no number in the record; each
    // takes the lowest free slot, which is why the green pen becomes object 1 again after the
    // delete.
    w.record(META_CREATEBRUSHINDIRECT, {0, 0x00FF, 0, 0})      // brush 0: red
        .record(META_CREATEPENINDIRECT, {5, 0, 0, 0, 0})        // pen 1: null
        .record(META_SELECTOBJECT, {0})
        .record(META_SELECTOBJECT, {1})
        .record(META_RECTANGLE, {4, 4, 0, 0})           // (0,0)-(4,4) without pen: 3 x 3 red
        .record(META_SAVEDC, {})
        .record(META_SETMAPMODE, {8})                   // anisotropic: double size
        .record(META_SETWINDOWEXT, {10, 10})
        .record(META_SETVIEWPORTEXT, {20, 20})
        .record(META_SETWINDOWORG, {0, 0})
        .record(META_RECTANGLE, {9, 9, 7, 7})           // (7,7)-(9,9) -> (14,14)-(18,18)
        .record(META_RESTOREDC, {0xFFFF})
        .record(META_RECTANGLE, {8, 8, 6, 6})           // back to one-to-one: (6,6)-(8,8)
        .record(META_DELETEOBJECT, {1})
        .record(META_CREATEPENINDIRECT, {0, 0, 0, 0xFF00, 0})   // pen, in the freed slot 1: green
        .record(META_SELECTOBJECT, {1})
        .record(META_MOVETO, {19, 0})                   // y, x
        .record(META_LINETO, {19, 5})
        .record(META_SETPIXEL, {0, 0xFF, 10, 19})       // blue at (19, 10)
        .record(META_TEXTOUT, {2, 'h', 'i', 0, 0});     // skipped
    DecodedImage image = decodeWmf(w.file());
    EXPECT_EQ(at(image, 0, 0), clRed);
    EXPECT_EQ(at(image, 2, 2), clRed);
    EXPECT_EQ(at(image, 3, 3), Transparent);
    // Extents of 10 to 20 double the coordinates, so (7,7)-(9,9) becomes (14,14)-(18,18). Without
    // a pen the last row and column stay empty, which leaves 14 to 16 filled and 17 untouched.
    EXPECT_EQ(at(image, 14, 14), clRed);
    EXPECT_EQ(at(image, 16, 16), clRed);
    EXPECT_EQ(at(image, 17, 17), Transparent);
    // This pixel proves that the restore (0xFFFF is -1, the last saved state) brought the mapping
    // back: still doubled, the rectangle would start at (12,12) and leave (6,6) empty.
    EXPECT_EQ(at(image, 6, 6), clRed);
    EXPECT_EQ(at(image, 7, 7), Transparent);
    EXPECT_EQ(at(image, 0, 19), 0x00FF00u);
    EXPECT_EQ(at(image, 4, 19), 0x00FF00u);
    // A line leaves out its end point: from (0,19) to (5,19) it paints columns 0 to 4.
    EXPECT_EQ(at(image, 5, 19), Transparent);
    EXPECT_EQ(at(image, 19, 10), clBlue);
}

TEST(WmfPlayback, PolygonsPolylinesAndBothFillModes) {
    // Two overlapping squares, one outline: alternate leaves the overlap empty,
    // winding fills it.
    auto squares = [](int mode) {
        WmfWriter w;
        w.record(META_CREATEBRUSHINDIRECT, {0, 0x00FF, 0, 0}).record(META_SELECTOBJECT, {0}).record(META_CREATEPENINDIRECT, {5, 0, 0, 0, 0}).record(META_SELECTOBJECT, {1});
        w.record(META_SETPOLYFILLMODE, {mode});
        // The words are the number of polygons, the points in each, then the points as x, y,
        // unlike the reversed order of single-point records. Both squares run in the same
        // direction, so the overlap (5,5)-(10,10) is enclosed twice: even, hence empty in mode 1,
        // but nonzero, hence filled in mode 2. Reversing one square would empty the overlap in
        // both modes.
        w.record(META_POLYPOLYGON, {2, 4, 4, 0, 0, 10, 0, 10, 10, 0, 10, 5, 5, 15, 5, 15, 15, 5, 15});
        return decodeWmf(w.file());
    };
    DecodedImage alternate = squares(1), winding = squares(2);
    EXPECT_EQ(at(alternate, 2, 2), clRed);
    EXPECT_EQ(at(alternate, 7, 7), Transparent);
    EXPECT_EQ(at(winding, 7, 7), clRed);
    EXPECT_EQ(at(winding, 12, 12), clRed);

    WmfWriter w;
    // No pen is selected, so the outlines checked below come from the default black pen.
    w.record(META_CREATEBRUSHINDIRECT, {0, 0, 0xFF, 0}).record(META_SELECTOBJECT, {0});
    w.record(META_POLYGON, {3, 2, 2, 12, 2, 2, 12});
    w.record(META_POLYLINE, {3, 15, 0, 19, 0, 19, 4});
    DecodedImage image = decodeWmf(w.file());
    EXPECT_EQ(at(image, 2, 2), clBlack);
    EXPECT_EQ(at(image, 4, 4), clBlue);
    EXPECT_EQ(at(image, 17, 0), clBlack);
    EXPECT_EQ(at(image, 19, 3), clBlack);
    EXPECT_EQ(at(image, 19, 4), Transparent);  // a polyline leaves out its end
}

TEST(WmfPlayback, SizeComesFromThePlaceableHeaderOrTheWindow) {
    WmfWriter w;
    w.record(META_RECTANGLE, {500, 500, 0, 0});
    // 1000 units at 2000 units to the inch are half an inch, which at 96 pixels to the inch gives
    // 48. The rectangle's 500 units become 24 pixels, so its border lies on row and column 23 and
    // pixel 24 is outside.
    DecodedImage halfInch = decodeWmf(w.file(true, 1000, 2000));
    EXPECT_EQ(halfInch.width, 48);
    EXPECT_EQ(at(halfInch, 1, 1), clWhite);  // the rectangle's inside, scaled down
    EXPECT_EQ(at(halfInch, 23, 23), clBlack);
    EXPECT_EQ(at(halfInch, 24, 24), Transparent);
    WmfWriter bare;
    // The window extent is stored height first, so {30, 40} means 40 wide and 30 high. With no
    // placeable header it is the only source of the size.
    bare.record(META_SETWINDOWEXT, {30, 40}).record(META_ELLIPSE, {30, 40, 0, 0});
    DecodedImage window = decodeWmf(bare.file(false));
    EXPECT_EQ(window.width, 40);
    EXPECT_EQ(window.height, 30);
    EXPECT_EQ(at(window, 20, 15), clWhite);
    EXPECT_EQ(at(window, 0, 0), Transparent);
}

// A 2 x 2 24-bit DIB, rows from the bottom: bottom row red, green; top row blue, white.
Bytes twoByTwoDib() {
    Bytes dib = windowsHeader(40, 2, 2, 24);
    // Pixels are stored blue, green, red. Two of them take 6 bytes, and each row is padded with
    // two zeros to a multiple of 4, so the bits are 16 bytes after the 40-byte header.
    dib.bytes({0, 0, 255, 0, 255, 0, 0, 0}).bytes({255, 0, 0, 255, 255, 255, 0, 0});
    return dib;
}

TEST(WmfPlayback, CurvesWidePensAndBitmaps) {
    WmfWriter w;
    w.record(META_CREATEBRUSHINDIRECT, {0, 0x00FF, 0, 0}).record(META_SELECTOBJECT, {0});
    w.record(META_ROUNDRECT, {8, 8, 20, 40, 0, 0});              // (0,0)-(40,20), corners 8 x 8
    // Arcs run counterclockwise, so going from the right end to the top gives the upper right
    // quarter, and the chord below, going from left to right, keeps its lower half. Swapping start
    // and end would select the other part.
    w.record(META_PIE, {20, 60, 40, 80, 60, 80, 20, 40});       // in (40,20)-(80,60) from (80,40) to (60,20)
    w.record(META_CHORD, {80, 40, 80, 0, 100, 40, 60, 0});      // in (0,60)-(40,100), from (0,80) to (40,80)
    w.record(META_ARC, {40, 120, 40, 120, 40, 120, 0, 80});     // the whole ellipse of (80,0)-(120,40)
    // The green pen is selected only after the curves, which therefore keep the default black
    // outline that the checks expect.
    w.record(META_CREATEPENINDIRECT, {0, 5, 0, 0xFF00, 0}).record(META_SELECTOBJECT, {1});
    w.record(META_MOVETO, {110, 0}).record(META_LINETO, {110, 40});      // a 5-pixel green line at y = 110
    Bytes stretch;
    // The fixed part is 22 bytes: operation, colour use, then source height, width, y, x and
    // destination height, width, y, x. With the 56-byte DIB that makes 78 bytes.
    stretch.u32(SRCCOPY).u16(0);                               // RGB colours
    stretch.u16(2).u16(2).u16(0).u16(0).u16(20).u16(20).u16(80).u16(80);  // 2 x 2 from (0,0) to 20 x 20 at (80,80)
    stretch.append(twoByTwoDib());
    std::vector<int> words;
    // The bytes are regrouped into little-endian words. The length must be even, or the last step
    // would read past the end.
    for (std::size_t k = 0; k < stretch.size(); k += 2) words.push_back(stretch.data[k] | stretch.data[k + 1] << 8);
    // A record's size counts words and includes its own 3-word head (two for the size, one for the
    // function): here 3 + 39 = 42.
    w.records.u32(std::uint32_t(3 + words.size())).u16(META_STRETCHDIB);
    for (int v : words) w.records.u16(std::uint32_t(v));
    DecodedImage image = decodeWmf(w.file(true, 120));
    EXPECT_EQ(at(image, 0, 0), Transparent);  // the rounded corner
    EXPECT_EQ(at(image, 20, 0), clBlack);
    EXPECT_EQ(at(image, 20, 10), clRed);
    EXPECT_EQ(at(image, 65, 35), clRed);      // inside the pie's quarter
    EXPECT_EQ(at(image, 50, 50), Transparent);  // outside it
    EXPECT_EQ(at(image, 20, 90), clRed);      // the chord's lower half
    EXPECT_EQ(at(image, 20, 65), Transparent);
    EXPECT_EQ(at(image, 100, 0), clBlack);    // the arc's top
    EXPECT_EQ(at(image, 100, 20), Transparent);  // an arc fills nothing
    // Five pixels centred on y = 110 cover rows 108 to 112, so both edge rows are checked and 114
    // must be clear.
    EXPECT_EQ(at(image, 20, 108), 0x00FF00u);
    EXPECT_EQ(at(image, 20, 112), 0x00FF00u);
    EXPECT_EQ(at(image, 20, 114), Transparent);
    // Each source pixel becomes a 10 x 10 block. Blue at the top left also shows that the
    // bottom-up rows were turned over; otherwise red would be here.
    EXPECT_EQ(at(image, 85, 85), clBlue);     // the bitmap's top-left quarter
    EXPECT_EQ(at(image, 95, 85), clWhite);
    EXPECT_EQ(at(image, 85, 95), clRed);
    EXPECT_EQ(at(image, 95, 95), 0x00FF00u);
}

std::string wmfError(const std::vector<std::uint8_t>& file) { return errorOf([&] { decodeWmf(file); }); }

TEST(WmfPlayback, BrokenFilesFailWithTheirReason) {
    WmfWriter w;
    w.record(META_RECTANGLE, {10, 10, 0, 0});
    auto good = w.file();
    EXPECT_EQ(wmfError({1, 2}), "WMF: file truncated");
    // The file is as long as both headers together, 22 and 18 bytes, so it is refused for its
    // content and not for its length.
    EXPECT_EQ(wmfError(std::vector<std::uint8_t>(22 + 18, 0)), "WMF: not a metafile");
    auto lying = good;
    // The size field is little-endian, so bytes 0 and 2 make it 0x7F00FF words, far beyond the
    // file.
    lying[22 + 18] = 0xFF;  // the first record claims far more words than there are
    lying[22 + 18 + 2] = 0x7F;
    EXPECT_EQ(wmfError(lying), "WMF: impossible record size");
    // The record's size is consistent, but it holds two of the four words a rectangle needs, so
    // the check at stake is the one on the parameters.
    auto shortRecord = WmfWriter().record(META_RECTANGLE, {1, 2}).file();
    EXPECT_EQ(wmfError(shortRecord), "WMF: record 0x041B too short");
    EXPECT_EQ(wmfError(WmfWriter().record(META_RECTANGLE, {1, 2, 3, 4}).file(false)),
              "WMF: no picture size (no placeable header and no window extent)");
    // The size is extent x 96 / units per inch: 32000 x 96 / 1 = 3072000.
    EXPECT_EQ(wmfError(WmfWriter().file(true, 32000, 1)), "WMF: image too large (3072000 x 3072000 pixels)");
    EXPECT_EQ(wmfError(WmfWriter().file(true, 0, 96)), "WMF: image has no pixels");
    expectEveryPrefixFailsCleanly(good, "WMF", [](const auto& part) { decodeWmf(part); });
}

// ---- EMF ----

TEST(EmfPlayback, PlaysEveryRecordKind) {
    EmfWriter e;
    // EMF parameters are 32-bit and in the order of the call: left, top, right, bottom, and x
    // before y. Create records name their own handle, counted from 1, and a handle with the top
    // bit set means a stock object.
    e.record(EMR_CREATEBRUSHINDIRECT, {1, 0, 0xFF00, 0})  // 1: green
        .record(EMR_SELECTOBJECT, {1})
        .record(EMR_SELECTOBJECT, {std::int32_t(0x80000008)})  // stock NULL_PEN
        .record(EMR_RECTANGLE, {0, 0, 3, 3})  // stored inclusive: 0..3 -> 3 x 3 without pen
        .record(EMR_SELECTOBJECT, {std::int32_t(0x80000007)})  // stock BLACK_PEN
        .record(EMR_SAVEDC, {})
        .record(EMR_SETMAPMODE, {8})  // anisotropic
        .record(EMR_SETWINDOWEXTEX, {10, 10})
        .record(EMR_SETVIEWPORTEXTEX, {20, 20})
        .record(EMR_ELLIPSE, {5, 5, 8, 8})  // (10,10)-(16,16)
        .record(EMR_RESTOREDC, {-1})
        .record(EMR_CREATEPEN, {2, 0, 1, 0, 0xFF})  // 2: red
        .record(EMR_SELECTOBJECT, {2})
        .record(EMR_MOVETOEX, {0, 19})
        .record(EMR_LINETO, {6, 19})
        .record(EMR_SETPIXELV, {19, 0, 0xFF0000})  // blue
        .record(EMR_DELETEOBJECT, {2})
        .record(EMR_POLYLINE16, {0, 0, 0, 0, 2, 0x00050010, 0x00090010});  // (16,5) -> (16,9)
    DecodedImage image = decodeEmf(e.file());
    ASSERT_EQ(image.width, 20);
    EXPECT_EQ(at(image, 0, 0), 0x00FF00u);
    EXPECT_EQ(at(image, 2, 2), 0x00FF00u);
    EXPECT_EQ(at(image, 3, 3), Transparent);
    EXPECT_EQ(at(image, 12, 12), 0x00FF00u);  // the ellipse's inside
    EXPECT_EQ(at(image, 10, 12), clBlack);
    EXPECT_EQ(at(image, 0, 19), clRed);
    EXPECT_EQ(at(image, 5, 19), clRed);
    EXPECT_EQ(at(image, 19, 0), clBlue);
    // Each 32-bit value packs a 16-bit point, x in the low half: 0x00050010 is (16,5). The line is
    // red although pen 2 was deleted before it: a deleted pen that is still selected goes on
    // drawing.
    EXPECT_EQ(at(image, 16, 5), clRed);
    EXPECT_EQ(at(image, 16, 9), Transparent);
}

TEST(EmfPlayback, CurvesWidePensAndBitmaps) {
    EmfWriter e;
    e.record(EMR_CREATEBRUSHINDIRECT, {1, 0, 0xFF, 0}).record(EMR_SELECTOBJECT, {1});
    e.record(EMR_ROUNDRECT, {0, 0, 9, 9, 6, 6});  // stored inclusive
    e.record(EMR_PIE, {10, 0, 19, 9, 20, 5, 15, 0});
    e.record(EMR_EXTCREATEPEN, {2, 0, 0, 0, 0, 0x10000, 3, 0, 0xFF0000, 0});  // geometric, 3 wide, blue
    e.record(EMR_SELECTOBJECT, {2});
    e.record(EMR_MOVETOEX, {0, 15}).record(EMR_LINETO, {9, 15});
    Bytes dib = twoByTwoDib();
    Bytes stretch;
    // Offsets count from the start of the record, so they include 8 bytes of type and size and the
    // 72 bytes of fixed fields: the DIB header is at 80 and its bits are at 120.
    std::uint32_t headerAt = 8 + 72, bitsAt = headerAt + 40;
    stretch.u32(0).u32(0).u32(0).u32(0);
    stretch.u32(10).u32(10).u32(0).u32(0).u32(2).u32(2);
    stretch.u32(headerAt).u32(40).u32(bitsAt).u32(16).u32(0).u32(SRCCOPY).u32(10).u32(10);
    stretch.append(dib);
    e.records.u32(EMR_STRETCHDIBITS).u32(std::uint32_t(8 + stretch.size())).append(stretch);
    DecodedImage image = decodeEmf(e.file());
    EXPECT_EQ(at(image, 0, 0), Transparent);
    EXPECT_EQ(at(image, 4, 0), clBlack);
    EXPECT_EQ(at(image, 4, 4), clRed);
    EXPECT_EQ(at(image, 16, 3), clRed);
    // A 3-pixel pen on y = 15 covers rows 14 to 16.
    EXPECT_EQ(at(image, 3, 14), clBlue);
    EXPECT_EQ(at(image, 3, 16), clBlue);
    EXPECT_EQ(at(image, 12, 12), clBlue);   // the bitmap's top-left quarter at (10,10)-(15,15)
    EXPECT_EQ(at(image, 17, 17), 0x00FF00u);
}

// When nothing is thrown, the result is "(decoded)", so the same helper can also check that a file
// loads.
std::string emfError(const std::vector<std::uint8_t>& file) { return errorOf([&] { decodeEmf(file); }); }

// However many shapes a file piles up, its drawing is bounded: past about a
// second of it the file is refused, so that no picture keeps the window
// waiting; a busy but reasonable one still loads.
TEST(EmfPlayback, AFileAskingForTooMuchDrawingFailsCleanly) {
    auto fills = [](int count) {
        EmfWriter e;
        // Each fill covers 2048 x 2048, about 4.2 million pixels. 400 of them ask for some 1.7
        // billion and must be refused; 20 ask for about 84 million and must load, so the decoder's
        // limit has to lie between the two.
        for (int k = 0; k < count; ++k) e.record(EMR_RECTANGLE, {0, 0, 2047, 2047});  // over the whole picture
        return e.file(2048);
    };
    EXPECT_EQ(emfError(fills(400)), "EMF: the picture asks for more drawing than can be done in about a second");
    EXPECT_EQ(emfError(fills(20)), "(decoded)");
}

TEST(EmfPlayback, BrokenFilesFailWithTheirReason) {
    auto good = EmfWriter().record(EMR_RECTANGLE, {0, 0, 3, 3}).file();
    EXPECT_EQ(emfError({1, 0, 0}), "EMF: file truncated");
    EXPECT_EQ(emfError(std::vector<std::uint8_t>(100, 0)), "EMF: not an enhanced metafile");
    auto noSignature = good;
    // Byte 40 is the first of the header's four signature bytes; the rest of the header stays
    // valid, so this check alone can fail.
    noSignature[40] = 'X';
    EXPECT_EQ(emfError(noSignature), "EMF: not an enhanced metafile (no \" EMF\" signature)");
    auto lying = good;
    // The first record follows the 88-byte header, with its size after the 4-byte type. The false
    // size 0x7F00F0 is still a multiple of 4, so only its reach past the end is wrong.
    lying[88 + 4] = 0xF0;  // the first record's size
    lying[88 + 6] = 0x7F;
    EXPECT_EQ(emfError(lying), "EMF: impossible record size");
    auto noEnd = good;
    // Twenty bytes are the length of an end record without a palette, so the drawing record stays
    // whole and only the end is missing.
    noEnd.resize(good.size() - 20);
    EXPECT_EQ(emfError(noEnd), "EMF: truncated record");
    // The record announces a million points but carries none, so the count has to be checked
    // against the record's size before points are read.
    EXPECT_EQ(emfError(EmfWriter().record(EMR_POLYGON, {0, 0, 0, 0, 1000000}).file()), "EMF: record too short");
    EXPECT_EQ(emfError(EmfWriter().file(40000)), "EMF: image too large (40000 x 40000 pixels)");
    expectEveryPrefixFailsCleanly(good, "EMF", [](const auto& part) { decodeEmf(part); });
}

}  // namespace
