#include "ElementStatus.h"

#include "NumberText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

std::string pixelText(int width, int height, int px, int py) {
    const TPoint c = PixelToCentred(width, height, px, py);
    return "Pixel (" + std::to_string(px) + ", " + std::to_string(py) + "), centred (" + numberText(c.X) + ", " +
           numberText(c.Y) + ")";
}

// A natural coordinate within 1e-12 of 0 is 0 up to Newton's rounding.
std::string naturalPair(double xi, double eta) {
    const double unit = 1;
    return "(" + numberText(shownSum(xi, {&unit, 1})) + ", " + numberText(shownSum(eta, {&unit, 1})) + ")";
}

// Whether table entry k holds node k + 1, so that presses place the nodes
// in the order of their numbers.
bool inNodeOrder(const ElementKind& kind) {
    for (int k = 0; k < kind.nodeCount(); ++k)
        if (kind.table[std::size_t(k)].number != k + 1) return false;
    return true;
}

// A node at a corner of the square, in the middle of a side, or at its centre.
std::string roleOf(const NaturalNode& node) {
    if (std::fabs(node.xi) == 1 && std::fabs(node.eta) == 1) return "corner";
    return node.xi == 0 && node.eta == 0 ? "centre" : "midside";
}

}  // namespace

std::string elementViewText(const std::optional<PlacedElement>& shown, int width, int height, int px, int py) {
    if (!shown || !shown->complete()) return elementViewText(shown, width, height, px, py, {});
    const TPoint c = PixelToCentred(width, height, px, py);
    return elementViewText(shown, width, height, px, py, shown->element.preimagesOf(c.X, c.Y));
}

std::string elementViewText(const std::optional<PlacedElement>& shown, int width, int height, int px, int py,
                            std::span<const NaturalPoint> found) {
    std::string text = pixelText(width, height, px, py);
    if (!shown || !shown->complete()) return text;
    if (found.empty()) return text + ": outside the element";
    // More than a fold's two: a part of the square collapses onto the point.
    if (found.size() > 2) return text + ": the element collapses here, many (\u03BE, \u03B7) map to this point";
    for (std::size_t k = 0; k < found.size(); ++k) {
        const NaturalPoint& q = found[k];
        const Jacobian j = shown->element.jacobian(q.xi, q.eta);
        const std::array<double, 2> products{j.dxdXi * j.dydEta, j.dxdEta * j.dydXi};
        const double det = shownSum(j.det(), products);
        text += (k == 0 ? ": " : "; and ") + std::string("(\u03BE, \u03B7) = ") + naturalPair(q.xi, q.eta) +
                ", det J = " + numberText(det) + " px\u00B2 (stretched by " + numberText(detJRatio(det, width)) + ")";
    }
    return text;
}

std::string referenceViewText(int width, int height, int px, int py) {
    return referenceViewText(width, height, px, py, referenceSquarePointAt(width, height, px, py));
}

std::string referenceViewText(int width, int height, int px, int py, std::optional<NaturalPoint> q) {
    std::string text = pixelText(width, height, px, py);
    if (!q) return text + ": outside the reference square";
    return text + ": (\u03BE, \u03B7) = " + naturalPair(q->xi, q->eta);
}

std::string elementStateText(const std::optional<PlacedElement>& shown, int viewWidth) {
    if (!shown) return "";
    const Element& element = shown->element;
    const std::string name = element.kind().name;
    if (!shown->complete()) {
        const int next = shown->placed;
        const NaturalNode& node = element.naturalNode(next);
        const std::string count = std::to_string(element.nodeCount());
        // Where presses go round the boundary, the press and the node it
        // places have different numbers, and both are given.
        const std::string which = inNodeOrder(element.kind())
                                      ? "node " + std::to_string(node.number) + " of " + count + ", "
                                      : "press " + std::to_string(next + 1) + " of " + count + ", node " +
                                            std::to_string(node.number) + ", ";
        return name + ": " + which + roleOf(node) + " (\u03BE, \u03B7) = " + naturalPair(node.xi, node.eta);
    }
    const ElementValidity v = element.validity();
    if (v.shape != ElementShape::Valid) return name + " " + invalidShapeText(v.shape);
    return name + " is valid: det J from " + numberText(v.smallestDetJ) + " to " + numberText(v.largestDetJ) + " px\u00B2 (stretched by " +
           numberText(detJRatio(v.smallestDetJ, viewWidth)) + " to " + numberText(detJRatio(v.largestDetJ, viewWidth)) + ", ratio " +
           numberText(v.largestDetJ / v.smallestDetJ) + ")";
}

std::string invalidShapeText(ElementShape shape) {
    switch (shape) {
        case ElementShape::Mirrored: return "is mirrored: det J < 0 everywhere (nodes placed clockwise; the pattern comes out mirrored)";
        case ElementShape::Folded: return "folds over itself: det J changes sign inside it";
        case ElementShape::Degenerate: return "is degenerate: det J is 0 somewhere without changing sign";
        case ElementShape::Valid: break;
    }
    return "is valid";
}

std::string dragText(const PlacedElement& shown, int nodeIndex, bool liveTransformWaits, int viewWidth) {
    const TPoint node = shown.element.node(nodeIndex);
    std::string text = "Node " + std::to_string(shown.element.naturalNode(nodeIndex).number) + " at centred (" +
                       numberText(node.X) + ", " + numberText(node.Y) + "). " + elementStateText(shown, viewWidth);
    if (liveTransformWaits) text += ". No live transform: the reference view holds a picture that is not a bitmap";
    return text;
}
