// Filling shapes row by row: polygons by their edges, convex shapes by the
// first pixel of each row.

#include "Canvas.h"

#include "CanvasArithmetic.h"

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
