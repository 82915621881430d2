#include "MeshTransform.h"

#include "ViewModel.h"
#include "element_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double Edge = 1 + 1e-12;  // a rounding past an element's edge is still in it

// The element's reference nodes in table order.
std::vector<MappedPoint> layoutOf(const Mesh& mesh, const MeshElement& e) {
    std::vector<MappedPoint> points;
    for (int n : e.nodes) points.push_back(mesh.reference.at(std::size_t(n)));
    return points;
}

// Whether the layout element is an axis-aligned rectangle with its other
// nodes where an affine map puts them: then (xi, eta) is a division, exact
// as the design's own offset / 100.
bool isRectangle(const MeshElement& e, const std::vector<MappedPoint>& p, double& cx, double& cy, double& hx, double& hy) {
    double left = p[0].x, right = p[0].x, bottom = p[0].y, top = p[0].y;
    for (const MappedPoint& q : p) left = std::min(left, q.x), right = std::max(right, q.x), bottom = std::min(bottom, q.y), top = std::max(top, q.y);
    cx = (left + right) / 2, cy = (bottom + top) / 2, hx = (right - left) / 2, hy = (top - bottom) / 2;
    if (!(hx > 0 && hy > 0)) return false;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const NaturalNode& n = e.kind->table[k];
        if (p[k].x != cx + n.xi * hx || p[k].y != cy + n.eta * hy) return false;
    }
    return true;
}

// Newton's method on the layout element's map, from a few starts.
std::optional<std::pair<double, double>> inverted(const MeshElement& e, const std::vector<MappedPoint>& p, double x, double y) {
    for (double xi0 : {0.0, -0.5, 0.5})
        for (double eta0 : {0.0, -0.5, 0.5}) {
            double xi = xi0, eta = eta0;
            for (int step = 0; step < 30; ++step) {
                const NodeValues N = e.kind->shapeFunctions(xi, eta);
                const ShapeDerivatives d = e.kind->shapeDerivatives(xi, eta);
                double mx = 0, my = 0, a = 0, b = 0, c = 0, dd = 0;
                for (std::size_t k = 0; k < p.size(); ++k) {
                    const std::size_t i = std::size_t(e.kind->table[k].number - 1);
                    mx += N[i] * p[k].x, my += N[i] * p[k].y;
                    a += d.dXi[i] * p[k].x, b += d.dEta[i] * p[k].x, c += d.dXi[i] * p[k].y, dd += d.dEta[i] * p[k].y;
                }
                const double rx = mx - x, ry = my - y, det = a * dd - b * c;
                if (std::fabs(rx) + std::fabs(ry) < 1e-12 * ReferenceSquareSide) {
                    if (std::fabs(xi) <= Edge && std::fabs(eta) <= Edge) return std::pair{xi, eta};
                    break;
                }
                if (!(std::fabs(det) > 0)) break;
                xi -= (dd * rx - b * ry) / det;
                eta -= (a * ry - c * rx) / det;
            }
        }
    return std::nullopt;
}

// Element e's map as its kind's transform computes it, through the design's tables.
MappedPoint mapped(const Mesh& mesh, const MeshElement& e, double xi, double eta) {
    auto table = [&](auto nodes) {
        for (std::size_t k = 0; k < nodes.size(); ++k) nodes[k] = mesh.nodes.at(std::size_t(e.nodes[k]));
        return nodes;
    };
    switch (e.kind->nodeCount()) {
        case 4: return MapToElement(ShapeFunctions4(xi, eta), table(Nodes4Table{}));
        case 8: return MapToElement(ShapeFunctions8(xi, eta), table(Nodes8Table{}));
        default: return MapToElement(ShapeFunctions9(xi, eta), table(Nodes9Table{}));
    }
}

std::vector<TPoint> pixelsOf(const ViewModel& view, const Mesh& mesh, const MeshElement& e, std::initializer_list<int> order) {
    std::vector<TPoint> points;
    for (int k : order) {
        const TPoint n = mesh.nodes.at(std::size_t(e.nodes[std::size_t(k)]));
        points.push_back(CentredToPixel(view.Width(), view.Height(), n.X, n.Y));
    }
    return points;
}

}  // namespace

std::optional<LayoutPoint> layoutPointAt(const Mesh& mesh, double x, double y) {
    for (int k = int(mesh.elements.size()) - 1; k >= 0; --k) {
        const MeshElement& e = mesh.elements[std::size_t(k)];
        const std::vector<MappedPoint> p = layoutOf(mesh, e);
        double cx, cy, hx, hy;
        if (isRectangle(e, p, cx, cy, hx, hy)) {
            const double xi = (x - cx) / hx, eta = (y - cy) / hy;
            if (std::fabs(xi) <= Edge && std::fabs(eta) <= Edge) return LayoutPoint{k, xi, eta};
            continue;
        }
        if (const auto found = inverted(e, p, x, y)) return LayoutPoint{k, found->first, found->second};
    }
    return std::nullopt;
}

void meshTransform(ViewModel& reference, ViewModel& element, const Mesh& mesh) {
    const bool anyFourNode = std::any_of(mesh.elements.begin(), mesh.elements.end(), [](const MeshElement& e) { return e.kind->nodeCount() == 4; });
    // As the kinds' own transforms: the four-node one fails on a view
    // without a bitmap before it draws, the others after clearing.
    if (!anyFourNode) ClearView(element);
    TCanvas& source = reference.surface();
    if (anyFourNode) {
        source.Brush.Color = clWhite;
        source.Pen.Color = clBlack;
        ClearView(element);
        for (const MeshElement& e : mesh.elements)
            if (e.kind->nodeCount() == 4) element.surface().Polygon(pixelsOf(element, mesh, e, {0, 1, 2, 3}));
    }
    TCanvas& target = element.surface();
    for (int i = 1; i <= TransformSamples; ++i) {
        const double u = referenceSquarePart(i, TransformSamples);
        for (int j = 1; j <= TransformSamples; ++j) {
            const double v = referenceSquarePart(j, TransformSamples);
            const std::optional<LayoutPoint> at = layoutPointAt(mesh, u, v);
            if (!at) continue;
            const MeshElement& e = mesh.elements[std::size_t(at->element)];
            const TPoint s = CentredToPixel(reference.Width(), reference.Height(), u, v);
            const TColor c = source.Pixels(s.X, s.Y);
            const MappedPoint p = mapped(mesh, e, at->xi, at->eta);
            const TPoint d = CentredToPixel(element.Width(), element.Height(), p.x, p.y);
            const int r = e.kind->nodeCount() == 4 ? 2 : 3;
            target.Brush.Color = c;
            target.Pen.Color = c;
            target.Ellipse(d.X - r, d.Y - r, d.X + r, d.Y + r);
        }
    }
    target.Pen.Color = clRed;
    for (const MeshElement& e : mesh.elements)
        if (e.kind->nodeCount() > 4) target.Polyline(pixelsOf(element, mesh, e, {0, 1, 2, 3, 4, 5, 6, 7, 0}));
}
