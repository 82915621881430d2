#include "DesignTransforms.h"

#include "Element.h"
#include "LatticeDots.h"

using namespace lattice;

namespace {

// The design's dots: every sample painted, each a box of 2r pixels.
template <typename MapSample>
void paintDots(ViewModel& reference, ViewModel& element, int r, MapSample map) {
    lattice::paintDots(reference, element, [&](const Sample& u, const Sample& v) { return std::optional(Dot{map(u.natural, v.natural), r}); });
}

}  // namespace

void fourNodeTransform(ViewModel& reference, ViewModel& element, const Nodes4Table& nodes) {
    // Asking for the reference surface first makes a view without a bitmap
    // fail before anything is drawn.
    TCanvas& source = reference.surface();
    source.Brush.Color = clWhite;
    source.Pen.Color = clBlack;
    ClearView(element);
    const KindTransformDrawing& drawing = FourNodeQuad.transformDrawing;
    element.surface().Polygon(toPixels(element, nodes, drawing.ring));
    // A copy of the nodes spares the loop from reading them back after every
    // dot, which it would have to do were they only referred to.
    paintDots(reference, element, drawing.dotSize,
              [nodes](double xi, double eta) { return MapToElement(ShapeFunctions4(xi, eta), nodes); });
}

namespace {

// The transform of an element with midside nodes, as its kind draws it: its
// dots, then the red ring through nodes 1, 5, 2, ... in boundary order and
// back to node 1.
template <std::size_t Count, typename Map>
void quadraticTransform(ViewModel& reference, ViewModel& element, const KindTransformDrawing& drawing, const std::array<TPoint, Count>& nodes,
                        Map map) {
    ClearView(element);
    std::vector<TPoint> ring = toPixels(element, nodes, drawing.ring);
    paintDots(reference, element, drawing.dotSize, map);
    TCanvas& target = element.surface();
    target.Pen.Color = clRed;
    target.Polyline(ring);
}

}  // namespace

void eightNodeTransform(ViewModel& reference, ViewModel& element, const Nodes8Table& nodes) {
    quadraticTransform(reference, element, EightNodeQuad.transformDrawing, nodes,
                       [nodes](double xi, double eta) { return MapToElement(ShapeFunctions8(xi, eta), nodes); });
}

void nineNodeTransform(ViewModel& reference, ViewModel& element, const Nodes9Table& nodes) {
    quadraticTransform(reference, element, NineNodeQuad.transformDrawing, nodes,
                       [nodes](double xi, double eta) { return MapToElement(ShapeFunctions9(xi, eta), nodes); });
}
