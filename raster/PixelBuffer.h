#pragma once

#include "Color.h"
#include "PixelStorage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// W x H pixels, rows from the top. Every write goes through fillSpan or
// stamp, and this class alone keeps them inside the buffer. It counts the
// writes, so that whoever shows it can tell whether it changed.
class PixelBuffer {
public:
    PixelBuffer(int width, int height, TColor fill = clWhite);
    // Adopts width * height pixels, rows from the top (a decoded picture).
    PixelBuffer(int width, int height, PixelVector pixels);

    int width() const { return width_; }
    int height() const { return height_; }

    // The colour at (x, y), or InvalidColor outside the buffer.
    TColor pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return InvalidColor;
        return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    }

    // Paints columns x0 .. x1 - 1 of row y, clipped to the buffer, and says
    // how many pixels that was. Inline: the transform's dots are a few short
    // spans each.
    long long fillSpan(long long y, long long x0, long long x1, TColor c) {
        if (y < 0 || y >= height_) return 0;
        if (x0 < 0) x0 = 0;
        if (x1 > width_) x1 = width_;
        if (x1 <= x0) return 0;
        TColor* p = pixels_.data() + std::size_t(y) * std::size_t(width_);
        for (long long x = x0; x < x1; ++x) p[x] = c;
        ++changes_;
        return x1 - x0;
    }
    void plot(long long x, long long y, TColor c) { fillSpan(y, x, x + 1, c); }

    // A shape drawn many times at one size: runs `count` pixels long that
    // start `offset` pixels on (dy * width + dx) from its box's top-left.
    struct Run {
        int offset;
        int count;
    };
    // Whether the width x height box at (x, y) lies wholly inside the buffer.
    bool holds(long long x, long long y, long long width, long long height) const {
        return x >= 0 && y >= 0 && x + width <= width_ && y + height <= height_;
    }
    // Paints the runs from (x, y) when their box there lies wholly inside
    // the buffer, and says whether it did; a box that does not is left to
    // the clipped spans. The transform's dots are drawn this way, ten
    // thousand a command.
    bool stamp(long long x, long long y, long long width, long long height, const Run* runs, std::size_t runCount, TColor c) {
        if (!holds(x, y, width, height)) return false;
        TColor* base = pixels_.data() + std::size_t(y) * std::size_t(width_) + std::size_t(x);
        for (std::size_t k = 0; k < runCount; ++k) {
            TColor* p = base + runs[k].offset;
            for (int n = 0; n < runs[k].count; ++n) p[n] = c;
        }
        ++changes_;
        return true;
    }

    const TColor* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const PixelVector& pixels() const { return pixels_; }
    // Hands the pixels over, leaving an empty 0 x 0 buffer.
    PixelVector takePixels() {
        width_ = height_ = 0;
        ++changes_;
        return std::move(pixels_);
    }

    // How many writes the pixels have had: it moves on with every change.
    std::uint64_t changes() const { return changes_; }

private:
    int width_;
    int height_;
    PixelVector pixels_;
    std::uint64_t changes_ = 0;
};
