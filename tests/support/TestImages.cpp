/*
 * Carries pictures between Qt's QImage and the program's PixelBuffer, and compares two buffers.
 * Reading goes from a file through QImage into pixelsOf; a failed comparison goes the other way,
 * through writeTestImage, to leave pictures on disk.
 */
#include "TestImages.h"

#include <QImage>

std::string testDataPath(const std::string& relative) { return std::string(TEST_DATA_DIR) + "/" + relative; }

std::optional<PixelBuffer> readTestImage(const std::string& path) {
    QImage image(QString::fromStdString(path));
    if (image.isNull()) return std::nullopt;
    return pixelsOf(image);
}

PixelBuffer pixelsOf(const QImage& image) {
    // With one 32-bit format, each scan line can be read as an array of QRgb whatever the source
    // format was. The channels are then passed on one by one, so the two colour types need not
    // share a byte order.
    const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
    PixelBuffer buffer(rgb32.width(), rgb32.height());
    for (int y = 0; y < rgb32.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        for (int x = 0; x < rgb32.width(); ++x)
            buffer.plot(x, y, rgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
    }
    return buffer;
}

bool writeTestImage(const PixelBuffer& buffer, const std::string& path) {
    QImage image(buffer.width(), buffer.height(), QImage::Format_RGB32);
    for (int y = 0; y < buffer.height(); ++y)
        for (int x = 0; x < buffer.width(); ++x) {
            TColor c = buffer.pixel(x, y);
            image.setPixel(x, y, qRgb(redOf(c), greenOf(c), blueOf(c)));
        }
    return image.save(QString::fromStdString(path), "PNG");
}

std::optional<std::string> compareImages(const PixelBuffer& expected, const PixelBuffer& actual,
                                         const std::string& name) {
    // Sizes come first because the loops below index both buffers by the expected size. A mismatch
    // returns before any picture is written.
    if (expected.width() != actual.width() || expected.height() != actual.height())
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) + ", expected " +
               std::to_string(expected.width()) + "x" + std::to_string(expected.height());
    PixelBuffer diff(expected.width(), expected.height());
    long differing = 0;
    std::string first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) == actual.pixel(x, y)) {
                // Where the pictures agree, white stays white and any other colour turns light
                // grey, so the drawing remains faintly visible around the magenta pixels.
                diff.plot(x, y, expected.pixel(x, y) == clWhite ? clWhite : 0xC0C0C0);
                continue;
            }
            // Rows are scanned from the top, each from the left, so a difference at (90,2) is
            // reported before one at (5,3).
            if (differing++ == 0) first = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
            diff.plot(x, y, 0xFF00FF);
        }
    if (differing == 0) return std::nullopt;
    writeTestImage(expected, name + ".expected.png");
    writeTestImage(actual, name + ".actual.png");
    writeTestImage(diff, name + ".diff.png");
    return std::to_string(differing) + " pixels differ, first at " + first + "; see " + name + ".diff.png";
}
