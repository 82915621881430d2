// Copying pixels from another bitmap.

#include "Canvas.h"

#include "CanvasArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace canvas_arithmetic;

void TCanvas::StretchDraw(int dx, int dy, int dw, int dh, const PixelBuffer& source, int sx, int sy, int sw, int sh) {
    spend(CallCost);
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
    // Each destination pixel takes the source pixel under its centre; a
    // negative width or height mirrors. Only the steps that land on the
    // bitmap are visited: a picture may ask for an enormous box.
    auto visible = [](long long origin, long long size, long long limit) {
        long long n = std::llabs(size);
        if (size > 0) return std::pair(std::max(0LL, -origin), std::min(n, limit - origin));
        return std::pair(std::max(0LL, origin - limit), std::min(n, origin));
    };
    auto [j0, j1] = visible(dy, dh, target_.height());
    auto [i0, i1] = visible(dx, dw, target_.width());
    for (long long j = j0; j < j1; ++j) {
        long long y = dh > 0 ? dy + j : dy - 1 - j;
        long long srcY = sy + (2 * j + 1) * sh / (2LL * std::llabs(dh));
        for (long long i = i0; i < i1; ++i) {
            long long x = dw > 0 ? dx + i : dx - 1 - i;
            long long srcX = sx + (2 * i + 1) * sw / (2LL * std::llabs(dw));
            TColor c = source.pixel(int(std::clamp(srcX, -1LL, (long long)INT32_MAX)), int(std::clamp(srcY, -1LL, (long long)INT32_MAX)));
            if (c != InvalidColor) plot(x, y, c);
        }
    }
}
