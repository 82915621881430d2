#pragma once

// Picture files for the tests, written by the format's own reference
// library (libpng, libjpeg, giflib, libwebp), never by the program: what the
// program decodes is checked against the pixels these were given.

#include <cstdint>
#include <string>
#include <vector>

// Pixels of 8-bit red, green, blue and alpha, rows from the top.
struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t* at(int x, int y) { return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4]; }
};
// A picture filled by f(x, y) -> {r, g, b, a}.
template <typename F>
RgbaPicture pictureOf(int width, int height, F f) {
    RgbaPicture p{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto c = f(x, y);
            for (int k = 0; k < 4; ++k) p.at(x, y)[k] = std::uint8_t(c[std::size_t(k)]);
        }
    return p;
}

std::vector<std::uint8_t> pngBytes(const RgbaPicture& picture);
// Quality 100, no chroma subsampling: near enough to the pixels for a tolerance of a few levels.
// As a camera writes it instead: quality 90, chroma halved both ways.
enum class JpegSettings { Exact, Camera };
std::vector<std::uint8_t> jpegBytes(const RgbaPicture& picture, bool progressive = false, JpegSettings settings = JpegSettings::Exact);
// Lossless WebP.
std::vector<std::uint8_t> webpBytes(const RgbaPicture& picture);
// A GIF of the picture's colors (at most 255 of them), alpha 0 as the transparent index,
// on a logical screen of the given size with the frame at (left, top).
std::vector<std::uint8_t> gifBytes(const RgbaPicture& picture, bool interlaced = false, int screenWidth = 0,
                                   int screenHeight = 0, int left = 0, int top = 0);
