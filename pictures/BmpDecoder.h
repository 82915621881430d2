#pragma once

#include "Color.h"
#include "PixelStorage.h"

#include <cstddef>
#include <cstdint>
#include <span>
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

// A whole .bmp file: the file header, then a device-independent bitmap.
DecodedImage decodeBmp(std::span<const std::uint8_t> file);

// A device-independent bitmap on its own, as icons hold them: the info header
// starts at `dib`; its pixels follow the header and palette. `rows`, when
// not zero, is the number of rows to read in place of the header's height.
// `pixelDataEnd`, when given, receives the offset just past the pixels.
DecodedImage decodeDib(std::span<const std::uint8_t> dib, int rows = 0, std::size_t* pixelDataEnd = nullptr);

// A device-independent bitmap whose pixels start `pixelOffset` bytes after its
// info header, as metafiles store them.
DecodedImage decodeDibAt(std::span<const std::uint8_t> dib, std::size_t pixelOffset);

// The size and depth an info header announces, without decoding anything.
struct DibSummary {
    long long width = 0, height = 0;
    int bitCount = 0;
};
DibSummary summariseDib(std::span<const std::uint8_t> dib);

// Throws the "too large" error for a size past the limits above.
void checkPictureSize(const char* format, long long width, long long height);
