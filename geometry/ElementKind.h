#pragma once

// A kind of element as data, not a branch in every caller: its nodes with
// their natural positions, its sides, its shape functions and their
// derivatives, its Gauss rules and formulations, its texts and how its
// transform draws it. Everything that differs between kinds is read from here.

#include "element_geometry.h"

#include <array>
#include <span>
#include <string>
#include <utility>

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
// "four-node, %1"), the inspector's words on its area ("Inspector"), its
// submenu of ready-made elements with its tooltip ("Menus"), and its items
// of the Element menu ("Menus"): its "Draw ... NodePoly" (a caption in the
// design's words, never translated) with its shortcut and tooltip, and its
// Transform with its tooltip.
struct KindTexts {
    const char *name, *inSentence, *mesh, *formulation, *area, *readyMadeMenu, *readyMadeToolTip;
    const char *drawMenu, *drawShortcut, *drawToolTip, *transformMenu, *transformToolTip;
};

// How its transform draws it: dots this many pixels wide, and its outline
// either filled white under them or drawn red over them through the nodes
// of `ring`, in that order.
struct KindTransformDrawing {
    int dotSize;
    bool outlineUnderDots;
    std::span<const int> ring;
    // The map as its transform computes it, through the design's own
    // tables, for nodes in table order: the same doubles it paints. Each
    // point of `at` mapped into `out`, one call for an element's points.
    void (*map)(std::span<const TPoint> nodes, std::span<const std::pair<double, double>> at, std::span<MappedPoint> out);
};

// A way the study integrates its stiffness: a Gauss rule, and for the
// four-node element Wilson's incompatible modes, without (Q6) or with
// (QM6) Taylor's correction. `name` is an English text in the context
// "Study" ("full 2 × 2"), `fileName` what element files call it ("full",
// "2x2") and `choice` the Study window's words for it (context "Window").
enum class IncompatibleModes { None, Wilson, Taylor };
struct KindFormulation {
    const char* name;
    const char* fileName;
    const char* choice;
    int rule;
    IncompatibleModes modes;
};
// The kind's formulations, the one a new study takes, and the Study
// window's field that chooses among them: its label with the key that
// reaches it, its accessible name and its tooltip (context "Window").
struct KindFormulations {
    std::span<const KindFormulation> choices;
    int initial;
    const char *label, *accessibleName, *toolTip;
};
// The four-node element's formulations, in the order of its choices.
enum class FourNodeFormulation { Full, Reduced, QM6, Q6 };

struct ElementKind {
    const char* fileName;                // "four-node", as element files name it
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
    KindTexts texts;  // texts.name as the status line names it: "Four-node element"
    KindTransformDrawing transformDrawing;
    KindFormulations formulations;
    // How many of the terms 1, x, y, x^2, xy, y^2, x^2 y, x y^2, x^2 y^2 the
    // recovery of its stresses fits over a node's patch: a plane for the
    // four-node element, the element's own polynomial for the others.
    int recoveryTerms;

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

// Every kind, in the order menus and lists offer them.
std::span<const ElementKind* const> elementKinds();
