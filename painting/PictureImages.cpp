/*
 * Converts pictures between the program's $00BBGGRR pixels and QImage's 0xAARRGGBB. Both imageOf
 * overloads pass their rows through toQtRow, so the channel order towards Qt is settled in one
 * place, and decodedImageOf goes the other way. An empty alpha plane stands for an opaque picture
 * in both directions.
 */
#include "PictureImages.h"

#include "PixelBuffer.h"

void toQtRow(const TColor* from, const std::uint8_t* alpha, QRgb* to, int count) {
    // Swaps red and blue and keeps green: 0x00332211 becomes 0x112233. The top byte stays zero for
    // the loops below to fill.
    auto rgb = [](TColor c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); };
    if (!alpha) {
        for (int x = 0; x < count; ++x) to[x] = 0xFF000000u | rgb(from[x]);
        return;
    }
    for (int x = 0; x < count; ++x) to[x] = QRgb(alpha[x]) << 24 | rgb(from[x]);
}

QImage imageOf(const PixelBuffer& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        toQtRow(bitmap.row(y), nullptr, reinterpret_cast<QRgb*>(image.scanLine(y)), bitmap.width());
    return image;
}

QImage imageOf(const DecodedImage& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(picture.width);
        toQtRow(picture.pixels.data() + row, picture.alpha.empty() ? nullptr : picture.alpha.data() + row,
                reinterpret_cast<QRgb*>(image.scanLine(y)), picture.width);
    }
    return image;
}

DecodedImage decodedImageOf(const QImage& image) {
    const bool withAlpha = image.hasAlphaChannel();
    // Only a 32-bit format lets a scan line be read as QRgb below; ARGB32 also holds colours not
    // multiplied by their alpha.
    const QImage argb = image.convertToFormat(withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    DecodedImage decoded;
    decoded.width = argb.width();
    decoded.height = argb.height();
    const std::size_t count = std::size_t(argb.width()) * std::size_t(argb.height());
    decoded.pixels.resize(count);
    // Otherwise left empty, which imageOf takes as opaque.
    if (withAlpha) decoded.alpha.resize(count);
    std::size_t at = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x, ++at) {
            decoded.pixels[at] = rgb(std::uint8_t(qRed(line[x])), std::uint8_t(qGreen(line[x])), std::uint8_t(qBlue(line[x])));
            if (withAlpha) decoded.alpha[at] = std::uint8_t(qAlpha(line[x]));
        }
    }
    return decoded;
}
