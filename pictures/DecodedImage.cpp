#include "DecodedImage.h"

#include "PictureError.h"

#include <string>

void checkPictureSize(const char* format, long long width, long long height) {
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels)
        throw EInvalidGraphic(std::string(format) + ": image too large (" + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels)");
}
