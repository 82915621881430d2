// Copy, paste and drop through the real window: a view's bitmap to the
// clipboard, a clipboard image into the reference view, and a file dropped
// on the window loaded as "Load Image" loads it.

#include "Transforms.h"
#include "ViewWidget.h"
#include "WindowFixture.h"
#include "support/BmpWriter.h"
#include "support/ScratchFolder.h"
#include "support/TestImages.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include <filesystem>

namespace {

class ClipboardAndDropTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override {
        startWindow();
        QGuiApplication::clipboard()->clear();
    }
    void keys(Qt::KeyboardModifiers modifiers, Qt::Key key) {
        QTest::keyClick(&window, key, modifiers);
        QCoreApplication::processEvents();
    }
    std::string status() const { return window.statusLine->text().toStdString(); }
    // The four-node square transformed: a picture in both views.
    void transformSquare() {
        click(window.Button6);
        click(window.Button5);
        for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}}) press(x, y);
        click(window.Button1);
    }
    void drop(const std::string& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        const QPointF at(200, 200);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &dropped);
    }
};

// The clipboard's image as the program's pixels.
PixelBuffer clipboardPixels() { return pixelsOf(QGuiApplication::clipboard()->image()); }

TEST_F(ClipboardAndDropTest, CopyThenPasteCarriesAViewsPixelsExactly) {
    keys(Qt::ControlModifier, Qt::Key_C);
    EXPECT_EQ(status(), "The element view holds no bitmap to copy");
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

    transformSquare();
    keys(Qt::ControlModifier, Qt::Key_C);
    EXPECT_EQ(status(), "Copied the element view");
    EXPECT_FALSE(compareImages(bitmapOf(window.Editor.Image2).pixels(), clipboardPixels(), "copy_element"));
    keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C);
    EXPECT_FALSE(compareImages(bitmapOf(window.Editor.Image1).pixels(), clipboardPixels(), "copy_reference"));

    // The element view pasted into the reference view, and transformed from there.
    keys(Qt::ControlModifier, Qt::Key_C);
    keys(Qt::ControlModifier, Qt::Key_V);
    const PixelBuffer pasted = bitmapOf(window.Editor.Image1).pixels();
    EXPECT_FALSE(compareImages(bitmapOf(window.Editor.Image2).pixels(), pasted, "paste"));
    click(window.Button1);
    EXPECT_TRUE(errors.empty());
    ViewModel reference(400, 400), element(400, 400);
    reference.setBitmap(std::make_unique<TBitmap>(pasted));
    fourNodeTransform(reference, element, Nodes4);
    EXPECT_FALSE(compareImages(bitmapOf(element).pixels(), bitmapOf(window.Editor.Image2).pixels(), "paste_transformed"));
}

// A pasted image is what loading a bitmap of its pixels gives, a drawing
// surface even where a picture without one was shown; transparent parts
// become white.
TEST_F(ClipboardAndDropTest, APasteIsABitmapAsALoadedOneIs) {
    const int width = 30, height = 20;
    Bytes pixels;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = height - 1; y >= 0; --y) {  // bottom-up rows
        for (int x = 0; x < width; ++x) {
            const int r = 8 * x, g = 12 * y, b = 255 - 8 * x;
            pixels.u8(std::uint8_t(b)).u8(std::uint8_t(g)).u8(std::uint8_t(r));
            image.setPixel(x, y, qRgba(r, g, b, 255));
        }
        pixels.zeros(std::size_t((width * 3 + 3) / 4 * 4 - width * 3));
    }
    load(writeScratchFile("paste_same.bmp", bmpFile(Bytes().append(windowsHeader(40, width, height, 24)).append(pixels), 40)));
    const PixelBuffer loaded = bitmapOf(window.Editor.Image1).pixels();

    load(std::string(TEST_DATA_DIR) + "/metafiles/roundtrip.wmf");
    ASSERT_TRUE(window.Editor.Image1.otherPicture());
    QGuiApplication::clipboard()->setImage(image);
    keys(Qt::ControlModifier, Qt::Key_V);
    ASSERT_TRUE(errors.empty());
    EXPECT_FALSE(compareImages(loaded, bitmapOf(window.Editor.Image1).pixels(), "paste_as_load"));
    click(window.Button6);  // a drawing surface now
    EXPECT_TRUE(errors.empty());

    image.fill(qRgba(0, 0, 0, 0));
    QGuiApplication::clipboard()->setImage(image);
    keys(Qt::ControlModifier, Qt::Key_V);
    EXPECT_EQ(bitmapOf(window.Editor.Image1).pixels().pixel(5, 5), clWhite);
}

TEST_F(ClipboardAndDropTest, AClipboardWithoutAPictureChangesNothing) {
    click(window.Button6);
    const PixelBuffer before = bitmapOf(window.Editor.Image1).pixels();
    QGuiApplication::clipboard()->setText("not a picture");
    keys(Qt::ControlModifier, Qt::Key_V);
    EXPECT_EQ(status(), "The clipboard holds no picture to paste");
    EXPECT_FALSE(compareImages(before, bitmapOf(window.Editor.Image1).pixels(), "no_paste"));
    EXPECT_TRUE(errors.empty());
}

// A drop loads as the dialog does: the same picture, the same messages.
TEST_F(ClipboardAndDropTest, ADroppedFileLoadsAsLoadImageLoadsIt) {
    const std::string good = std::string(TEST_DATA_DIR) + "/metafiles/roundtrip.emf";
    load(good);
    ASSERT_TRUE(window.Editor.Image1.otherPicture());
    const DecodedImage loaded = *window.Editor.Image1.otherPicture();
    load(std::string(TEST_DATA_DIR) + "/metafiles/roundtrip.wmf");
    ASSERT_FALSE(window.Editor.Image1.otherPicture()->pixels == loaded.pixels);
    drop(good);
    ASSERT_TRUE(window.Editor.Image1.otherPicture());
    EXPECT_TRUE(window.Editor.Image1.otherPicture()->pixels == loaded.pixels);

    const std::string unknown = writeScratchFile("dropped.xyz", std::vector<std::uint8_t>{1, 2, 3});
    load(unknown);
    drop(unknown);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], errors[1]);
    EXPECT_EQ(errorCaptions[0], errorCaptions[1]);
    EXPECT_TRUE(window.Editor.Image1.otherPicture());  // the old picture stays
}

// Whatever its name, a dropped folder is refused as a folder, and the view
// keeps its picture; "Load Image" still looks at the name first.
TEST_F(ClipboardAndDropTest, ADroppedFolderIsRefusedAsAFolder) {
    click(window.Button6);
    const PixelBuffer before = bitmapOf(window.Editor.Image1).pixels();
    for (const char* name : {"pics", "dir.bmp"}) {
        const std::string folder = scratchPath(name);
        std::filesystem::create_directories(folder);
        errors.clear();
        drop(folder);
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_EQ(errors[0], "Cannot open file \"" + folder + "\": it is a folder, not a file.") << name;
        EXPECT_FALSE(compareImages(before, bitmapOf(window.Editor.Image1).pixels(), "dropped_folder"));
    }
    errors.clear();
    load(scratchPath("pics"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Unknown picture file extension (.)");
}

// A picture that is not a bitmap is copied as the view shows it, with its
// transparency.
TEST_F(ClipboardAndDropTest, APictureThatIsNoBitmapIsCopiedAsShown) {
    load(std::string(TEST_DATA_DIR) + "/metafiles/roundtrip.wmf");
    const DecodedImage* shown = window.Editor.Image1.otherPicture();
    ASSERT_TRUE(shown);
    keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C);
    EXPECT_EQ(status(), "Copied the reference view");
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(copied.width(), shown->width);
    ASSERT_EQ(copied.height(), shown->height);
    for (int y = 0; y < shown->height; ++y) {
        for (int x = 0; x < shown->width; ++x) {
            const std::size_t k = std::size_t(y) * std::size_t(shown->width) + std::size_t(x);
            const QRgb pixel = copied.pixel(x, y);
            const int alpha = shown->alpha.empty() ? 255 : shown->alpha[k];
            ASSERT_EQ(qAlpha(pixel), alpha) << x << ", " << y;
            if (alpha == 255) {
                const TColor color = rgb(std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel)));
                ASSERT_EQ(color, shown->pixels[k]) << x << ", " << y;
            }
        }
    }
}

}  // namespace
