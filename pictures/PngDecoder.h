#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>

// A PNG image (as icons may embed them), through libpng, with its alpha.
DecodedImage decodePng(std::span<const std::uint8_t> bytes, const char* format);
bool isPng(std::span<const std::uint8_t> bytes);
