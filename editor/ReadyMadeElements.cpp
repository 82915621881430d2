/*
 * Holds a fixed list of example elements in centred design coordinates and scales one to a view's
 * width. The eight-node shapes are a square with entries moved or a quarter ring, and the
 * nine-node shapes add a centre to those. The list is built on the first call and shared by later
 * ones.
 */
#include "ReadyMadeElements.h"

#include "element_geometry.h"
#include "UserText.h"

namespace {

constexpr int DesignViewWidth = 400;

// The eight-node square with some entries moved.
std::vector<TPoint> square8With(std::initializer_list<std::pair<int, TPoint>> moved) {
    // Corners are the even entries and midside nodes the odd ones. {3, {160, 0}} pushes the middle
    // of the right side from x = 100 out to 160.
    std::vector<TPoint> nodes{{-100, -100}, {0, -100}, {100, -100}, {100, 0}, {100, 100}, {0, 100}, {-100, 100}, {-100, 0}};
    for (const auto& [entry, at] : moved) nodes[std::size_t(entry)] = at;
    return nodes;
}
// Arcs about (-110, -110) with radii 70 and 190. The outer arc's middle lies 190 / sqrt(2), about
// 134, from that centre both ways, which gives (24, 24); the inner one gives (-61, -61).
const std::vector<TPoint> QuarterRing8{{-40, -110}, {20, -110}, {80, -110}, {24, 24}, {-110, 80}, {-110, 20}, {-110, -40}, {-61, -61}};
std::vector<TPoint> withCentre(std::vector<TPoint> boundary, TPoint centre) {
    boundary.push_back(centre);
    return boundary;
}

}  // namespace

// Table entries of the eight-node midside nodes: node 5 is entry 1, node 6
// entry 3, node 8 entry 7; the nine-node centre is entry 8.
const std::vector<ReadyMadeElement>& readyMadeElements() {
    static const std::vector<ReadyMadeElement> elements{
        {USER_TEXT_NOOP("ReadyMade", "Square"), &FourNodeQuad, {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}},
        {USER_TEXT_NOOP("ReadyMade", "Rectangle 2 : 1"), &FourNodeQuad, {{-150, -75}, {150, -75}, {150, 75}, {-150, 75}}},
        {USER_TEXT_NOOP("ReadyMade", "Parallelogram"), &FourNodeQuad, {{-150, -90}, {70, -90}, {150, 90}, {-70, 90}}},
        {USER_TEXT_NOOP("ReadyMade", "Trapezoid"), &FourNodeQuad, {{-160, -100}, {160, -100}, {70, 100}, {-70, 100}}},
        {USER_TEXT_NOOP("ReadyMade", "General quadrilateral"), &FourNodeQuad, {{-140, -120}, {150, -80}, {110, 130}, {-90, 90}}},
        {USER_TEXT_NOOP("ReadyMade", "Concave: corner 3 pushed in"), &FourNodeQuad, {{-150, -100}, {150, -100}, {0, -60}, {-150, 100}}},
        {USER_TEXT_NOOP("ReadyMade", "Bow-tie: nodes 3 and 4 swapped"), &FourNodeQuad, {{-100, -100}, {100, -100}, {-100, 100}, {100, 100}}},
        {USER_TEXT_NOOP("ReadyMade", "Mirrored: placed clockwise"), &FourNodeQuad, {{-100, -100}, {-100, 100}, {100, 100}, {100, -100}}},
        {USER_TEXT_NOOP("ReadyMade", "Square"), &EightNodeQuad, square8With({})},
        {USER_TEXT_NOOP("ReadyMade", "Quarter ring"), &EightNodeQuad, QuarterRing8},
        {USER_TEXT_NOOP("ReadyMade", "Bulging side"), &EightNodeQuad, square8With({{3, {160, 0}}})},
        {USER_TEXT_NOOP("ReadyMade", "Quarter-point (crack tip at node 1)"), &EightNodeQuad, square8With({{1, {-50, -100}}, {7, {-100, -50}}})},
        {USER_TEXT_NOOP("ReadyMade", "Midside node past the quarter point"), &EightNodeQuad, square8With({{1, {-70, -100}}})},
        {USER_TEXT_NOOP("ReadyMade", "Square"), &NineNodeQuad, withCentre(square8With({}), {0, 0})},
        {USER_TEXT_NOOP("ReadyMade", "Quarter ring"), &NineNodeQuad, withCentre(QuarterRing8, {-18, -18})},
        {USER_TEXT_NOOP("ReadyMade", "Centre node moved"), &NineNodeQuad, withCentre(square8With({}), {30, 20})},
    };
    return elements;
}

// Both coordinates scale by the width, which keeps the proportions. The product is a double, so
// nothing is cut off before rounding: on a view 402 wide, 100 becomes 100.5 and then 100, and -100
// becomes -100.
std::vector<TPoint> readyMadeNodesFor(const ReadyMadeElement& element, int width) {
    std::vector<TPoint> nodes;
    for (const TPoint& p : element.nodes)
        nodes.push_back({RoundHalfEven(double(p.X) * width / DesignViewWidth), RoundHalfEven(double(p.Y) * width / DesignViewWidth)});
    return nodes;
}
