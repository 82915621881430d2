#pragma once

// The exact arithmetic the canvas's drawing files share: wide integers,
// rounding, the ellipse's rows, points along curves, and what each kind of
// work costs. Only the canvas's own files include this.

#include "TPoint.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace canvas_arithmetic {

using Wide = __int128;

// Rounds n / d (d > 0) up or down exactly.
inline long long floorDiv(Wide n, Wide d) {
    // Most operands fit in 64 bits, whose division costs a fraction of the
    // 128-bit one; the result is the same.
    constexpr Wide Small = Wide(1) << 62;
    if (n > -Small && n < Small && d > -Small && d < Small) {
        const long long a = static_cast<long long>(n), b = static_cast<long long>(d);
        long long q = a / b;
        if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
        return q;
    }
    Wide q = n / d;
    if ((n % d != 0) && (n < 0)) --q;
    return static_cast<long long>(q);
}
inline long long ceilDiv(Wide n, Wide d) { return -floorDiv(-n, d); }

// Boxes larger than this are not drawn: their arithmetic would not fit, and
// classic GDI refuses such coordinates too.
constexpr long long MaxEllipseSide = 1LL << 27;

// The work a canvas counts, in units of about a nanosecond of drawing: a
// span is a few units and a unit a pixel, an edge met on a row of a polygon
// fill costs an exact division, and a point of a wide stroke a disc test and
// a band.
constexpr std::uint64_t CallCost = 16;  // every drawing call, even one that draws nothing
constexpr std::uint64_t EdgeRowCost = 16;
constexpr std::uint64_t StrokePointCost = 32;
constexpr std::uint64_t LineCost = 128;  // the bisections that clip it
constexpr std::uint64_t LineStepCost = 8;
// A convex shape works out its rows by bisections over its width.
constexpr std::uint64_t ConvexShapeCost = 1024;
inline std::uint64_t convexRowCost(long long width) { return 64 * (2 + std::uint64_t(std::bit_width(std::uint64_t(width)))); }

// Among v = parity, parity + 2, ..., limit, the v that brings coef * v^2
// nearest to target; of two equally near, the larger.
long long nearestOnCurve(Wide coef, Wide target, long long parity, long long limit);

// Row r of an ellipse covers columns inset .. w-1-inset of its box; its
// outer `edge` pixels at each end are outline, the rest interior.
struct EllipseRow {
    long long inset;
    long long edge;
};

// The ellipse through the centres of the box's outermost pixels, in doubled
// coordinates about the box centre: X = 2i + 1 - w, Y = 2r + 1 - h, with
// semi-axes A = w - 1 and B = h - 1, so that every quantity is an integer.
// F(X, Y) = B^2 X^2 + A^2 Y^2 - A^2 B^2 is zero on the curve.
//
// The outline takes, in every row, the column whose pixel centre makes |F|
// smallest, and in every column the row that does; ties go outwards. The
// shape is everything between the outline pixels of a row. This reproduces
// what classic GDI draws for every box tested against it.
struct EllipseShape {
    long long w, h, A, B;

    // Left-half column chosen by the scan of row r (top half).
    long long rowScan(long long r) const {
        long long Y = std::llabs(2 * r + 1 - h);
        Wide target = Wide(A) * A * (Wide(B) * B - Wide(Y) * Y);
        long long v = nearestOnCurve(Wide(B) * B, target, A % 2, A);
        return (w - 1 - v) / 2;
    }
    // Top-half row chosen by the scan of column i (left half).
    long long columnScan(long long i) const {
        long long X = std::llabs(2 * i + 1 - w);
        Wide target = Wide(B) * B * (Wide(A) * A - Wide(X) * X);
        long long u = nearestOnCurve(Wide(A) * A, target, B % 2, B);
        return (h - 1 - u) / 2;
    }
    // First pixel of row r, for any row of the box.
    long long inset(long long r) const {
        if (r > (h - 1) / 2) r = h - 1 - r;
        // columnScan does not increase towards the centre column, so the
        // columns whose outline reaches row r or higher start at a boundary
        // found by bisection.
        long long lo = 0, hi = (w - 1) / 2;
        while (lo < hi) {
            long long mid = (lo + hi) / 2;
            if (columnScan(mid) <= r) hi = mid; else lo = mid + 1;
        }
        return std::min(rowScan(r), lo);
    }
};

// The insets of rows first - 1 .. last, each worked out once: every row's
// outline needs its neighbours' too.
template <typename Inset>
auto cachedInsets(long long first, long long last, long long h, Inset inset) {
    std::vector<long long> cache;
    for (long long r = std::max(0LL, first - 1); r < std::min(h, last + 1); ++r) cache.push_back(inset(r));
    long long base = std::max(0LL, first - 1);
    return [cache = std::move(cache), base, inset](long long r) {
        long long k = r - base;
        return k >= 0 && k < (long long)cache.size() ? cache[std::size_t(k)] : inset(r);
    };
}

// Row r of a convex shape symmetric about its box's middle column, given the
// first pixel of every row: its outline pixels are those past the spans of
// the rows above and below.
template <typename Inset>
EllipseRow convexRow(long long w, long long h, long long r, Inset inset) {
    long long L = inset(r);
    long long outside = w;  // a row beyond the box covers nothing
    long long above = r > 0 ? inset(r - 1) : outside;
    long long below = r + 1 < h ? inset(r + 1) : outside;
    long long lastEdge = std::max(L, std::max(above, below) - 1);
    return {L, lastEdge - L + 1};
}

// The nearest integer, halves upwards, clamped to the coordinate range.
// Unlike std::lround, which takes halves away from zero, this gives the same
// pixels wherever a shape is drawn, so a shape cut by the bitmap's left or
// top edge matches the same shape drawn whole further in.
inline std::int32_t toPixelCoordinate(double v) {
    return std::int32_t(std::clamp<double>(std::floor(v + 0.5), INT32_MIN, INT32_MAX));
}

// Points on the ellipse inscribed in a box, from the angle `from` to `to`
// (radians, counter-clockwise as seen on screen, 0 at the right), about
// `spacing` pixels apart along the curve and never more than 4097 of them.
std::vector<TPoint> ellipsePoints(long long x1, long long y1, long long x2, long long y2, double from, double to,
                                  double spacing);

// The part of that ellipse from the radial line through `start`
// counter-clockwise to the one through `end`, both lines from the box's
// centre; the whole ellipse when they coincide.
std::vector<TPoint> arcPoints(int x1, int y1, int x2, int y2, TPoint start, TPoint end, double spacing = 1);

}  // namespace canvas_arithmetic
