#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>

// A JPEG picture, through libjpeg-turbo. With `longerSideAtLeast`, the
// decoder scales while it decodes (by M/8 in its DCT) to the smallest size
// whose longer side still reaches that many pixels: a photo meant for a
// 200-pixel square is never decoded in full. Data cut short is an error, not
// a grey bottom half.
DecodedImage decodeJpeg(std::span<const std::uint8_t> bytes, int longerSideAtLeast = 0);
