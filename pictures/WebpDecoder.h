#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>

// A still WebP picture, lossy or lossless, through libwebp, with its alpha.
DecodedImage decodeWebp(std::span<const std::uint8_t> bytes);
