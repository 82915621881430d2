#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>

// An icon file: the largest of its images, and of equal sizes the deepest,
// with its transparency (from the alpha channel or the AND mask) in `alpha`.
DecodedImage decodeIco(std::span<const std::uint8_t> file);
