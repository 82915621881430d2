// Prints four-node elements and the Verdict measures the program gives
// them, for compare_with_vtk.py to check against VTK's vtkMeshQuality: the
// ready-made four-node elements, then random convex and non-convex ones
// (counter-clockwise, integer nodes as the program places them). A case is
// a line of the eight coordinates, then a line "name value" a measure, then
// an empty line.

#include "ElementQuality.h"
#include "PointInspection.h"
#include "ReadyMadeElements.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace {

void print(const std::vector<TPoint>& nodes, const char* kind) {
    std::printf("%s", kind);
    for (TPoint p : nodes) std::printf(" %d %d", p.X, p.Y);
    std::printf("\n");
    for (const QualityMeasure& m : verdictMeasures(Element(FourNodeQuad, nodes)))
        std::printf("%s %s\n", m.name, exactNumber(m.value).c_str());
    std::printf("\n");
}

double turn(TPoint a, TPoint b, TPoint c) { return double(b.X - a.X) * (c.Y - a.Y) - double(b.Y - a.Y) * (c.X - a.X); }

// Corners around the middle at rising angles, so the outline never crosses
// itself; convex when every corner turns left.
std::vector<TPoint> randomQuad(std::mt19937& random) {
    std::uniform_real_distribution<double> angle(0, M_PI / 2), radius(20, 180);
    std::vector<TPoint> nodes;
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2 + angle(random), r = radius(random);
        nodes.push_back({int(std::lround(r * std::cos(a))), int(std::lround(r * std::sin(a)))});
    }
    return nodes;
}

}  // namespace

int main() {
    for (const ReadyMadeElement& e : readyMadeElements()) {
        // Left out: the bow-tie, whose outline crosses itself, and the
        // mirrored one, placed clockwise, for which Verdict's normal turns over.
        if (e.kind != &FourNodeQuad || std::string(e.name).rfind("Bow-tie", 0) == 0 || std::string(e.name).rfind("Mirrored", 0) == 0)
            continue;
        print(e.nodes, "ready-made");
    }
    std::mt19937 random(20261217);
    int convex = 0, concave = 0;
    while (convex < 200 || concave < 200) {
        const std::vector<TPoint> nodes = randomQuad(random);
        int left = 0;
        for (int k = 0; k < 4; ++k) left += turn(nodes[std::size_t(k)], nodes[std::size_t((k + 1) % 4)], nodes[std::size_t((k + 2) % 4)]) > 0;
        if (left == 4 && convex < 200) {
            print(nodes, "convex");
            ++convex;
        } else if (left == 3 && concave < 200) {
            print(nodes, "non-convex");
            ++concave;
        }
    }
}
