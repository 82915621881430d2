/*
 * Holds the size limits, the scaling arithmetic and the RGBA unpacking that picture decoders
 * share.
 */
#include "DecodedImage.h"

#include "PictureError.h"

#include <algorithm>
#include <cmath>
#include <string>

// The sides are tested before the area, so two sides within the limit multiply to at most 2^28. A
// 16384 x 16384 picture passes the side tests but fails on its area.
void checkPictureSize(const char* format, long long width, long long height) {
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels)
        throw EInvalidGraphic(std::string(format) + ": image too large (" + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels)");
}

PictureSize withLongerSide(long long width, long long height, int longerSide) {
    const long long longer = std::max(width, height);
    if (longer <= 0) return {0, 0};
    // For 4000 x 3000 and a longer side of 256, the height is 3000 * 256 / 4000 = 192.
    auto scaled = [&](long long side) {
        return side == longer ? longerSide : std::max(1LL, std::llround(double(side) * longerSide / double(longer)));
    };
    return {scaled(width), scaled(height)};
}

// The caller must supply width * height * 4 bytes at rgba, as nothing here checks its length.
DecodedImage decodedImageOfRgba(int width, int height, const std::uint8_t* rgba, bool keepAlpha) {
    DecodedImage image;
    image.width = width;
    image.height = height;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    image.pixels.resize(count);
    if (keepAlpha) image.alpha.resize(count);
    for (std::size_t k = 0; k < count; ++k, rgba += 4) {
        image.pixels[k] = rgb(rgba[0], rgba[1], rgba[2]);
        if (keepAlpha) image.alpha[k] = rgba[3];
    }
    return image;
}
