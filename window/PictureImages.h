#pragma once

// Pictures between the program's pixels ($00BBGGRR) and Qt's images, for
// the screen and the clipboard.

#include "Color.h"
#include "DecodedImage.h"

#include <QImage>

class PixelBuffer;

// $00BBGGRR to QImage's opaque 0xffRRGGBB. The bitmap's rows cannot be
// shown as they are: QImage's RGBX8888 has their byte order, but Qt reads
// its fourth byte, which a colour keeps at zero, as the alpha.
inline QRgb opaqueRgb(TColor c) { return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

// A bitmap as an opaque image of its size.
QImage imageOf(const PixelBuffer& bitmap);
// An image's pixels, with its alpha channel when it has one.
DecodedImage decodedImageOf(const QImage& image);
