// The stress fields a lecture shows, against closed forms: the patch test's
// constant field and pure bending's linear one, which every recovery must
// give exactly where the element does; the jumps between elements that
// only the Gauss points' field keeps; patch recovery reproducing a field
// of its polynomial's degree sampled at the Gauss points; and von Mises.

#include "LoadCases.h"
#include "ReadyMadeMeshes.h"
#include "StressField.h"
#include "support/ReadyMadeMeshByName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr StressRecovery Recoveries[] = {StressRecovery::GaussPoints, StressRecovery::NodalAverage, StressRecovery::PatchRecovery};

// A grid of points in each element; the Gauss points' field is each
// point's value, so it is probed at the 3 x 3 points.
const std::vector<double> Grid = {-1, -0.6, 0, 0.45, 1}, GaussPoints3 = {-std::sqrt(0.6), 0, std::sqrt(0.6)};

// The largest |sigma - exact(x, y)| over the probes in every element.
template <typename Exact>
double largestError(const Problem& p, const StressField& field, Exact exact, const std::vector<double>& probes = Grid) {
    double worst = 0;
    for (int e = 0; e < int(p.elements.size()); ++e) {
        const std::vector<MappedPoint> nodes = elementNodes(p, e);
        const ElementKind& kind = *p.elements[std::size_t(e)].kind;
        for (double xi : probes)
            for (double eta : probes) {
                const NodeValues N = kind.shapeFunctions(xi, eta);
                double x = 0, y = 0;
                for (std::size_t k = 0; k < nodes.size(); ++k) {
                    x += N[std::size_t(kind.table[k].number - 1)] * nodes[k].x;
                    y += N[std::size_t(kind.table[k].number - 1)] * nodes[k].y;
                }
                worst = std::max(worst, (field.at(e, xi, eta) - exact(x, y)).cwiseAbs().maxCoeff());
            }
    }
    return worst;
}

// The patch test on MacNeal and Harder's distorted patch, E = 1e6, nu =
// 0.25, plane stress: sigma_x = sigma_y = E (1 + nu) 1e-3 / (1 - nu^2) and
// tau_xy = E / (2 (1 + nu)) 1e-3 everywhere, by every recovery.
TEST(StressField, EveryRecoveryGivesThePatchTestsConstantField) {
    const double exactValues[3] = {1e6 * 1.25e-3 / 0.9375, 1e6 * 1.25e-3 / 0.9375, 1e6 / 2.5 * 1e-3};
    const Eigen::Vector3d exact(exactValues[0], exactValues[1], exactValues[2]);
    for (const char* name : {"MacNeal\u2013Harder patch, four-node", "MacNeal\u2013Harder patch, eight-node"}) {
        const ReadyMadeMesh made = readyMadeMeshNamed(name);
        Problem p;
        p.nodes = made.points;
        p.elements = made.elements;
        p.material = {Analysis::PlaneStress, 1e6, 0.25, 0.001};
        Mesh mesh;
        mesh.elements = made.elements;
        mesh.nodes.resize(made.points.size());
        p.supports = patchTestSupports(p, boundaryNodes(mesh));
        const Solution s = std::get<Solution>(solve(p));
        for (StressRecovery recovery : Recoveries)
            EXPECT_LT(largestError(p, StressField(p, s, recovery), [&](double, double) { return exact; }), 1e-9 * exact(0))
                << name << ", recovery " << int(recovery);
    }
}

// A four-node element whose corner at (0.8, 0.8) bends inwards: det J is
// positive at its Gauss points, so it solves, and negative at that corner,
// where its stress has no value (averaging there once ended the program).
// Under the patch test's linear displacements every recovery still gives
// the constant field, at that corner too.
TEST(StressField, EveryRecoveryGivesTheConstantFieldAtACornerBentInwards) {
    const double exactValues[3] = {1e6 * 1.25e-3 / 0.9375, 1e6 * 1.25e-3 / 0.9375, 1e6 / 2.5 * 1e-3};
    const Eigen::Vector3d exact(exactValues[0], exactValues[1], exactValues[2]);
    Problem p;
    p.nodes = {{0, 0}, {2, 0}, {0.8, 0.8}, {0, 2}};
    p.elements = {{&FourNodeQuad, {0, 1, 2, 3}}};
    p.material = {Analysis::PlaneStress, 1e6, 0.25, 0.001};
    p.supports = patchTestSupports(p, {0, 1, 2, 3});
    const Solution s = std::get<Solution>(solve(p));
    for (StressRecovery recovery : Recoveries)
        EXPECT_LT(largestError(p, StressField(p, s, recovery), [&](double, double) { return exact; }, {-1, -0.5, 0, 0.5, 1}), 1e-9 * exact(0))
            << "recovery " << int(recovery);
}

// A 4 x 1 nine-node beam, 8 x 2, held at x = 0 by u at every node and v
// at its middle, so that Poisson's contraction is free, and bent by a
// linear traction of moment M at x = 8: beam theory's sigma_x = -M y / I
// with I = t h^3 / 12, and sigma_y = tau_xy = 0, which the nine-node
// element at 3 x 3 gives exactly, and so every recovery.
TEST(StressField, EveryRecoveryGivesPureBendingsLinearField) {
    const double M = 5, t = 0.5, h = 2;
    const Mesh mesh = structuredMesh(NineNodeQuad, 4, 1);
    Problem p;
    for (int n = 0; n < int(mesh.nodes.size()); ++n) p.nodes.push_back({(n % 9) * 1.0, (n / 9) * 1.0 - 1});
    p.elements = mesh.elements;
    p.material = {Analysis::PlaneStress, 1000, 0.3, t};
    std::vector<int> right;
    for (int n = 0; n < int(p.nodes.size()); ++n) {
        if (p.nodes[std::size_t(n)].x == 0) p.supports.push_back({n, 0, 0});
        if (p.nodes[std::size_t(n)].x == 0 && p.nodes[std::size_t(n)].y == 0) p.supports.push_back({n, 1, 0});
        if (p.nodes[std::size_t(n)].x == 8) right.push_back(n);
    }
    ASSERT_EQ(right.size(), 3u);
    p.forces = edgeForces(p, loadedEdges(p, right), edgeTraction(EdgeLoad::EndMoment, M, -1, 1, t));
    const Solution s = std::get<Solution>(solve(p));
    const double I = t * h * h * h / 12;
    for (StressRecovery recovery : Recoveries)
        EXPECT_LT(largestError(p, StressField(p, s, recovery), [&](double, double y) { return Eigen::Vector3d(-M * y / I, 0, 0); },
                               recovery == StressRecovery::GaussPoints ? GaussPoints3 : Grid),
                  1e-9 * M * (h / 2) / I)
            << "recovery " << int(recovery);
}

// Two four-node elements of a distorted cantilever under end shear: the
// Gauss points' field jumps across the shared side; the averaged and the
// recovered fields are one value there from both sides.
TEST(StressField, OnlyTheGaussPointsFieldJumpsBetweenElements) {
    Problem p;
    p.nodes = {{0, 0}, {1.4, 0}, {3, 0}, {0, 1}, {1.7, 1}, {3, 1}};
    p.elements = {{&FourNodeQuad, {0, 1, 4, 3}}, {&FourNodeQuad, {1, 2, 5, 4}}};
    p.material = {Analysis::PlaneStress, 1000, 0.3, 1};
    p.supports = clampedSupports({0, 3});
    p.forces = edgeForces(p, loadedEdges(p, {2, 5}), edgeTraction(EdgeLoad::EndShear, 1, 0, 1, 1));
    const Solution s = std::get<Solution>(solve(p));
    for (StressRecovery recovery : Recoveries) {
        const StressField field(p, s, recovery);
        double jump = 0, largest = 0;
        for (double along : {-1.0, -0.3, 0.5, 1.0}) {
            // The shared side is the first element's xi = 1 and the second's xi = -1.
            const Eigen::Vector3d left = field.at(0, 1, along), right = field.at(1, -1, along);
            jump = std::max(jump, (left - right).cwiseAbs().maxCoeff());
            largest = std::max({largest, left.cwiseAbs().maxCoeff(), right.cwiseAbs().maxCoeff()});
        }
        if (recovery == StressRecovery::GaussPoints)
            EXPECT_GT(jump, 0.05 * largest);
        else
            EXPECT_LT(jump, 1e-12 * largest) << "recovery " << int(recovery);
    }
}

// Patch recovery fits the Gauss points of the elements round each node by
// a polynomial of the element's degree: Gauss values sampled from a field
// of that degree come back exactly at every node of a distorted mesh.
TEST(StressField, PatchRecoveryReproducesAFieldOfItsDegree) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> shift(-0.1, 0.1);
    for (const ElementKind* kind : {&FourNodeQuad, &EightNodeQuad, &NineNodeQuad}) {
        const Mesh mesh = structuredMesh(*kind, 3, 3);
        Problem p;
        p.elements = mesh.elements;
        // Cells about 1 wide, every node moved a little.
        for (const MappedPoint& n : mesh.nodes) p.nodes.push_back({n.x + shift(random), n.y + shift(random)});
        const bool quadratic = kind != &FourNodeQuad;
        auto exact = [quadratic](double x, double y) {
            Eigen::Vector3d s(2 + 3 * x - y, -1 + 0.5 * x + 4 * y, 0.25 - x + 2 * y);
            if (quadratic) s += Eigen::Vector3d(x * x - 2 * x * y, 3 * y * y, x * y);
            return s;
        };
        std::vector<GaussStress> gauss;
        for (int e = 0; e < int(p.elements.size()); ++e) {
            const std::vector<MappedPoint> nodes = elementNodes(p, e);
            const double g = quadratic ? std::sqrt(0.6) : 1 / std::sqrt(3.0);
            const std::vector<double> along = quadratic ? std::vector<double>{-g, 0, g} : std::vector<double>{-g, g};
            for (double eta : along)
                for (double xi : along) {
                    const NodeValues N = kind->shapeFunctions(xi, eta);
                    double x = 0, y = 0;
                    for (std::size_t k = 0; k < nodes.size(); ++k)
                        x += N[std::size_t(kind->table[k].number - 1)] * nodes[k].x, y += N[std::size_t(kind->table[k].number - 1)] * nodes[k].y;
                    gauss.push_back({e, xi, eta, x, y, exact(x, y)});
                }
        }
        const std::vector<Eigen::Vector3d> recovered = patchRecoveredStresses(p, gauss);
        for (std::size_t n = 0; n < p.nodes.size(); ++n)
            EXPECT_LT((recovered[n] - exact(p.nodes[n].x, p.nodes[n].y)).cwiseAbs().maxCoeff(), 1e-10) << kind->texts.name << ", node " << n + 1;
    }
}

// Von Mises: sigma alone gives sigma, pure shear tau gives sqrt(3) tau, and
// in plane strain equal sigma_x = sigma_y = s with sigma_z = 2 nu s give
// s (1 - 2 nu).
TEST(StressField, VonMisesByItsClosedForms) {
    const Elasticity stress{Analysis::PlaneStress, 1, 0.3, 1}, strain{Analysis::PlaneStrain, 1, 0.3, 1};
    struct Case {
        Eigen::Vector3d sigma;
        const Elasticity& material;
        double expected;
    } cases[] = {
        {{5, 0, 0}, stress, 5},
        {{0, -5, 0}, stress, 5},
        {{0, 0, 2}, stress, 2 * std::sqrt(3.0)},
        {{4, 4, 0}, stress, 4},
        {{4, 4, 0}, strain, 4 * (1 - 0.6)},
    };
    for (const Case& c : cases) EXPECT_NEAR(stressComponent(c.sigma, StressComponent::VonMises, c.material), c.expected, 1e-12);
    EXPECT_EQ(stressComponent({1, 2, 3}, StressComponent::TauXY, stress), 3);
}

}  // namespace
