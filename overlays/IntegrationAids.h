#pragma once

// What View > Gauss Points and the inspector's "Show mode" draw over the
// views, worked out without a toolkit, in a view's drawing coordinates
// (ElementOverlays.h).

#include "Element.h"
#include "ElementOverlays.h"

#include <vector>

// The n x n rule's points on the reference square.
std::vector<ViewPoint> gaussPointsOnReference(int n, int width, int height);

// On the element, a disk a point whose area is its weight * |det J|, all
// scaled so that together they cover the element's area, as quadrature
// plots draw them; `negative` where det J < 0.
struct GaussDisk {
    ViewPoint at;
    double radius = 0;  // device pixels
    bool negative = false;
};
std::vector<GaussDisk> gaussDisksOnElement(const Element& element, int n, int width, int height);

// The element's outline, and its lines xi = 0 and eta = 0, with each node
// moved by `mode` (u1, v1, u2, v2, ... by node number), exaggerated so that
// the node moving furthest moves a fifth of the element's size.
std::vector<std::vector<ViewPoint>> displacedElement(const Element& element, const std::vector<double>& mode, int width, int height);
