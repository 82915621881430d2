#pragma once

#include "DecodedImage.h"

#include <cstdint>
#include <span>

// An SVG drawing, through librsvg, drawn at the size asked for rather than
// drawn small and scaled: its longer side `longerSide` pixels, its aspect
// ratio that of its width and height (or else of its viewBox), with its
// transparency. It may refer to no other file: it is read from memory,
// with no folder to resolve a reference in.
DecodedImage decodeSvg(std::span<const std::uint8_t> bytes, int longerSide);
