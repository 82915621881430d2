#pragma once

#include "Color.h"

#include <cstddef>
#include <vector>

// W x H pixels, rows from the top. All writes go through fillSpan, which is the
// one place that clips to the buffer.
class PixelBuffer {
public:
    PixelBuffer(int width, int height, TColor fill = clWhite);

    int width() const { return width_; }
    int height() const { return height_; }

    // The colour at (x, y), or InvalidColor outside the buffer.
    TColor pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return InvalidColor;
        return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    }

    // Paints columns x0 .. x1 - 1 of row y, clipped to the buffer. Inline:
    // the transform's dots are a few short spans each.
    void fillSpan(long long y, long long x0, long long x1, TColor c) {
        if (y < 0 || y >= height_) return;
        if (x0 < 0) x0 = 0;
        if (x1 > width_) x1 = width_;
        TColor* p = pixels_.data() + std::size_t(y) * std::size_t(width_);
        for (long long x = x0; x < x1; ++x) p[x] = c;
    }
    void plot(long long x, long long y, TColor c) { fillSpan(y, x, x + 1, c); }

    // The same for a span known to lie inside the buffer.
    void fillSpanInside(int y, int x0, int x1, TColor c) {
        TColor* p = pixels_.data() + std::size_t(y) * std::size_t(width_);
        for (int x = x0; x < x1; ++x) p[x] = c;
    }

    const TColor* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const std::vector<TColor>& pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<TColor> pixels_;
};
