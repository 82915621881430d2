#pragma once

// View > Shape Function: one node's shape function N_i drawn as a colour
// field with contour lines at every 0.25, over the reference square as
// N_i(xi, eta) and over the element carried through its map. Worked out
// without any toolkit, in a view's drawing coordinates (ElementOverlays.h);
// nothing here touches a view's bitmap.

#include "Element.h"
#include "ElementOverlays.h"

#include <cstdint>
#include <optional>

// The values the colour scale spans. The shape functions of the kinds here
// lie in -0.25 .. 1: the eight-node corner functions reach -0.25 at the
// middle, the nine-node ones -0.125.
constexpr double ShapeFunctionLowest = -0.25, ShapeFunctionHighest = 1;
constexpr double ContourStep = 0.25;

// The colour of a value of N, premultiplied 0xAARRGGBB: a diverging scale,
// orange below 0, near white at 0, purple above, so that a negative part of
// a function reads as such. Each side spans its own range (-0.25 .. 0 and
// 0 .. 1): -0.125 is as plainly orange as 0.5 is purple. Colours neither
// the red nor the blue of the checkerboard can be taken for, and opaque
// enough to read over them.
std::uint32_t shapeFunctionColor(double value);

// Which function to plot: the node numbered `node` (1 .. n) of `kind`.
struct ShapeFunctionChoice {
    const ElementKind* kind = nullptr;
    int node = 0;
    bool operator==(const ShapeFunctionChoice&) const = default;
};
// The function of node `node` of the shown element's kind, or none when
// nothing is chosen (0), the view shows no element, or its kind has fewer nodes.
std::optional<ShapeFunctionChoice> shapeFunctionChoice(const std::optional<PlacedElement>& shown, int node);

// The field over the reference square of a view `width` x `height`, and
// over the complete element `element` on the element view. Contour lines
// are `lineWidth` device pixels wide, antialiased; `into`'s memory is used again.
void plotOnReferenceSquare(const ShapeFunctionChoice& choice, int width, int height, double lineWidth, OverlayPixels& into);
void plotOnElement(const Element& element, int node, int width, int height, double lineWidth, OverlayPixels& into);

// Where the plotted node is ringed: on the reference square, and on the element.
ViewPoint plottedNodeOnReference(const ShapeFunctionChoice& choice, int width, int height);
ViewPoint plottedNodeOnElement(const Element& element, int node, int width, int height);

// The field of one view kept from one paint to the next, made again only
// when what it shows changed: on the element view it changes at every move
// of a drag, on the reference view only with the choice.
class ShapeFunctionPixels {
public:
    // Over the reference square, or nothing without a choice.
    const OverlayPixels& onReferenceSquare(const std::optional<ShapeFunctionChoice>& choice, int width, int height, double lineWidth);
    // Over the element, or nothing without a choice or a complete element.
    const OverlayPixels& onElement(const std::optional<PlacedElement>& shown, int node, int width, int height, double lineWidth);
    // Starts making the field over the complete element `element` on the
    // helper thread, for the next onElement that asks for the same. A drag
    // starts it before the live transform redraws the view, which takes
    // longer than the field: the paint then finds it made. Nothing is
    // started when it is made already or cannot be.
    void beginOnElement(const Element& element, int node, int width, int height, double lineWidth);

private:
    // Waits for a begun field and keeps it as made, unless it failed.
    void takeBegun();

    struct Source {
        std::optional<ShapeFunctionChoice> choice;
        std::optional<Element> element;  // on the element view
        int width = 0, height = 0;
        double lineWidth = 0;
        bool operator==(const Source&) const = default;
    };
    std::optional<Source> made_;
    std::optional<Source> begun_;  // while set, pixels_ are the helper's
    bool begunFailed_ = false;
    OverlayPixels pixels_;
    // The field in two halves at every move of a drag, or a begun field
    // whole. Last, so that it stops before what its job writes goes.
    HelperThread helper_;
};
