#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>

// An enhanced metafile replayed onto our drawing surface. The picture's size
// is the header's frame at 96 pixels per inch; pixels no record touches are
// transparent. The records played are listed in EmfDecoder.cpp. With
// `longerSide`, the picture is played at the size whose longer side is that
// many pixels instead, drawn there rather than scaled.
DecodedImage decodeEmf(std::span<const std::uint8_t> file, int longerSide = 0);
