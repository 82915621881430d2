// Prints, as Markdown, the tables of the classic benchmarks as this
// program's solver computes them: MacNeal and Harder's straight cantilever
// (regular, trapezoidal and parallelogram elements) and Cook's membrane at
// 2 x 2 to 16 x 16 elements, beside the published values. The README shows
// its output; run it by hand: build/tests/benchmark_tables.

#include "LoadCases.h"
#include "MeshSolve.h"
#include "support/Formulations.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// A structured mesh of columns x rows elements of a kind over the four
// corners a, b, c, d (counter-clockwise), `column` giving the bottom and top
// x of each column line for the cantilever's skewed ones.
struct Grid {
    std::vector<MappedPoint> nodes;
    std::vector<MeshElement> elements;
    std::vector<int> left, right;
};

Grid grid(const ElementKind& kind, int columns, int rows, const std::function<MappedPoint(double s, double t)>& at) {
    const int steps = kind.nodeCount() == 4 ? 1 : 2;
    const int across = columns * steps + 1, up = rows * steps + 1;
    Grid g;
    std::vector<int> index(std::size_t(across * up), -1);
    for (int j = 0; j < up; ++j)
        for (int i = 0; i < across; ++i) {
            if (kind.nodeCount() == 8 && i % 2 == 1 && j % 2 == 1) continue;
            index[std::size_t(j * across + i)] = int(g.nodes.size());
            if (i == 0) g.left.push_back(int(g.nodes.size()));
            if (i == across - 1) g.right.push_back(int(g.nodes.size()));
            g.nodes.push_back(at(double(i) / (across - 1), double(j) / (up - 1)));
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            MeshElement e{&kind, {}};
            for (const NaturalNode& n : kind.table)
                e.nodes.push_back(index[std::size_t((r * steps + int(std::lround((n.eta + 1) / 2 * steps))) * across + c * steps +
                                                    int(std::lround((n.xi + 1) / 2 * steps)))]);
            g.elements.push_back(e);
        }
    return g;
}

// v at the middle of the loaded edge: the mean of its nodes' v, weighted as
// the edge's shape functions weigh them at its middle.
double loadPointV(const Solution& s, const std::vector<int>& right) {
    const int middle = int(right.size()) / 2;
    if (right.size() % 2 == 1) return s.displacements(2 * right[std::size_t(middle)] + 1);
    return (s.displacements(2 * right[std::size_t(middle - 1)] + 1) + s.displacements(2 * right[std::size_t(middle)] + 1)) / 2;
}

struct Choice {
    const char* name;
    const ElementKind* kind;
    Formulation formulation;
};
const Choice Choices[] = {
    {"four-node, 2 \u00D7 2", &FourNodeQuad, formulationWith(FourNodeFormulation::Full, 3, 3)},
    {"four-node QM6", &FourNodeQuad, formulationWith(FourNodeFormulation::QM6, 3, 3)},
    {"four-node Q6", &FourNodeQuad, formulationWith(FourNodeFormulation::Q6, 3, 3)},
    {"eight-node, 2 \u00D7 2", &EightNodeQuad, formulationWith(FourNodeFormulation::Full, 2, 3)},
    {"eight-node, 3 \u00D7 3", &EightNodeQuad, formulationWith(FourNodeFormulation::Full, 3, 3)},
    {"nine-node, 3 \u00D7 3", &NineNodeQuad, formulationWith(FourNodeFormulation::Full, 3, 3)},
};

double solved(const Grid& g, const Choice& c, Elasticity material, EdgeLoad load, double P, double bottom, double top) {
    Problem p;
    p.nodes = g.nodes;
    p.elements = g.elements;
    p.material = material;
    p.formulation = c.formulation;
    p.supports = clampedSupports(g.left);
    p.forces = edgeForces(p, loadedEdges(p, g.right), edgeTraction(load, P, bottom, top, material.thickness));
    return loadPointV(std::get<Solution>(solve(p)), g.right);
}

}  // namespace

int main() {
    // The cantilever 6 x 0.2: the element boundaries upright, leaning
    // alternately by 45 degrees (trapezoids), or all one way (parallelograms).
    std::printf("| MacNeal\u2013Harder cantilever, end shear, tip v / 0.1081 | regular | trapezoidal | parallelogram |\n| --- | --- | --- | --- |\n");
    for (const Choice& c : Choices) {
        std::printf("| %s |", c.name);
        for (int shape = 0; shape < 3; ++shape) {
            const Grid g = grid(*c.kind, 6, 1, [shape](double s, double t) {
                const double x = 6 * s, line = std::round(x);
                const bool divider = std::fabs(x - line) < 1e-9 && line > 0 && line < 6;
                double lean = 0;
                if (divider && shape == 1) lean = int(line) % 2 ? 0.1 : -0.1;
                if (divider && shape == 2) lean = 0.1;
                // Midside nodes of a leaning line lean half as far, on the line.
                const double along = 2 * t - 1;
                return MappedPoint{x + lean * along, 0.2 * t};
            });
            std::printf(" %.4f |", solved(g, c, {Analysis::PlaneStress, 1e7, 0.3, 0.1}, EdgeLoad::EndShear, 1, 0, 0.2) / 0.1081);
        }
        std::printf("\n");
    }
    std::printf("\n| Cook's membrane, v at (48, 52) (23.96 converged) | 2 \u00D7 2 | 4 \u00D7 4 | 8 \u00D7 8 | 16 \u00D7 16 |\n| --- | --- | --- | --- | --- |\n");
    for (const Choice& c : Choices) {
        std::printf("| %s |", c.name);
        for (int n : {2, 4, 8, 16}) {
            const Grid g = grid(*c.kind, n, n, [](double s, double t) {
                const MappedPoint a{0, 0}, b{48, 44}, cc{48, 60}, d{0, 44};
                return MappedPoint{(1 - s) * (1 - t) * a.x + s * (1 - t) * b.x + s * t * cc.x + (1 - s) * t * d.x,
                                   (1 - s) * (1 - t) * a.y + s * (1 - t) * b.y + s * t * cc.y + (1 - s) * t * d.y};
            });
            std::printf(" %.3f |", solved(g, c, {Analysis::PlaneStress, 1, 1.0 / 3, 1}, EdgeLoad::UniformShear, 1, 44, 60));
        }
        std::printf("\n");
    }
}
