#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>

// Windows metafiles (with or without the placeable header) and enhanced
// metafiles, replayed onto our drawing surface. The picture's size comes from
// the header at 96 pixels per inch; pixels no record touches are transparent.
DecodedImage decodeWmf(std::span<const std::uint8_t> file);
DecodedImage decodeEmf(std::span<const std::uint8_t> file);
