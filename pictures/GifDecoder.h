#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>

// A GIF picture's first frame, through giflib, on its logical screen: what
// the frame does not cover, and its transparent colour, are transparent.
DecodedImage decodeGif(std::span<const std::uint8_t> bytes);
