#include "DecodedImage.h"

#include "PictureError.h"

#include <algorithm>
#include <cmath>
#include <string>

void checkPictureSize(const char* format, long long width, long long height) {
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels)
        throw EInvalidGraphic(std::string(format) + ": image too large (" + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels)");
}

PictureSize withLongerSide(long long width, long long height, int longerSide) {
    const long long longer = std::max(width, height);
    if (longer <= 0) return {0, 0};
    auto scaled = [&](long long side) {
        return side == longer ? longerSide : std::max(1LL, std::llround(double(side) * longerSide / double(longer)));
    };
    return {scaled(width), scaled(height)};
}
