#include "Canvas.h"

#include "CanvasArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace canvas_arithmetic;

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

// The transform's dots: a small box inside the bitmap, pen and brush of one
// colour. Checked before anything else, as it is by far the commonest call.
bool TCanvas::stampDot(int x1, int y1, int x2, int y2) {
    constexpr int LargestDot = 16;
    long long w = (long long)x2 - x1, h = (long long)y2 - y1;
    if (w <= 1 || h <= 1 || w > LargestDot || h > LargestDot) return false;
    if (!target_.holds(x1, y1, w, h)) return false;  // before the stamp is made for a dot it cannot draw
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
