#include "transforms.h"

#include "View.h"
#include "element_geometry.h"

#include <array>
#include <vector>

namespace {

constexpr int Samples = 100;

// Natural coordinate of lattice index i = 1 .. 100, in the order the offset
// u = (i - 0.5) / 100 * 200 - 100 and then xi = u / 100 are formed.
struct Sample {
    double offset;
    double natural;
};
Sample sampleAt(int i) {
    double offset = (i - 0.5) / Samples * 200 - 100;
    return {offset, offset / 100};
}

// Runs the sampling loop, i outer and j inner, so that where dots overlap the
// later one wins. Each dot is a box of 2r pixels around the mapped pixel.
template <typename MapSample>
void paintDots(View& reference, View& element, int r, MapSample map) {
    TCanvas& source = reference.Surface();
    TCanvas& target = element.Surface();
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
std::vector<TPoint> toPixels(const View& view, const std::array<TPoint, N>& nodes, std::initializer_list<int> order) {
    std::vector<TPoint> points;
    for (int k : order) points.push_back(CentredToPixel(view.Width(), view.Height(), nodes[std::size_t(k)].X, nodes[std::size_t(k)].Y));
    return points;
}

}  // namespace

void FourNodeTransform(View& reference, View& element) {
    // Asking for the reference surface first makes a view without a bitmap
    // fail before anything is drawn.
    TCanvas& source = reference.Surface();
    source.Brush.Color = clWhite;
    source.Pen.Color = clBlack;
    ClearView(element);
    element.Surface().Polygon(toPixels(element, Nodes4, {0, 1, 2, 3}));
    // The tables cannot change while a command runs; a copy spares the loop
    // from reading them back after every dot.
    paintDots(reference, element, 2,
              [nodes = Nodes4](double xi, double eta) { return MapToElement(ShapeFunctions4(xi, eta), nodes); });
}

void EightNodeTransform(View& reference, View& element) {
    ClearView(element);
    // Corners 1, 5, 2, ... in boundary order and back to node 1.
    std::vector<TPoint> ring = toPixels(element, Nodes8, {0, 1, 2, 3, 4, 5, 6, 7, 0});
    paintDots(reference, element, 3,
              [nodes = Nodes8](double xi, double eta) { return MapToElement(ShapeFunctions8(xi, eta), nodes); });
    TCanvas& target = element.Surface();
    target.Pen.Color = clRed;
    target.Polyline(ring);
}
