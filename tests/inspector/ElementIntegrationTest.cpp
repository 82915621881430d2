// The Integration page against computations of the test's own: the exact
// area by the shoelace formula and Archimedes' quadrature of the parabola,
// the stiffness matrix of the ready-made squares from the textbook's shape
// functions, and its zero-energy modes counted by Gaussian elimination.

#include "ElementIntegration.h"
#include "support/ReadyMadeByName.h"
#include "support/TextbookShapeFunctions.h"
#include "support/Formulations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {

// The nodes by number, as the tables hold them in their own order.
std::vector<TPoint> byNumber(const ReadyMadeElement& e) {
    std::vector<TPoint> nodes(e.nodes.size());
    for (std::size_t k = 0; k < e.nodes.size(); ++k) nodes[std::size_t(e.kind->table[k].number - 1)] = e.nodes[k];
    return nodes;
}

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// The shoelace formula over the corners and, where there are midside
// nodes, the polygon through them, with a third of each triangle
// corner-midside-corner added: the tangent at a parabola's parameter
// midpoint is parallel to its chord, so by Archimedes the parabolic
// segment is 4/3 of that triangle.
double areaByArchimedes(const ReadyMadeElement& e) {
    const std::vector<TPoint> n = byNumber(e);
    std::vector<TPoint> outline;
    for (int k = 0; k < 4; ++k) {
        outline.push_back(n[std::size_t(k)]);
        if (n.size() > 4) outline.push_back(n[std::size_t(4 + k)]);
    }
    double twice = 0;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const TPoint a = outline[k], b = outline[(k + 1) % outline.size()];
        twice += cross(a.X, a.Y, b.X, b.Y);
    }
    double area = twice / 2;
    if (n.size() > 4)
        for (int k = 0; k < 4; ++k) {
            const TPoint a = n[std::size_t(k)], m = n[std::size_t(4 + k)], b = n[std::size_t((k + 1) % 4)];
            area += cross(m.X - a.X, m.Y - a.Y, b.X - a.X, b.Y - a.Y) / 2 / 3;
        }
    return area;
}

TEST(ElementIntegration, TheRulesAreaIsExactWhereThePageSaysSo) {
    int differing = 0;
    for (const ReadyMadeElement& e : readyMadeElements()) {
        const Element element(*e.kind, e.nodes);
        const double exact = areaByArchimedes(e);
        EXPECT_NEAR(exactArea(element), exact, 1e-9 * std::max(std::fabs(exact), 1.0)) << e.name;
        for (int n = 1; n <= 3; ++n) {
            const double byRule = ruleArea(integrationPoints(element, n));
            if (n >= exactAreaRule(element))
                EXPECT_NEAR(byRule, exact, 1e-9 * std::max(std::fabs(exact), 1.0)) << e.name << ", " << n << " x " << n;
            else
                differing += std::fabs(byRule - exact) > 1e-6 * std::fabs(exact);
        }
    }
    // One point misses the area of every curved eight- and nine-node element.
    EXPECT_GE(differing, 4);
    const Element bulging(EightNodeQuad, readyMadeNamed(EightNodeQuad, "Bulging side").nodes);
    EXPECT_GT(std::fabs(ruleArea(integrationPoints(bulging, 1)) - exactArea(bulging)), 100);
}

TEST(ElementIntegration, PointsAreTheRulesOnTheElement) {
    // On the square x = 100 xi, y = 100 eta, det J = 10000.
    const Element square(FourNodeQuad, readyMadeNamed(FourNodeQuad, "Square").nodes);
    const std::vector<IntegrationPoint> points = integrationPoints(square, 3);
    ASSERT_EQ(points.size(), 9u);
    double weights = 0;
    for (const IntegrationPoint& p : points) {
        EXPECT_NEAR(p.x, 100 * p.xi, 1e-9);
        EXPECT_NEAR(p.y, 100 * p.eta, 1e-9);
        EXPECT_NEAR(p.detJ, 10000, 1e-9);
        weights += p.weight;
    }
    EXPECT_NEAR(weights, 4, 1e-15);
    EXPECT_NEAR(points[0].xi, -std::sqrt(0.6), 1e-15);
    EXPECT_NEAR(points[4].weight, 64.0 / 81, 1e-15);
}

// The rank of a matrix by Gaussian elimination with full pivoting.
int rank(std::vector<double> a, int n) {
    double largest = 0;
    for (double v : a) largest = std::max(largest, std::fabs(v));
    int r = 0;
    std::vector<bool> rowUsed(std::size_t(n), false), columnUsed(std::size_t(n), false);
    for (int step = 0; step < n; ++step) {
        int pr = -1, pc = -1;
        double pivot = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (!rowUsed[std::size_t(i)] && !columnUsed[std::size_t(j)] && std::fabs(a[std::size_t(i * n + j)]) > pivot)
                    pivot = std::fabs(a[std::size_t(i * n + j)]), pr = i, pc = j;
        if (pivot <= 1e-10 * largest) break;
        rowUsed[std::size_t(pr)] = columnUsed[std::size_t(pc)] = true;
        ++r;
        for (int i = 0; i < n; ++i) {
            if (rowUsed[std::size_t(i)]) continue;
            const double f = a[std::size_t(i * n + pc)] / a[std::size_t(pr * n + pc)];
            for (int j = 0; j < n; ++j) a[std::size_t(i * n + j)] -= f * a[std::size_t(pr * n + j)];
        }
    }
    return r;
}

// K by the test's own sums, by node number, for nodes (x, y) given by
// number: the textbook's dN/dxi, J from them, dN/dx = J^-1 dN/dxi, and D of
// plane stress or plane strain with E, nu, t, on the n x n Gauss rule.
std::vector<double> textbookStiffness(int nodes, const std::vector<std::array<double, 2>>& at, int rule, double E, double nu, double t,
                                      bool planeStrain) {
    const int size = 2 * nodes;
    std::vector<double> K(std::size_t(size * size), 0.0);
    const std::vector<double> points = rule == 1 ? std::vector<double>{0}
                                       : rule == 2 ? std::vector<double>{-1 / std::sqrt(3.0), 1 / std::sqrt(3.0)}
                                                   : std::vector<double>{-std::sqrt(0.6), 0, std::sqrt(0.6)};
    const std::vector<double> w = rule == 1 ? std::vector<double>{2} : rule == 2 ? std::vector<double>{1, 1} : std::vector<double>{5.0 / 9, 8.0 / 9, 5.0 / 9};
    const double c = planeStrain ? E / ((1 + nu) * (1 - 2 * nu)) : E / (1 - nu * nu);
    const double d11 = planeStrain ? c * (1 - nu) : c, d12 = c * nu, d33 = planeStrain ? c * (1 - 2 * nu) / 2 : c * (1 - nu) / 2;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = 0; j < points.size(); ++j) {
            std::vector<double> dxi(std::size_t(nodes), 0.0), deta(std::size_t(nodes), 0.0);
            double J11 = 0, J12 = 0, J21 = 0, J22 = 0;  // [dx/dxi dy/dxi; dx/deta dy/deta]
            for (int a = 0; a < nodes; ++a) {
                const auto [n, dNdXi, dNdEta] = textbookShapeFunction(nodes, a + 1, points[i], points[j]);
                dxi[std::size_t(a)] = dNdXi, deta[std::size_t(a)] = dNdEta;
                J11 += dNdXi * at[std::size_t(a)][0], J12 += dNdXi * at[std::size_t(a)][1];
                J21 += dNdEta * at[std::size_t(a)][0], J22 += dNdEta * at[std::size_t(a)][1];
            }
            const double det = J11 * J22 - J12 * J21;
            std::vector<double> dx(std::size_t(nodes), 0.0), dy(std::size_t(nodes), 0.0);
            for (std::size_t a = 0; a < std::size_t(nodes); ++a)
                dx[a] = (J22 * dxi[a] - J12 * deta[a]) / det, dy[a] = (-J21 * dxi[a] + J11 * deta[a]) / det;
            const double f = w[i] * w[j] * t * std::fabs(det);
            for (int a = 0; a < nodes; ++a)
                for (int b = 0; b < nodes; ++b) {
                    const double ax = dx[std::size_t(a)], ay = dy[std::size_t(a)], bx = dx[std::size_t(b)], by = dy[std::size_t(b)];
                    auto add = [&](int r, int col, double v) { K[std::size_t(r * size + col)] += f * v; };
                    add(2 * a, 2 * b, d11 * ax * bx + d33 * ay * by);
                    add(2 * a, 2 * b + 1, d12 * ax * by + d33 * ay * bx);
                    add(2 * a + 1, 2 * b, d12 * ay * bx + d33 * ax * by);
                    add(2 * a + 1, 2 * b + 1, d11 * ay * by + d33 * ax * bx);
                }
        }
    return K;
}

// K of a ready-made square (x = 100 xi, y = 100 eta), plane stress.
std::vector<double> squareStiffness(int nodes, int rule, double E, double nu, double t) {
    std::vector<std::array<double, 2>> at;
    for (int a = 0; a < nodes; ++a) at.push_back({100 * TextbookNodeXi[a], 100 * TextbookNodeEta[a]});
    return textbookStiffness(nodes, at, rule, E, nu, t, false);
}

TEST(ElementIntegration, ZeroEnergyModesOfTheSquares) {
    struct Case {
        const ElementKind* kind;
        int rule, modes;
    };
    const Case cases[] = {{&FourNodeQuad, 1, 5}, {&FourNodeQuad, 2, 3}, {&EightNodeQuad, 2, 4},
                          {&EightNodeQuad, 3, 3}, {&NineNodeQuad, 2, 6}, {&NineNodeQuad, 3, 3}};
    const Elasticity material{Analysis::PlaneStress, 210, 0.25, 2};
    for (const Case& c : cases) {
        const int nodes = c.kind->nodeCount(), size = 2 * nodes;
        const std::vector<double> K = squareStiffness(nodes, c.rule, material.E, material.nu, material.thickness);
        EXPECT_EQ(size - rank(K, size), c.modes) << nodes << " nodes, " << c.rule << " x " << c.rule;
        const std::optional<Stiffness> s = stiffness(Element(*c.kind, readyMadeNamed(*c.kind, "Square").nodes), c.rule, material);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->zeroEnergyModes, c.modes) << nodes << " nodes, " << c.rule << " x " << c.rule;
        double largest = 0;
        for (double v : K) largest = std::max(largest, std::fabs(v));
        for (std::size_t k = 0; k < K.size(); ++k) ASSERT_NEAR(s->K[k], K[k], 1e-12 * largest) << nodes << " nodes, entry " << k;
    }
}

// On random valid elements of each kind: K is symmetric, a rigid motion
// (two translations and a small rotation) meets no force, and each
// eigenpair holds, the eigenvalues rising.
TEST(ElementIntegration, StiffnessIsSymmetricAndRigidMotionsAreFree) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> jitter(-25, 25);
    for (const ElementKind* kind : {&FourNodeQuad, &EightNodeQuad, &NineNodeQuad}) {
        for (int trial = 0; trial < 10; ++trial) {
            std::vector<TPoint> nodes;
            for (const NaturalNode& n : kind->table) nodes.push_back({int(120 * n.xi) + jitter(random), int(120 * n.eta) + jitter(random)});
            const Element element(*kind, nodes);
            for (int rule = 1; rule <= 3; ++rule) {
                const std::optional<Stiffness> s = stiffness(element, rule, {});
                ASSERT_TRUE(s);
                const int size = s->size;
                const double largest = s->eigenvalues.back();
                for (int i = 0; i < size; ++i)
                    for (int j = 0; j < size; ++j) ASSERT_NEAR(s->at(i, j), s->at(j, i), 1e-12 * largest);
                // By node number: u = (1, 0), (0, 1) and (-y, x) at every node.
                std::vector<std::vector<double>> motions(3, std::vector<double>(std::size_t(size)));
                for (int k = 0; k < element.nodeCount(); ++k) {
                    const int number = element.naturalNode(k).number - 1;
                    const TPoint p = element.node(k);
                    motions[0][std::size_t(2 * number)] = 1;
                    motions[1][std::size_t(2 * number + 1)] = 1;
                    motions[2][std::size_t(2 * number)] = -p.Y / 100.0;
                    motions[2][std::size_t(2 * number + 1)] = p.X / 100.0;
                }
                for (const std::vector<double>& u : motions)
                    for (int i = 0; i < size; ++i) {
                        double force = 0;
                        for (int j = 0; j < size; ++j) force += s->at(i, j) * u[std::size_t(j)];
                        ASSERT_NEAR(force, 0, 1e-10 * largest * 3);
                    }
                for (int k = 0; k < size; ++k) {
                    if (k > 0) {
                        ASSERT_LE(s->eigenvalues[std::size_t(k - 1)], s->eigenvalues[std::size_t(k)]);
                    }
                    for (int i = 0; i < size; ++i) {
                        double kv = 0;
                        for (int j = 0; j < size; ++j) kv += s->at(i, j) * s->eigenvectors[std::size_t(j * size + k)];
                        ASSERT_NEAR(kv, s->eigenvalues[std::size_t(k)] * s->eigenvectors[std::size_t(i * size + k)], 1e-9 * largest);
                    }
                }
                EXPECT_GE(s->zeroEnergyModes, 3);
            }
        }
    }
}

// Placed clockwise, det J < 0 everywhere: the stiffness is the same as
// placed counter-clockwise, with the same modes, the nodes renumbered.
TEST(ElementIntegration, AMirroredElementHasTheSameStiffness) {
    const std::optional<Stiffness> mirrored = stiffness(Element(FourNodeQuad, readyMadeNamed(FourNodeQuad, "Mirrored: placed clockwise").nodes), 1, {});
    const std::optional<Stiffness> square = stiffness(Element(FourNodeQuad, readyMadeNamed(FourNodeQuad, "Square").nodes), 1, {});
    ASSERT_TRUE(mirrored && square);
    EXPECT_EQ(mirrored->zeroEnergyModes, 5);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_NEAR(mirrored->eigenvalues[k], square->eigenvalues[k], 1e-12);
}

// The inspector's K and the solver's, for the same material and rule, on
// skewed elements of each kind in plane strain: both the test's own sums,
// entry by entry, the solver's rows (the kind's table order) put in
// node-number order.
TEST(ElementIntegration, TheInspectorsStiffnessIsTheSolversForTheSameMaterialAndRule) {
    const Elasticity material{Analysis::PlaneStrain, 70, 0.33, 1.5};
    struct Case {
        const ElementKind* kind;
        int rule;
        Formulation formulation;
    };
    const Case cases[] = {{&FourNodeQuad, 2, formulationWith(FourNodeFormulation::Full, 3, 3)}, {&FourNodeQuad, 1, formulationWith(FourNodeFormulation::Reduced, 3, 3)},
                          {&EightNodeQuad, 2, formulationWith(FourNodeFormulation::Full, 2, 3)}, {&NineNodeQuad, 3, formulationWith(FourNodeFormulation::Full, 3, 3)}};
    for (const Case& c : cases) {
        const int nodes = c.kind->nodeCount();
        std::vector<TPoint> pixels;
        std::vector<MappedPoint> model;
        std::vector<std::array<double, 2>> byNumber(std::size_t(nodes), {0.0, 0.0});
        for (const NaturalNode& n : c.kind->table) {
            pixels.push_back({int(100 * n.xi + 30 * n.eta), int(80 * n.eta + 10 * n.xi * n.eta)});
            model.push_back({double(pixels.back().X), double(pixels.back().Y)});
            byNumber[std::size_t(n.number - 1)] = {model.back().x, model.back().y};
        }
        const std::vector<double> expected = textbookStiffness(nodes, byNumber, c.rule, material.E, material.nu, material.thickness, true);
        const std::optional<Stiffness> inspected = stiffness(Element(*c.kind, pixels), c.rule, material);
        ASSERT_TRUE(inspected);
        const Eigen::MatrixXd solved = elementStiffness(*c.kind, model, material, c.formulation);
        double largest = 0;
        for (double v : expected) largest = std::max(largest, std::fabs(v));
        for (std::size_t r = 0; r < 2 * model.size(); ++r)
            for (std::size_t col = 0; col < 2 * model.size(); ++col) {
                const int row = 2 * (c.kind->table[r / 2].number - 1) + int(r % 2);
                const int column = 2 * (c.kind->table[col / 2].number - 1) + int(col % 2);
                const double want = expected[std::size_t(row * 2 * nodes + column)];
                ASSERT_NEAR(inspected->at(row, column), want, 1e-12 * largest) << c.kind->texts.name << " rule " << c.rule;
                ASSERT_NEAR(solved(Eigen::Index(r), Eigen::Index(col)), want, 1e-12 * largest) << c.kind->texts.name << " rule " << c.rule;
            }
    }
}

TEST(ElementIntegration, TextHasEveryValue) {
    const Element square(FourNodeQuad, readyMadeNamed(FourNodeQuad, "Square").nodes);
    const std::string text = integrationText(square, 1, {});
    EXPECT_EQ(text.rfind("rule\t1\npoint\t0\t0\t4\t10000\t0\t0\narea_rule\t40000\narea_exact\t40000\nK\t", 0), 0u) << text;
    EXPECT_NE(text.find("\nzero_energy_modes\t5\n"), std::string::npos) << text;
}

}  // namespace
