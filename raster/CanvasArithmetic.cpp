/*
 * Finds the integer nearest a curve, which the ellipse's row and column scans rely on, and samples
 * points along ellipses. Arcs are reduced to two angles and then sampled as ellipses are.
 */
#include "CanvasArithmetic.h"

namespace canvas_arithmetic {

long long nearestOnCurve(Wide coef, Wide target, long long parity, long long limit) {
    if (coef == 0) return limit;
    long double s = std::sqrt(static_cast<long double>(target) / static_cast<long double>(coef));
    long long v0 = static_cast<long long>(s);
    // Moves v0 down onto the parity's grid; the loop also tries neighbours, as the floating root
    // may be slightly off. For coef 1, target 10, parity 1, limit 5, v0 = 3 wins with error 1.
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

std::vector<TPoint> arcPoints(int x1, int y1, int x2, int y2, TPoint start, TPoint end, double spacing) {
    double cx = (double(x1) + x2) / 2, cy = (double(y1) + y2) / 2, a = (double(x2) - x1) / 2, b = (double(y2) - y1) / 2;
    if (a <= 0 || b <= 0) return {};
    // Dividing by the semi-axes gives the parameter ellipsePoints steps through, not the geometric
    // angle; Y is negated because it grows downwards.
    auto angle = [&](TPoint p) { return std::atan2(-(p.Y - cy) / b, (p.X - cx) / a); };
    double from = angle(start), to = angle(end);
    // Keeps the sweep counter-clockwise: pi/2 to 0 becomes pi/2 to 2 pi.
    if (to <= from) to += 2 * M_PI;
    return ellipsePoints(x1, y1, x2, y2, from, to, spacing);
}

}  // namespace canvas_arithmetic
