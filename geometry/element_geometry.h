#pragma once

// Centred coordinates, the rounding rule, the node tables, the shape
// functions of the four-node, eight-node and nine-node quadrilateral, and
// the mapping.
//
// Centred coordinates measure from a view's middle (W/2, H/2), x to the
// right and y upwards, one unit a pixel. Natural coordinates (xi, eta) cover
// the element's square -1..1; on the reference view (xi, eta) is the centred
// point (100 xi, 100 eta).
//
// Node numbering, natural positions and where each node is stored in its
// kind's table:
//
//      4 ---- 7 ---- 3        node  (xi, eta)   four   eight   nine
//      |             |          1   (-1, -1)      0       0       0
//      8      9      6          2   ( 1, -1)      1       2       2
//      |             |          3   ( 1,  1)      2       4       4
//      1 ---- 5 ---- 2          4   (-1,  1)      3       6       6
//                               5   ( 0, -1)      -       1       1
//   (y up: node 1 is the        6   ( 1,  0)      -       3       3
//    bottom-left corner)        7   ( 0,  1)      -       5       5
//                               8   (-1,  0)      -       7       7
//                               9   ( 0,  0)      -       -       8
//
// The eight-node table is in boundary order: corner, midside, corner,
// midside, ...; the nine-node table is the same, then the centre.

#include "TPoint.h"

#include <array>
#include <cstdint>

// The integer nearest to r; an exact half goes to the even neighbour.
std::int32_t RoundHalfEven(double r);

TPoint PixelToCentred(int width, int height, int px, int py);
TPoint CentredToPixel(int width, int height, double x, double y);

// The reference square: the middle 200 x 200 pixels of the reference view,
// -100 .. 100 in centred coordinates. The transforms sample it 100 times
// along each side, and "Draw Grid" divides it into 10 x 10 cells.
constexpr int ReferenceSquareSide = 200;
constexpr int TransformSamples = 100;
constexpr int GridCells = 10;

// The centred coordinate of the middle of part i (1 .. n) of the reference
// square cut into n equal parts: (i - 0.5) / n * 200 - 100, in that order.
double referenceSquarePart(int i, int n);

using Nodes4Table = std::array<TPoint, 4>;
using Nodes8Table = std::array<TPoint, 8>;
using Nodes9Table = std::array<TPoint, 9>;

// Which node each entry of a node table holds: its number (from 1) and its
// natural position, as in the table above.
struct NaturalNode {
    int number;
    double xi, eta;
};
constexpr std::array<NaturalNode, 4> Nodes4Order{{{1, -1, -1}, {2, 1, -1}, {3, 1, 1}, {4, -1, 1}}};
constexpr std::array<NaturalNode, 8> Nodes8Order{
    {{1, -1, -1}, {5, 0, -1}, {2, 1, -1}, {6, 1, 0}, {3, 1, 1}, {7, 0, 1}, {4, -1, 1}, {8, -1, 0}}};
constexpr std::array<NaturalNode, 9> Nodes9Order{
    {{1, -1, -1}, {5, 0, -1}, {2, 1, -1}, {6, 1, 0}, {3, 1, 1}, {7, 0, 1}, {4, -1, 1}, {8, -1, 0}, {9, 0, 0}}};

// The other way round: the table entry that holds node k + 1, for adding up
// a map in node order from a table in boundary order.
template <std::size_t N>
constexpr std::array<int, N> entriesInNodeOrder(const std::array<NaturalNode, N>& order) {
    std::array<int, N> entries{};
    for (std::size_t k = 0; k < N; ++k) entries[std::size_t(order[k].number - 1)] = int(k);
    return entries;
}


// N1 .. N4 and N1 .. N8, in node order.
std::array<double, 4> ShapeFunctions4(double xi, double eta);
std::array<double, 8> ShapeFunctions8(double xi, double eta);
// The nine-node Lagrange element's N1 .. N9: for t = xi or eta, L-(t) =
// t (t - 1) / 2, L0(t) = (1 - t)(1 + t), L+(t) = t (t + 1) / 2, and the node
// at natural (a, b) has N = La(xi) Lb(eta).
std::array<double, 9> ShapeFunctions9(double xi, double eta);

struct MappedPoint {
    double x = 0;
    double y = 0;
    bool operator==(const MappedPoint&) const = default;
};
MappedPoint MapToElement(const std::array<double, 4>& N, const Nodes4Table& nodes);
MappedPoint MapToElement(const std::array<double, 8>& N, const Nodes8Table& nodes);
MappedPoint MapToElement(const std::array<double, 9>& N, const Nodes9Table& nodes);
