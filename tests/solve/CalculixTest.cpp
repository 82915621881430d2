// Our solve against CalculiX's (ccx, run here) on MacNeal and Harder's
// cantilever, regular and with its inner nodes moved, loaded and held the
// same: four-node elements as CPS4, eight-node elements as CPS8 (3 x 3
// points) and CPS8R (2 x 2), and all three in plane strain (CPE). CalculiX expands a plane element into a layer of solid
// ones: in plane strain that is the plane problem, in plane stress only
// near it, so there the two differ by what the layer adds.

#include "LoadCases.h"
#include "MeshSolve.h"
#include "support/CalculixDeck.h"
#include "support/ScratchFolder.h"
#include "support/Formulations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// The beam 6 x 0.2 in six elements, `thickness` thick; `shift` moves the
// nodes between the ends along x, the top ones one way and the bottom ones
// the other.
Problem beam(const ElementKind& kind, Analysis analysis, int rule, double shift, double thickness) {
    Problem p;
    const bool quadratic = kind.nodeCount() == 8;
    const int steps = quadratic ? 12 : 6;
    auto moved = [&](int i, double y) {
        const bool inner = i > 0 && i < steps;
        return MappedPoint{6.0 * i / steps + (inner ? (y > 0.1 ? shift : y < 0.1 ? -shift : 0) : 0), y};
    };
    for (int i = 0; i <= steps; ++i) p.nodes.push_back(moved(i, 0));
    for (int i = 0; i <= steps; ++i) p.nodes.push_back(moved(i, 0.2));
    const int top = steps + 1;
    std::map<int, int> middle;  // the eight-node elements' nodes at y = 0.1, by column
    for (int i = 0; quadratic && i <= steps; i += 2) {
        middle[i] = int(p.nodes.size());
        // Half-way between the moved bottom and top nodes of the column.
        p.nodes.push_back({(moved(i, 0).x + moved(i, 0.2).x) / 2, 0.1});
    }
    for (int e = 0; e < 6; ++e) {
        if (!quadratic) {
            p.elements.push_back({&kind, {e, e + 1, top + e + 1, top + e}});
            continue;
        }
        const int i = 2 * e;
        p.elements.push_back({&kind, {i, i + 1, i + 2, middle[i + 2], top + i + 2, top + i + 1, top + i, middle[i]}});
    }
    p.material = {analysis, 1e7, 0.3, thickness};
    p.formulation = formulationWith(FourNodeFormulation::Full, rule, rule);
    std::vector<int> clamped{0, top}, loaded{steps, top + steps};
    if (quadratic) clamped.push_back(middle[0]), loaded.push_back(middle[steps]);
    p.supports = clampedSupports(clamped);
    p.forces = edgeForces(p, loadedEdges(p, loaded), edgeTraction(EdgeLoad::EndShear, 1, 0, 0.2, thickness));
    return p;
}

TEST(Calculix, OursAgreesWithCalculixOnTheCantileverRegularAndDistorted) {
    struct Case {
        const ElementKind* kind;
        Analysis analysis;
        int rule;
        const char* type;
        // Of the largest displacement, regular and distorted. In plane
        // strain the solid layer is the plane problem exactly, and the two
        // agree to the 7 digits CalculiX prints: the elements are the same.
        // In plane stress the layer only approaches it, the nearer the
        // thinner it is: at MacNeal and Harder's 0.1, CPS4 on the regular
        // beam differs by 0.17 %, at 0.001 (used here) by 0.014 %, CPS8 by
        // 0.045 % and CPS8R by 0.0006 %. On the distorted beam CPS4 and CPS8
        // still differ by 2.17 % and 1.89 % however thin the layer, while
        // CPS8R agrees (0.0002 %): the layer's sigma_z = 0 comes from its
        // through-thickness strain, which it interpolates over the element
        // as it does u and v, and which a distorted element cannot shape to
        // -nu / (1 - nu) (eps_x + eps_y) at all of its 2 x 2 or 3 x 3
        // points, only at fewer. That is the expansion's, not the element's.
        // (Plane strain keeps 0.1: a layer so thin costs ccx digits there.)
        double regular, distorted;
        double thickness = 0.001;
    };
    const Case cases[] = {{&FourNodeQuad, Analysis::PlaneStrain, 2, "CPE4", 1e-6, 1e-6, 0.1},
                          {&EightNodeQuad, Analysis::PlaneStrain, 3, "CPE8", 1e-6, 1e-6, 0.1},
                          {&EightNodeQuad, Analysis::PlaneStrain, 2, "CPE8R", 1e-6, 1e-6, 0.1},
                          {&FourNodeQuad, Analysis::PlaneStress, 2, "CPS4", 0.005, 0.025},
                          {&EightNodeQuad, Analysis::PlaneStress, 3, "CPS8", 0.005, 0.022},
                          {&EightNodeQuad, Analysis::PlaneStress, 2, "CPS8R", 0.005, 0.005}};
    for (const Case& c : cases)
        for (double shift : {0.0, 0.3}) {
            const std::string name = std::string(c.type) + (shift > 0 ? "_distorted" : "_regular");
            const double bound = shift > 0 ? c.distorted : c.regular;
            SCOPED_TRACE(name);
            const Problem p = beam(*c.kind, c.analysis, c.rule, shift, c.thickness);
            const Solution ours = std::get<Solution>(solve(p));
            const std::vector<double> theirs = calculixDisplacements(p, c.type, scratchPath(name));
            ASSERT_TRUE(std::none_of(theirs.begin(), theirs.end(), [](double u) { return std::isnan(u); }))
                << "ccx failed or left out nodes: see " << scratchPath(name + ".log");
            const double largest = ours.displacements.cwiseAbs().maxCoeff();
            double worst = 0;
            for (std::size_t k = 0; k < theirs.size(); ++k) worst = std::max(worst, std::fabs(ours.displacements(Eigen::Index(k)) - theirs[k]));
            EXPECT_LT(worst, bound * largest) << "largest displacement " << largest << ", differing by " << worst;
        }
}

}  // namespace
