#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>
#include <vector>

// A PNG image (as icons may embed them), through libpng, with its alpha.
DecodedImage decodePng(std::span<const std::uint8_t> bytes, const char* format);
bool isPng(std::span<const std::uint8_t> bytes);

// A picture as a PNG file's bytes, through libpng: RGB, or RGBA when the
// picture carries an alpha channel.
std::vector<std::uint8_t> encodePng(const DecodedImage& picture);
