#include "ElementOverlays.h"

#include "PolygonScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

ViewPoint viewPointOf(int width, int height, double x, double y) { return {width / 2.0 + x, height / 2.0 - y}; }

namespace {

bool hasWholeElement(const std::optional<PlacedElement>& shown) { return shown && shown->complete(); }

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

std::vector<NaturalLine> naturalLines(const std::optional<PlacedElement>& shown, int width, int height) {
    std::vector<NaturalLine> lines;
    if (!hasWholeElement(shown)) return lines;
    const Element& element = shown->element;
    for (int alongXi = 0; alongXi < 2; ++alongXi) {
        for (int k = -LineSteps; k <= LineSteps; ++k) {
            NaturalLine line;
            line.boundary = k == -LineSteps || k == LineSteps;
            const double fixed = double(k) / LineSteps;
            for (int s = 0; s <= LineSegments; ++s) {
                const double moving = -1 + 2.0 * s / LineSegments;
                const MappedPoint p = alongXi ? element.map(moving, fixed) : element.map(fixed, moving);
                line.points.push_back(viewPointOf(width, height, p.x, p.y));
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::vector<NodeLabel> elementNodeLabels(const std::optional<PlacedElement>& shown, int width, int height) {
    std::vector<NodeLabel> labels;
    if (!shown) return labels;
    const Element& element = shown->element;
    const int placed = std::clamp(shown->placed, 0, element.nodeCount());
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

std::vector<NodeLabel> referenceNodeLabels(const std::optional<PlacedElement>& shown, int width, int height) {
    std::vector<NodeLabel> labels;
    if (!shown) return labels;
    const Element& element = shown->element;
    const double half = ReferenceSquareSide / 2;
    for (int k = 0; k < element.nodeCount(); ++k) {
        const NaturalNode& node = element.naturalNode(k);
        NodeLabel label;
        label.at = viewPointOf(width, height, half * node.xi, half * node.eta);
        label.outward = normalised(node.xi, -node.eta);
        label.number = node.number;
        if (!shown->complete()) {
            label.state = k < shown->placed    ? NodeState::Placed
                          : k == shown->placed ? NodeState::Next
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
std::uint32_t rampColor(double t) { return premultiplied(0.55, 255 * (1 - t), 255 - 115 * t, 255 - 185 * t); }

std::uint32_t warningColor(int px, int py, int stripe) {
    const bool dark = ((px + py) / std::max(stripe, 1)) % 2 == 0;
    return dark ? premultiplied(0.85, 0, 0, 0) : premultiplied(0.85, 255, 214, 0);
}

}  // namespace

std::uint32_t jacobianColor(double detJ, double largest, int px, int py, int stripe) {
    if (!(detJ > 0)) return warningColor(px, py, stripe);
    return rampColor(largest > 0 ? std::min(detJ / largest, 1.0) : 1.0);
}

namespace {

struct MeshVertex {
    double x, y, det;
};

// Triangles are placed to a 256th of a pixel: far finer than the eye sees,
// and coarse enough for the scan converter's exact integer arithmetic.
constexpr long long Subpixels = 256;
constexpr double FarOff = 1e7;  // pixels: well off any view, still exact in the scan's integers

// A mesh point for the scan converter, which fills the pixels ceil(a) <= x <
// ceil(b) of the line through row y: half a pixel up and left, that is the
// pixels whose centres lie in the triangle. A centre on an edge shared by
// two triangles goes to exactly one of them.
ScanVertex scanVertexOf(const MeshVertex& v) {
    auto toScan = [](double c) { return (long long)std::llround(std::clamp(c - 0.5, -FarOff, FarOff) * Subpixels); };
    return {toScan(v.x), toScan(v.y)};
}

// Paints each triangle's spans into the shading, clipped to it, with det J
// interpolated linearly across the triangle and turned into a color.
class ShadingSpans : public SpanSink {
public:
    ShadingSpans(JacobianShading& shading, double largest, int stripe) : shading_(shading), stripe_(stripe) {
        // The ramp in 256 steps, finer than the eye tells apart through the
        // transparency and far cheaper than working out each pixel's color.
        for (std::size_t k = 0; k < ramp_.size(); ++k) ramp_[k] = rampColor(double(k) / 255);
        toStep_ = largest > 0 ? 255 / largest : 0;
    }

    // The second pass over a folded element paints only the warning, so
    // that where the fold covers a pixel twice the warning shows.
    void paintWarningsOnly() { warningsOnly_ = true; }

    void fill(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, PolygonScan& scan) {
        const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
        const double area = bx * cy - cx * by;
        if (area == 0 || !std::isfinite(area)) return;
        perX_ = ((b.det - a.det) * cy - (c.det - a.det) * by) / area;
        perY_ = ((c.det - a.det) * bx - (b.det - a.det) * cx) / area;
        a_ = a;
        // det J is linear over the triangle, so where it is positive at all
        // three corners it is positive at every pixel inside.
        allPositive_ = a.det > 0 && b.det > 0 && c.det > 0;
        if (warningsOnly_ && allPositive_) return;
        const ScanVertex p = scanVertexOf(a), q = scanVertexOf(b), r = scanVertexOf(c);
        scan.addEdge(p, q);
        scan.addEdge(q, r);
        scan.addEdge(r, p);
        scan.fill(false, *this);
    }

    void span(long long y, long long x0, long long x1) override {
        const long long firstColumn = std::max<long long>(x0, shading_.left);
        const long long endColumn = std::min<long long>(x1, shading_.left + shading_.width);
        if (firstColumn >= endColumn) return;
        const int row = int(y);
        const double rowStart = a_.det + perY_ * (row + 0.5 - a_.y) + perX_ * (0.5 - a_.x);  // at column 0's centre
        std::uint32_t* line = shading_.pixels.data() + std::size_t(row - shading_.top) * std::size_t(shading_.width);
        const long long left = shading_.left;
        if (allPositive_) {
            const double stepAtZero = rowStart * toStep_ + 0.5, stepPerColumn = perX_ * toStep_;
            for (long long column = firstColumn; column < endColumn; ++column) {
                const double step = std::clamp(stepAtZero + stepPerColumn * double(column), 0.0, 255.0);
                line[column - left] = ramp_[std::size_t(step)];
            }
            return;
        }
        for (long long column = firstColumn; column < endColumn; ++column) {
            const double det = rowStart + perX_ * double(column);
            if (!(det > 0)) line[column - left] = warningColor(int(column), row, stripe_);
            else if (!warningsOnly_) line[column - left] = ramp_[std::size_t(std::min(255.0, det * toStep_ + 0.5))];
        }
    }
    long long firstRow() const override { return shading_.top; }
    long long endRow() const override { return shading_.top + shading_.height; }

private:
    JacobianShading& shading_;
    std::array<std::uint32_t, 256> ramp_;
    double toStep_;  // det J to a step of the ramp
    int stripe_;
    bool warningsOnly_ = false;
    // The triangle being filled: a corner, and det J's change per pixel.
    MeshVertex a_{};
    double perX_ = 0, perY_ = 0;
    bool allPositive_ = false;
};

}  // namespace

JacobianShading jacobianShading(const std::optional<PlacedElement>& shown, int width, int height) {
    JacobianShading shading;
    shadeJacobian(shown, width, height, shading);
    return shading;
}

// det J is sampled on a mesh of the natural square carried onto the element
// by the map, not found pixel by pixel through the inverse map: a forward
// mesh costs a few hundred evaluations of the map where the inverse would
// cost one Newton solve per pixel, and it covers a folded element's overlap too.
void shadeJacobian(const std::optional<PlacedElement>& shown, int width, int height, JacobianShading& shading) {
    shading.left = shading.top = shading.width = shading.height = 0;
    shading.pixels.clear();
    if (!hasWholeElement(shown)) return;
    const Element& element = shown->element;
    constexpr int Side = ShadingCells + 1;
    std::array<MeshVertex, Side * Side> mesh;
    double largest = 0;
    bool anyWarning = false;
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (int j = 0; j < Side; ++j) {
        for (int i = 0; i < Side; ++i) {
            const double xi = -1 + 2.0 * i / ShadingCells, eta = -1 + 2.0 * j / ShadingCells;
            const MappedPoint p = element.map(xi, eta);
            const ViewPoint v = viewPointOf(width, height, p.x, p.y);
            MeshVertex& vertex = mesh[std::size_t(j * Side + i)];
            vertex = {v.x, v.y, element.jacobian(xi, eta).det()};
            largest = std::max(largest, vertex.det);
            anyWarning |= !(vertex.det > 0);
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
    }
    // The part of the view the element covers, in whole pixels.
    const int left = int(std::clamp(std::floor(minX), 0.0, double(width)));
    const int right = int(std::clamp(std::ceil(maxX), 0.0, double(width)));
    const int top = int(std::clamp(std::floor(minY), 0.0, double(height)));
    const int bottom = int(std::clamp(std::ceil(maxY), 0.0, double(height)));
    if (left >= right || top >= bottom) return;
    shading.left = left, shading.top = top, shading.width = right - left, shading.height = bottom - top;
    shading.pixels.assign(std::size_t(shading.width) * std::size_t(shading.height), 0);

    // Stripes a fiftieth of the view wide: the same at every density.
    ShadingSpans spans(shading, largest, std::max(4, width / 50));
    PolygonScan scan(Subpixels);
    auto fillMesh = [&] {
        for (int j = 0; j < ShadingCells; ++j) {
            for (int i = 0; i < ShadingCells; ++i) {
                const MeshVertex& p00 = mesh[std::size_t(j * Side + i)];
                const MeshVertex& p10 = mesh[std::size_t(j * Side + i + 1)];
                const MeshVertex& p01 = mesh[std::size_t((j + 1) * Side + i)];
                const MeshVertex& p11 = mesh[std::size_t((j + 1) * Side + i + 1)];
                spans.fill(p00, p10, p11, scan);
                spans.fill(p00, p11, p01, scan);
            }
        }
    };
    fillMesh();
    // Where det J changes sign the element may fold over itself: the warning
    // goes over whatever else covers the same pixels.
    if (anyWarning && largest > 0) {
        spans.paintWarningsOnly();
        fillMesh();
    }
}
