/*
 * Turns quadrature points and displacement modes into drawing coordinates. Points on the reference
 * square come straight from the rule; those on the element come from its integration points, with
 * disks sized by their share of its area. A mode is added to the node positions, and the shape
 * functions then carry the moved nodes to curves. Nothing is kept between calls.
 */
#include "IntegrationAids.h"

#include "ElementIntegration.h"

#include <algorithm>
#include <cmath>

std::vector<ViewPoint> gaussPointsOnReference(int n, int width, int height) {
    const double half = ReferenceSquareSide / 2.0;
    std::vector<ViewPoint> points;
    for (const GaussPoint& g : gaussRule(n)) points.push_back(viewPointOf(width, height, g.xi * half, g.eta * half));
    return points;
}

std::vector<GaussDisk> gaussDisksOnElement(const Element& element, int n, int width, int height) {
    const std::vector<IntegrationPoint> points = integrationPoints(element, n);
    double weighed = 0;
    for (const IntegrationPoint& p : points) weighed += p.weight * std::fabs(p.detJ);
    const double area = std::fabs(exactArea(element));
    std::vector<GaussDisk> disks;
    for (const IntegrationPoint& p : points) {
        // The shares add up to 1, so the disks' areas add up to the element's: a share of 0.25 of
        // an area of 400 gives a radius of sqrt(100 / pi), about 5.6. When every weight comes to
        // 0, the radii are 0 and nothing is divided by 0.
        const double share = weighed > 0 ? p.weight * std::fabs(p.detJ) / weighed : 0;
        disks.push_back({viewPointOf(width, height, p.x, p.y), std::sqrt(share * area / M_PI), p.detJ < 0});
    }
    return disks;
}

std::vector<std::vector<ViewPoint>> displacedElement(const Element& element, const std::vector<double>& mode, int width, int height) {
    const ElementKind& kind = element.kind();
    const int nodes = element.nodeCount();
    // The nodes by number, and how far the furthest moves.
    std::vector<double> x(std::size_t(nodes), 0.0), y(std::size_t(nodes), 0.0);
    double low = 1e300, high = -1e300, furthest = 0;
    for (int k = 0; k < nodes; ++k) {
        // Stored by node number, not by k, because `mode` and the shape functions below are
        // indexed that way.
        const std::size_t number = std::size_t(element.naturalNode(k).number - 1);
        x[number] = element.node(k).X, y[number] = element.node(k).Y;
        low = std::min({low, x[number], y[number]}), high = std::max({high, x[number], y[number]});
        if (2 * number + 1 < mode.size()) furthest = std::max(furthest, std::hypot(mode[2 * number], mode[2 * number + 1]));
    }
    // With high - low = 200 and a furthest move of 0.5 the scale is 80, and that node moves 40. A
    // mode that is all zero leaves the element as it is.
    const double scale = furthest > 0 ? 0.2 * (high - low) / furthest : 0;
    for (std::size_t m = 0; m < std::size_t(nodes) && 2 * m + 1 < mode.size(); ++m) {
        x[m] += scale * mode[2 * m];
        y[m] += scale * mode[2 * m + 1];
    }
    auto at = [&](double xi, double eta) {
        const NodeValues N = kind.shapeFunctions(xi, eta);
        double px = 0, py = 0;
        for (std::size_t m = 0; m < std::size_t(nodes); ++m) px += N[m] * x[m], py += N[m] * y[m];
        return viewPointOf(width, height, px, py);
    };
    constexpr int Segments = 48;
    std::vector<std::vector<ViewPoint>> lines(3);
    // The boundary, counter-clockwise from (-1, -1), then xi = 0 and eta = 0.
    const double corners[5][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int side = 0; side < 4; ++side)
        for (int s = 0; s < Segments; ++s) {
            // t stops short of 1, as the next side begins at that corner; the first point,
            // repeated after the loops, closes the line at 4 * 48 + 1 points.
            const double t = double(s) / Segments;
            lines[0].push_back(at(corners[side][0] + t * (corners[side + 1][0] - corners[side][0]),
                                  corners[side][1] + t * (corners[side + 1][1] - corners[side][1])));
        }
    lines[0].push_back(lines[0].front());
    for (int s = 0; s <= Segments; ++s) {
        const double t = -1 + 2.0 * s / Segments;
        lines[1].push_back(at(0, t));
        lines[2].push_back(at(t, 0));
    }
    return lines;
}
