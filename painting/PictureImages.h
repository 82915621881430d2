#pragma once

// Pictures between the program's pixels ($00BBGGRR) and Qt's images, for
// the screen and the clipboard.

#include "Color.h"
#include "DecodedImage.h"

#include <QImage>

#include <cstdint>

class PixelBuffer;

// One row of our pixels as Qt's 0xAARRGGBB: opaque, or with the alpha given
// (nullptr: opaque). The bitmap's rows cannot be shown as they are: QImage's
// RGBX8888 has their byte order, but Qt reads its fourth byte, which a
// color keeps at zero, as the alpha.
void toQtRow(const TColor* from, const std::uint8_t* alpha, QRgb* to, int count);

// A bitmap as an opaque image of its size.
QImage imageOf(const PixelBuffer& bitmap);
// A picture that is not a bitmap, as it is shown: with its transparency.
QImage imageOf(const DecodedImage& picture);
// An image's pixels, with its alpha channel when it has one.
DecodedImage decodedImageOf(const QImage& image);
