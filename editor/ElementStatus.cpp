#include "ElementStatus.h"

#include "ElementEditor.h"
#include "ElementMap.h"
#include "NodePlacement.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A number as the status line shows it, with a true minus sign.
std::string number(double v, int decimals) {
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0;  // no "-0.000"
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(v));
    return (v < 0 ? "\u2212" : "") + std::string(text);
}

std::string pixelText(int width, int height, int px, int py) {
    const TPoint c = PixelToCentred(width, height, px, py);
    return "Pixel (" + std::to_string(px) + ", " + std::to_string(py) + "), centred (" + number(c.X, 0) + ", " +
           number(c.Y, 0) + ")";
}

std::string naturalPair(double xi, double eta, int decimals) {
    return "(" + number(xi, decimals) + ", " + number(eta, decimals) + ")";
}

}  // namespace

MappedPoint mappedPoint(const ElementOnView& element, double xi, double eta) {
    if (element.isFourNode()) return MapToElement(ShapeFunctions4(xi, eta), element.nodes4);
    return MapToElement(ShapeFunctions8(xi, eta), element.nodes8);
}

double detJAt(const ElementOnView& element, double xi, double eta) {
    if (element.isFourNode()) return jacobianAt(element.nodes4, xi, eta).det();
    return jacobianAt(element.nodes8, xi, eta).det();
}

ElementOnView elementOnView(const ElementEditor& editor) {
    ElementOnView e;
    e.kind = editor.shownElement();
    e.nodes4 = Nodes4;
    e.nodes8 = Nodes8;
    const bool placing = editor.shownElementIsBeingPlaced();
    if (e.kind == ShownElement::FourNode) {
        e.complete = !placing || LastNode4 == int(Nodes4.size()) - 1;
        e.nextNode = LastNode4 + 1;
    } else if (e.kind == ShownElement::EightNode) {
        e.complete = !placing || LastNode8 == int(Nodes8.size()) - 1;
        e.nextNode = LastNode8 + 1;
    }
    return e;
}

std::string elementViewText(const ElementOnView& element, int width, int height, int px, int py) {
    std::string text = pixelText(width, height, px, py);
    if (element.kind == ShownElement::None || !element.complete) return text;
    const TPoint c = PixelToCentred(width, height, px, py);
    const bool four = element.kind == ShownElement::FourNode;
    const std::vector<NaturalPoint> found =
        four ? naturalCoordinatesOf(element.nodes4, c.X, c.Y) : naturalCoordinatesOf(element.nodes8, c.X, c.Y);
    if (found.empty()) return text + ": outside the element";
    // More than a fold's two: a part of the square collapses onto the point.
    if (found.size() > 2) return text + ": the element collapses here, many (\u03BE, \u03B7) map to this point";
    for (std::size_t k = 0; k < found.size(); ++k) {
        const NaturalPoint& q = found[k];
        const double det = detJAt(element, q.xi, q.eta);
        text += (k == 0 ? ": " : "; and ") + std::string("(\u03BE, \u03B7) = ") + naturalPair(q.xi, q.eta, 3) +
                ", det J = " + number(det, 0);
    }
    return text;
}

std::string referenceViewText(int width, int height, int px, int py) {
    std::string text = pixelText(width, height, px, py);
    const TPoint c = PixelToCentred(width, height, px, py);
    const double half = ReferenceSquareSide / 2;
    if (std::abs(c.X) > half || std::abs(c.Y) > half) return text + ": outside the reference square";
    return text + ": (\u03BE, \u03B7) = " + naturalPair(c.X / half, c.Y / half, 3);
}

std::string elementStateText(const ElementOnView& element) {
    if (element.kind == ShownElement::None) return "";
    const bool four = element.kind == ShownElement::FourNode;
    const std::string name = four ? "Four-node element" : "Eight-node element";
    if (!element.complete) {
        const int count = element.nodeCount();
        const NaturalNode& node = element.naturalNode(element.nextNode);
        const std::string kind = node.number <= 4 ? "corner" : "midside";
        const std::string press = four ? "" : "press " + std::to_string(element.nextNode + 1) + " of 8, ";
        const std::string which = four ? "node " + std::to_string(node.number) + " of " + std::to_string(count) + ", "
                                       : "node " + std::to_string(node.number) + ", ";
        return name + ": " + press + which + kind + " (\u03BE, \u03B7) = " + naturalPair(node.xi, node.eta, 0);
    }
    const ElementValidity v = four ? validityOf(element.nodes4) : validityOf(element.nodes8);
    switch (v.shape) {
        case ElementShape::Valid:
            return name + " is valid: det J from " + number(v.smallestDetJ, 0) + " to " + number(v.largestDetJ, 0) +
                   " (ratio " + number(v.largestDetJ / v.smallestDetJ, 2) + ")";
        case ElementShape::Mirrored:
            return name + " is mirrored: det J < 0 everywhere (nodes placed clockwise; the pattern comes out mirrored)";
        case ElementShape::Folded:
            return name + " folds over itself: det J changes sign inside it";
        case ElementShape::Degenerate:
            return name + " is degenerate: det J is 0 somewhere without changing sign";
    }
    return "";
}

std::string dragText(const ElementOnView& element, int nodeIndex, bool liveTransformWaits) {
    const TPoint node = element.node(nodeIndex);
    std::string text = "Node " + std::to_string(element.naturalNode(nodeIndex).number) + " at centred (" + number(node.X, 0) + ", " + number(node.Y, 0) +
                       "). " + elementStateText(element);
    if (liveTransformWaits) text += ". No live transform: the reference view holds a picture that is not a bitmap";
    return text;
}
