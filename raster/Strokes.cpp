// Outlines: one-pixel lines, and wide pens as discs and bands.

#include "Canvas.h"

#include "CanvasArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace canvas_arithmetic;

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

// A pen wider than a pixel: round caps and joins, as GDI's default for wide
// pens; a disc at points along the outline and a band along every segment.
void TCanvas::strokeWide(const std::vector<TPoint>& points, bool closed, TColor c) {
    if (points.empty()) return;
    spend(points.size() * StrokePointCost);
    const int w = std::min(Pen.Width, 4096);
    strokeDiscs(points, w, c);
    strokeBands(points, closed, w, c);
}

bool TCanvas::offTarget(long long left, long long top, long long right, long long bottom) const {
    return right < 0 || bottom < 0 || left >= target_.width() || top >= target_.height();
}

// Every disc of a pen has the same shape: its rows are worked out once a width.
const std::vector<long long>& TCanvas::discInsets(int w) {
    if (discWidth_ != w) {
        const long long side = w + 1;
        EllipseShape round{side, side, side - 1, side - 1};
        discInsets_.assign(static_cast<std::size_t>(side), 0);
        for (long long r = 0; r < side; ++r) discInsets_[std::size_t(r)] = round.inset(r);
        discWidth_ = w;
    }
    return discInsets_;
}

// A disc at every point, but where points crowd (a curve's, or a hostile
// file's) one every quarter pen width is enough: the bands between them
// cover the rest. This keeps the work to the area stroked. Discs wholly off
// the picture are skipped: a huge curve mostly outside it would otherwise
// cost a pen's height of rows at each of its points.
void TCanvas::strokeDiscs(const std::vector<TPoint>& points, int w, TColor c) {
    const std::vector<long long>& insets = discInsets(w);
    const long long side = w + 1;
    auto disc = [&](TPoint p) {
        long long left = (long long)p.X - w / 2, top = (long long)p.Y - w / 2;
        if (offTarget(left, top, left + side, top + side)) return;
        long long first = std::max(0LL, -top), last = std::min(side, (long long)target_.height() - top);
        for (long long r = first; r < last; ++r)
            fillSpan(top + r, left + insets[std::size_t(r)], left + side - insets[std::size_t(r)], c);
    };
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
}

// A band half a pen either side of every segment, filled as a polygon.
void TCanvas::strokeBands(const std::vector<TPoint>& points, bool closed, int w, TColor c) {
    const double half = w / 2.0;
    const std::size_t segments = closed ? points.size() : points.size() - 1;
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
}
