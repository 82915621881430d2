/*
 * Turns lists of mesh nodes into the supports and nodal forces that a problem carries into the
 * solve. For loads, loadedEdges picks out element sides, edgeTraction gives force per area by
 * position, and edgeForces integrates the one over the other. The problem itself is only read, so
 * the returned lists count only once placed in it.
 */
#include "LoadCases.h"

#include <algorithm>
#include <cmath>
#include <set>

// Linear in x and y, so its strains are the same everywhere: the node at (2, 4) moves by (0.004,
// 0.005).
std::array<double, 2> patchTestField(MappedPoint p) { return {1e-3 * (p.x + p.y / 2), 1e-3 * (p.y + p.x / 2)}; }

std::vector<Support> patchTestSupports(const Problem& problem, const std::vector<int>& boundary) {
    std::vector<Support> supports;
    for (int n : boundary) {
        const std::array<double, 2> u = patchTestField(problem.nodes.at(std::size_t(n)));
        supports.push_back({n, 0, u[0]});
        supports.push_back({n, 1, u[1]});
    }
    return supports;
}

std::vector<Support> clampedSupports(const std::vector<int>& clamped) {
    std::vector<Support> supports;
    for (int n : clamped) {
        supports.push_back({n, 0, 0});
        supports.push_back({n, 1, 0});
    }
    return supports;
}

std::vector<std::vector<int>> loadedEdges(const Problem& problem, const std::vector<int>& loaded) {
    const std::set<int> in(loaded.begin(), loaded.end());
    std::vector<std::vector<int>> edges;
    for (const MeshElement& e : problem.elements)
        for (const KindSide& side : e.kind->sides) {
            // A side counts only whole: on a three-node side the middle node must be in the set
            // too.
            std::vector<int> edge = sideNodes(e, side);
            if (std::all_of(edge.begin(), edge.end(), [&](int n) { return in.count(n) > 0; })) edges.push_back(std::move(edge));
        }
    return edges;
}

std::vector<NodalForce> edgeForces(const Problem& problem, const std::vector<std::vector<int>>& edges, const Traction& traction) {
    std::vector<NodalForce> forces;
    for (const std::vector<int>& edge : edges) {
        const bool quadratic = edge.size() == 3;
        // Three Gauss points along the edge: exact for a parabolic traction on a straight quadratic edge.
        for (const auto& [s, weight] : {std::pair{-std::sqrt(0.6), 5.0 / 9}, std::pair{0.0, 8.0 / 9}, std::pair{std::sqrt(0.6), 5.0 / 9}}) {
            // The edge's shape functions and their derivatives at s.
            const std::vector<double> N = quadratic ? std::vector{s * (s - 1) / 2, 1 - s * s, s * (s + 1) / 2} : std::vector{(1 - s) / 2, (1 + s) / 2};
            // Both lists follow s = -1, 0, 1, so a quadratic edge must come with its middle node
            // second.
            const std::vector<double> dN = quadratic ? std::vector{s - 0.5, -2 * s, s + 0.5} : std::vector{-0.5, 0.5};
            MappedPoint at{0, 0};
            double dx = 0, dy = 0;
            for (std::size_t k = 0; k < edge.size(); ++k) {
                const MappedPoint& p = problem.nodes.at(std::size_t(edge[k]));
                at.x += N[k] * p.x, at.y += N[k] * p.y;
                dx += dN[k] * p.x, dy += dN[k] * p.y;
            }
            const std::array<double, 2> t = traction(at);
            // The weights add up to 2 and s runs from -1 to 1: on a straight, evenly spaced edge
            // of length 4 the hypot is 2, and the three points together cover 4 times the
            // thickness.
            const double length = std::hypot(dx, dy) * weight * problem.material.thickness;
            // A node shared by two edges gets an entry from each; the solve adds them up.
            for (std::size_t k = 0; k < edge.size(); ++k) forces.push_back({edge[k], N[k] * t[0] * length, N[k] * t[1] * length});
        }
    }
    return forces;
}

// The lambdas copy what they use, so the traction may outlive this call. Height and thickness are
// divisors and must not be 0.
Traction edgeTraction(EdgeLoad load, double P, double bottom, double top, double thickness) {
    const double h = top - bottom, middle = (top + bottom) / 2;
    switch (load) {
        case EdgeLoad::EndShear:
            return [=](MappedPoint at) {
                const double r = 2 * (at.y - middle) / h;
                // Zero at both ends and 1.5 times the mean at the middle; the parabola averages
                // 2/3, so the total is P.
                return std::array<double, 2>{0, 1.5 * P / (h * thickness) * (1 - r * r)};
            };
        case EdgeLoad::UniformShear: return [=](MappedPoint) { return std::array<double, 2>{0, P / (h * thickness)}; };
        case EdgeLoad::Tension: return [=](MappedPoint) { return std::array<double, 2>{P / (h * thickness), 0}; };
        case EdgeLoad::EndMoment:
            // sigma = -12 M (y - middle) / (t h^3), so that -integral of sigma (y - middle) t dy is M:
            // a positive M compresses the top.
            return [=](MappedPoint at) { return std::array<double, 2>{-12 * P * (at.y - middle) / (thickness * h * h * h), 0}; };
    }
    return [](MappedPoint) { return std::array<double, 2>{0, 0}; };
}
