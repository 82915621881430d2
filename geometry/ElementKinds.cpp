#include "ElementKind.h"

#include "UserText.h"

#include <algorithm>

namespace {

NodeValues fourNodeShapeFunctions(double xi, double eta) {
    const std::array<double, 4> N = ShapeFunctions4(xi, eta);
    return {N[0], N[1], N[2], N[3]};
}

ShapeDerivatives fourNodeShapeDerivatives(double xi, double eta) {
    return {
        {-(1 - eta) / 4, (1 - eta) / 4, (1 + eta) / 4, -(1 + eta) / 4},
        {-(1 - xi) / 4, -(1 + xi) / 4, (1 + xi) / 4, (1 - xi) / 4},
    };
}

NodeValues eightNodeShapeFunctions(double xi, double eta) {
    const std::array<double, 8> N = ShapeFunctions8(xi, eta);
    return {N[0], N[1], N[2], N[3], N[4], N[5], N[6], N[7]};
}

// The derivatives of the functions as ShapeFunctions8 builds them: midside
// functions first, then each corner as its bilinear term less half of the
// two midside functions beside it.
ShapeDerivatives eightNodeShapeDerivatives(double xi, double eta) {
    const double dN5dXi = -xi * (1 - eta), dN5dEta = -(1 - xi * xi) / 2;
    const double dN6dXi = (1 - eta * eta) / 2, dN6dEta = -eta * (1 + xi);
    const double dN7dXi = -xi * (1 + eta), dN7dEta = (1 - xi * xi) / 2;
    const double dN8dXi = -(1 - eta * eta) / 2, dN8dEta = -eta * (1 - xi);
    const ShapeDerivatives corner = fourNodeShapeDerivatives(xi, eta);
    return {
        {corner.dXi[0] - (dN5dXi + dN8dXi) * 0.5, corner.dXi[1] - (dN5dXi + dN6dXi) * 0.5,
         corner.dXi[2] - (dN6dXi + dN7dXi) * 0.5, corner.dXi[3] - (dN7dXi + dN8dXi) * 0.5, dN5dXi, dN6dXi, dN7dXi, dN8dXi},
        {corner.dEta[0] - (dN5dEta + dN8dEta) * 0.5, corner.dEta[1] - (dN5dEta + dN6dEta) * 0.5,
         corner.dEta[2] - (dN6dEta + dN7dEta) * 0.5, corner.dEta[3] - (dN7dEta + dN8dEta) * 0.5, dN5dEta, dN6dEta, dN7dEta,
         dN8dEta},
    };
}

NodeValues nineNodeShapeFunctions(double xi, double eta) {
    const std::array<double, 9> N = ShapeFunctions9(xi, eta);
    return {N[0], N[1], N[2], N[3], N[4], N[5], N[6], N[7], N[8]};
}

// The products of the one-dimensional functions at -1, 0, 1 and of their
// derivatives t - 1/2, -2 t, t + 1/2, in ShapeFunctions9's node order.
ShapeDerivatives nineNodeShapeDerivatives(double xi, double eta) {
    const double a[3] = {xi * (xi - 1) * 0.5, (1 - xi) * (1 + xi), xi * (xi + 1) * 0.5};
    const double b[3] = {eta * (eta - 1) * 0.5, (1 - eta) * (1 + eta), eta * (eta + 1) * 0.5};
    const double da[3] = {xi - 0.5, -2 * xi, xi + 0.5};
    const double db[3] = {eta - 0.5, -2 * eta, eta + 0.5};
    // Node k sits at (column[k], row[k]) of the 3 x 3 grid of natural positions.
    constexpr int column[9] = {0, 2, 2, 0, 1, 2, 1, 0, 1}, row[9] = {0, 0, 2, 2, 0, 1, 2, 1, 1};
    ShapeDerivatives d;
    for (int k = 0; k < 9; ++k) {
        d.dXi[std::size_t(k)] = da[column[k]] * b[row[k]];
        d.dEta[std::size_t(k)] = a[column[k]] * db[row[k]];
    }
    return d;
}

// The map through the design's tables, for the transforms: the table
// filled once for all of an element's points.
template <typename Table, auto shapeFunctions>
void designMap(std::span<const TPoint> nodes, std::span<const std::pair<double, double>> at, std::span<MappedPoint> out) {
    Table table{};
    for (std::size_t k = 0; k < table.size(); ++k) table[k] = nodes[k];
    for (std::size_t k = 0; k < at.size(); ++k) out[k] = MapToElement(shapeFunctions(at[k].first, at[k].second), table);
}
void fourNodeDesignMap(std::span<const TPoint> nodes, std::span<const std::pair<double, double>> at, std::span<MappedPoint> out) {
    designMap<Nodes4Table, ShapeFunctions4>(nodes, at, out);
}
void eightNodeDesignMap(std::span<const TPoint> nodes, std::span<const std::pair<double, double>> at, std::span<MappedPoint> out) {
    designMap<Nodes8Table, ShapeFunctions8>(nodes, at, out);
}
void nineNodeDesignMap(std::span<const TPoint> nodes, std::span<const std::pair<double, double>> at, std::span<MappedPoint> out) {
    designMap<Nodes9Table, ShapeFunctions9>(nodes, at, out);
}

}  // namespace

// det J of the four-node element is linear in xi and eta (the xi eta terms
// cancel). That of the eight-node element is of degree at most three in xi
// and in eta separately: dx/dxi is of degree one in xi and two in eta,
// dy/deta the other way round.
// The tables go round the boundary: corners only for four nodes; corner,
// midside, corner, ... for eight and nine, the centre last.
constexpr KindSide CornerSides[] = {{0, -1, 1}, {1, -1, 2}, {2, -1, 3}, {3, -1, 0}};
constexpr KindSide MidsideSides[] = {{0, 1, 2}, {2, 3, 4}, {4, 5, 6}, {6, 7, 0}};
// The design's four-node transform fills its corners' polygon white under
// dots 2 pixels wide; the eight-node one draws dots 3 wide and then its
// ring of eight nodes, closed, in red. The nine-node element's is as the eight's.
constexpr int CornerRing[] = {0, 1, 2, 3};
constexpr int MidsideRing[] = {0, 1, 2, 3, 4, 5, 6, 7, 0};
constexpr KindTransformDrawing FourNodeDrawing{2, true, CornerRing, fourNodeDesignMap};
constexpr KindTransformDrawing EightNodeDrawing{3, false, MidsideRing, eightNodeDesignMap};
constexpr KindTransformDrawing NineNodeDrawing{3, false, MidsideRing, nineNodeDesignMap};

// The four-node element's choices in the order of FourNodeFormulation's
// values; the others' by their rule, 2 x 2 and 3 x 3.
constexpr KindFormulation FourNodeChoices[] = {
    {USER_TEXT_NOOP("Study", "full 2 \u00D7 2"), "full", USER_TEXT_NOOP("Window", "full 2 \u00D7 2"), 2, IncompatibleModes::None},
    {USER_TEXT_NOOP("Study", "reduced 1 \u00D7 1"), "reduced", USER_TEXT_NOOP("Window", "reduced 1 \u00D7 1"), 1, IncompatibleModes::None},
    {"QM6", "QM6", USER_TEXT_NOOP("Window", "QM6 (incompatible modes, Taylor's correction)"), 2, IncompatibleModes::Taylor},
    {"Q6", "Q6", USER_TEXT_NOOP("Window", "Q6 (incompatible modes, fails the patch test)"), 2, IncompatibleModes::Wilson}};
constexpr KindFormulation RuleChoices[] = {{"2 \u00D7 2", "2x2", USER_TEXT_NOOP("Window", "2 \u00D7 2"), 2, IncompatibleModes::None},
                                           {"3 \u00D7 3", "3x3", USER_TEXT_NOOP("Window", "3 \u00D7 3"), 3, IncompatibleModes::None}};

// The area is the integral of det J, exact by n points a direction up to
// degree 2n - 1: one point for the four-node element's linear det J, two
// for the others' cubic one.
const ElementKind FourNodeQuad{
    "four-node", Nodes4Order, fourNodeShapeFunctions, fourNodeShapeDerivatives, 1, CornerSides, 2, 1,
    {USER_TEXT_NOOP("Elements", "Four-node element"), USER_TEXT_NOOP("Elements", "four-node element"),
     USER_TEXT_NOOP("Notices", "%1 \u00D7 %2 four-node elements"), USER_TEXT_NOOP("Study", "four-node, %1"),
     USER_TEXT_NOOP("Inspector", "Area by the %1 \u00D7 %1 rule: %2 px\u00B2; exact, from the boundary: %3 px\u00B2. For a four-node element "
                                 "the rule gives the exact area from %4 \u00D7 %4 points on, since det J is linear in each of \u03BE and \u03B7."),
     USER_TEXT_NOOP("Menus", "&Four-node"), USER_TEXT_NOOP("Menus", "Ready-made four-node elements"), "Draw &4 NodePoly", "",
     USER_TEXT_NOOP("Menus", "Starts a four-node element: click its four corners"), USER_TEXT_NOOP("Menus", "Transform Four-Node Element"),
     USER_TEXT_NOOP("Menus", "Carries the reference square onto the four-node element")},
    FourNodeDrawing,
    {FourNodeChoices, 0, USER_TEXT_NOOP("Window", "&Four-node:"), USER_TEXT_NOOP("Window", "Four-node formulation"),
     USER_TEXT_NOOP("Window", "How the four-node elements' stiffness is formed")},
    3};
const ElementKind EightNodeQuad{
    "eight-node", Nodes8Order, eightNodeShapeFunctions, eightNodeShapeDerivatives, 3, MidsideSides, 3, 2,
    {USER_TEXT_NOOP("Elements", "Eight-node element"), USER_TEXT_NOOP("Elements", "eight-node element"),
     USER_TEXT_NOOP("Notices", "%1 \u00D7 %2 eight-node elements"), USER_TEXT_NOOP("Study", "eight-node, %1"),
     USER_TEXT_NOOP("Inspector", "Area by the %1 \u00D7 %1 rule: %2 px\u00B2; exact, from the boundary: %3 px\u00B2. For an eight-node element "
                                 "the rule gives the exact area from %4 \u00D7 %4 points on, since det J is at most cubic in each of \u03BE and \u03B7."),
     USER_TEXT_NOOP("Menus", "&Eight-node"), USER_TEXT_NOOP("Menus", "Ready-made eight-node elements"), "Draw &8 NodePoly", "",
     USER_TEXT_NOOP("Menus", "Starts an eight-node element: click its eight nodes round the boundary"),
     USER_TEXT_NOOP("Menus", "Transform Eight-Node Element"), USER_TEXT_NOOP("Menus", "Carries the reference square onto the eight-node element")},
    EightNodeDrawing,
    {RuleChoices, 1, USER_TEXT_NOOP("Window", "E&ight-node:"), USER_TEXT_NOOP("Window", "Eight-node rule"),
     USER_TEXT_NOOP("Window", "The Gauss rule of the eight-node elements' stiffness")},
    8};
// The nine-node element's x and y are of degree two in xi and in eta, so
// det J is again of degree at most three in each.
const ElementKind NineNodeQuad{
    "nine-node", Nodes9Order, nineNodeShapeFunctions, nineNodeShapeDerivatives, 3, MidsideSides, 3, 2,
    {USER_TEXT_NOOP("Elements", "Nine-node element"), USER_TEXT_NOOP("Elements", "nine-node element"),
     USER_TEXT_NOOP("Notices", "%1 \u00D7 %2 nine-node elements"), USER_TEXT_NOOP("Study", "nine-node, %1"),
     USER_TEXT_NOOP("Inspector", "Area by the %1 \u00D7 %1 rule: %2 px\u00B2; exact, from the boundary: %3 px\u00B2. For a nine-node element "
                                 "the rule gives the exact area from %4 \u00D7 %4 points on, since det J is at most cubic in each of \u03BE and \u03B7."),
     USER_TEXT_NOOP("Menus", "&Nine-node"), USER_TEXT_NOOP("Menus", "Ready-made nine-node elements"), "Draw &9 NodePoly", "Ctrl+9",
     USER_TEXT_NOOP("Menus", "Starts a nine-node element: click its eight nodes round the boundary, then the centre node"),
     USER_TEXT_NOOP("Menus", "Transform Nine-Node Element"), USER_TEXT_NOOP("Menus", "Carries the reference square onto the nine-node element")},
    NineNodeDrawing,
    {RuleChoices, 1, USER_TEXT_NOOP("Window", "&Nine-node:"), USER_TEXT_NOOP("Window", "Nine-node rule"),
     USER_TEXT_NOOP("Window", "The Gauss rule of the nine-node elements' stiffness")},
    9};

std::span<const ElementKind* const> elementKinds() {
    static const ElementKind* const kinds[] = {&FourNodeQuad, &EightNodeQuad, &NineNodeQuad};
    return kinds;
}

bool ElementKind::hasCentreNode() const {
    return std::any_of(table.begin(), table.end(), [](const NaturalNode& n) { return n.xi == 0 && n.eta == 0; });
}

std::string shownName(const ElementKind& kind) { return userText("Elements", kind.texts.name); }

// Not the lower case of shownName: a language may write its nouns capitalised.
std::string shownNameInSentence(const ElementKind& kind) { return userText("Elements", kind.texts.inSentence); }

