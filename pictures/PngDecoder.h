#pragma once

#include "DecodedImage.h"
#include "PixelStorage.h"

#include <cstdint>
#include <span>
#include <vector>

// A PNG image (as icons may embed them), through libpng, with its alpha.
DecodedImage decodePng(std::span<const std::uint8_t> bytes, const char* format);

// The same as 8-bit red, green, blue and alpha, rows from the top: what
// fitting a picture reads, without a conversion in between.
// Its samples are made unwritten: libpng writes every one.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t, PixelAllocator<std::uint8_t>> rgba;
};
RgbaImage decodePngRgba(std::span<const std::uint8_t> bytes, const char* format);
bool isPng(std::span<const std::uint8_t> bytes);

// A picture as a PNG file's bytes, through libpng: RGB, or RGBA when the
// picture carries an alpha channel.
std::vector<std::uint8_t> encodePng(const DecodedImage& picture);
