/*
 * Carries the reference view's picture onto a mesh: each lattice sample is located in the
 * undeformed layout, then its colour is painted where the current nodes put that place. MeshLayout
 * finds the element holding a point, by division in rectangular cells and by Newton's method in
 * the rest. LatticeLayout asks it once for all 10,000 samples and groups the answers by element.
 * meshTransform maps these through the kinds' own maps and hands the dots to paintDots. The
 * lattice order, i outer and j inner, ties the stored indices together.
 */
#include "MeshTransform.h"

#include "LatticeDots.h"

#include <algorithm>
#include <cmath>

using namespace lattice;

namespace {

constexpr double Edge = 1 + 1e-12;  // a rounding past an element's edge is still in it

// Newton's method on a layout element's map, from a few starts; the first
// point found inside the element, not every one as Element::preimagesOf.
std::optional<std::pair<double, double>> inverted(const Element& element, double x, double y) {
    for (double xi0 : {0.0, -0.5, 0.5})
        for (double eta0 : {0.0, -0.5, 0.5}) {
            double xi = xi0, eta = eta0;
            for (int step = 0; step < 30; ++step) {
                const MappedPoint m = element.map(xi, eta);
                const Jacobian j = element.jacobian(xi, eta);
                const double rx = m.x - x, ry = m.y - y, det = j.det();
                if (std::fabs(rx) + std::fabs(ry) < 1e-12 * ReferenceSquareSide) {
                    if (std::fabs(xi) <= Edge && std::fabs(eta) <= Edge) return std::pair{xi, eta};
                    // Converged outside the element: this leaves the step loop alone, so the next
                    // of the nine starts may still find a point inside.
                    break;
                }
                // Written so that a NaN determinant ends this start too; a test for det == 0 would
                // let it through.
                if (!(std::fabs(det) > 0)) break;
                // Both residuals were taken before xi moves, so the two lines step from the same
                // point. With x = 100 xi and y = 100 eta, the target (50, 0) from the centre gives
                // rx = -50, det = 10000 and xi = 0.5.
                xi -= (j.dydEta * rx - j.dxdEta * ry) / det;
                eta -= (j.dxdXi * ry - j.dydXi * rx) / det;
            }
        }
    return std::nullopt;
}

// The element's nodes at their pixels, in table order.
std::vector<TPoint> nodesOf(std::span<const TPoint> pixels, const MeshElement& e) {
    std::vector<TPoint> nodes;
    for (int n : e.nodes) nodes.push_back(pixels[std::size_t(n)]);
    return nodes;
}

// Sample (1, 1) is 0, (2, 1) is 100 and (100, 100) is 9999. This has to agree with
// LatticeLayout::at and the order in which points_ is filled.
std::size_t sampleIndex(int i, int j) { return std::size_t((i - 1) * TransformSamples + (j - 1)); }

// Where each sample of the lattice lies on the mesh as it stands, by the
// kinds' own maps: each element's samples mapped in one call.
std::vector<MappedPoint> placedSamples(const Mesh& mesh, std::span<const TPoint> pixels, const LatticeLayout& layout) {
    // A sample outside the layout keeps its initial value; the painting skips it by its empty
    // LayoutPoint.
    std::vector<MappedPoint> placed(std::size_t(TransformSamples * TransformSamples));
    std::vector<MappedPoint> mapped;
    for (int e = 0; e < int(mesh.elements.size()); ++e) {
        const MeshElement& element = mesh.elements[std::size_t(e)];
        mapped.resize(layout.naturalOf(e).size());
        element.kind->transformDrawing.map(nodesOf(pixels, element), layout.naturalOf(e), mapped);
        for (std::size_t k = 0; k < mapped.size(); ++k) placed[layout.samplesOf(e)[k]] = mapped[k];
    }
    return placed;
}

}  // namespace

MeshLayout::MeshLayout(const Mesh& mesh) {
    for (const MeshElement& e : mesh.elements) {
        Cell cell{e.kind, {}};
        for (int n : e.nodes) cell.nodes.push_back(mesh.reference.at(std::size_t(n)));
        double left = cell.nodes[0].x, right = left, bottom = cell.nodes[0].y, top = bottom;
        for (const MappedPoint& q : cell.nodes)
            left = std::min(left, q.x), right = std::max(right, q.x), bottom = std::min(bottom, q.y), top = std::max(top, q.y);
        cell.cx = (left + right) / 2, cell.cy = (bottom + top) / 2, cell.hx = (right - left) / 2, cell.hy = (top - bottom) / 2;
        cell.rectangle = cell.hx > 0 && cell.hy > 0;
        // Compared exactly: a node off by a rounding, or corners turned against the kind's table,
        // sends the cell to the Newton search instead. For x from -100 to 0, cx is -50 and hx 50,
        // so a node with xi = -1 must lie at -100.
        for (std::size_t k = 0; k < cell.nodes.size() && cell.rectangle; ++k) {
            const NaturalNode& n = e.kind->table[k];
            cell.rectangle = cell.nodes[k].x == cell.cx + n.xi * cell.hx && cell.nodes[k].y == cell.cy + n.eta * cell.hy;
        }
        cells_.push_back(std::move(cell));
    }
}

std::optional<LayoutPoint> MeshLayout::at(double x, double y) const {
    // Backwards, so that the higher number wins a shared edge: with cells over x = -100..0 and
    // 0..100, x = 0 gives the second, at xi = -1.
    for (int k = int(cells_.size()) - 1; k >= 0; --k) {
        const Cell& cell = cells_[std::size_t(k)];
        if (cell.rectangle) {
            // Exact as the design's own offset / 100 on the reference square.
            const double xi = (x - cell.cx) / cell.hx, eta = (y - cell.cy) / cell.hy;
            if (std::fabs(xi) <= Edge && std::fabs(eta) <= Edge) return LayoutPoint{k, xi, eta};
            continue;
        }
        if (const auto found = inverted(Element(*cell.kind, cell.nodes), x, y)) return LayoutPoint{k, found->first, found->second};
    }
    return std::nullopt;
}

std::optional<LayoutPoint> layoutPointAt(const Mesh& mesh, double x, double y) { return MeshLayout(mesh).at(x, y); }

LatticeLayout::LatticeLayout(const Mesh& mesh) : reference_(mesh.reference), elements_(mesh.elements) {
    static_assert(Samples == lattice::Samples);
    const MeshLayout layout(mesh);
    points_.reserve(std::size_t(Samples * Samples));
    for (int i = 1; i <= Samples; ++i)
        for (int j = 1; j <= Samples; ++j) points_.push_back(layout.at(sampleAt(i).offset, sampleAt(j).offset));
    samplesOf_.resize(elements_.size());
    naturalOf_.resize(elements_.size());
    // The two lists grow together, so equal positions in them mean the same sample, and both stay
    // in lattice order.
    for (std::size_t k = 0; k < points_.size(); ++k)
        if (const std::optional<LayoutPoint>& at = points_[k]) {
            samplesOf_[std::size_t(at->element)].push_back(k);
            naturalOf_[std::size_t(at->element)].push_back({at->xi, at->eta});
        }
}

void meshTransform(ViewModel& reference, ViewModel& element, const Mesh& mesh) {
    meshTransform(reference, element, mesh, nodePixels(mesh, element.Width()), LatticeLayout(mesh));
}

// The layout must be of this mesh (see isOf), because its element numbers index mesh.elements, and
// `pixels` needs an entry for every node number the elements use.
void meshTransform(ViewModel& reference, ViewModel& element, const Mesh& mesh, std::span<const TPoint> pixels, const LatticeLayout& layout) {
    const bool anyOutlineUnderDots =
        std::any_of(mesh.elements.begin(), mesh.elements.end(), [](const MeshElement& e) { return e.kind->transformDrawing.outlineUnderDots; });
    // As the kinds' own transforms: the four-node one fails on a view
    // without a bitmap before it draws, the others after clearing.
    if (!anyOutlineUnderDots) ClearView(element);
    TCanvas& source = reference.surface();
    if (anyOutlineUnderDots) {
        source.Brush.Color = clWhite;
        source.Pen.Color = clBlack;
        ClearView(element);
        for (const MeshElement& e : mesh.elements)
            if (e.kind->transformDrawing.outlineUnderDots) element.surface().Polygon(toPixels(element, nodesOf(pixels, e), e.kind->transformDrawing.ring));
    }
    if (mesh.elements.size() == 1 && layout.samplesOf(0).size() == std::size_t(TransformSamples * TransformSamples)) {
        // A single element's: every sample is its own, in the lattice's
        // order. A column of the lattice is mapped as its first dot is
        // painted, so that its points are at hand for the rest.
        const KindTransformDrawing& drawing = mesh.elements[0].kind->transformDrawing;
        const std::vector<TPoint> nodes = nodesOf(pixels, mesh.elements[0]);
        const std::span<const std::pair<double, double>> natural = layout.naturalOf(0);
        std::array<MappedPoint, TransformSamples> column;
        paintDots(reference, element, [&](const Sample& u, const Sample& v) {
            // paintDots begins each i with j = 1, so the column is filled before it is read. For i
            // = 2 the subspan starts at 100.
            if (v.index == 1) drawing.map(nodes, natural.subspan(sampleIndex(u.index, 1), TransformSamples), column);
            return std::optional(Dot{column[std::size_t(v.index - 1)], drawing.dotSize});
        });
    } else {
        // Everything is mapped before the first dot is painted, so overlaps between elements go by
        // lattice order, not by element number.
        const std::vector<MappedPoint> placed = placedSamples(mesh, pixels, layout);
        paintDots(reference, element, [&](const Sample& u, const Sample& v) -> std::optional<Dot> {
            const std::optional<LayoutPoint>& at = layout.at(u.index, v.index);
            if (!at) return std::nullopt;
            return Dot{placed[sampleIndex(u.index, v.index)], mesh.elements[std::size_t(at->element)].kind->transformDrawing.dotSize};
        });
    }
    TCanvas& target = element.surface();
    // Set after the dots, which leave the pen in the last painted sample's colour.
    target.Pen.Color = clRed;
    for (const MeshElement& e : mesh.elements)
        if (!e.kind->transformDrawing.outlineUnderDots) target.Polyline(toPixels(element, nodesOf(pixels, e), e.kind->transformDrawing.ring));
}
