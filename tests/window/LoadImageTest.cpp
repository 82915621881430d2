// "Load Image" through the real window: bitmaps larger and smaller than the
// view, drawing and transforming over them, and loads that fail.

#include "ViewWidget.h"
#include "WindowFixture.h"
#include "element_geometry.h"
#include "support/BmpWriter.h"
#include "support/ScratchFolder.h"
#include "support/TiffBuilder.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

// Writes small picture files to the scratch folder, loads them through the window and checks the
// pixels of both views and the messages collected in `errors`. The pictures that load are green,
// so a pixel still green afterwards is one that no drawing has touched. The tests of failing loads
// first load a good picture, which must survive the failures.
const TColor Green = 0x00FF00;

// A 24-bit bitmap of one colour, written to the scratch folder.
std::string writeBmp(const std::string& name, int width, int height, TColor colour) {
    // BMP rows are padded to a multiple of four bytes: 250 pixels take 750 bytes and are stored as
    // 752, while 600 take 1800 and need no padding.
    int stride = (width * 3 + 3) / 4 * 4;
    Bytes pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.u8(blueOf(colour)).u8(greenOf(colour)).u8(redOf(colour));
        pixels.zeros(std::size_t(stride - width * 3));
    }
    auto file = bmpFile(Bytes().append(windowsHeader(40, width, height, 24)).append(pixels), 40);
    return writeScratchFile(name, file);
}

class LoadImageTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
    // The four-node element on the reference square itself.
    void placeSquare() {
        // The corners lie 100 pixels either side of the view's centre (200, 200), so the element
        // maps each point to itself and a sample has the same pixel in both views.
        click(window.Button5);
        for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}})
            pressElement(window, x, y);
    }
};

TEST_F(LoadImageTest, ALargerBitmapIsShownAtItsOwnSizeAndGridClearsOnlyTheViewsPart) {
    load(writeBmp("load_large.bmp", 600, 500, Green));
    ASSERT_TRUE(errors.empty()) << errors[0];
    ASSERT_EQ(bitmapOf(window.session.editor.Image1).width(), 600);
    EXPECT_EQ(reference(550, 450), Green);
    QImage shown = window.Image1Widget->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(400, 400));
    EXPECT_EQ(shown.pixel(399, 399), qRgb(0, 255, 0));

    click(window.Button6);
    EXPECT_EQ(reference(0, 0), clBlack);
    EXPECT_EQ(reference(399, 200), clBlack);  // the frame at the view's edge, not the bitmap's
    EXPECT_EQ(reference(300, 50), clWhite);
    EXPECT_EQ(reference(450, 100), Green);
    EXPECT_EQ(reference(200, 450), Green);
    // Cells are 20 pixels wide: this one's centre is (100 + 10, 300 - 10), nine cells below cell
    // (1, 10) at (110, 110).
    EXPECT_EQ(reference(110, 290), clBlue);  // the bottom-left cell
}

TEST_F(LoadImageTest, ASmallerBitmapCutsTheGridAndGivesBlackDotsOutsideIt) {
    load(writeBmp("load_small.bmp", 250, 200, Green));
    ASSERT_TRUE(errors.empty()) << errors[0];
    click(window.Button6);
    ASSERT_EQ(bitmapOf(window.session.editor.Image1).width(), 250);
    // Row 199 and column 249 are the bitmap's last; column 250 is one past them and reads as
    // InvalidColor.
    EXPECT_EQ(reference(0, 199), clBlack);  // the left edge of the frame, cut at the bitmap's bottom
    EXPECT_EQ(reference(249, 50), clWhite);
    EXPECT_EQ(reference(110, 110), clRed);  // cell (1, 10)
    EXPECT_EQ(reference(250, 100), InvalidColor);

    placeSquare();
    click(window.Button1);
    EXPECT_TRUE(errors.empty());
    // Sample (1, 100) reads reference pixel (101, 101), inside: a red dot
    // there; sample (100, 1) reads (299, 299), outside the bitmap: black.
    EXPECT_EQ(element(101, 101), clRed);
    EXPECT_EQ(element(299, 299), clBlack);
    EXPECT_EQ(element(150, 290), clBlack);  // rows past 199 all fall outside
}

TEST_F(LoadImageTest, AFailedLoadKeepsThePictureAndTheWindowGoesOn) {
    load(writeBmp("load_kept.BMP", 30, 20, Green));  // the extension in capitals loads too
    ASSERT_TRUE(errors.empty()) << errors[0];

    std::string broken = writeBmp("load_broken.bmp", 30, 20, clRed);
    // The headers take 14 + 40 bytes and a row of 30 pixels 92, so 100 bytes keep the headers
    // whole and end 46 bytes into the first row. The failure is then about pixel data, not the
    // header.
    std::filesystem::resize_file(broken, 100);
    load(broken);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "BMP: pixel data truncated.");
    EXPECT_EQ(bitmapOf(window.session.editor.Image1).width(), 30);
    EXPECT_EQ(reference(5, 5), Green);

    // Neither path is created here: the extension is judged first. It is quoted as spelt, and a
    // name without one gives a bare dot.
    load("/tmp/picture.PNG");
    load("/tmp/picture");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[1], "Unknown picture file extension (.PNG)");
    EXPECT_EQ(errors[2], "Unknown picture file extension (.)");
    EXPECT_EQ(reference(5, 5), Green);

    click(window.Button6);
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(reference(0, 0), clBlack);
}

TEST_F(LoadImageTest, ATiffCutShortGivesLibtiffsReasonAndKeepsThePicture) {
    load(writeBmp("load_before.bmp", 30, 20, Green));
    for (bool tiled : {false, true}) {
        DirectoryFirst tiff = directoryFirstTiff(tiled);
        // The file ends where its first strip or tile does, so block 0 is whole and block 1,
        // counted from zero, is the one reported.
        tiff.bytes.resize(tiff.firstBlockEnd);
        load(writeScratchFile(tiled ? "cut_tiles.tif" : "cut_strips.tif", tiff.bytes));
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "TIFF: cannot decode the image (TIFFFillStrip: Read error on strip 1; got 0 bytes, expected 192)");
    EXPECT_EQ(errors[1], "TIFF: cannot decode the image (tile 1 lies beyond the end of the file)");
    ASSERT_TRUE(window.session.editor.Image1.bitmap());
    EXPECT_EQ(reference(5, 5), Green);
}

TEST_F(LoadImageTest, APathThatIsNoFileGivesTheErrorBoxAtOnceAndKeepsThePicture) {
    load(writeBmp("load_before.bmp", 30, 20, Green));
    const std::string pipe = scratchPath("pipe.bmp"), folder = scratchPath("folder.bmp"), device = scratchPath("zero.bmp");
    // Opening a named pipe for reading waits for a writer, and /dev/zero never ends, so simply
    // reading these paths would hang. All three end in .bmp to get past the extension check.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(folder);
    std::filesystem::create_symlink("/dev/zero", device);
    for (const std::string& path : {pipe, folder, device}) load(path);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Cannot open file \"" + pipe + "\": it is a named pipe, not a file.");
    EXPECT_EQ(errors[1], "Cannot open file \"" + folder + "\": it is a folder, not a file.");
    // The link is followed to tell the kind, but the message names the path that was asked for.
    EXPECT_EQ(errors[2], "Cannot open file \"" + device + "\": it is a device, not a file.");
    EXPECT_EQ(reference(5, 5), Green);
}

}  // namespace
