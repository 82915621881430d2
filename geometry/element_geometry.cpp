#include "element_geometry.h"

#include <climits>
#include <cmath>

std::int32_t RoundHalfEven(double r) {
    // Beyond 32 bits (or NaN) there is no pixel to hit; keep to the range.
    if (!(r > -2147483648.0)) return INT32_MIN;
    if (!(r < 2147483647.0)) return INT32_MAX;
    // Adding and taking away 2^52 (with r's sign) leaves no bits below the
    // units, and IEEE addition rounds what it drops to nearest, ties to even:
    // exactly the rule, without a branch that half the dots would mispredict.
    const double shift = std::copysign(4503599627370496.0, r);
    return static_cast<std::int32_t>((r + shift) - shift);
}

// The middle of a view is the real point (W/2, H/2): halves stay real.
TPoint PixelToCentred(int width, int height, int px, int py) {
    return {RoundHalfEven(px - width / 2.0), RoundHalfEven(height / 2.0 - py)};
}

TPoint CentredToPixel(int width, int height, double x, double y) {
    return {RoundHalfEven(width / 2.0 + x), RoundHalfEven(height / 2.0 - y)};
}

double referenceSquarePart(int i, int n) {
    return (i - 0.5) / n * ReferenceSquareSide - ReferenceSquareSide / 2;
}

// The products and sums below are evaluated in exactly the written order, so
// that values at exact halves round the same way every time.
std::array<double, 4> ShapeFunctions4(double xi, double eta) {
    return {
        (1 - xi) * (1 - eta) / 4,
        (1 + xi) * (1 - eta) / 4,
        (1 + xi) * (1 + eta) / 4,
        (1 - xi) * (1 + eta) / 4,
    };
}

// Midside functions first; each corner is its bilinear term less half of
// the two midside functions beside it.
std::array<double, 8> ShapeFunctions8(double xi, double eta) {
    double N5 = (1 - xi * xi) * (1 - eta) / 2;
    double N6 = (1 - eta * eta) * (1 + xi) / 2;
    double N7 = (1 - xi * xi) * (1 + eta) / 2;
    double N8 = (1 - eta * eta) * (1 - xi) / 2;
    double N1 = (1 - xi) * (1 - eta) / 4 - (N5 + N8) * 0.5;
    double N2 = (1 + xi) * (1 - eta) / 4 - (N5 + N6) * 0.5;
    double N3 = (1 + xi) * (1 + eta) / 4 - (N6 + N7) * 0.5;
    double N4 = (1 - xi) * (1 + eta) / 4 - (N7 + N8) * 0.5;
    return {N1, N2, N3, N4, N5, N6, N7, N8};
}

MappedPoint MapToElement(const std::array<double, 4>& N, const Nodes4Table& nodes) {
    MappedPoint p;
    p.x = N[0] * double(nodes[0].X) + N[1] * double(nodes[1].X) + N[2] * double(nodes[2].X) + N[3] * double(nodes[3].X);
    p.y = N[0] * double(nodes[0].Y) + N[1] * double(nodes[1].Y) + N[2] * double(nodes[2].Y) + N[3] * double(nodes[3].Y);
    return p;
}

namespace {

// Each node's coordinate times its shape function, added from left to right
// in node-number order, from a table in boundary order.
template <std::size_t Count, const std::array<NaturalNode, Count>& Order>
MappedPoint mapInNodeOrder(const std::array<double, Count>& N, const std::array<TPoint, Count>& nodes) {
    constexpr std::array<int, Count> entry = entriesInNodeOrder(Order);
    MappedPoint p;
    for (std::size_t k = 0; k < Count; ++k) {
        const TPoint& node = nodes[std::size_t(entry[k])];
        p.x = p.x + N[k] * double(node.X);
        p.y = p.y + N[k] * double(node.Y);
    }
    return p;
}

// The one-dimensional quadratic Lagrange functions at -1, 0 and 1.
double lagrangeLow(double t) { return t * (t - 1) * 0.5; }
double lagrangeMiddle(double t) { return (1 - t) * (1 + t); }
double lagrangeHigh(double t) { return t * (t + 1) * 0.5; }

}  // namespace

MappedPoint MapToElement(const std::array<double, 8>& N, const Nodes8Table& nodes) {
    return mapInNodeOrder<8, Nodes8Order>(N, nodes);
}

std::array<double, 9> ShapeFunctions9(double xi, double eta) {
    const double a[3] = {lagrangeLow(xi), lagrangeMiddle(xi), lagrangeHigh(xi)};
    const double b[3] = {lagrangeLow(eta), lagrangeMiddle(eta), lagrangeHigh(eta)};
    // Nodes 1 .. 9 at (-1,-1) (1,-1) (1,1) (-1,1) (0,-1) (1,0) (0,1) (-1,0) (0,0).
    return {a[0] * b[0], a[2] * b[0], a[2] * b[2], a[0] * b[2], a[1] * b[0], a[2] * b[1], a[1] * b[2], a[0] * b[1], a[1] * b[1]};
}

MappedPoint MapToElement(const std::array<double, 9>& N, const Nodes9Table& nodes) {
    return mapInNodeOrder<9, Nodes9Order>(N, nodes);
}
