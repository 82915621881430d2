#pragma once

// Each fuzz target decodes its input and drops the result: all that counts
// is that bad input fails cleanly.

#include "PictureError.h"

#include <cstddef>
#include <cstdint>
#include <span>

template <typename Decode>
int decodeAndDrop(const std::uint8_t* data, std::size_t size, Decode decode) {
    try {
        decode(std::span<const std::uint8_t>(data, size));
    } catch (const EInvalidGraphic&) {
    }
    return 0;
}
