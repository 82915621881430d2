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
            return FileAnswer{QString::fromStdString(answer), question.filters.value(filter)};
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
};

TEST_F(ExportTest, APngHoldsThePixelsOnTheScreenAidsIncluded) {
    exportElement("element.png");
    const QImage exported(QString::fromStdString(answer));
    ASSERT_FALSE(exported.isNull());
    const QImage screen = onScreen();
    ASSERT_EQ(exported.size(), screen.size());
    EXPECT_EQ(differing(exported.convertToFormat(QImage::Format_RGB32), screen, 0), 0);
    // The aids are in it: it is not the bare bitmap.
    const PixelBuffer& bitmap = bitmapOf(window.Editor.Image2).pixels();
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

}  // namespace
