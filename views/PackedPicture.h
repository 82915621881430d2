#pragma once

// A view's picture kept small for the undo history. Its pixels are stored
// as runs: a checkerboard, or a picture fitted to the reference square on a
// white view, is mostly runs of one colour and shrinks to a few per cent,
// while a photograph is kept as it is. Packing and unpacking go at the speed
// of copying memory, so that a step pays little for keeping a large picture
// (a general compressor takes the better part of a second for 48 MB).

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
    std::size_t bytes() const { return sizeof(*this) + runs_.capacity() * sizeof(std::uint32_t) + alpha_.capacity(); }

    friend bool operator==(const PackedPicture&, const PackedPicture&) = default;

private:
    enum class Kind { Nothing, Bitmap, OtherPicture };
    Kind kind_ = Kind::Nothing;
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> runs_;  // the pixels in runs (see PackedPicture.cpp)
    std::vector<std::uint8_t> alpha_;  // a byte a pixel; empty without alpha
};
