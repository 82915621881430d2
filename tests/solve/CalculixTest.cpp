// Our solve against CalculiX's (ccx, run here) on MacNeal and Harder's
// cantilever, regular and with its inner nodes moved, loaded and held the
// same: four-node elements as CPS4, eight-node elements as CPS8 (3 x 3
// points) and CPS8R (2 x 2), and all three in plane strain (CPE). CalculiX expands a plane element into a layer of solid
// ones: in plane strain that is the plane problem, in plane stress only
// near it, so there the two differ by what the layer adds.

#include "LoadCases.h"
#include "MeshSolve.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// The beam 6 x 0.2 in six elements; `shift` moves the nodes between the
// ends along x, the top ones one way and the bottom ones the other.
Problem beam(const ElementKind& kind, Analysis analysis, int rule, double shift) {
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
    p.material = {analysis, 1e7, 0.3, 0.1};
    p.formulation = {FourNodeFormulation::Full, rule, rule};
    std::vector<int> clamped{0, top}, loaded{steps, top + steps};
    if (quadratic) clamped.push_back(middle[0]), loaded.push_back(middle[steps]);
    p.supports = clampedSupports(clamped);
    p.forces = edgeForces(p, loadedEdges(p, loaded), edgeTraction(EdgeLoad::EndShear, 1, 0, 0.2, 0.1));
    return p;
}

// The displacements CalculiX finds, u and v by node, from a deck written here.
std::vector<double> calculix(const Problem& p, const std::string& type, const std::string& name) {
    std::ostringstream deck;
    deck.precision(17);
    deck << "*NODE, NSET=Nall\n";
    for (std::size_t n = 0; n < p.nodes.size(); ++n) deck << n + 1 << ", " << p.nodes[n].x << ", " << p.nodes[n].y << ", 0\n";
    deck << "*ELEMENT, TYPE=" << type << ", ELSET=Eall\n";
    for (std::size_t e = 0; e < p.elements.size(); ++e) {
        const std::vector<int>& n = p.elements[e].nodes;
        // CalculiX lists the corners, then the midside nodes; the table goes round the boundary.
        const std::vector<int> order = n.size() == 8 ? std::vector{0, 2, 4, 6, 1, 3, 5, 7} : std::vector{0, 1, 2, 3};
        deck << e + 1;
        for (int k : order) deck << ", " << n[std::size_t(k)] + 1;
        deck << "\n";
    }
    deck << "*MATERIAL, NAME=M\n*ELASTIC\n" << p.material.E << ", " << p.material.nu << "\n";
    deck << "*SOLID SECTION, ELSET=Eall, MATERIAL=M\n" << p.material.thickness << "\n*BOUNDARY\n";
    for (const Support& s : p.supports) deck << s.node + 1 << ", " << s.dof + 1 << ", " << s.dof + 1 << ", " << s.value << "\n";
    deck << "*STEP\n*STATIC\n*CLOAD\n";
    std::map<std::pair<int, int>, double> loads;
    for (const NodalForce& f : p.forces) loads[{f.node, 1}] += f.fx, loads[{f.node, 2}] += f.fy;
    for (const auto& [at, value] : loads)
        if (value != 0) deck << at.first + 1 << ", " << at.second << ", " << value << "\n";
    deck << "*NODE PRINT, NSET=Nall\nU\n*END STEP\n";
    std::ofstream(scratchPath(name + ".inp")) << deck.str();
    const std::string command = "cd '" + scratchFolder().string() + "' && OMP_NUM_THREADS=1 ccx -i " + name + " > " + name + ".log 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "ccx failed: see " << scratchPath(name + ".log");
    std::ifstream dat(scratchPath(name + ".dat"));
    std::string line;
    std::vector<double> u(2 * p.nodes.size(), std::nan(""));
    while (std::getline(dat, line)) {
        std::istringstream fields(line);
        int node = 0;
        double x = 0, y = 0, z = 0;
        if (fields >> node >> x >> y >> z && node >= 1 && node <= int(p.nodes.size())) {
            u[std::size_t(2 * (node - 1))] = x;
            u[std::size_t(2 * (node - 1) + 1)] = y;
        }
    }
    return u;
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
        // In plane stress the layer only approaches it. Measured: CPS4
        // 0.17 % and 2.26 %, CPS8 0.92 % and 3.19 %, CPS8R 0.88 % and 0.73 %.
        double regular, distorted;
    };
    const Case cases[] = {{&FourNodeQuad, Analysis::PlaneStrain, 2, "CPE4", 1e-6, 1e-6},
                          {&EightNodeQuad, Analysis::PlaneStrain, 3, "CPE8", 1e-6, 1e-6},
                          {&EightNodeQuad, Analysis::PlaneStrain, 2, "CPE8R", 1e-6, 1e-6},
                          {&FourNodeQuad, Analysis::PlaneStress, 2, "CPS4", 0.005, 0.025},
                          {&EightNodeQuad, Analysis::PlaneStress, 3, "CPS8", 0.01, 0.035},
                          {&EightNodeQuad, Analysis::PlaneStress, 2, "CPS8R", 0.01, 0.01}};
    for (const Case& c : cases)
        for (double shift : {0.0, 0.3}) {
            const std::string name = std::string(c.type) + (shift > 0 ? "_distorted" : "_regular");
            const double bound = shift > 0 ? c.distorted : c.regular;
            SCOPED_TRACE(name);
            const Problem p = beam(*c.kind, c.analysis, c.rule, shift);
            const Solution ours = std::get<Solution>(solve(p));
            const std::vector<double> theirs = calculix(p, c.type, name);
            const double largest = ours.displacements.cwiseAbs().maxCoeff();
            double worst = 0;
            for (std::size_t k = 0; k < theirs.size(); ++k) worst = std::max(worst, std::fabs(ours.displacements(Eigen::Index(k)) - theirs[k]));
            EXPECT_LT(worst, bound * largest) << "largest displacement " << largest << ", differing by " << worst;
        }
}

}  // namespace
