// The free motions of a stiffness matrix, counted from its factor, against
// the rank of the dense matrix by singular values; and the two studies that
// once ran for minutes: a mesh held at one node, and a cantilever so slender
// that its honest pivots were taken for zero.

#include "FreeMotionLdlt.h"
#include "LoadCases.h"
#include "MeshSolve.h"
#include "Study.h"
#include "support/Formulations.h"
#include "support/TroubledStudies.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>

namespace {

Eigen::SparseMatrix<double> lowerOf(const Eigen::MatrixXd& K) {
    const Eigen::MatrixXd lower = K.triangularView<Eigen::Lower>();
    return lower.sparseView();
}

// The free part of the problem's stiffness, held degrees of freedom taken out.
Eigen::MatrixXd freeStiffness(const Problem& p) {
    const Eigen::Index size = Eigen::Index(2 * p.nodes.size());
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(size, size);
    for (int e = 0; e < int(p.elements.size()); ++e) {
        const Eigen::MatrixXd Ke = elementStiffness(*p.elements[std::size_t(e)].kind, elementNodes(p, e), p.material, p.formulation);
        const std::vector<int>& nodes = p.elements[std::size_t(e)].nodes;
        for (std::size_t r = 0; r < 2 * nodes.size(); ++r)
            for (std::size_t c = 0; c < 2 * nodes.size(); ++c)
                K(2 * nodes[r / 2] + Eigen::Index(r % 2), 2 * nodes[c / 2] + Eigen::Index(c % 2)) += Ke(Eigen::Index(r), Eigen::Index(c));
    }
    std::vector<bool> held(std::size_t(size), false);
    for (const Support& s : p.supports) held[std::size_t(2 * s.node + s.dof)] = true;
    std::vector<Eigen::Index> kept;
    for (Eigen::Index k = 0; k < size; ++k)
        if (!held[std::size_t(k)]) kept.push_back(k);
    return K(kept, kept);
}

struct FreeCase {
    const char* name;
    const ElementKind* kind;
    int columns, rows;
    FourNodeFormulation fourNode;
    int rule;
    bool clamped;
};

// Reduced integration leaves hourglass modes that differ in number with
// the mesh; unsupported meshes have their three rigid motions.
const FreeCase FreeCases[] = {
    {"four-node full, clamped", &FourNodeQuad, 3, 2, FourNodeFormulation::Full, 3, true},
    {"four-node reduced, clamped", &FourNodeQuad, 3, 2, FourNodeFormulation::Reduced, 3, true},
    {"four-node reduced, free", &FourNodeQuad, 4, 4, FourNodeFormulation::Reduced, 3, false},
    {"four-node full, free", &FourNodeQuad, 2, 3, FourNodeFormulation::Full, 3, false},
    {"eight-node 2x2, free", &EightNodeQuad, 1, 1, FourNodeFormulation::Full, 2, false},
    {"eight-node 2x2, clamped", &EightNodeQuad, 3, 3, FourNodeFormulation::Full, 2, true},
    {"nine-node 2x2, clamped", &NineNodeQuad, 3, 2, FourNodeFormulation::Full, 2, true},
    {"nine-node 2x2, free", &NineNodeQuad, 2, 2, FourNodeFormulation::Full, 2, false},
};

class FreeMotions : public testing::TestWithParam<FreeCase> {};

TEST_P(FreeMotions, TheFactorCountsWhatTheSingularValuesLeaveAndGivesOneOfThem) {
    const FreeCase& c = GetParam();
    Mesh mesh = structuredMesh(*c.kind, c.columns, c.rows);
    Study study;
    study.formulation = formulationWith(c.fourNode, c.rule, c.rule);
    Problem p = studyProblem(mesh, study);
    if (!c.clamped) p.supports.clear();
    const Eigen::MatrixXd K = freeStiffness(p);
    Eigen::JacobiSVD<Eigen::MatrixXd> svd(K);
    const Eigen::VectorXd sigma = svd.singularValues();
    const int rank = int((sigma.array() > 1e-9 * sigma(0)).count());

    const FreeMotionLdlt factor(lowerOf(K));
    EXPECT_EQ(factor.freeCount(), K.rows() - rank) << c.name;
    if (factor.freeCount() == 0) {
        const Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(K.rows(), 1, 2);
        EXPECT_LT((factor.solve(b) - K.ldlt().solve(b)).norm(), 1e-9 * K.ldlt().solve(b).norm()) << c.name;
        return;
    }
    for (int k = 0; k < factor.freeCount(); ++k) {
        const Eigen::VectorXd x = factor.freeMotion(k);
        EXPECT_LT((K * x).norm(), 1e-9 * sigma(0) * x.norm()) << c.name << ", motion " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Meshes, FreeMotions, testing::ValuesIn(FreeCases));

// A chain of four unit springs with no support has one free motion, all
// ends moving alike; held at its first end it solves as springs in series.
TEST(FreeMotionLdlt, ASpringChainMovesWholeOrStretchesAsSpringsInSeries) {
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(5, 5);
    for (int s = 0; s < 4; ++s) K.block<2, 2>(s, s) += (Eigen::Matrix2d() << 1, -1, -1, 1).finished();
    const FreeMotionLdlt loose(lowerOf(K));
    ASSERT_EQ(loose.freeCount(), 1);
    const Eigen::VectorXd whole = loose.freeMotion(0);
    EXPECT_LT((whole / whole(0) - Eigen::VectorXd::Ones(5)).norm(), 1e-14);
    const Eigen::MatrixXd held = K.bottomRightCorner(4, 4);
    const FreeMotionLdlt fixed(lowerOf(held));
    ASSERT_EQ(fixed.freeCount(), 0);
    const Eigen::VectorXd pulled = fixed.solve(Eigen::Vector4d(0, 0, 0, 1));
    EXPECT_LT((pulled - Eigen::Vector4d(1, 2, 3, 4)).norm(), 1e-13);
}

// Held at one node, the mesh may only turn about it: one free motion, a
// rotation, however many unknowns (8,450 here) the mesh has.
TEST(TroubledStudies, AMeshHeldAtOneNodeHasOneFreeMotionTheTurnAboutIt) {
    const Mesh mesh = squareMesh(32, true);
    const Problem p = studyProblem(mesh, troubledStudy());
    const auto solved = solve(p);
    ASSERT_TRUE(std::holds_alternative<Unsolvable>(solved));
    const Unsolvable& no = std::get<Unsolvable>(solved);
    EXPECT_EQ(no.freeModes, 1);
    ASSERT_EQ(no.mode.size(), Eigen::Index(2 * p.nodes.size()));
    // u = -c (y - y0), v = c (x - x0) about the held node.
    const MappedPoint pivot = p.nodes[std::size_t(mesh.sets.at("clamped").front())];
    const MappedPoint far = p.nodes.back();
    const double c = no.mode(Eigen::Index(2 * p.nodes.size() - 1)) / (far.x - pivot.x);
    double off = 0;
    for (std::size_t n = 0; n < p.nodes.size(); ++n) {
        off = std::max(off, std::fabs(no.mode(Eigen::Index(2 * n)) + c * (p.nodes[n].y - pivot.y)));
        off = std::max(off, std::fabs(no.mode(Eigen::Index(2 * n + 1)) - c * (p.nodes[n].x - pivot.x)));
    }
    EXPECT_LT(off, 1e-9) << "not a rotation about the held node";
}

// 800 times longer than deep, the cantilever's end deflects as beam theory
// says, PL^3 / 3EI with Timoshenko's shear term, and the answer says that
// it lost digits to the system's condition.
TEST(TroubledStudies, ASlenderCantileverSolvesAsBeamTheoryWithAWarning) {
    for (const int slenderness : {8, 800}) {
        SCOPED_TRACE(slenderness);
        const Mesh mesh = cantileverMesh(slenderness);
        const Study study = troubledStudy();
        const Problem p = studyProblem(mesh, study);
        const auto solved = solve(p);
        ASSERT_TRUE(std::holds_alternative<Solution>(solved));
        const Solution& s = std::get<Solution>(solved);
        const double L = 32000, h = L / slenderness, E = study.material.E, nu = study.material.nu;
        const double I = h * h * h / 12, P = study.resultant;
        const double beam = P * L * L * L / (3 * E * I) + (4 + 5 * nu) * P * L / (2 * E * h);
        const Figures f = figuresOf(p, study, s, mesh);
        ASSERT_TRUE(f.point);
        EXPECT_NEAR((*f.point)[1] / beam, 1, slenderness == 800 ? 3e-4 : 2e-3);
        EXPECT_EQ(s.smallestShare < IllConditionedShare, slenderness == 800) << s.smallestShare;
    }
}

}  // namespace
