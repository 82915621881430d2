#pragma once

// What the map from natural coordinates onto an element does at a point:
// its Jacobian, its inverse, and whether it is one-to-one over the whole
// square. For the status line that explains the map; the commands do not use it.

#include "element_geometry.h"

#include <array>
#include <vector>

// The derivatives of N1 .. N4 (or N1 .. N8) by xi and by eta, in closed
// form and in the order the shape functions are written.
struct ShapeDerivatives4 {
    std::array<double, 4> dXi, dEta;
};
struct ShapeDerivatives8 {
    std::array<double, 8> dXi, dEta;
};
ShapeDerivatives4 shapeDerivatives4(double xi, double eta);
ShapeDerivatives8 shapeDerivatives8(double xi, double eta);

// The Jacobian of the map at (xi, eta), in centred coordinates (y up).
struct Jacobian {
    double dxdXi = 0, dxdEta = 0, dydXi = 0, dydEta = 0;
    double det() const { return dxdXi * dydEta - dxdEta * dydXi; }
};
Jacobian jacobianAt(const Nodes4Table& nodes, double xi, double eta);
Jacobian jacobianAt(const Nodes8Table& nodes, double xi, double eta);

struct NaturalPoint {
    double xi = 0, eta = 0;
};

// Every (xi, eta) of the square -1 .. 1 (to within 1e-9) that the element maps onto the
// centred point (x, y): none for a point the element does not cover, two or
// more where a folded element covers it more than once.
std::vector<NaturalPoint> naturalCoordinatesOf(const Nodes4Table& nodes, double x, double y);
std::vector<NaturalPoint> naturalCoordinatesOf(const Nodes8Table& nodes, double x, double y);

enum class ElementShape {
    Valid,       // det J > 0 over the whole square
    Mirrored,    // det J < 0 over the whole square: the nodes go round clockwise
    Folded,      // det J changes sign inside the square: the element folds over itself
    Degenerate,  // det J is 0 somewhere on the square without changing sign
};
struct ElementValidity {
    ElementShape shape = ElementShape::Degenerate;
    double smallestDetJ = 0, largestDetJ = 0;  // over the square
};
ElementValidity validityOf(const Nodes4Table& nodes);
ElementValidity validityOf(const Nodes8Table& nodes);
