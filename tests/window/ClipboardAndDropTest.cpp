// Copy, paste and drop through the real window: a view's bitmap to the
// clipboard, a clipboard image into the reference view, and a file dropped
// on the window opened as Open Picture opens it.

#include "support/DesignTransforms.h"
#include "ViewWidget.h"
#include "WindowFixture.h"
#include "support/BmpWriter.h"
#include "support/ScratchFolder.h"
#include "support/TestImages.h"
#include "support/TestPictureReader.h"

#include <QBuffer>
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
    // File > Open Picture (Ctrl+O), the dialog answering with `path`.
    void openPicture(const std::string& path) {
        window.askForFile = [path](QWidget*, const FileQuestion&) { return std::optional(FileAnswer{QString::fromStdString(path), {}}); };
        keys(Qt::ControlModifier, Qt::Key_O);
        waitForPicture();
    }
    // What Open Picture makes of an image saved as a PNG file.
    PixelBuffer openedAsPng(const QImage& image, const std::string& name) {
        const std::string path = scratchPath(name);
        EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        openPicture(path);
        EXPECT_TRUE(errors.empty());
        return bitmapOf(window.session.editor.Image1).pixels();
    }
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
        waitForPicture();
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
    EXPECT_FALSE(compareImages(bitmapOf(window.session.editor.Image2).pixels(), clipboardPixels(), "copy_element"));
    keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C);
    EXPECT_FALSE(compareImages(bitmapOf(window.session.editor.Image1).pixels(), clipboardPixels(), "copy_reference"));

    // The element view pasted into the reference view, fitted to the square
    // as Open Picture fits the same pixels, and transformed from there.
    keys(Qt::ControlModifier, Qt::Key_C);
    const QImage copied = QGuiApplication::clipboard()->image();
    keys(Qt::ControlModifier, Qt::Key_V);
    const PixelBuffer pasted = bitmapOf(window.session.editor.Image1).pixels();
    EXPECT_FALSE(compareImages(openedAsPng(copied, "copied.png"), pasted, "paste"));
    click(window.Button1);
    EXPECT_TRUE(errors.empty());
    ViewModel reference(400, 400), element(400, 400);
    reference.setBitmap(std::make_unique<TBitmap>(pasted));
    fourNodeTransform(reference, element, window.session.editor.nodeTables().Nodes4);
    EXPECT_FALSE(compareImages(bitmapOf(element).pixels(), bitmapOf(window.session.editor.Image2).pixels(), "paste_transformed"));
}

// A pasted image is what Open Picture makes of the same pixels in a file:
// fitted to the reference square, a drawing surface even where a picture
// without one was shown; transparent parts become white.
TEST_F(ClipboardAndDropTest, APasteIsFittedAsOpenPictureFitsIt) {
    QImage image(30, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) image.setPixel(x, y, qRgba(8 * x, 12 * y, 255 - 8 * x, x < 5 ? 100 : 255));
    const PixelBuffer opened = openedAsPng(image, "paste_same.png");

    load(std::string(TEST_DATA_DIR) + "/metafiles/roundtrip.wmf");
    ASSERT_TRUE(window.session.editor.Image1.otherPicture());
    QGuiApplication::clipboard()->setImage(image);
    keys(Qt::ControlModifier, Qt::Key_V);
    ASSERT_TRUE(errors.empty());
    EXPECT_FALSE(compareImages(opened, bitmapOf(window.session.editor.Image1).pixels(), "paste_as_open"));
    click(window.Button6);  // a drawing surface now
    EXPECT_TRUE(errors.empty());

    image.fill(qRgba(0, 0, 0, 0));
    QGuiApplication::clipboard()->setImage(image);
    keys(Qt::ControlModifier, Qt::Key_V);
    EXPECT_EQ(bitmapOf(window.session.editor.Image1).pixels().pixel(200, 200), clWhite);
}

// Another program's picture is offered as a file's bytes: they go to the
// picture reader as a file would, fitted as Open Picture fits that file, and
// what the reader refuses changes nothing.
TEST_F(ClipboardAndDropTest, AnotherProgramsPictureIsReadByThePictureReader) {
    QImage image(30, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) image.setPixel(x, y, qRgba(8 * x, 12 * y, 255 - 8 * x, x < 5 ? 100 : 255));
    const PixelBuffer opened = openedAsPng(image, "offered.png");
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    auto offer = [](const char* type, const QByteArray& bytes) {
        auto* data = new QMimeData;
        data->setData(type, bytes);
        data->setData("text/plain", "a picture");
        QGuiApplication::clipboard()->setMimeData(data);
    };

    click(window.Button6);
    offer("image/png", png);
    keys(Qt::ControlModifier, Qt::Key_V);
    waitForPicture();
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(compareImages(opened, bitmapOf(window.session.editor.Image1).pixels(), "paste_through_reader"));

    click(window.Button6);
    const PixelBuffer grid = bitmapOf(window.session.editor.Image1).pixels();
    window.session.editor.pictures.pictureReader = abortingPictureReader();
    keys(Qt::ControlModifier, Qt::Key_V);
    waitForPicture();
    EXPECT_EQ(errors, (std::vector<std::string>{"PNG: the picture reader stopped unexpectedly (Aborted)"}));
    EXPECT_FALSE(compareImages(grid, bitmapOf(window.session.editor.Image1).pixels(), "paste_refused"));

    errors.clear();
    offer("image/avif", "not read");
    keys(Qt::ControlModifier, Qt::Key_V);
    EXPECT_EQ(status(), "The clipboard's picture is in a format Open Picture does not read (image/avif)");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ClipboardAndDropTest, AClipboardWithoutAPictureChangesNothing) {
    click(window.Button6);
    const PixelBuffer before = bitmapOf(window.session.editor.Image1).pixels();
    QGuiApplication::clipboard()->setText("not a picture");
    keys(Qt::ControlModifier, Qt::Key_V);
    EXPECT_EQ(status(), "The clipboard holds no picture to paste");
    EXPECT_FALSE(compareImages(before, bitmapOf(window.session.editor.Image1).pixels(), "no_paste"));
    EXPECT_TRUE(errors.empty());
}

// A drop opens as Open Picture does: the same bitmap, the same messages.
TEST_F(ClipboardAndDropTest, ADroppedFileOpensAsOpenPictureOpensIt) {
    const std::string good = std::string(TEST_DATA_DIR) + "/metafiles/roundtrip.emf";
    openPicture(good);
    const PixelBuffer opened = bitmapOf(window.session.editor.Image1).pixels();
    click(window.Button6);
    drop(good);
    EXPECT_FALSE(compareImages(opened, bitmapOf(window.session.editor.Image1).pixels(), "dropped"));

    const std::string unknown = writeScratchFile("dropped.xyz", std::vector<std::uint8_t>{1, 2, 3});
    openPicture(unknown);
    drop(unknown);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], errors[1]);
    EXPECT_EQ(errorCaptions[0], errorCaptions[1]);
    EXPECT_FALSE(compareImages(opened, bitmapOf(window.session.editor.Image1).pixels(), "kept"));  // the old picture stays
}

// Whatever its name, a dropped folder is refused as a folder, and the view
// keeps its picture; "Load Image" still looks at the name first.
TEST_F(ClipboardAndDropTest, ADroppedFolderIsRefusedAsAFolder) {
    click(window.Button6);
    const PixelBuffer before = bitmapOf(window.session.editor.Image1).pixels();
    for (const char* name : {"pics", "dir.bmp"}) {
        const std::string folder = scratchPath(name);
        std::filesystem::create_directories(folder);
        errors.clear();
        drop(folder);
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_EQ(errors[0], "Cannot open file \"" + folder + "\": it is a folder, not a file.") << name;
        EXPECT_FALSE(compareImages(before, bitmapOf(window.session.editor.Image1).pixels(), "dropped_folder"));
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
    const DecodedImage* shown = window.session.editor.Image1.otherPicture();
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
