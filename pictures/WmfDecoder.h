#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>

// A Windows metafile, with or without the placeable header, replayed onto
// our drawing surface. The picture's size comes from the placeable header,
// or else from the first window extent, at 96 pixels per inch; pixels no
// record touches are transparent. The records played are listed in
// WmfDecoder.cpp. With `longerSide`, the picture is played at the size whose
// longer side is that many pixels instead, drawn there rather than scaled.
DecodedImage decodeWmf(std::span<const std::uint8_t> file, int longerSide = 0);
