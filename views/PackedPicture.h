#pragma once

// A view's picture kept small for the undo history: the pixels deflated
// (zlib), which a checkerboard or a picture fitted to the reference square
// on a white view shrinks to a few per cent, and given back exactly.

#include "ViewModel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class PackedPicture {
public:
    // What `view` shows: nothing, its bitmap, or another kind of picture
    // with its transparency.
    explicit PackedPicture(const ViewModel& view);

    // Shows the picture in `view` again, pixel for pixel.
    void showIn(ViewModel& view) const;

    // The memory it holds.
    std::size_t bytes() const { return sizeof(*this) + pixels_.capacity() + alpha_.capacity(); }

    friend bool operator==(const PackedPicture&, const PackedPicture&) = default;

private:
    enum class Kind { Nothing, Bitmap, OtherPicture };
    Kind kind_ = Kind::Nothing;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;  // deflated, 4 bytes a pixel
    std::vector<std::uint8_t> alpha_;   // deflated, a byte a pixel; empty without alpha
};
