// Pictures without a drawing surface (icons, TIFF pictures) through the real
// window: they show, the drawing commands fail where they must, and loading a
// bitmap brings the surface back.

#include "ViewWidget.h"
#include "WindowFixture.h"
#include "element_geometry.h"
#include "support/TiffWriter.h"
#include "support/BmpWriter.h"
#include "support/ScratchFolder.h"


#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A 4 x 4 icon, 24 bits, blue, its top-left pixel transparent.
std::string writeIcon() {
    // An icon's header counts the colour rows and the mask rows together, so 4 pixels of height
    // are written as 8.
    Bytes image = windowsHeader(40, 4, 8, 24);
    // Blue, green, red: 255, 0, 0 is blue. A row is 4 x 3 = 12 bytes, already a multiple of four,
    // so it needs no padding.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) image.u8(255).u8(0).u8(0);
    // The mask holds one bit a pixel, its rows bottom up and filled to 4 bytes: y == 3 is the top
    // row, and 0x80 its leftmost pixel.
    for (int y = 0; y < 4; ++y) image.u8(y == 3 ? 0x80 : 0).zeros(3);
    Bytes file;
    // The picture starts at byte 22, after the 6 bytes of the file's header and the 16 of its one
    // entry.
    file.u16(0).u16(1).u16(1).u8(4).u8(4).u8(0).u8(0).u16(1).u16(24).u32(std::uint32_t(image.size())).u32(22);
    file.append(image);
    return writeScratchFile("surfaceless.ico", file.data);
}

std::string writeTiff() {
    const std::string path = scratchPath("surfaceless.TIF");
    writeRgbTiff(path, {.width = 8, .height = 2}, [](int, int) { return std::array<std::uint8_t, 3>{255, 0, 0}; });
    return path;
}

std::string copyMetafile(const char* name) {
    const std::string target = scratchPath(name);
    // Without overwrite_existing, a copy left by an earlier run would make this throw.
    fs::copy_file(fs::path(TEST_DATA_DIR) / "metafiles" / name, target, fs::copy_options::overwrite_existing);
    return target;
}
std::string writeWmf() { return copyMetafile("roundtrip.wmf"); }
std::string writeEmf() { return copyMetafile("roundtrip.emf"); }

std::string writeBitmap() {
    // One green pixel, then a zero that fills the row to 4 bytes.
    return writeScratchFile("surfaceless_back.bmp", bmpFile(Bytes().append(windowsHeader(40, 1, 1, 24)).bytes({0, 255, 0, 0}), 40));
}

// The parameter is the writer, not a path, so each file is written only when its test runs.
class SurfacelessViewTest : public testing::TestWithParam<std::string (*)()>, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
};

TEST_P(SurfacelessViewTest, ShowsThePictureAndTheDrawingCommandsFailWhereTheyMust) {
    click(window.Button5);
    pressElement(window, 300, 100);
    // A copy, compared after the failed commands to show that they left the nodes alone.
    Nodes4Table nodes = window.session.editor.nodeTables().Nodes4;
    load(GetParam()());
    ASSERT_TRUE(errors.empty()) << errors[0];
    ASSERT_TRUE(window.session.editor.Image1.otherPicture());
    EXPECT_FALSE(window.session.editor.Image1.bitmap());
    QImage shown = window.Image1Widget->grab().toImage();
    // One differing pixel is enough: the icon covers only four of these columns, and its corner is
    // transparent.
    bool drawn = false;  // every picture here draws in its top-left 8 x 2 pixels
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) drawn = drawn || shown.pixel(x, y) != window.palette().color(QPalette::Window).rgb();
    EXPECT_TRUE(drawn);

    const std::string message = "Can only modify an image if it contains a bitmap.";
    click(window.Button6);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], message);

    click(window.Button1);  // fails before drawing anything: the marker stays
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], message);
    EXPECT_EQ(element(298, 98), clBlack);

    click(window.Button3);  // fails after clearing the element view
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[2], message);
    EXPECT_EQ(element(298, 98), clWhite);
    EXPECT_EQ(element(0, 0), clBlack);
    EXPECT_EQ(window.session.editor.nodeTables().Nodes4, nodes);

    load(writeBitmap());
    click(window.Button6);
    click(window.Button1);
    // Still the three from before: the load and both commands added none. The bitmap's only pixel
    // is green, so black at (0, 0) was drawn by the commands.
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(reference(0, 0), clBlack);
}

// Names go by position: keep them in the order of the writers in Values below, one for each.
std::string kindName(const testing::TestParamInfo<std::string (*)()>& info) {
    const char* names[] = {"Icon", "Tiff", "Wmf", "Emf"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Kinds, SurfacelessViewTest, testing::Values(&writeIcon, &writeTiff, &writeWmf, &writeEmf), kindName);

class SurfacelessIcon : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
};

TEST_F(SurfacelessIcon, ItsTransparentPartShowsTheWindowBehind) {
    // The grab starts at (24, 24), the view's corner, so (0, 0) is the icon's transparent pixel,
    // (1, 1) an opaque one, and (5, 5) lies outside its 4 x 4.
    load(writeIcon());
    QImage shown = window.clientArea->grab(QRect(24, 24, 10, 10)).toImage();
    EXPECT_EQ(shown.pixel(0, 0), window.palette().color(QPalette::Window).rgb());
    EXPECT_EQ(shown.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(5, 5), window.palette().color(QPalette::Window).rgb());
}

}  // namespace
