/*
 * Turns geometry into the sentences of the status line: the pixel and its centred coordinates
 * first, then what the element or the reference square has there. Texts grow by nesting: a
 * finished text goes in as %1 of the next pattern, so a pointer text opens with its pixel, and a
 * drag text closes with the element's state. Both view texts have a form that finds the natural
 * points itself and one that takes them ready found. An unfinished element gets no natural points
 * and no validity, just the pixel or what the next press places.
 */
#include "ElementStatus.h"

#include "NumberText.h"
#include "UserText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Must depend on nothing but the view size and the pixel: meshStatusLineText builds the same text
// again and cuts it off an element's text by its length.
std::string pixelText(int width, int height, int px, int py) {
    const TPoint c = PixelToCentred(width, height, px, py);
    return fillIn(userText("Status", "Pixel (%1, %2), centred (%3, %4)"),
                  {std::to_string(px), std::to_string(py), numberText(c.X), numberText(c.Y)});
}

// A natural coordinate within 1e-12 of 0 is 0 up to Newton's rounding.
std::string naturalPair(double xi, double eta) {
    // The term given to shownSum is 1, the size of xi and eta on the square's sides, so the cut to
    // 0 does not shrink with the coordinate itself.
    const double unit = 1;
    return "(" + numberText(shownSum(xi, {&unit, 1})) + ", " + numberText(shownSum(eta, {&unit, 1})) + ")";
}

// Whether table entry k holds node k + 1, so that presses place the nodes
// in the order of their numbers.
bool inNodeOrder(const ElementKind& kind) {
    // The eight-node table fails at k = 1, where entry 1 holds node 5 and not node 2.
    for (int k = 0; k < kind.nodeCount(); ++k)
        if (kind.table[std::size_t(k)].number != k + 1) return false;
    return true;
}

// A node at a corner of the square, in the middle of a side, or at its centre.
std::string roleOf(const NaturalNode& node) {
    // Compares exactly, so it suits the coordinates of a kind's table, not computed ones. What is
    // neither corner nor centre counts as a midside, such as (0, -1).
    if (std::fabs(node.xi) == 1 && std::fabs(node.eta) == 1) return userText("Status", "corner");
    return node.xi == 0 && node.eta == 0 ? userText("Status", "centre") : userText("Status", "midside");
}

}  // namespace

std::string elementViewText(const std::optional<PlacedElement>& shown, int width, int height, int px, int py) {
    // The empty list is not taken for "outside the element" here, because the call returns the
    // pixel text before it looks at the list.
    if (!shown || !shown->complete()) return elementViewText(shown, width, height, px, py, {});
    const TPoint c = PixelToCentred(width, height, px, py);
    return elementViewText(shown, width, height, px, py, shown->element.preimagesOf(c.X, c.Y));
}

std::string elementViewText(const std::optional<PlacedElement>& shown, int width, int height, int px, int py,
                            std::span<const NaturalPoint> found) {
    std::string text = pixelText(width, height, px, py);
    if (!shown || !shown->complete()) return text;
    if (found.empty()) return fillIn(userText("Status", "%1: outside the element"), {text});
    // More than a fold's two: a part of the square collapses onto the point.
    if (found.size() > 2) return fillIn(userText("Status", "%1: the element collapses here, many (\u03BE, \u03B7) map to this point"), {text});
    for (std::size_t k = 0; k < found.size(); ++k) {
        const NaturalPoint& q = found[k];
        const Jacobian j = shown->element.jacobian(q.xi, q.eta);
        // det J is the difference of these two products. They go along so that what cancellation
        // leaves can be judged against their size, not against the tiny difference.
        const std::array<double, 2> products{j.dxdXi * j.dydEta, j.dxdEta * j.dydXi};
        const double det = shownSum(j.det(), products);
        const char* pattern = k == 0 ? USER_TEXT_NOOP("Status", "%1: (\u03BE, \u03B7) = %2, det J = %3 px\u00B2 (stretched by %4)")
                                     : USER_TEXT_NOOP("Status", "%1; and (\u03BE, \u03B7) = %2, det J = %3 px\u00B2 (stretched by %4)");
        // The text so far becomes %1, so a fold's second point is added after the first with ";
        // and". The pattern was only marked as a literal above and is looked up here.
        text = fillIn(userText("Status", pattern), {text, naturalPair(q.xi, q.eta), numberText(det), numberText(detJRatio(det, width))});
    }
    return text;
}

std::string referenceViewText(int width, int height, int px, int py) {
    return referenceViewText(width, height, px, py, referenceSquarePointAt(width, height, px, py));
}

std::string referenceViewText(int width, int height, int px, int py, std::optional<NaturalPoint> q) {
    std::string text = pixelText(width, height, px, py);
    if (!q) return fillIn(userText("Status", "%1: outside the reference square"), {text});
    return fillIn(userText("Status", "%1: (\u03BE, \u03B7) = %2"), {text, naturalPair(q->xi, q->eta)});
}

std::string elementStateText(const std::optional<PlacedElement>& shown, int viewWidth) {
    if (!shown) return "";
    const Element& element = shown->element;
    const std::string name = shownName(element.kind());
    if (!shown->complete()) {
        // The count of placed nodes is also the table index, from 0, of the node the next press
        // places.
        const int next = shown->placed;
        const NaturalNode& node = element.naturalNode(next);
        const std::string count = std::to_string(element.nodeCount()), number = std::to_string(node.number);
        // Where presses go round the boundary, the press and the node it
        // places have different numbers, and both are given.
        if (inNodeOrder(element.kind()))
            return fillIn(userText("Status", "%1: node %2 of %3, %4 (\u03BE, \u03B7) = %5"),
                          {name, number, count, roleOf(node), naturalPair(node.xi, node.eta)});
        // With one node of an eight-node element placed, next is 1: this is press 2 of 8, and it
        // places node 5.
        return fillIn(userText("Status", "%1: press %2 of %3, node %4, %5 (\u03BE, \u03B7) = %6"),
                      {name, std::to_string(next + 1), count, number, roleOf(node), naturalPair(node.xi, node.eta)});
    }
    // Mirrored, folded and degenerate elements leave here. What remains has det J above 0
    // everywhere, so the ratio below does not divide by 0.
    const ElementValidity v = element.validity();
    if (v.shape != ElementShape::Valid) return shapeText(name, v.shape);
    return fillIn(userText("Status", "%1 is valid: det J from %2 to %3 px\u00B2 (stretched by %4 to %5, ratio %6)"),
                  {name, numberText(v.smallestDetJ), numberText(v.largestDetJ), numberText(detJRatio(v.smallestDetJ, viewWidth)),
                   numberText(detJRatio(v.largestDetJ, viewWidth)), numberText(v.largestDetJ / v.smallestDetJ)});
}

std::string shapeText(const std::string& subject, ElementShape shape) {
    const char* pattern = USER_TEXT_NOOP("Status", "%1 is valid");
    switch (shape) {
        case ElementShape::Mirrored:
            pattern = USER_TEXT_NOOP("Status", "%1 is mirrored: det J < 0 everywhere (nodes placed clockwise; the pattern comes out mirrored)");
            break;
        case ElementShape::Folded: pattern = USER_TEXT_NOOP("Status", "%1 folds over itself: det J changes sign inside it"); break;
        case ElementShape::Degenerate: pattern = USER_TEXT_NOOP("Status", "%1 is degenerate: det J is 0 somewhere without changing sign"); break;
        case ElementShape::Valid: break;
    }
    return fillIn(userText("Status", pattern), {subject});
}

std::string dragText(const PlacedElement& shown, int nodeIndex, bool liveTransformWaits, int viewWidth) {
    const TPoint node = shown.element.node(nodeIndex);
    // nodeIndex is a table index; the number shown comes from the kind's table and can differ from
    // nodeIndex + 1.
    const std::string text = draggedNodeText(shown.element.naturalNode(nodeIndex).number, node, elementStateText(shown, viewWidth));
    return liveTransformWaits ? waitingTransformText(text) : text;
}

std::string draggedNodeText(int number, TPoint at, const std::string& state) {
    return fillIn(userText("Status", "Node %1 at centred (%2, %3). %4"), {std::to_string(number), numberText(at.X), numberText(at.Y), state});
}

std::string waitingTransformText(const std::string& text) {
    // The pattern brings its own full stop after %1, so the state texts end without one.
    return fillIn(userText("Status", "%1. No live transform: the reference view holds a picture that is not a bitmap"), {text});
}
