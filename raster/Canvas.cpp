#include "Canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

using Wide = __int128;

// Rounds n / d (d > 0) up or down exactly.
long long floorDiv(Wide n, Wide d) {
    Wide q = n / d;
    if ((n % d != 0) && (n < 0)) --q;
    return static_cast<long long>(q);
}
long long ceilDiv(Wide n, Wide d) { return -floorDiv(-n, d); }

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
std::uint64_t convexRowCost(long long width) { return 64 * (2 + std::uint64_t(std::bit_width(std::uint64_t(width)))); }

// Among v = parity, parity + 2, ..., limit, the v that brings coef * v^2
// nearest to target; of two equally near, the larger.
long long nearestOnCurve(Wide coef, Wide target, long long parity, long long limit) {
    if (coef == 0) return limit;
    long double s = std::sqrt(static_cast<long double>(target) / static_cast<long double>(coef));
    long long v0 = static_cast<long long>(s);
    if ((v0 - parity) % 2 != 0) --v0;
    long long best = -1;
    Wide bestError = 0;
    for (long long v = v0 - 2; v <= v0 + 4; v += 2) {
        long long c = std::clamp(v, parity, limit);
        Wide e = coef * c * c - target;
        if (e < 0) e = -e;
        if (best < 0 || e < bestError || (e == bestError && c > best)) {
            best = c;
            bestError = e;
        }
    }
    return best;
}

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
    // Row r's pixels that touch the outside on a side: those past the spans
    // of the rows above and below.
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
std::int32_t toPixelCoordinate(double v) {
    return std::int32_t(std::clamp<double>(std::floor(v + 0.5), INT32_MIN, INT32_MAX));
}

// Points on the ellipse inscribed in a box, from the angle `from` to `to`
// (radians, counter-clockwise as seen on screen, 0 at the right), about
// `spacing` pixels apart along the curve and never more than 4097 of them.
std::vector<TPoint> ellipsePoints(long long x1, long long y1, long long x2, long long y2, double from, double to,
                                  double spacing) {
    double cx = (double(x1) + x2) / 2, cy = (double(y1) + y2) / 2, a = (double(x2) - x1) / 2, b = (double(y2) - y1) / 2;
    if (a <= 0 || b <= 0) return {};
    // Clamped before converting: a huge box's count would not fit.
    int steps = int(std::clamp((to - from) * (a + b) / 2 / spacing, 8.0, 4096.0));
    std::vector<TPoint> points;
    for (int k = 0; k <= steps; ++k) {
        double t = from + (to - from) * k / steps;
        points.push_back({toPixelCoordinate(cx + a * std::cos(t)), toPixelCoordinate(cy - b * std::sin(t))});
    }
    return points;
}

// The part of that ellipse from the radial line through `start`
// counter-clockwise to the one through `end`, both lines from the box's
// centre; the whole ellipse when they coincide.
std::vector<TPoint> arcPoints(int x1, int y1, int x2, int y2, TPoint start, TPoint end, double spacing = 1) {
    double cx = (double(x1) + x2) / 2, cy = (double(y1) + y2) / 2, a = (double(x2) - x1) / 2, b = (double(y2) - y1) / 2;
    if (a <= 0 || b <= 0) return {};
    auto angle = [&](TPoint p) { return std::atan2(-(p.Y - cy) / b, (p.X - cx) / a); };
    double from = angle(start), to = angle(end);
    if (to <= from) to += 2 * M_PI;
    return ellipsePoints(x1, y1, x2, y2, from, to, spacing);
}

}  // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    spend(CallCost);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    long long w = (long long)x2 - x1, h = (long long)y2 - y1;
    if (w == 0 || h == 0) return;
    TColor brush = paintableColor(Brush.Color);
    if (!hasPen()) {
        // Without a pen GDI leaves out the right column and bottom row.
        if (!hasBrush()) return;
        for (long long y = std::max<long long>(y1, 0); y < std::min<long long>(y2 - 1, target_.height()); ++y)
            fillSpan(y, x1, x2 - 1, brush);
        return;
    }
    if (w == 1 && h == 1) return;
    TColor pen = paintableColor(Pen.Color);
    if (Pen.Width > 1) {
        if (hasBrush())
            for (long long y = std::max<long long>(y1, 0); y < std::min<long long>(y2, target_.height()); ++y)
                fillSpan(y, x1, x2, brush);
        strokeWide({{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}}, true, pen);
        return;
    }
    fillSpan(y1, x1, x2, pen);
    if (h > 1) fillSpan(y2 - 1, x1, x2, pen);
    for (long long y = std::max<long long>(y1 + 1, 0); y < std::min<long long>(y2 - 1, target_.height()); ++y) {
        plot(x1, y, pen);
        plot(x2 - 1LL, y, pen);
        if (hasBrush()) fillSpan(y, x1 + 1LL, x2 - 1LL, brush);
    }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    spend(CallCost);
    if (stampDot(x1, y1, x2, y2)) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    long long w = (long long)x2 - x1, h = (long long)y2 - y1;
    if (w == 0 || h == 0 || (w == 1 && h == 1)) return;
    if (w > MaxEllipseSide || h > MaxEllipseSide) return;
    if (!hasPen() && !hasBrush()) return;

    EllipseShape shape{w, h, w - 1, h - 1};
    paintConvex(x1, y1, w, h, [&](long long r) { return shape.inset(r); }, [&] {
        // A wide pen strokes the curve through the outline pixels' centres.
        // Rounded down, not towards zero, so that the points sit the same
        // way wherever the box is.
        TPoint right{x2, std::int32_t(floorDiv(Wide(y1) + y2, 2))};
        return arcPoints(x1, y1, x2 - 1, y2 - 1, right, right, Pen.Width / 2.0);
    });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    spend(CallCost);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    long long w = (long long)x2 - x1, h = (long long)y2 - y1;
    long long cw = std::min<long long>(std::llabs(cornerWidth), w), ch = std::min<long long>(std::llabs(cornerHeight), h);
    if (cw < 2 || ch < 2) return Rectangle(x1, y1, x2, y2);
    if (w > MaxEllipseSide || h > MaxEllipseSide) return;
    // The corners are the quarters of a cw x ch ellipse; the sides between
    // them are straight.
    EllipseShape corner{cw, ch, cw - 1, ch - 1};
    auto inset = [&](long long r) {
        long long curved = ch / 2;  // rows at the top, and at the bottom, that the corners round off
        if (r < curved) return corner.inset(r);
        if (r >= h - curved) return corner.inset(ch - (h - r));
        return 0LL;
    };
    paintConvex(x1, y1, w, h, inset, [&] {
        // A wide pen strokes the corner ellipses' quarters through the
        // outline pixels' centres, as Ellipse does, joined by the straight
        // sides: a few thousand points at most, however tall the box.
        std::vector<TPoint> outline;
        auto quarter = [&](long long left, long long top, int q) {
            auto arc = ellipsePoints(left, top, left + cw - 1, top + ch - 1, q * M_PI / 2, (q + 1) * M_PI / 2,
                                     Pen.Width / 2.0);
            outline.insert(outline.end(), arc.begin(), arc.end());
        };
        quarter(x2 - cw, y1, 0);       // top right
        quarter(x1, y1, 1);            // top left
        quarter(x1, y2 - ch, 2);       // bottom left
        quarter(x2 - cw, y2 - ch, 3);  // bottom right
        return outline;
    });
}

void TCanvas::paintConvex(long long x1, long long y1, long long w, long long h,
                          const std::function<long long(long long)>& inset,
                          const std::function<std::vector<TPoint>()>& wideOutline) {
    const TColor pen = paintableColor(Pen.Color), brush = paintableColor(Brush.Color);
    const bool wide = hasPen() && Pen.Width > 1;
    long long firstRow = std::max<long long>(0, -y1);
    long long lastRow = std::min<long long>(h, (long long)target_.height() - y1);  // exclusive
    spend(ConvexShapeCost + std::uint64_t(std::max(0LL, lastRow - firstRow + 2)) * convexRowCost(w));
    auto rowInset = cachedInsets(firstRow, lastRow, h, inset);
    for (long long r = firstRow; r < lastRow; ++r) {
        EllipseRow row = convexRow(w, h, r, rowInset);
        long long y = y1 + r, left = x1 + row.inset, right = x1 + w - row.inset;  // right is exclusive
        if (!hasPen() || wide) {  // a wide pen is stroked over the filled shape below
            if (hasBrush()) fillSpan(y, left, right, brush);
            continue;
        }
        if ((hasBrush() && pen == brush) || 2 * row.edge >= right - left) {
            fillSpan(y, left, right, pen);
            continue;
        }
        fillSpan(y, left, left + row.edge, pen);
        if (hasBrush()) fillSpan(y, left + row.edge, right - row.edge, brush);
        fillSpan(y, right - row.edge, right, pen);
    }
    if (wide) strokeWide(wideOutline(), true, pen);
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    spend(CallCost);
    if (!hasPen()) return;
    std::vector<TPoint> points = arcPoints(x1, y1, x2, y2, {x3, y3}, {x4, y4}, std::max(1.0, Pen.Width / 2.0));
    Polyline(points);
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    spend(CallCost);
    Polygon(arcPoints(x1, y1, x2, y2, {x3, y3}, {x4, y4}));
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    spend(CallCost);
    std::vector<TPoint> points = arcPoints(x1, y1, x2, y2, {x3, y3}, {x4, y4});
    points.insert(points.begin(), TPoint{std::int32_t(((long long)x1 + x2) / 2), std::int32_t(((long long)y1 + y2) / 2)});
    Polygon(points);
}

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

// A pen wider than a pixel: round caps and joins, as GDI's default for wide
// pens; a disc at every point and a band along every segment.
void TCanvas::strokeWide(const std::vector<TPoint>& points, bool closed, TColor c) {
    if (points.empty()) return;
    spend(points.size() * StrokePointCost);
    const int w = std::min(Pen.Width, 4096);
    const double half = w / 2.0;
    TBrush savedBrush = Brush;
    TPen savedPen = Pen;
    Brush = {c, TBrushStyle::bsSolid};
    Pen = {c, TPenStyle::psClear, 1};
    // Every disc has the same shape: its rows are worked out once a width.
    const long long side = w + 1;
    if (discWidth_ != w) {
        EllipseShape round{side, side, side - 1, side - 1};
        discInsets_.assign(static_cast<std::size_t>(side), 0);
        for (long long r = 0; r < side; ++r) discInsets_[std::size_t(r)] = round.inset(r);
        discWidth_ = w;
    }
    const std::vector<long long>& insets = discInsets_;
    // Discs and bands wholly off the picture are skipped: a huge curve
    // mostly outside it would otherwise cost a pen's height of rows at each
    // of its points.
    auto offTarget = [&](long long left, long long top, long long right, long long bottom) {
        return right < 0 || bottom < 0 || left >= target_.width() || top >= target_.height();
    };
    auto disc = [&](TPoint p) {
        long long left = (long long)p.X - w / 2, top = (long long)p.Y - w / 2;
        if (offTarget(left, top, left + side, top + side)) return;
        long long first = std::max(0LL, -top), last = std::min(side, (long long)target_.height() - top);
        for (long long r = first; r < last; ++r)
            fillSpan(top + r, left + insets[std::size_t(r)], left + side - insets[std::size_t(r)], c);
    };
    std::size_t segments = closed ? points.size() : points.size() - 1;
    // A disc at every point, but where points crowd (a curve's, or a
    // hostile file's) one every quarter pen width is enough: the bands
    // between them cover the rest. This keeps the work to the area stroked.
    TPoint lastDisc = points[0];
    disc(points[0]);
    for (std::size_t k = 1; k < points.size(); ++k) {
        // At least a quarter pen from the last disc: 16 gap^2 >= w^2, exactly.
        const Wide dx = Wide(points[k].X) - lastDisc.X, dy = Wide(points[k].Y) - lastDisc.Y;
        if (16 * (dx * dx + dy * dy) >= Wide(w) * w || k + 1 == points.size()) {
            disc(points[k]);
            lastDisc = points[k];
        }
    }
    for (std::size_t k = 0; k < segments; ++k) {
        TPoint a = points[k], b = points[(k + 1) % points.size()];
        // The band's corners lie within half a pen (and a rounding) of its
        // ends: a segment well off the picture is passed by at once.
        const long long reach = w / 2 + 1;
        if (std::max<long long>(a.X, b.X) + reach < 0 || std::max<long long>(a.Y, b.Y) + reach < 0 ||
            std::min<long long>(a.X, b.X) - reach >= target_.width() ||
            std::min<long long>(a.Y, b.Y) - reach >= target_.height())
            continue;
        double ex = double(b.X) - a.X, ey = double(b.Y) - a.Y, length = std::hypot(ex, ey);
        if (length == 0) continue;
        double nx = -ey / length * half, ny = ex / length * half;
        auto at = [](double x, double y) { return TPoint{toPixelCoordinate(x), toPixelCoordinate(y)}; };
        std::vector<TPoint> band{at(a.X + nx, a.Y + ny), at(b.X + nx, b.Y + ny), at(b.X - nx, b.Y - ny), at(a.X - nx, a.Y - ny)};
        auto [minX, maxX] = std::minmax({band[0].X, band[1].X, band[2].X, band[3].X});
        auto [minY, maxY] = std::minmax({band[0].Y, band[1].Y, band[2].Y, band[3].Y});
        if (offTarget(minX, minY, maxX, maxY)) continue;
        fillPolygons({band}, true, c);
    }
    Brush = savedBrush;
    Pen = savedPen;
}

// The transform's dots: a small box inside the bitmap, pen and brush of one
// colour. Checked before anything else, as it is by far the commonest call.
bool TCanvas::stampDot(int x1, int y1, int x2, int y2) {
    constexpr int LargestDot = 16;
    long long w = (long long)x2 - x1, h = (long long)y2 - y1;
    if (w <= 1 || h <= 1 || w > LargestDot || h > LargestDot) return false;
    if (!hasPen() || !hasBrush() || Pen.Width > 1) return false;  // a wide pen reaches past the box
    TColor colour = paintableColor(Pen.Color);
    if (paintableColor(Brush.Color) != colour) return false;
    if (dot_.width != w || dot_.height != h) {
        dot_ = {int(w), int(h), {}};
        EllipseShape shape{w, h, w - 1, h - 1};
        for (long long r = 0; r < h; ++r) {
            long long inset = shape.inset(r);
            dot_.runs.push_back({int(r * target_.width() + inset), int(w - 2 * inset)});
        }
    }
    if (!target_.stamp(x1, y1, w, h, dot_.runs.data(), dot_.runs.size(), colour)) return false;
    spend(std::uint64_t(h) * (4 + std::uint64_t(w)));
    return true;
}

void TCanvas::line(TPoint from, TPoint to, TColor c) {
    long long dx = (long long)to.X - from.X, dy = (long long)to.Y - from.Y;
    long long n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0) return;
    bool xMajor = std::llabs(dx) >= std::llabs(dy);
    long long major0 = xMajor ? from.X : from.Y;
    long long minor0 = xMajor ? from.Y : from.X;
    long long majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    long long minorDelta = xMajor ? dy : dx;
    long long majorLimit = xMajor ? target_.width() : target_.height();

    // Only the steps whose major coordinate lies on the bitmap are visited.
    long long kFirst = 0, kLast = n - 1;
    if (majorStep > 0) {
        kFirst = std::max(kFirst, -major0);
        kLast = std::min(kLast, majorLimit - 1 - major0);
    } else {
        kFirst = std::max(kFirst, major0 - (majorLimit - 1));
        kLast = std::min(kLast, major0);
    }
    // minor0 + minorDelta * k / n, rounded to nearest with halves going down.
    auto minorAt = [&](long long k) { return minor0 + ceilDiv(2 * Wide(minorDelta) * k - n, 2 * Wide(n)); };
    // The minor coordinate only ever moves one way, so the steps that land
    // on the bitmap in it too are one run, found by bisection: a line that
    // passes the bitmap by costs nothing.
    const long long minorLimit = xMajor ? target_.height() : target_.width();
    auto before = [&](long long k) { return minorDelta >= 0 ? minorAt(k) < 0 : minorAt(k) >= minorLimit; };
    auto after = [&](long long k) { return minorDelta >= 0 ? minorAt(k) >= minorLimit : minorAt(k) < 0; };
    auto firstWhere = [](long long lo, long long hi, auto predicate) {  // predicate false, then true
        while (lo < hi) {
            long long mid = lo + (hi - lo) / 2;
            if (predicate(mid)) hi = mid; else lo = mid + 1;
        }
        return lo;
    };
    spend(LineCost);
    if (kFirst > kLast) return;
    kFirst = firstWhere(kFirst, kLast + 1, [&](long long k) { return !before(k); });
    kLast = firstWhere(kFirst, kLast + 1, after) - 1;
    spend(std::uint64_t(std::max(0LL, kLast - kFirst + 1)) * LineStepCost);
    for (long long k = kFirst; k <= kLast; ++k) {
        long long major = major0 + majorStep * k;
        if (xMajor) target_.plot(major, minorAt(k), c); else target_.plot(minorAt(k), major, c);
    }
}

void TCanvas::LineTo(int x, int y) {
    spend(CallCost);
    if (hasPen() && Pen.Width > 1) strokeWide({penPos_, {x, y}}, false, paintableColor(Pen.Color));
    else if (hasPen()) line(penPos_, {x, y}, paintableColor(Pen.Color));
    penPos_ = {x, y};
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    spend(CallCost);
    if (!hasPen()) return;
    TColor pen = paintableColor(Pen.Color);
    if (Pen.Width > 1) return strokeWide(points, false, pen);
    for (std::size_t k = 1; k < points.size(); ++k) line(points[k - 1], points[k], pen);
}

void TCanvas::fillPolygons(const std::vector<std::vector<TPoint>>& polygons, bool winding, TColor c) {
    struct Edge {
        long long x0, y0, x1, y1;  // y0 < y1
        int direction;             // +1 where the outline runs down, -1 up
    };
    std::vector<Edge> edges;
    long long top = 0, bottom = 0;
    for (const auto& points : polygons) {
        spend(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            TPoint a = points[k], b = points[(k + 1) % points.size()];
            if (a.Y == b.Y) continue;
            int direction = a.Y < b.Y ? 1 : -1;
            if (a.Y > b.Y) std::swap(a, b);
            if (edges.empty()) { top = a.Y; bottom = b.Y; }
            top = std::min<long long>(top, a.Y);
            bottom = std::max<long long>(bottom, b.Y);
            edges.push_back({a.X, a.Y, b.X, b.Y, direction});
        }
    }
    if (edges.empty()) return;
    struct Crossing {
        long long x;
        int direction;
        bool operator<(const Crossing& o) const { return x < o.x; }
    };
    std::vector<Crossing> crossings;
    long long yEnd = std::min<long long>(bottom, target_.height());
    for (long long y = std::max<long long>(top, 0); y < yEnd; ++y) {
        spend(edges.size() * EdgeRowCost);
        crossings.clear();
        for (const Edge& e : edges) {
            if (y < e.y0 || y >= e.y1) continue;
            Wide num = Wide(e.x0) * (e.y1 - e.y0) + Wide(y - e.y0) * (e.x1 - e.x0);
            crossings.push_back({ceilDiv(num, e.y1 - e.y0), e.direction});
        }
        // Crossings sharing a ceiling give the same spans in either order, so
        // sorting the ceilings is as good as sorting the exact crossings.
        std::sort(crossings.begin(), crossings.end());
        if (!winding) {
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
                fillSpan(y, crossings[k].x, crossings[k + 1].x, c);
            continue;
        }
        int count = 0;
        for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
            count += crossings[k].direction;
            if (count != 0) fillSpan(y, crossings[k].x, crossings[k + 1].x, c);
        }
    }
}

void TCanvas::Polygon(const std::vector<TPoint>& points) { PolyPolygon({points}, false); }

void TCanvas::limitWork(std::uint64_t units, std::function<void()> exceeded) {
    limited_ = true;
    workDone_ = 0;
    workLimit_ = units;
    onWorkExceeded_ = std::move(exceeded);
}

void TCanvas::workExceeded() {
    limited_ = false;  // the handler may draw no more
    if (onWorkExceeded_) onWorkExceeded_();
    throw std::runtime_error("drawing needs more work than its limit");
}

void TCanvas::PolyPolygon(const std::vector<std::vector<TPoint>>& polygons, bool winding) {
    spend(CallCost);
    if (hasBrush()) {
        std::vector<std::vector<TPoint>> fillable;
        for (const auto& p : polygons)
            if (p.size() >= 2) fillable.push_back(p);
        fillPolygons(fillable, winding, paintableColor(Brush.Color));
    }
    if (!hasPen()) return;
    TColor pen = paintableColor(Pen.Color);
    for (const auto& points : polygons) {
        if (points.size() < 2) continue;
        if (Pen.Width > 1) {
            strokeWide(points, true, pen);
            continue;
        }
        for (std::size_t k = 0; k < points.size(); ++k) line(points[k], points[(k + 1) % points.size()], pen);
    }
}
