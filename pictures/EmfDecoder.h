#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>

// An enhanced metafile replayed onto our drawing surface. The picture's size
// is the header's frame at 96 pixels per inch; pixels no record touches are
// transparent. The records played are listed in EmfDecoder.cpp.
DecodedImage decodeEmf(std::span<const std::uint8_t> file);
