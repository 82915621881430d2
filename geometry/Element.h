#pragma once

// One element of any kind, as a value: its nodes, and the map from natural
// coordinates onto it with its Jacobian, its inverse and its validity. For
// the status line and the aids that explain the map; the commands draw with
// the design's own functions (element_geometry.h), which compute every
// double of the map exactly as this does.
//
// A kind is data, not a branch in every caller: the natural position and
// number of each table entry, and a family of shape functions.

#include "element_geometry.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The most nodes an element of any kind has: a kind with more raises it.
constexpr int MaxElementNodes = 9;

// One value a node, in node-number order (N1, N2, ...); beyond the kind's
// node count the entries are 0.
using NodeValues = std::array<double, MaxElementNodes>;

struct ShapeDerivatives {
    NodeValues dXi{}, dEta{};
};

// A side of an element: the table entries of its corners, in order round
// the element, and of the midside node between them, or -1 where it has none.
struct KindSide {
    int from, middle, to;
};

// What the program calls a kind, each an English text for userText (or a
// `words`) in the context named: its name as a sentence starts with it and
// as its middle writes it ("Elements"), a structured mesh of it
// ("Notices", "%1 × %2 four-node elements"), a formulation of it ("Study",
// "four-node, %1") and the inspector's words on its area ("Inspector").
struct KindTexts {
    const char *name, *inSentence, *mesh, *formulation, *area;
};

// How its transform draws it: dots this many pixels wide, and its outline
// either filled white under them or drawn red over them through the nodes
// of `ring`, in that order.
struct KindTransformDrawing {
    int dotSize;
    bool outlineUnderDots;
    std::span<const int> ring;
};

struct ElementKind {
    const char* name;                    // "Four-node element", as the status line names it
    std::span<const NaturalNode> table;  // which node each table entry holds, entry by entry
    NodeValues (*shapeFunctions)(double xi, double eta);
    ShapeDerivatives (*shapeDerivatives)(double xi, double eta);
    // The degree of det J in xi and in eta separately, which decides how its
    // sign over the square can be settled.
    int detJDegree;
    // Its sides from (-1, -1) round the square: xi = -1 .. 1 at eta = -1 first.
    std::span<const KindSide> sides;
    // The Gauss rule (points a direction) that integrates its stiffness
    // fully on a square, and the least that gives its area exactly on any shape.
    int fullRule, exactAreaRule;
    KindTexts texts;
    KindTransformDrawing transformDrawing;

    int nodeCount() const { return int(table.size()); }
    // Whether its sides have midside nodes, and it a node at its centre.
    bool hasMidsideNodes() const { return sides.front().middle >= 0; }
    bool hasCentreNode() const;
};

// The design's two elements, the bilinear four-node and the serendipity
// eight-node quadrilateral, and the nine-node Lagrange quadrilateral, with
// the shape functions of element_geometry.h.
extern const ElementKind FourNodeQuad;
extern const ElementKind EightNodeQuad;
extern const ElementKind NineNodeQuad;

// The kind's name in the user's language, as a sentence starts with it
// ("Four-node element") and as its middle writes it ("four-node element").
std::string shownName(const ElementKind& kind);
std::string shownNameInSentence(const ElementKind& kind);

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
