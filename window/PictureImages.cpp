/*
 * Copies pixels one by one between $00BBGGRR colours and Qt's 0xAARRGGBB words: imageOf turns a
 * PixelBuffer into an opaque QImage, decodedImageOf a QImage into a DecodedImage.
 */
#include "PictureImages.h"

#include "PixelBuffer.h"

QImage imageOf(const PixelBuffer& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const TColor* source = bitmap.row(y);
        // Red, $000000FF, becomes 0xFFFF0000 here.
        for (int x = 0; x < bitmap.width(); ++x) line[x] = opaqueRgb(source[x]);
    }
    return image;
}

DecodedImage decodedImageOf(const QImage& image) {
    const bool withAlpha = image.hasAlphaChannel();
    // Both formats keep a pixel in 32 bits, as the QRgb cast below needs. ARGB32 is not
    // premultiplied, so a translucent pixel keeps its full colour.
    const QImage argb = image.convertToFormat(withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    DecodedImage decoded;
    decoded.width = argb.width();
    decoded.height = argb.height();
    const std::size_t count = std::size_t(argb.width()) * std::size_t(argb.height());
    decoded.pixels.resize(count);
    // Without an alpha channel, alpha stays empty instead of being filled with 255.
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
