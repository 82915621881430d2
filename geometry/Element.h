#pragma once

// One element of any kind, as a value: its nodes, and the map from natural
// coordinates onto it with its Jacobian, its inverse and its validity. For
// the status line and the aids that explain the map; the commands draw with
// the design's own functions (element_geometry.h), which compute every
// double of the map exactly as this does.

#include "ElementKind.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The Jacobian of the map at a point, in centred coordinates (y up).
struct Jacobian {
    double dxdXi = 0, dxdEta = 0, dydXi = 0, dydEta = 0;
    double det() const { return dxdXi * dydEta - dxdEta * dydXi; }
};

// det J over the identity map's on an element view `viewWidth` pixels wide:
// how much the element stretches the reference square's areas, the same at
// every display density. On the design's 400-pixel view the identity map
// x = 100 xi, y = 100 eta has det J = 100^2; wider views draw elements larger
// in proportion.
double detJRatio(double detJ, int viewWidth);

struct NaturalPoint {
    double xi = 0, eta = 0;
};

// The natural point that pixel (px, py) of a reference view of the given
// size stands for: its centred point over 100, inside the reference square
// only.
std::optional<NaturalPoint> referenceSquarePointAt(int width, int height, int px, int py);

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

class Element {
public:
    // `nodes` in table order, as many as the kind has.
    Element(const ElementKind& kind, std::span<const TPoint> nodes);
    // The same from nodes anywhere, in any units (a study's model): node()
    // then gives each one's nearest integer point.
    Element(const ElementKind& kind, std::span<const MappedPoint> nodes);

    const ElementKind& kind() const { return *kind_; }
    int nodeCount() const { return kind_->nodeCount(); }
    // Table entry k: its centred coordinates, and which node it holds.
    TPoint node(int entry) const { return nodes_[std::size_t(entry)]; }
    const NaturalNode& naturalNode(int entry) const { return kind_->table[std::size_t(entry)]; }

    // The centred point that (xi, eta) maps to: each node's coordinate times
    // its shape function, added in node order.
    MappedPoint map(double xi, double eta) const;
    Jacobian jacobian(double xi, double eta) const;
    // The same from the kind's derivatives at the point, worked out already.
    Jacobian jacobian(const ShapeDerivatives& d) const;
    // Every (xi, eta) of the square -1 .. 1 (to within 1e-9) that maps onto
    // the centred point (x, y): none for a point the element does not cover,
    // two or more where a folded element covers it more than once.
    std::vector<NaturalPoint> preimagesOf(double x, double y) const;
    ElementValidity validity() const;

    bool operator==(const Element& other) const { return kind_ == other.kind_ && nodes_ == other.nodes_; }

private:
    double extent() const;

    const ElementKind* kind_;
    std::array<TPoint, MaxElementNodes> nodes_{};  // table order
    // The coordinates as doubles in node-number order, as the map adds them.
    NodeValues x_{}, y_{};
};

// An element as far as it is placed: the first `placed` entries of its
// table hold the nodes placed so far, and all of them once it is complete.
struct PlacedElement {
    Element element;
    int placed = 0;
    bool complete() const { return placed >= element.nodeCount(); }
    bool operator==(const PlacedElement&) const = default;
};
