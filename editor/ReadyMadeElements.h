#pragma once

// Ready-made elements: the shapes a lecture shows, placed exactly rather
// than clicked, each in its kind's table order.

#include "Element.h"
#include "TPoint.h"

#include <vector>

struct ReadyMadeElement {
    const char* name;
    const ElementKind* kind;
    // Centred coordinates on the design's 400 x 400 view, in table order.
    std::vector<TPoint> nodes;
};

// Four-node, then eight-node, then nine-node elements, each kind's in menu order.
const std::vector<ReadyMadeElement>& readyMadeElements();

// The nodes on a view `width` device pixels wide: each coordinate times
// width / 400, rounded half to even.
std::vector<TPoint> readyMadeNodesFor(const ReadyMadeElement& element, int width);
