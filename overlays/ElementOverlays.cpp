#include "ElementOverlays.h"

#include <algorithm>
#include <cmath>
#include <limits>

ViewPoint viewPointOf(int width, int height, double x, double y) { return {width / 2.0 + x, height / 2.0 - y}; }

namespace {

bool hasWholeElement(const ElementOnView& element) { return element.kind != ShownElement::None && element.complete; }

// The lines are drawn at xi (or eta) = k / 5 for k = -5 .. 5.
constexpr int LineSteps = 5;
// Segments along each line: the eight-node element's lines are quadratic
// curves, and at 48 segments a chord of a view-wide curve strays from it by
// well under a pixel.
constexpr int LineSegments = 48;
// Cells along each side of the mesh that carries det J over the element. Its
// det J is a polynomial of low degree, so shading it linearly over each
// triangle shows no steps even on a view 800 pixels wide; and a side of even
// a view-wide curved element strays from its 16 chords by under half a pixel.
constexpr int ShadingCells = 16;

ViewPoint normalised(double x, double y) {
    const double length = std::hypot(x, y);
    if (!(length > 1e-9)) return {std::sqrt(0.5), -std::sqrt(0.5)};  // up and to the right
    return {x / length, y / length};
}

}  // namespace

std::vector<NaturalLine> naturalLines(const ElementOnView& element, int width, int height) {
    std::vector<NaturalLine> lines;
    if (!hasWholeElement(element)) return lines;
    for (int alongXi = 0; alongXi < 2; ++alongXi) {
        for (int k = -LineSteps; k <= LineSteps; ++k) {
            NaturalLine line;
            line.boundary = k == -LineSteps || k == LineSteps;
            const double fixed = double(k) / LineSteps;
            for (int s = 0; s <= LineSegments; ++s) {
                const double moving = -1 + 2.0 * s / LineSegments;
                const MappedPoint p = alongXi ? mappedPoint(element, moving, fixed) : mappedPoint(element, fixed, moving);
                line.points.push_back(viewPointOf(width, height, p.x, p.y));
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::vector<NodeLabel> elementNodeLabels(const ElementOnView& element, int width, int height) {
    std::vector<NodeLabel> labels;
    if (element.kind == ShownElement::None) return labels;
    const int count = element.nodeCount();
    const int placed = element.complete ? count : std::clamp(element.nextNode, 0, count);
    for (int k = 0; k < placed; ++k) {
        const TPoint node = element.node(k);
        NodeLabel label;
        label.at = viewPointOf(width, height, node.X, node.Y);
        label.number = element.naturalNode(k).number;
        labels.push_back(label);
    }
    // Labels go outward from the middle of the nodes placed so far.
    ViewPoint middle;
    for (const NodeLabel& label : labels) {
        middle.x += label.at.x / double(labels.size());
        middle.y += label.at.y / double(labels.size());
    }
    for (NodeLabel& label : labels) label.outward = normalised(label.at.x - middle.x, label.at.y - middle.y);
    return labels;
}

std::vector<NodeLabel> referenceNodeLabels(const ElementOnView& element, int width, int height) {
    std::vector<NodeLabel> labels;
    if (element.kind == ShownElement::None) return labels;
    const double half = ReferenceSquareSide / 2;
    for (int k = 0; k < element.nodeCount(); ++k) {
        const NaturalNode& node = element.naturalNode(k);
        NodeLabel label;
        label.at = viewPointOf(width, height, half * node.xi, half * node.eta);
        label.outward = normalised(node.xi, -node.eta);
        label.number = node.number;
        if (!element.complete) {
            label.state = k < element.nextNode    ? NodeState::Placed
                          : k == element.nextNode ? NodeState::Next
                                                  : NodeState::NotYetPlaced;
        }
        labels.push_back(label);
    }
    return labels;
}

std::array<ViewPoint, 4> referenceSquareOutline(int width, int height) {
    const double half = ReferenceSquareSide / 2;
    return {viewPointOf(width, height, -half, -half), viewPointOf(width, height, half, -half),
            viewPointOf(width, height, half, half), viewPointOf(width, height, -half, half)};
}

namespace {

std::uint32_t premultiplied(double alpha, double r, double g, double b) {
    auto channel = [alpha](double c) { return std::uint32_t(std::lround(c * alpha)); };
    return std::uint32_t(std::lround(255 * alpha)) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// t = det J / largest det J, 0 .. 1: white to (0, 140, 70), half transparent.
std::uint32_t rampColour(double t) { return premultiplied(0.55, 255 * (1 - t), 255 - 115 * t, 255 - 185 * t); }

std::uint32_t warningColour(int px, int py, int stripe) {
    const bool dark = ((px + py) / std::max(stripe, 1)) % 2 == 0;
    return dark ? premultiplied(0.85, 0, 0, 0) : premultiplied(0.85, 255, 214, 0);
}

}  // namespace

std::uint32_t jacobianColour(double detJ, double largest, int px, int py, int stripe) {
    if (!(detJ > 0)) return warningColour(px, py, stripe);
    return rampColour(largest > 0 ? std::min(detJ / largest, 1.0) : 1.0);
}

namespace {

struct MeshVertex {
    double x, y, det;
};

// How det J becomes a colour, worked out once per shading: the ramp in 256
// steps, finer than the eye tells apart through the transparency and far
// cheaper than working out each pixel's colour.
struct Colouring {
    std::array<std::uint32_t, 256> ramp;
    double toStep;  // det J to a step of the ramp
    int stripe;
    // The second pass over a folded element paints only the warning, so
    // that where the fold covers a pixel twice the warning shows.
    bool warningsOnly = false;
};

// Colours the pixels whose centres lie in the triangle, with det J
// interpolated linearly. A centre on an edge shared by two triangles goes to
// exactly one of them: both cut the edge with a row from its upper end by
// the same arithmetic, and spans and rows are half-open.
void fillTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const Colouring& colouring,
                  JacobianShading& shading) {
    const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    const double area = bx * cy - cx * by;
    if (area == 0 || !std::isfinite(area)) return;
    const double perX = ((b.det - a.det) * cy - (c.det - a.det) * by) / area;
    const double perY = ((c.det - a.det) * bx - (b.det - a.det) * cx) / area;

    std::array<const MeshVertex*, 3> byHeight{&a, &b, &c};
    std::sort(byHeight.begin(), byHeight.end(), [](const MeshVertex* p, const MeshVertex* q) { return p->y < q->y; });
    const MeshVertex &top = *byHeight[0], &middle = *byHeight[1], &bottom = *byHeight[2];
    auto slope = [](const MeshVertex& upper, const MeshVertex& lower) {
        return lower.y > upper.y ? (lower.x - upper.x) / (lower.y - upper.y) : 0.0;
    };
    const double longSide = slope(top, bottom), upperSide = slope(top, middle), lowerSide = slope(middle, bottom);

    const int firstRow = std::max(shading.top, int(std::ceil(top.y - 0.5)));
    const int endRow = std::min(shading.top + shading.height, int(std::ceil(bottom.y - 0.5)));
    for (int row = firstRow; row < endRow; ++row) {
        const double y = row + 0.5;
        const double onLong = top.x + (y - top.y) * longSide;
        const double onShort = y < middle.y ? top.x + (y - top.y) * upperSide : middle.x + (y - middle.y) * lowerSide;
        const double from = std::min(onLong, onShort), to = std::max(onLong, onShort);
        const int firstColumn = std::max(shading.left, int(std::ceil(from - 0.5)));
        const int endColumn = std::min(shading.left + shading.width, int(std::ceil(to - 0.5)));
        const double rowStart = a.det + perY * (y - a.y) + perX * (0.5 - a.x);  // at column 0's centre
        std::uint32_t* line = shading.pixels.data() + std::size_t(row - shading.top) * std::size_t(shading.width);
        for (int column = firstColumn; column < endColumn; ++column) {
            const double det = rowStart + perX * column;
            std::uint32_t& pixel = line[column - shading.left];
            if (!(det > 0)) pixel = warningColour(column, row, colouring.stripe);
            else if (!colouring.warningsOnly) pixel = colouring.ramp[std::size_t(std::min(255.0, det * colouring.toStep + 0.5))];
        }
    }
}

}  // namespace

// det J is sampled on a mesh of the natural square carried onto the element
// by the map, not found pixel by pixel through the inverse map: a forward
// mesh costs a few hundred evaluations of the map where the inverse would
// cost one Newton solve per pixel, and it covers a folded element's overlap too.
JacobianShading jacobianShading(const ElementOnView& element, int width, int height) {
    JacobianShading shading;
    if (!hasWholeElement(element)) return shading;
    constexpr int Side = ShadingCells + 1;
    std::vector<MeshVertex> mesh;
    mesh.reserve(Side * Side);
    double largest = 0;
    bool anyWarning = false;
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (int j = 0; j < Side; ++j) {
        for (int i = 0; i < Side; ++i) {
            const double xi = -1 + 2.0 * i / ShadingCells, eta = -1 + 2.0 * j / ShadingCells;
            const MappedPoint p = mappedPoint(element, xi, eta);
            const ViewPoint v = viewPointOf(width, height, p.x, p.y);
            mesh.push_back({v.x, v.y, detJAt(element, xi, eta)});
            largest = std::max(largest, mesh.back().det);
            anyWarning |= !(mesh.back().det > 0);
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
    }
    // The part of the view the element covers, in whole pixels.
    const int left = std::clamp(int(std::floor(minX)), 0, width), right = std::clamp(int(std::ceil(maxX)), 0, width);
    const int top = std::clamp(int(std::floor(minY)), 0, height), bottom = std::clamp(int(std::ceil(maxY)), 0, height);
    if (left >= right || top >= bottom) return shading;
    shading.left = left, shading.top = top, shading.width = right - left, shading.height = bottom - top;
    shading.pixels.assign(std::size_t(shading.width) * std::size_t(shading.height), 0);

    Colouring colouring;
    for (std::size_t k = 0; k < colouring.ramp.size(); ++k) colouring.ramp[k] = rampColour(double(k) / 255);
    colouring.toStep = largest > 0 ? 255 / largest : 0;
    colouring.stripe = std::max(4, width / 50);  // a fiftieth of the view: the same at every density
    auto fillMesh = [&](bool warningsOnly) {
        colouring.warningsOnly = warningsOnly;
        for (int j = 0; j < ShadingCells; ++j) {
            for (int i = 0; i < ShadingCells; ++i) {
                const MeshVertex& p00 = mesh[std::size_t(j * Side + i)];
                const MeshVertex& p10 = mesh[std::size_t(j * Side + i + 1)];
                const MeshVertex& p01 = mesh[std::size_t((j + 1) * Side + i)];
                const MeshVertex& p11 = mesh[std::size_t((j + 1) * Side + i + 1)];
                if (warningsOnly && p00.det > 0 && p10.det > 0 && p01.det > 0 && p11.det > 0) continue;
                fillTriangle(p00, p10, p11, colouring, shading);
                fillTriangle(p00, p11, p01, colouring, shading);
            }
        }
    };
    fillMesh(false);
    // Where det J changes sign the element may fold over itself: the warning
    // goes over whatever else covers the same pixels.
    if (anyWarning && largest > 0) fillMesh(true);
    return shading;
}
