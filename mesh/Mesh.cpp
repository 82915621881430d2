#include "Mesh.h"

#include "element_geometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A model point that lies on a half pixel comes out of the division a bit
// either side of it; within a billionth it is taken as the half it is, so
// that a layout rounds as its exact places do.
double snappedToHalf(double v) {
    const double half = std::floor(v) + 0.5;
    return std::fabs(v - half) <= 1e-9 * std::max(1.0, std::fabs(v)) ? half : v;
}

}  // namespace

TPoint pixelOf(const MeshFrame& frame, MappedPoint p, int viewWidth) {
    return {RoundHalfEven(snappedToHalf((p.x - frame.centre.x) / frame.unit * viewWidth / 400)),
            RoundHalfEven(snappedToHalf((p.y - frame.centre.y) / frame.unit * viewWidth / 400))};
}

MappedPoint modelPointAt(const MeshFrame& frame, TPoint p, int viewWidth) {
    return {frame.centre.x + p.X * 400.0 / viewWidth * frame.unit, frame.centre.y + p.Y * 400.0 / viewWidth * frame.unit};
}

std::vector<TPoint> nodePixels(const Mesh& mesh, int viewWidth) {
    std::vector<TPoint> pixels;
    pixels.reserve(mesh.nodes.size());
    for (const MappedPoint& p : mesh.nodes) pixels.push_back(pixelOf(mesh.frame, p, viewWidth));
    return pixels;
}

Element elementOnView(const Mesh& mesh, int e, int viewWidth) {
    const MeshElement& m = mesh.elements.at(std::size_t(e));
    std::vector<TPoint> placed;
    for (int n : m.nodes) placed.push_back(pixelOf(mesh.frame, mesh.nodes.at(std::size_t(n)), viewWidth));
    return Element(*m.kind, placed);
}

std::vector<int> sideNodes(const MeshElement& element, const KindSide& side) {
    auto node = [&](int entry) { return element.nodes[std::size_t(entry)]; };
    if (side.middle < 0) return {node(side.from), node(side.to)};
    return {node(side.from), node(side.middle), node(side.to)};
}

std::vector<MeshPoint> meshPointsAt(const Mesh& mesh, int viewWidth, double x, double y) {
    std::vector<MeshPoint> found;
    for (int e = int(mesh.elements.size()) - 1; e >= 0; --e)
        for (const NaturalPoint& q : elementOnView(mesh, e, viewWidth).preimagesOf(x, y)) found.push_back({e, q});
    return found;
}

double globalShapeFunction(const Mesh& mesh, int node, int element, double xi, double eta) {
    const MeshElement& e = mesh.elements.at(std::size_t(element));
    const NodeValues N = e.kind->shapeFunctions(xi, eta);
    double value = 0;
    // The nodes follow the table's order but N follows the node numbers, which count from 1, hence
    // number - 1 as the index.
    for (std::size_t k = 0; k < e.nodes.size(); ++k)
        if (e.nodes[k] == node) value += N[std::size_t(e.kind->table[k].number - 1)];
    return value;
}

MappedPoint referenceMap(const Mesh& mesh, int element, double xi, double eta) {
    const MeshElement& e = mesh.elements.at(std::size_t(element));
    const NodeValues N = e.kind->shapeFunctions(xi, eta);
    MappedPoint p{0, 0};
    for (std::size_t k = 0; k < e.nodes.size(); ++k) {
        const double n = N[std::size_t(e.kind->table[k].number - 1)];
        p.x += n * mesh.reference.at(std::size_t(e.nodes[k])).x;
        p.y += n * mesh.reference.at(std::size_t(e.nodes[k])).y;
    }
    return p;
}

Mesh meshOfOne(const ElementKind& kind, std::span<const TPoint> nodes, int viewWidth) {
    Mesh mesh;
    mesh.frame.unit = viewWidth / 400.0;
    MeshElement only{&kind, {}};
    const double half = ReferenceSquareSide / 2.0;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        mesh.nodes.push_back({double(nodes[k].X), double(nodes[k].Y)});
        mesh.reference.push_back({kind.table[k].xi * half, kind.table[k].eta * half});
        only.nodes.push_back(int(k));
    }
    mesh.elements.push_back(std::move(only));
    return mesh;
}

namespace {

// A cell's grid: the fewest steps a side that put every node of the kind's
// table on a grid point, and the points, as (step across, step up), that
// the table's nodes take. Quadratic kinds have a node every half cell.
struct CellGrid {
    int steps = 1;
    std::vector<std::pair<int, int>> taken;
};
CellGrid cellGridOf(const ElementKind& kind) {
    auto stepOf = [](double natural, int steps) { return (natural + 1) / 2 * steps; };
    auto onGrid = [](double v) { return std::fabs(v - std::round(v)) < 1e-9; };
    CellGrid grid;
    for (int steps = 1; steps <= 8; ++steps) {
        if (!std::all_of(kind.table.begin(), kind.table.end(),
                         [&](const NaturalNode& n) { return onGrid(stepOf(n.xi, steps)) && onGrid(stepOf(n.eta, steps)); }))
            continue;
        grid.steps = steps;
        for (const NaturalNode& n : kind.table)
            grid.taken.push_back({int(std::lround(stepOf(n.xi, steps))), int(std::lround(stepOf(n.eta, steps)))});
        return grid;
    }
    throw std::invalid_argument("a kind whose nodes lie on no grid of its cell");
}

}  // namespace

Mesh structuredMesh(const ElementKind& kind, int columns, int rows) {
    if (columns < 1 || rows < 1) throw std::invalid_argument("a mesh has at least one column and one row");
    const CellGrid grid = cellGridOf(kind);
    const int steps = grid.steps;
    const int across = columns * steps + 1, up = rows * steps + 1;
    // A grid point is a node where some cell's table puts one: the eight-node
    // element has none at a cell's centre.
    auto isNode = [&](int gx, int gy) {
        return std::any_of(grid.taken.begin(), grid.taken.end(),
                           [&](const std::pair<int, int>& t) { return t.first % steps == gx % steps && t.second % steps == gy % steps; });
    };
    const double half = ReferenceSquareSide / 2.0;
    Mesh mesh;
    mesh.frame.unit = columns / double(ReferenceSquareSide);
    std::vector<int> index(std::size_t(across * up), -1);
    for (int gy = 0; gy < up; ++gy)
        for (int gx = 0; gx < across; ++gx) {
            if (!isNode(gx, gy)) continue;
            const double x = -half + ReferenceSquareSide * double(gx) / (across - 1);
            const double y = -half + ReferenceSquareSide * double(gy) / (up - 1);
            index[std::size_t(gy * across + gx)] = int(mesh.nodes.size());
            // Held on the left, loaded on the right, as a cantilever is.
            if (gx == 0) mesh.sets["clamped"].push_back(int(mesh.nodes.size()));
            if (gx == across - 1) mesh.sets["loaded"].push_back(int(mesh.nodes.size()));
            mesh.reference.push_back({x, y});
            // A cell is one unit wide: the nodes lie on whole units and the steps between.
            mesh.nodes.push_back({double(gx) / steps - columns / 2.0, (double(gy) / steps - rows / 2.0) * columns / rows});
        }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            MeshElement element{&kind, {}};
            for (const auto& [x, y] : grid.taken)
                element.nodes.push_back(index[std::size_t((row * steps + y) * across + column * steps + x)]);
            mesh.elements.push_back(std::move(element));
        }
    return mesh;
}
