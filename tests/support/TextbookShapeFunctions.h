#pragma once

// The shape functions as textbooks write them, for tests to check the
// program against: nothing here calls the program's own. Nodes by number:
// the corners 1 .. 4 counter-clockwise from (-1, -1), the midsides 5 .. 8
// from (0, -1), the centre 9.

#include <array>

// Natural positions of nodes 1 .. 9.
constexpr double TextbookNodeXi[] = {-1, 1, 1, -1, 0, 1, 0, -1, 0};
constexpr double TextbookNodeEta[] = {-1, -1, 1, 1, -1, 0, 1, 0, 0};

// N, dN/dxi and dN/deta of node `node` (1-based) of the four-node bilinear,
// eight-node serendipity or nine-node Lagrange element (`count` nodes) at (s, t).
inline std::array<double, 3> textbookShapeFunction(int count, int node, double s, double t) {
    const double a = TextbookNodeXi[node - 1], b = TextbookNodeEta[node - 1];
    if (count == 4) return {(1 + a * s) * (1 + b * t) / 4, a * (1 + b * t) / 4, b * (1 + a * s) / 4};
    if (count == 8) {
        if (node <= 4)
            return {(1 + a * s) * (1 + b * t) * (a * s + b * t - 1) / 4, a * (1 + b * t) * (2 * a * s + b * t) / 4,
                    b * (1 + a * s) * (a * s + 2 * b * t) / 4};
        if (a == 0) return {(1 - s * s) * (1 + b * t) / 2, -s * (1 + b * t), b * (1 - s * s) / 2};
        return {(1 + a * s) * (1 - t * t) / 2, a * (1 - t * t) / 2, -t * (1 + a * s)};
    }
    // Lagrange: 1-D quadratics through -1, 0, 1 and their derivatives.
    auto l = [](double c, double u) { return c < 0 ? u * (u - 1) / 2 : c > 0 ? u * (u + 1) / 2 : (1 - u) * (1 + u); };
    auto dl = [](double c, double u) { return c < 0 ? u - 0.5 : c > 0 ? u + 0.5 : -2 * u; };
    return {l(a, s) * l(b, t), dl(a, s) * l(b, t), l(a, s) * dl(b, t)};
}
