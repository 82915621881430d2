#include "ReadyMadeMeshes.h"

#include "element_geometry.h"
#include "UserText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A structured mesh of a kind over the quadrilateral with corners a, b, c,
// d (counter-clockwise), its nodes placed by the bilinear map of the unit
// square; the caller names its sets.
ReadyMadeMesh gridOver(const char* name, const ElementKind& kind, int columns, int rows, MappedPoint a, MappedPoint b, MappedPoint c,
                       MappedPoint d) {
    const Mesh unit = structuredMesh(kind, columns, rows);
    ReadyMadeMesh mesh{name, {}, unit.elements, {}};
    const double half = ReferenceSquareSide / 2.0;
    for (const MappedPoint& r : unit.reference) {
        const double s = (r.x + half) / (2 * half), t = (r.y + half) / (2 * half);
        mesh.points.push_back({(1 - s) * (1 - t) * a.x + s * (1 - t) * b.x + s * t * c.x + (1 - s) * t * d.x,
                               (1 - s) * (1 - t) * a.y + s * (1 - t) * b.y + s * t * c.y + (1 - s) * t * d.y});
    }
    return mesh;
}

// The nodes on the line from p to q.
std::vector<int> nodesOn(const ReadyMadeMesh& mesh, MappedPoint p, MappedPoint q) {
    std::vector<int> on;
    const double length = std::hypot(q.x - p.x, q.y - p.y);
    for (int n = 0; n < int(mesh.points.size()); ++n) {
        const MappedPoint& r = mesh.points[std::size_t(n)];
        const double cross = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        if (std::fabs(cross) <= 1e-9 * length * length) on.push_back(n);
    }
    return on;
}

ReadyMadeMesh square(const char* name, const ElementKind& kind) {
    ReadyMadeMesh mesh = gridOver(name, kind, 2, 2, {-1, -1}, {1, -1}, {1, 1}, {-1, 1});
    mesh.sets = {{"clamped", nodesOn(mesh, {-1, -1}, {-1, 1})}, {"loaded", nodesOn(mesh, {1, -1}, {1, 1})}};
    return mesh;
}

// MacNeal and Harder's patch: a 0.24 x 0.12 rectangle cut into five
// elements round four interior nodes.
ReadyMadeMesh patch(const char* name, bool quadratic) {
    ReadyMadeMesh mesh{name, {{0, 0}, {0.24, 0}, {0.24, 0.12}, {0, 0.12}, {0.04, 0.02}, {0.18, 0.03}, {0.16, 0.08}, {0.08, 0.08}}, {}, {}};
    const std::vector<std::array<int, 4>> corners{{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
    // The midside nodes at the middles of the edges, each made once.
    std::map<std::pair<int, int>, int> middles;
    auto middle = [&](int p, int q) {
        const std::pair key{std::min(p, q), std::max(p, q)};
        if (const auto found = middles.find(key); found != middles.end()) return found->second;
        const MappedPoint a = mesh.points[std::size_t(p)], b = mesh.points[std::size_t(q)];
        mesh.points.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
        return middles[key] = int(mesh.points.size()) - 1;
    };
    for (const auto& c : corners) {
        if (!quadratic) {
            mesh.elements.push_back({&FourNodeQuad, {c[0], c[1], c[2], c[3]}});
            continue;
        }
        std::vector<int> nodes;
        for (int k = 0; k < 4; ++k) nodes.insert(nodes.end(), {c[std::size_t(k)], middle(c[std::size_t(k)], c[std::size_t((k + 1) % 4)])});
        mesh.elements.push_back({&EightNodeQuad, nodes});
    }
    mesh.sets = {{"clamped", nodesOn(mesh, {0, 0}, {0, 0.12})},
                 {"loaded", nodesOn(mesh, {0.24, 0}, {0.24, 0.12})},
                 {"boundary", {}}};
    for (const auto& [p, q] : {std::pair<MappedPoint, MappedPoint>{{0, 0}, {0.24, 0}}, {{0.24, 0}, {0.24, 0.12}}, {{0, 0.12}, {0.24, 0.12}}, {{0, 0}, {0, 0.12}}})
        for (int n : nodesOn(mesh, p, q))
            if (std::find(mesh.sets["boundary"].begin(), mesh.sets["boundary"].end(), n) == mesh.sets["boundary"].end())
                mesh.sets["boundary"].push_back(n);
    std::sort(mesh.sets["boundary"].begin(), mesh.sets["boundary"].end());
    return mesh;
}

// Cook's tapered membrane, clamped on the left and sheared on the right.
ReadyMadeMesh cook(const char* name, const ElementKind& kind) {
    ReadyMadeMesh mesh = gridOver(name, kind, 4, 4, {0, 0}, {48, 44}, {48, 60}, {0, 44});
    mesh.sets = {{"clamped", nodesOn(mesh, {0, 0}, {0, 44})}, {"loaded", nodesOn(mesh, {48, 44}, {48, 60})}};
    return mesh;
}

// A quarter of the annulus between radii 1 and 2, four elements round and
// two across, every node on its circle: the curved sides four-node elements cannot follow.
ReadyMadeMesh annulus() {
    ReadyMadeMesh mesh = gridOver(USER_TEXT_NOOP("ReadyMade", "Quarter annulus, eight-node"), EightNodeQuad, 4, 2, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    for (MappedPoint& p : mesh.points) {
        // Unit-square coordinates: s round the quarter, t across it.
        const double angle = p.x * std::numbers::pi / 2, radius = 1 + p.y;
        p = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    // Round from the x axis to the y axis the cells go clockwise once
    // mapped: each element's table is turned to go counter-clockwise.
    for (MeshElement& e : mesh.elements) {
        const std::vector<int> n = e.nodes;  // corner 1, mid 5, corner 2, mid 6, corner 3, mid 7, corner 4, mid 8
        e.nodes = {n[6], n[5], n[4], n[3], n[2], n[1], n[0], n[7]};
    }
    mesh.sets = {{"inner", {}}, {"outer", {}}, {"on_x_axis", nodesOn(mesh, {1, 0}, {2, 0})}, {"on_y_axis", nodesOn(mesh, {0, 1}, {0, 2})}};
    for (int n = 0; n < int(mesh.points.size()); ++n) {
        const double r = std::hypot(mesh.points[std::size_t(n)].x, mesh.points[std::size_t(n)].y);
        if (std::fabs(r - 1) < 1e-9) mesh.sets["inner"].push_back(n);
        if (std::fabs(r - 2) < 1e-9) mesh.sets["outer"].push_back(n);
    }
    return mesh;
}

// Two squares sharing an edge whose midside node only the eight-node one has.
ReadyMadeMesh fourBesideEight() {
    ReadyMadeMesh mesh{USER_TEXT_NOOP("ReadyMade", "Four-node beside eight-node"),
                       {{-1, -0.5}, {0, -0.5}, {0, 0.5}, {-1, 0.5}, {1, -0.5}, {1, 0.5}, {0.5, -0.5}, {1, 0}, {0.5, 0.5}, {0, 0}},
                       {{&FourNodeQuad, {0, 1, 2, 3}}, {&EightNodeQuad, {1, 6, 4, 7, 5, 8, 2, 9}}},
                       {}};
    mesh.sets = {{"clamped", nodesOn(mesh, {-1, -0.5}, {-1, 0.5})}, {"loaded", nodesOn(mesh, {1, -0.5}, {1, 0.5})}};
    return mesh;
}

// MacNeal and Harder's straight cantilever, 6 x 0.2 in six four-node
// elements: the lines between them upright, leaning by 45 degrees one way
// and the other in turn (trapezoids), or all one way (parallelograms).
ReadyMadeMesh straightBeam(const char* name, int lean) {
    ReadyMadeMesh mesh{name, {}, {}, {}};
    for (double y : {0.0, 0.2})
        for (int i = 0; i <= 6; ++i) {
            const double shift = i == 0 || i == 6 ? 0 : lean == 1 ? (i % 2 ? 0.1 : -0.1) : lean == 2 ? 0.1 : 0;
            mesh.points.push_back({i + (y > 0 ? shift : -shift), y});
        }
    for (int i = 0; i < 6; ++i) mesh.elements.push_back({&FourNodeQuad, {i, i + 1, i + 8, i + 7}});
    mesh.sets = {{"clamped", {0, 7}}, {"loaded", {6, 13}}};
    return mesh;
}

// Pian and Sumihara's distorted beam, 10 x 2 in five four-node elements.
ReadyMadeMesh pianSumihara() {
    ReadyMadeMesh mesh{USER_TEXT_NOOP("ReadyMade", "Pian–Sumihara beam"), {}, {}, {}};
    for (double x : {0, 1, 2, 4, 7, 10}) mesh.points.push_back({x, 0});
    for (double x : {0, 2, 4, 5, 6, 10}) mesh.points.push_back({x, 2});
    for (int i = 0; i < 5; ++i) mesh.elements.push_back({&FourNodeQuad, {i, i + 1, i + 7, i + 6}});
    mesh.sets = {{"clamped", {0, 6}}, {"loaded", {5, 11}}};
    return mesh;
}

}  // namespace

const std::vector<ReadyMadeMesh>& readyMadeMeshes() {
    static const std::vector<ReadyMadeMesh> meshes{
        square(USER_TEXT_NOOP("ReadyMade", "2 \u00D7 2 four-node"), FourNodeQuad),
        square(USER_TEXT_NOOP("ReadyMade", "2 \u00D7 2 eight-node"), EightNodeQuad),
        square(USER_TEXT_NOOP("ReadyMade", "2 \u00D7 2 nine-node"), NineNodeQuad),
        patch(USER_TEXT_NOOP("ReadyMade", "MacNeal\u2013Harder patch, four-node"), false),
        patch(USER_TEXT_NOOP("ReadyMade", "MacNeal\u2013Harder patch, eight-node"), true),
        cook(USER_TEXT_NOOP("ReadyMade", "Cook's membrane, 4 \u00D7 4 four-node"), FourNodeQuad),
        cook(USER_TEXT_NOOP("ReadyMade", "Cook's membrane, 4 \u00D7 4 nine-node"), NineNodeQuad),
        annulus(),
        fourBesideEight(),
        straightBeam(USER_TEXT_NOOP("ReadyMade", "MacNeal\u2013Harder beam, regular"), 0),
        straightBeam(USER_TEXT_NOOP("ReadyMade", "MacNeal\u2013Harder beam, trapezoidal"), 1),
        straightBeam(USER_TEXT_NOOP("ReadyMade", "MacNeal\u2013Harder beam, parallelogram"), 2),
        pianSumihara(),
    };
    return meshes;
}

namespace {

struct Bounds {
    double left, right, bottom, top;
};
Bounds boundsOf(const ReadyMadeMesh& made) {
    Bounds b{made.points[0].x, made.points[0].x, made.points[0].y, made.points[0].y};
    for (const MappedPoint& p : made.points)
        b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x), b.bottom = std::min(b.bottom, p.y), b.top = std::max(b.top, p.y);
    return b;
}

}  // namespace

namespace {

double largerSide(const Bounds& b) { return std::max(b.right - b.left, b.top - b.bottom); }

}  // namespace

double placedUnit(const ReadyMadeMesh& made) {
    const double least = largerSide(boundsOf(made)) / 300;
    const double decade = std::pow(10.0, std::floor(std::log10(least)));
    for (double step : {1.0, 2.0, 2.5, 5.0})
        if (step * decade >= least * (1 - 1e-12)) return step * decade;
    return 10 * decade;
}

Mesh placedMesh(const ReadyMadeMesh& made) {
    const Bounds bounds = boundsOf(made);
    const auto [left, right, bottom, top] = bounds;
    const double layout = ReferenceSquareSide / largerSide(bounds);
    const double cx = (left + right) / 2, cy = (bottom + top) / 2;
    Mesh mesh;
    mesh.nodes = made.points;
    mesh.frame = {{cx, cy}, placedUnit(made)};
    for (const MappedPoint& p : made.points) mesh.reference.push_back({(p.x - cx) * layout, (p.y - cy) * layout});
    mesh.elements = made.elements;
    mesh.sets = made.sets;
    return mesh;
}
