#include "Transforms.h"

#include "ViewModel.h"
#include "element_geometry.h"

#include <array>
#include <vector>

namespace {

constexpr int Samples = TransformSamples;

// Lattice index i = 1 .. 100 as a centred offset on the reference square and
// as the natural coordinate it stands for, offset / 100.
struct Sample {
    double offset;
    double natural;
};
Sample sampleAt(int i) {
    double offset = referenceSquarePart(i, Samples);
    return {offset, offset / (ReferenceSquareSide / 2)};
}

// Runs the sampling loop, i outer and j inner, so that where dots overlap the
// later one wins. Each dot is a box of 2r pixels around the mapped pixel.
template <typename MapSample>
void paintDots(ViewModel& reference, ViewModel& element, int r, MapSample map) {
    TCanvas& source = reference.surface();
    TCanvas& target = element.surface();
    // A sample's column depends on i alone and its row on j alone, so both
    // are worked out once, with the same arithmetic as a sample at a time.
    std::array<Sample, Samples + 1> along{};
    std::array<int, Samples + 1> column{}, row{};
    for (int k = 1; k <= Samples; ++k) {
        along[std::size_t(k)] = sampleAt(k);
        TPoint p = CentredToPixel(reference.Width(), reference.Height(), along[std::size_t(k)].offset, along[std::size_t(k)].offset);
        column[std::size_t(k)] = p.X;
        row[std::size_t(k)] = p.Y;
    }
    for (int i = 1; i <= Samples; ++i) {
        for (int j = 1; j <= Samples; ++j) {
            TColor c = source.Pixels(column[std::size_t(i)], row[std::size_t(j)]);
            MappedPoint p = map(along[std::size_t(i)].natural, along[std::size_t(j)].natural);
            TPoint d = CentredToPixel(element.Width(), element.Height(), p.x, p.y);
            target.Brush.Color = c;
            target.Pen.Color = c;
            target.Ellipse(d.X - r, d.Y - r, d.X + r, d.Y + r);
        }
    }
}

template <std::size_t N>
std::vector<TPoint> toPixels(const ViewModel& view, const std::array<TPoint, N>& nodes, std::initializer_list<int> order) {
    std::vector<TPoint> points;
    for (int k : order) points.push_back(CentredToPixel(view.Width(), view.Height(), nodes[std::size_t(k)].X, nodes[std::size_t(k)].Y));
    return points;
}

}  // namespace

void fourNodeTransform(ViewModel& reference, ViewModel& element, const Nodes4Table& nodes) {
    // Asking for the reference surface first makes a view without a bitmap
    // fail before anything is drawn.
    TCanvas& source = reference.surface();
    source.Brush.Color = clWhite;
    source.Pen.Color = clBlack;
    ClearView(element);
    element.surface().Polygon(toPixels(element, nodes, {0, 1, 2, 3}));
    // A copy of the nodes spares the loop from reading them back after every
    // dot, which it would have to do were they only referred to.
    paintDots(reference, element, 2,
              [nodes](double xi, double eta) { return MapToElement(ShapeFunctions4(xi, eta), nodes); });
}

namespace {

// The transform of an element with midside nodes: its dots, then the red
// ring through nodes 1, 5, 2, ... in boundary order and back to node 1.
template <std::size_t Count, typename Map>
void quadraticTransform(ViewModel& reference, ViewModel& element, const std::array<TPoint, Count>& nodes, Map map) {
    ClearView(element);
    std::vector<TPoint> ring = toPixels(element, nodes, {0, 1, 2, 3, 4, 5, 6, 7, 0});
    paintDots(reference, element, 3, map);
    TCanvas& target = element.surface();
    target.Pen.Color = clRed;
    target.Polyline(ring);
}

}  // namespace

void eightNodeTransform(ViewModel& reference, ViewModel& element, const Nodes8Table& nodes) {
    quadraticTransform(reference, element, nodes,
                       [nodes](double xi, double eta) { return MapToElement(ShapeFunctions8(xi, eta), nodes); });
}

void nineNodeTransform(ViewModel& reference, ViewModel& element, const Nodes9Table& nodes) {
    quadraticTransform(reference, element, nodes,
                       [nodes](double xi, double eta) { return MapToElement(ShapeFunctions9(xi, eta), nodes); });
}
