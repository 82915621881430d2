#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>

// The first page of a TIFF file, through libtiff: any photometric kind, strips
// or tiles, any compression libtiff reads. libtiff's own errors and warnings
// become the error's message; nothing is printed.
DecodedImage decodeTiff(std::span<const std::uint8_t> file);
