#pragma once

// The status line's texts: what the pointer is over, what the next press
// places, and whether the element is valid. They follow the element the
// element view shows: the one being placed, or the one the last transform
// painted, whichever came last.

#include "element_geometry.h"

#include <string>

class ElementEditor;

enum class ShownElement { None, FourNode, EightNode };

struct ElementOnView {
    ShownElement kind = ShownElement::None;
    Nodes4Table nodes4{};
    Nodes8Table nodes8{};
    bool complete = false;  // every node placed, or painted by a transform
    int nextNode = 0;       // while placing: the index of the next table entry

    // Of the element's own table, whichever kind it is (not None): its
    // size, entry k, and which node that entry holds.
    bool isFourNode() const { return kind == ShownElement::FourNode; }
    int nodeCount() const { return isFourNode() ? 4 : 8; }
    TPoint node(int k) const { return isFourNode() ? nodes4[std::size_t(k)] : nodes8[std::size_t(k)]; }
    const NaturalNode& naturalNode(int k) const {
        return isFourNode() ? Nodes4Order[std::size_t(k)] : Nodes8Order[std::size_t(k)];
    }
};

// The element's map and its Jacobian determinant at (xi, eta).
MappedPoint mappedPoint(const ElementOnView& element, double xi, double eta);
double detJAt(const ElementOnView& element, double xi, double eta);

// The element view's element, from the editor and the node tables.
ElementOnView elementOnView(const ElementEditor& editor);

// The pointer over the element view's pixel (px, py) of a view of the given
// size: the pixel, its centred coordinates, and, once the element is
// complete, every (xi, eta) the element maps there with det J.
std::string elementViewText(const ElementOnView& element, int width, int height, int px, int py);

// The pointer over the reference view: the pixel, its centred coordinates,
// and (xi, eta) inside the reference square.
std::string referenceViewText(int width, int height, int px, int py);

// Otherwise: what the next press places, or the element's validity.
std::string elementStateText(const ElementOnView& element);

// While a node is dragged: its number, where it is, and the element's
// validity; and why the live transform waits, when it does.
std::string dragText(const ElementOnView& element, int nodeIndex, bool liveTransformWaits);
