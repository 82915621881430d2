/*
 * Builds a buffer, filled or adopted, whose pixel count matches its size, or throws.
 */
#include "PixelBuffer.h"

#include <stdexcept>

PixelBuffer::PixelBuffer(int width, int height, TColor fill)
    : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
    pixels_.assign(std::size_t(width) * std::size_t(height), fill);
}

PixelBuffer::PixelBuffer(int width, int height, PixelVector pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    // The signs are tested too: as std::size_t, -1 times -1 wraps to 1 and would match one pixel.
    if (width < 0 || height < 0 || pixels_.size() != std::size_t(width) * std::size_t(height))
        throw std::invalid_argument("pixel count does not match the bitmap size");
}
