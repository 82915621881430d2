// Filling shapes row by row: polygons by their edges, convex shapes by the
// first pixel of each row.

#include "Canvas.h"

#include "CanvasArithmetic.h"
#include "PolygonScan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace canvas_arithmetic;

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

void PolygonScan::addEdge(ScanVertex a, ScanVertex b) {
    if (a.y == b.y) return;
    const int direction = a.y < b.y ? 1 : -1;
    if (a.y > b.y) std::swap(a, b);
    Edge e{a.x, a.y, b.x, b.y, direction, 0, 0, 0, 0, 0, 0, 0};
    // The rows whose line y * subpixels lies in y0 .. y1 - 1.
    e.firstRow = ceilDiv(e.y0, subpixels_);
    e.endRow = ceilDiv(e.y1, subpixels_);
    edges_.push_back(e);
}

void PolygonScan::startEdgesAt(long long firstRow) {
    // Each edge's crossing with the first row it meets there: the line at
    // y crosses it at x0 + (y - y0) (x1 - x0) / (y1 - y0), in subpixels,
    // and the pixel columns from ceil(crossing / subpixels) on are right of it.
    for (Edge& e : edges_) {
        const long long row = std::max(e.firstRow, firstRow);
        const Wide dy = e.y1 - e.y0, dx = e.x1 - e.x0;
        const Wide den = dy * subpixels_;
        const Wide num = Wide(e.x0) * dy + Wide(row * subpixels_ - e.y0) * dx;
        e.column = ceilDiv(num, den);
        e.remainder = static_cast<long long>(Wide(e.column) * den - num);
        e.den = static_cast<long long>(den);
        // A row further on adds subpixels * dx to num: that many whole
        // columns and a part of one.
        e.wholeStep = floorDiv(Wide(subpixels_) * dx, den);
        e.partStep = static_cast<long long>(Wide(subpixels_) * dx - Wide(e.wholeStep) * den);
    }
}

void PolygonScan::fill(bool winding, SpanSink& sink) {
    if (edges_.empty()) return;
    long long firstRow = edges_.front().firstRow, endRow = edges_.front().endRow;
    for (const Edge& e : edges_) {
        firstRow = std::min(firstRow, e.firstRow);
        endRow = std::max(endRow, e.endRow);
    }
    firstRow = std::max(firstRow, sink.firstRow());
    endRow = std::min(endRow, sink.endRow());
    if (firstRow >= endRow) {  // wholly above or below what the sink holds
        edges_.clear();
        return;
    }
    startEdgesAt(firstRow);
    crossings_.resize(edges_.size());
    for (long long y = firstRow; y < endRow; ++y) {
        sink.rowScanned(edges_.size());
        std::size_t count = 0;
        for (Edge& e : edges_) {
            if (y < e.firstRow || y >= e.endRow) continue;
            crossings_[count++] = {e.column, e.direction};
            e.column += e.wholeStep;
            e.remainder -= e.partStep;
            if (e.remainder < 0) {
                ++e.column;
                e.remainder += e.den;
            }
        }
        // Crossings sharing a ceiling give the same spans in either order, so
        // sorting the ceilings is as good as sorting the exact crossings. A
        // convex polygon, such as a triangle, crosses a row twice.
        const auto crossings = crossings_.begin(), end = crossings + std::ptrdiff_t(count);
        if (count == 2) {
            if (crossings[1] < crossings[0]) std::swap(crossings[0], crossings[1]);
        } else {
            std::sort(crossings, end);
        }
        if (!winding) {
            for (std::size_t k = 0; k + 1 < count; k += 2) sink.span(y, crossings[k].x, crossings[k + 1].x);
            continue;
        }
        int turns = 0;  // how often the outline winds round the span's left end
        for (std::size_t k = 0; k + 1 < count; ++k) {
            turns += crossings[k].direction;
            if (turns != 0) sink.span(y, crossings[k].x, crossings[k + 1].x);
        }
    }
    edges_.clear();
}

// The canvas's bitmap as a sink: each row and span counts as work, then the
// span is painted in the fill's color.
class TCanvas::Spans : public SpanSink {
public:
    Spans(TCanvas& canvas, TColor color) : canvas_(canvas), color_(color) {}
    void span(long long y, long long x0, long long x1) override { canvas_.fillSpan(y, x0, x1, color_); }
    long long firstRow() const override { return 0; }
    long long endRow() const override { return canvas_.target_.height(); }
    void rowScanned(std::size_t edges) override { canvas_.spend(edges * EdgeRowCost); }

private:
    TCanvas& canvas_;
    TColor color_;
};

void TCanvas::fillPolygons(const std::vector<std::vector<TPoint>>& polygons, bool winding, TColor c) {
    PolygonScan scan;
    for (const auto& points : polygons) {
        spend(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            const TPoint a = points[k], b = points[(k + 1) % points.size()];
            scan.addEdge({a.X, a.Y}, {b.X, b.Y});
        }
    }
    Spans sink(*this, c);
    scan.fill(winding, sink);
}
