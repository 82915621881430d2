#pragma once

#include <cstdint>

// A colour as the program stores it: $00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;

// What a pixel read outside the bitmap gives.
constexpr TColor InvalidColor = 0xFFFFFFFF;

// Only plain RGB values can be painted. Anything with a non-zero top byte (the
// invalid colour read from outside a bitmap, above all) paints as black.
constexpr TColor paintableColor(TColor c) { return (c >> 24) != 0 ? clBlack : c; }

constexpr std::uint8_t redOf(TColor c) { return c & 0xFF; }
constexpr std::uint8_t greenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t blueOf(TColor c) { return (c >> 16) & 0xFF; }
constexpr TColor rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
