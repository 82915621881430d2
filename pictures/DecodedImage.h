#pragma once

#include "Color.h"
#include "PixelStorage.h"

#include <cstdint>
#include <vector>

// The largest picture any decoder makes, checked before anything is
// allocated: a file can claim any size, and the program must not run out of
// memory on one that lies. 64 megapixels (256 MB) is eight times a 4000 x
// 3000 photograph, and a file of a few bytes (RLE, a metafile) that claims
// that much still loads in well under a second.
constexpr long long MaxPictureSide = 16384;
constexpr long long MaxPicturePixels = 64LL * 1024 * 1024;

// A decoded picture, rows from the top, 8 bits a channel.
struct DecodedImage {
    int width = 0;
    int height = 0;
    PixelVector pixels;
    // One byte a pixel when the picture carries an alpha channel, else empty.
    std::vector<std::uint8_t> alpha;
};

// A picture from 8-bit red, green, blue and alpha samples, rows from the
// top; the alpha is kept when `keepAlpha`.
DecodedImage decodedImageOfRgba(int width, int height, const std::uint8_t* rgba, bool keepAlpha);

// Throws "<format>: image too large (W x H pixels)" for a size past the
// limits above.
void checkPictureSize(const char* format, long long width, long long height);

// A size scaled, its aspect ratio kept, so that its longer side is
// `longerSide`; the shorter is rounded and at least 1. A drawing drawn at
// this size needs no scaling to fit a square of that side.
struct PictureSize {
    long long width = 0, height = 0;
};
PictureSize withLongerSide(long long width, long long height, int longerSide);
