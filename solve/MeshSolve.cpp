#include "MeshSolve.h"

#include "UserText.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseQR>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

std::vector<MappedPoint> elementNodes(const Problem& problem, int e) {
    std::vector<MappedPoint> nodes;
    for (int n : problem.elements.at(std::size_t(e)).nodes) nodes.push_back(problem.nodes.at(std::size_t(n)));
    return nodes;
}

Eigen::VectorXd elementDisplacements(const Problem& problem, const Solution& solution, int e) {
    const std::vector<int>& nodes = problem.elements.at(std::size_t(e)).nodes;
    Eigen::VectorXd u(Eigen::Index(2 * nodes.size()));
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        u(Eigen::Index(2 * k)) = solution.displacements(2 * nodes[k]);
        u(Eigen::Index(2 * k + 1)) = solution.displacements(2 * nodes[k] + 1);
    }
    return u;
}

namespace {

// Each element's stiffness, in the mesh's numbering of degrees of freedom.
struct ElementMatrix {
    std::vector<Eigen::Index> dofs;
    Eigen::MatrixXd K;
};

std::vector<ElementMatrix> elementMatrices(const Problem& problem) {
    std::vector<ElementMatrix> matrices;
    matrices.reserve(problem.elements.size());
    for (int e = 0; e < int(problem.elements.size()); ++e) {
        const MeshElement& element = problem.elements[std::size_t(e)];
        ElementMatrix m;
        try {
            m.K = elementStiffness(*element.kind, elementNodes(problem, e), problem.material, problem.formulation);
        } catch (const std::domain_error&) {
            throw ShownError<std::domain_error>(
                bothTexts("Study", "element %1 is degenerate, folded or mirrored: det J is not positive at its Gauss points"), {std::to_string(e + 1)});
        }
        for (int n : element.nodes) m.dofs.push_back(2 * n), m.dofs.push_back(2 * n + 1);
        matrices.push_back(std::move(m));
    }
    return matrices;
}

// How many motions take no energy: the dimension of K's null space, from
// a rank-revealing QR factorisation, which only a system that failed to
// factor pays for; and one of those motions. With K P = Q R and R's first
// `rank` columns independent, y = (-R11^-1 R12 e1, e1) has R y = 0, so
// x = P y has K x = 0.
std::pair<int, Eigen::VectorXd> nullSpace(const Eigen::SparseMatrix<double>& K) {
    Eigen::SparseMatrix<double> compressed = K;
    compressed.makeCompressed();
    Eigen::SparseQR<Eigen::SparseMatrix<double>, Eigen::COLAMDOrdering<int>> qr;
    double largest = 0;
    for (int c = 0; c < compressed.outerSize(); ++c)
        for (Eigen::SparseMatrix<double>::InnerIterator it(compressed, c); it; ++it) largest = std::max(largest, std::fabs(it.value()));
    qr.setPivotThreshold(1e-10 * largest);
    qr.compute(compressed);
    const Eigen::Index rank = qr.rank(), size = K.rows();
    const int count = std::max(1, int(size - rank));
    if (qr.info() != Eigen::Success || rank >= size) return {count, Eigen::VectorXd()};
    const Eigen::SparseMatrix<double> R = qr.matrixR();
    const Eigen::SparseMatrix<double> R11 = R.topLeftCorner(rank, rank);
    const Eigen::VectorXd R12 = Eigen::VectorXd(R.col(rank)).head(rank);
    Eigen::VectorXd y = Eigen::VectorXd::Zero(size);
    y.head(rank) = -R11.triangularView<Eigen::Upper>().solve(R12);
    y(rank) = 1;
    Eigen::VectorXd x = qr.colsPermutation() * y;
    // A mode the rounding spoilt is not drawn.
    const double scale = x.cwiseAbs().maxCoeff();
    if (!(scale > 0) || !std::isfinite(scale) || !((K.selfadjointView<Eigen::Lower>() * x).norm() <= 1e-6 * largest * x.norm()))
        return {count, Eigen::VectorXd()};
    return {count, x / scale};
}

// The held degrees of freedom at their values, the forces, and the free
// ones numbered in order (-1 for a held one).
struct Loading {
    Eigen::VectorXd u, f;
    std::vector<bool> held;
    std::vector<Eigen::Index> freeIndex;
    Eigen::Index free = 0;
};

Loading loadingOf(const Problem& problem) {
    const Eigen::Index size = Eigen::Index(2 * problem.nodes.size());
    Loading l{Eigen::VectorXd::Zero(size), Eigen::VectorXd::Zero(size), std::vector<bool>(std::size_t(size), false),
              std::vector<Eigen::Index>(std::size_t(size), -1)};
    for (const Support& s : problem.supports) {
        l.held[std::size_t(2 * s.node + s.dof)] = true;
        l.u(2 * s.node + s.dof) = s.value;
    }
    for (const NodalForce& force : problem.forces) {
        l.f(2 * force.node) += force.fx;
        l.f(2 * force.node + 1) += force.fy;
    }
    for (Eigen::Index k = 0; k < size; ++k)
        if (!l.held[std::size_t(k)]) l.freeIndex[std::size_t(k)] = l.free++;
    return l;
}

// K_ff u_f = f_f - K_fh u_h, assembled straight from the elements; the
// factorisation reads the lower triangle only.
std::pair<Eigen::SparseMatrix<double>, Eigen::VectorXd> freeSystem(const std::vector<ElementMatrix>& matrices, const Loading& l) {
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(l.free);
    for (Eigen::Index k = 0; k < l.u.size(); ++k)
        if (l.freeIndex[std::size_t(k)] >= 0) rhs(l.freeIndex[std::size_t(k)]) = l.f(k);
    std::vector<Eigen::Triplet<double>> entries;
    for (const ElementMatrix& m : matrices)
        for (std::size_t r = 0; r < m.dofs.size(); ++r) {
            const Eigen::Index fr = l.freeIndex[std::size_t(m.dofs[r])];
            if (fr < 0) continue;
            for (std::size_t c = 0; c < m.dofs.size(); ++c) {
                const Eigen::Index fc = l.freeIndex[std::size_t(m.dofs[c])];
                const double k = m.K(Eigen::Index(r), Eigen::Index(c));
                if (fc < 0)
                    rhs(fr) -= k * l.u(m.dofs[c]);
                else if (fr >= fc)
                    entries.emplace_back(fr, fc, k);
            }
        }
    Eigen::SparseMatrix<double> Kff(l.free, l.free);
    Kff.setFromTriplets(entries.begin(), entries.end());
    return {std::move(Kff), std::move(rhs)};
}

Unsolvable unsolvable(const Eigen::SparseMatrix<double>& Kff, const Loading& l) {
    const auto [count, free] = nullSpace(Kff);
    Unsolvable no{count, {}};
    if (free.size() == 0) return no;
    no.mode = Eigen::VectorXd::Zero(l.u.size());
    for (Eigen::Index k = 0; k < l.u.size(); ++k)
        if (l.freeIndex[std::size_t(k)] >= 0) no.mode(k) = free(l.freeIndex[std::size_t(k)]);
    return no;
}

}  // namespace

std::variant<Solution, Unsolvable> solve(const Problem& problem) {
    const std::vector<ElementMatrix> matrices = elementMatrices(problem);
    Loading l = loadingOf(problem);
    if (l.free > 0) {
        const auto [Kff, rhs] = freeSystem(matrices, l);
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> factor(Kff);
        // A motion that takes no energy shows as a pivot that is 0 to rounding.
        const Eigen::VectorXd pivots = factor.info() == Eigen::Success ? Eigen::VectorXd(factor.vectorD()) : Eigen::VectorXd();
        const double largest = pivots.size() ? pivots.cwiseAbs().maxCoeff() : 0;
        const int zero = int((pivots.array().abs() <= 1e-10 * largest).count());
        if (factor.info() != Eigen::Success || zero > 0 || !(largest > 0))
            return unsolvable(Eigen::SparseMatrix<double>(Kff.selfadjointView<Eigen::Lower>()), l);
        const Eigen::VectorXd uf = factor.solve(rhs);
        for (Eigen::Index k = 0; k < l.u.size(); ++k)
            if (l.freeIndex[std::size_t(k)] >= 0) l.u(k) = uf(l.freeIndex[std::size_t(k)]);
    }
    // K u, element by element: the energy, and at the held degrees of
    // freedom the supports' forces.
    Eigen::VectorXd Ku = Eigen::VectorXd::Zero(l.u.size());
    for (const ElementMatrix& m : matrices) {
        Eigen::VectorXd ue(Eigen::Index(m.dofs.size()));
        for (std::size_t k = 0; k < m.dofs.size(); ++k) ue(Eigen::Index(k)) = l.u(m.dofs[k]);
        const Eigen::VectorXd fe = m.K * ue;
        for (std::size_t k = 0; k < m.dofs.size(); ++k) Ku(m.dofs[k]) += fe(Eigen::Index(k));
    }
    Solution solution;
    solution.displacements = l.u;
    solution.energy = l.u.dot(Ku) / 2;
    for (Eigen::Index k = 0; k < l.u.size(); ++k)
        if (l.held[std::size_t(k)]) solution.reaction[std::size_t(k % 2)] += Ku(k) - l.f(k);
    return solution;
}
