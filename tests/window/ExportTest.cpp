// Export Element View and Copy Element View as Shown: the pixels on the
// screen as PNG, and SVG and PDF files that other programs (rsvg-convert,
// pdftoppm) open and show with the element and the aids.

#include "WindowFixture.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

#include <QClipboard>
#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class ExportTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override {
        startWindow();
        window.askForFile = [this](QWidget*, const FileQuestion& question) -> std::optional<FileAnswer> {
            EXPECT_TRUE(question.exportOptions);
            return FileAnswer{QString::fromStdString(answer), question.filters.value(filter), scale, beside};
        };
        click(window.Button6);
        click(window.Button4);
        for (auto [x, y] : {std::pair{60, 330}, {200, 372}, {340, 350}, {330, 200}, {320, 70}, {200, 92}, {90, 60}, {40, 200}})
            press(x, y);
        click(window.Button3);
        window.jacobianBox->setChecked(true);
        window.naturalLinesBox->setChecked(true);
        window.nodeNumbersBox->setChecked(true);
    }
    void exportElement(const std::string& name, int chosenFilter = 0) {
        answer = scratchPath(name);
        filter = chosenFilter;
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    // What the screen shows of the element view, as Qt's widgets paint it.
    QImage onScreen() const { return window.Image2Widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // How many pixels of two pictures of one size differ by more than `tolerance` in a channel.
    static int differing(const QImage& a, const QImage& b, int tolerance) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                    std::abs(qBlue(p) - qBlue(q)) > tolerance)
                    ++count;
            }
        return count;
    }
    static bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

    std::string answer;
    int filter = 0;
    int scale = 1;        // the dialog's scale, and its check box for the scales beside the view
    bool beside = false;  // the view alone, unless a test asks
};

TEST_F(ExportTest, APngHoldsThePixelsOnTheScreenAidsIncluded) {
    exportElement("element.png");
    const QImage exported(QString::fromStdString(answer));
    ASSERT_FALSE(exported.isNull());
    const QImage screen = onScreen();
    ASSERT_EQ(exported.size(), screen.size());
    EXPECT_EQ(differing(exported.convertToFormat(QImage::Format_RGB32), screen, 0), 0);
    // The aids are in it: it is not the bare bitmap.
    const PixelBuffer& bitmap = bitmapOf(window.session.editor.Image2).pixels();
    int aidPixels = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const TColor c = bitmap.pixel(x, y);
            aidPixels += exported.pixel(x, y) != qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
        }
    EXPECT_GT(aidPixels, 1000);
    EXPECT_EQ(window.statusLine->text(), "Exported element.png");

    // Copy as Shown puts the same pixels on the clipboard.
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(differing(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                        exported.convertToFormat(QImage::Format_RGB32), 0),
              0);
}

// The SVG, drawn by librsvg's rsvg-convert, shows the picture and the aids:
// nine pixels in ten as the screen has them (another renderer draws the
// lines, the numbers and the shading's blend, so their edges differ), and
// its numbers are text.
TEST_F(ExportTest, AnSvgShowsTheElementAndTheAidsInAnotherProgram) {
    exportElement("element", 1);  // the SVG filter, no extension typed
    answer += ".svg";
    const std::vector<std::uint8_t> bytes = readFileBytes(answer);
    const std::string svg(bytes.begin(), bytes.end());
    ASSERT_FALSE(svg.empty());
    EXPECT_NE(svg.find("<image"), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_NE(svg.find(">5</text>"), std::string::npos);
    const std::string png = scratchPath("svg_drawn.png");
    ASSERT_TRUE(run("rsvg-convert -o '" + png + "' '" + answer + "'"));
    const QImage drawn = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), QSize(400, 400));
    EXPECT_LT(differing(drawn, onScreen(), 40), 400 * 400 / 10);
}

TEST_F(ExportTest, APdfShowsTheElementAndTheAidsInAnotherProgram) {
    exportElement("element.pdf");
    const std::string stem = scratchPath("pdf_drawn");
    ASSERT_TRUE(run("pdftoppm -r 72 -png -singlefile '" + answer + "' '" + stem + "'"));
    const QImage drawn = QImage(QString::fromStdString(stem + ".png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), QSize(400, 400));
    EXPECT_LT(differing(drawn, onScreen(), 40), 400 * 400 / 10);
    const std::string text = scratchPath("pdf_text.txt");
    ASSERT_TRUE(run("pdftotext '" + answer + "' '" + text + "'"));
    const std::vector<std::uint8_t> words = readFileBytes(text);
    EXPECT_NE(std::string(words.begin(), words.end()).find('5'), std::string::npos);
}

TEST_F(ExportTest, AnExportThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    answer = scratchPath("nofolder") + "/inside/element.png";
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Cannot export \"" + answer + "\": ", 0), 0u) << errors[0];
}

// At scale 4 a PNG is four times the view's device pixels a side, the
// picture's pixels copied four by four; with the aids off it is the screen
// enlarged. With the shading on, the shading is worked out at that
// resolution: it is no enlarged copy of scale 1's.
TEST_F(ExportTest, AScaledPngIsFinerNotSmoothed) {
    window.jacobianBox->setChecked(false);
    window.naturalLinesBox->setChecked(false);
    window.nodeNumbersBox->setChecked(false);
    scale = 4;
    exportElement("bare4.png");
    const QImage bare = QImage(QString::fromStdString(answer)).convertToFormat(QImage::Format_RGB32);
    const QImage screen = onScreen();
    ASSERT_EQ(bare.size(), screen.size() * 4);
    int wrong = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) wrong += bare.pixel(x, y) != screen.pixel(x / 4, y / 4);
    EXPECT_EQ(wrong, 0);

    window.jacobianBox->setChecked(true);
    scale = 2;
    exportElement("shaded2.png");
    const QImage shaded = QImage(QString::fromStdString(answer)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shaded.size(), screen.size() * 2);
    int finer = 0;  // 2 x 2 blocks that are not one colour
    for (int y = 0; y + 1 < shaded.height(); y += 2)
        for (int x = 0; x + 1 < shaded.width(); x += 2) {
            const QRgb p = shaded.pixel(x, y);
            finer += shaded.pixel(x + 1, y) != p || shaded.pixel(x, y + 1) != p || shaded.pixel(x + 1, y + 1) != p;
        }
    EXPECT_GT(finer, 1000) << "the shading is an enlarged copy";
}

// With the check box on, the colour scales of the aids that are on and the
// legends stand to the right of the view, which is as the screen shows it.
TEST_F(ExportTest, TheScalesAndLegendsStandBesideTheView) {
    beside = true;
    window.gaussPointsAction->setChecked(true);
    exportElement("beside.png");
    const QImage exported = QImage(QString::fromStdString(answer)).convertToFormat(QImage::Format_RGB32);
    const QImage screen = onScreen();
    ASSERT_GT(exported.width(), screen.width() + 100);
    ASSERT_GE(exported.height(), screen.height());
    EXPECT_EQ(differing(exported.copy(QRect(QPoint(0, 0), screen.size())), screen, 0), 0);
    int ink = 0;  // the scale's bar and the legend's words
    for (int y = 0; y < exported.height(); ++y)
        for (int x = screen.width(); x < exported.width(); ++x) ink += qGray(exported.pixel(x, y)) < 128;
    EXPECT_GT(ink, 200);

    // The SVG carries them as well, its picture as lossless PNG, and so does the PDF.
    exportElement("beside.svg", 1);
    const std::vector<std::uint8_t> svg = readFileBytes(answer);
    const std::string text(svg.begin(), svg.end());
    EXPECT_NE(text.find("data:image/png;base64,"), std::string::npos);
    EXPECT_EQ(text.find("image/jpeg"), std::string::npos);
    EXPECT_NE(text.find("Gauss points"), std::string::npos);
    exportElement("beside.pdf");
    const std::vector<std::uint8_t> pdf = readFileBytes(answer);
    EXPECT_EQ(std::string(pdf.begin(), pdf.end()).find("/DCTDecode"), std::string::npos) << "a JPEG in the PDF";
}

}  // namespace
