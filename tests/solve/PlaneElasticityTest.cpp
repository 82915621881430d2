// Plane elasticity against closed forms: the patch test on the distorted
// MacNeal-Harder patch (exact for every formulation that passes it, and
// failed by Wilson's Q6 without Taylor's correction), a single four-node
// element in pure bending against its textbook ratio, the MacNeal-Harder
// cantilever's locking, and the free modes of a system that cannot be solved.

#include "LoadCases.h"
#include "MeshSolve.h"
#include "ReadyMadeMeshes.h"
#include "support/ReadyMadeMeshByName.h"
#include "support/Formulations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The patch of nine-node elements: the eight-node patch with a centre node
// in each element at the middle of its eight.
ReadyMadeMesh ninePatch() {
    ReadyMadeMesh made = readyMadeMeshNamed("MacNeal\u2013Harder patch, eight-node");
    for (MeshElement& e : made.elements) {
        MappedPoint centre{0, 0};
        for (int n : e.nodes) centre.x += made.points[std::size_t(n)].x / 8, centre.y += made.points[std::size_t(n)].y / 8;
        e.kind = &NineNodeQuad;
        e.nodes.push_back(int(made.points.size()));
        made.points.push_back(centre);
    }
    return made;
}

Problem problemOn(const ReadyMadeMesh& made, Formulation formulation, Elasticity material) {
    Problem p;
    p.nodes = made.points;
    p.elements = made.elements;
    p.material = material;
    p.formulation = formulation;
    return p;
}

// The largest |sigma - sigma exact| over each element's 3 x 3 points: the
// patch test's field gives eps_x = eps_y = 1e-3 and gamma_xy = 1e-3, so in
// plane stress with E = 1e6 and nu = 0.25 sigma_x = sigma_y = E (1 + nu) 1e-3
// / (1 - nu^2) = 1333.33 and tau_xy = E / (2 (1 + nu)) 1e-3 = 400.
double patchError(const Problem& p, const Solution& s) {
    const double exact[3] = {1e6 * 1.25e-3 / 0.9375, 1e6 * 1.25e-3 / 0.9375, 1e6 / 2.5 * 1e-3};
    double worst = 0;
    for (int e = 0; e < int(p.elements.size()); ++e)
        for (double xi : {-0.7, 0.0, 0.7})
            for (double eta : {-0.7, 0.0, 0.7}) {
                const Eigen::Vector3d sigma = elementStress(*p.elements[std::size_t(e)].kind, elementNodes(p, e), p.material, p.formulation,
                                                            elementDisplacements(p, s, e), xi, eta);
                for (int k = 0; k < 3; ++k) worst = std::max(worst, std::fabs(sigma(k) - exact[k]));
            }
    return worst;
}

TEST(PatchTest, EveryFormulationThatPassesItIsExactAndQ6WithoutTheCorrectionIsNot) {
    const Elasticity material{Analysis::PlaneStress, 1e6, 0.25, 0.001};
    struct Case {
        const char* what;
        ReadyMadeMesh made;
        Formulation formulation;
        bool passes;
    };
    const ReadyMadeMesh four = readyMadeMeshNamed("MacNeal\u2013Harder patch, four-node"), eight = readyMadeMeshNamed("MacNeal\u2013Harder patch, eight-node");
    const Case cases[] = {
        {"four-node, full", four, formulationWith(FourNodeFormulation::Full, 3, 3), true},
        {"four-node, QM6", four, formulationWith(FourNodeFormulation::QM6, 3, 3), true},
        {"four-node, Q6", four, formulationWith(FourNodeFormulation::Q6, 3, 3), false},
        {"eight-node, 2 x 2", eight, formulationWith(FourNodeFormulation::Full, 2, 3), true},
        {"eight-node, 3 x 3", eight, formulationWith(FourNodeFormulation::Full, 3, 3), true},
        {"nine-node, 3 x 3", ninePatch(), formulationWith(FourNodeFormulation::Full, 3, 3), true},
        {"nine-node, 2 x 2", ninePatch(), formulationWith(FourNodeFormulation::Full, 3, 2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Problem p = problemOn(c.made, c.formulation, material);
        p.supports = patchTestSupports(p, c.made.sets.at("boundary"));
        const auto solved = solve(p);
        ASSERT_TRUE(std::holds_alternative<Solution>(solved));
        const Solution& s = std::get<Solution>(solved);
        const double error = patchError(p, s);
        if (c.passes) {
            EXPECT_LT(error, 1e-9 * 1333.33);
            for (std::size_t n = 0; n < p.nodes.size(); ++n) {
                const std::array<double, 2> exact = patchTestField(p.nodes[n]);
                EXPECT_NEAR(s.displacements(Eigen::Index(2 * n)), exact[0], 1e-15);
                EXPECT_NEAR(s.displacements(Eigen::Index(2 * n + 1)), exact[1], 1e-15);
            }
        } else {
            EXPECT_GT(error, 1e-3 * 1333.33);
        }
        // Equilibrium: the boundary's forces on the body sum to nothing.
        EXPECT_NEAR(s.reaction[0], 0, 1e-9);
        EXPECT_NEAR(s.reaction[1], 0, 1e-9);
    }
}

// One four-node element, 2a x 2b, held at x = -a (u at both nodes, v at one)
// and bent by forces +-F at x = a. Beam theory, exact for pure bending in
// plane stress, turns the end by M L / (E I), with M = 2 b F, L = 2 a and
// I = t (2 b)^3 / 12; the element turns it by (1 - nu^2) / (1 + (1 - nu)
// (a / b)^2 / 2) of that.
TEST(PureBending, AFourNodeElementTurnsItsEndByTheTextbooksRatio) {
    const double nu = 0.3, E = 200, t = 0.5, F = 3;
    for (double a : {1.0, 2.0, 4.0}) {
        const double b = 1;
        Problem p;
        p.nodes = {{-a, -b}, {a, -b}, {a, b}, {-a, b}};
        p.elements = {{&FourNodeQuad, {0, 1, 2, 3}}};
        p.material = {Analysis::PlaneStress, E, nu, t};
        p.supports = {{0, 0, 0}, {3, 0, 0}, {0, 1, 0}};
        p.forces = {{1, F, 0}, {2, -F, 0}};
        const Solution s = std::get<Solution>(solve(p));
        const double turned = (s.displacements(2) - s.displacements(4)) / (2 * b);
        const double beam = (2 * b * F) * (2 * a) / (E * t * std::pow(2 * b, 3) / 12);
        EXPECT_NEAR(turned / beam, (1 - nu * nu) / (1 + (1 - nu) * (a / b) * (a / b) / 2), 1e-12) << "a / b = " << a / b;
    }
}

// MacNeal and Harder's straight cantilever, 6 x 0.2, t = 0.1, E = 1e7,
// nu = 0.3, as six regular four-node elements, clamped at x = 0 and loaded
// by an end shear of 1: beam theory's tip deflection is 0.1081, and the
// four-node element locks, to 0.093 of it; QM6 nearly reaches it.
Problem cantilever(Formulation formulation) {
    Problem p;
    for (int i = 0; i <= 6; ++i) p.nodes.push_back({double(i), 0});
    for (int i = 0; i <= 6; ++i) p.nodes.push_back({double(i), 0.2});
    for (int i = 0; i < 6; ++i) p.elements.push_back({&FourNodeQuad, {i, i + 1, i + 8, i + 7}});
    p.material = {Analysis::PlaneStress, 1e7, 0.3, 0.1};
    p.formulation = formulation;
    p.supports = clampedSupports({0, 7});
    p.forces = edgeForces(p, loadedEdges(p, {6, 13}), edgeTraction(EdgeLoad::EndShear, 1, 0, 0.2, 0.1));
    return p;
}

double tipDeflection(const Problem& p) {
    const Solution s = std::get<Solution>(solve(p));
    EXPECT_NEAR(s.reaction[1], -1, 1e-9) << "the support carries the load";
    return (s.displacements(2 * 6 + 1) + s.displacements(2 * 13 + 1)) / 2;
}

TEST(MacNealHarderCantilever, TheFourNodeElementLocksAndQM6DoesNot) {
    EXPECT_NEAR(tipDeflection(cantilever(formulationWith(FourNodeFormulation::Full, 3, 3))) / 0.1081, 0.0933, 0.0005);
    EXPECT_NEAR(tipDeflection(cantilever(formulationWith(FourNodeFormulation::QM6, 3, 3))) / 0.1081, 0.993, 0.01);
}

// How far `mode` lies from the motions of the 2 x 1 rectangle's nodes that
// take no energy: the rigid motions u = a - c y, v = b + c x and, for a
// one-point rule, the hourglass patterns (1, -1, 1, -1) in u and in v. The
// residual of the least-squares fit, over the mode's length.
double outsideFreeMotions(const Problem& p, const Eigen::VectorXd& mode, bool hourglass) {
    Eigen::MatrixXd basis = Eigen::MatrixXd::Zero(8, hourglass ? 5 : 3);
    for (int n = 0; n < 4; ++n) {
        const double x = p.nodes[std::size_t(n)].x, y = p.nodes[std::size_t(n)].y, h = n % 2 ? -1 : 1;
        basis.row(2 * n) << 1, 0, -y;
        basis.row(2 * n + 1) << 0, 1, x;
        if (hourglass) basis(2 * n, 3) = h, basis(2 * n + 1, 4) = h;
    }
    const Eigen::VectorXd fit = basis.colPivHouseholderQr().solve(mode);
    return (basis * fit - mode).norm() / mode.norm();
}

// Without supports the three rigid motions are free; a reduced-integrated
// four-node element held against them still has its two hourglass modes.
// The mode drawn is one of them, still where the supports hold.
TEST(Unsolvable, ASystemThatCannotBeSolvedCountsItsFreeModesAndGivesOne) {
    Problem p;
    p.nodes = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    p.elements = {{&FourNodeQuad, {0, 1, 2, 3}}};
    p.forces = {{2, 1, 0}};
    auto solved = solve(p);
    ASSERT_TRUE(std::holds_alternative<Unsolvable>(solved));
    EXPECT_EQ(std::get<Unsolvable>(solved).freeModes, 3);
    const Eigen::VectorXd rigid = std::get<Unsolvable>(solved).mode;
    ASSERT_EQ(rigid.size(), 8);
    EXPECT_DOUBLE_EQ(rigid.cwiseAbs().maxCoeff(), 1);
    EXPECT_LT(outsideFreeMotions(p, rigid, false), 1e-9);
    p.supports = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    p.formulation.choose(FourNodeQuad, int(FourNodeFormulation::Reduced));
    solved = solve(p);
    ASSERT_TRUE(std::holds_alternative<Unsolvable>(solved));
    EXPECT_EQ(std::get<Unsolvable>(solved).freeModes, 2);
    const Eigen::VectorXd hourglass = std::get<Unsolvable>(solved).mode;
    ASSERT_EQ(hourglass.size(), 8);
    EXPECT_DOUBLE_EQ(hourglass.cwiseAbs().maxCoeff(), 1);
    EXPECT_LT(outsideFreeMotions(p, hourglass, true), 1e-9);
    EXPECT_GT(outsideFreeMotions(p, hourglass, false), 0.1) << "not a rigid motion: the supports hold those";
    for (const Support& held : p.supports) EXPECT_EQ(hourglass(2 * held.node + held.dof), 0);
    p.formulation.choose(FourNodeQuad, int(FourNodeFormulation::Full));
    EXPECT_TRUE(std::holds_alternative<Solution>(solve(p)));
}

}  // namespace
