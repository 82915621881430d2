#include "MeshSolve.h"

#include "FreeMotionLdlt.h"
#include "UserText.h"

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
                bothTexts("Study", "element %1, the file's mesh.elements[%2], is degenerate, folded or mirrored: det J is not positive at its Gauss points"),
                {std::to_string(e + 1), std::to_string(e)});
        }
        for (int n : element.nodes) m.dofs.push_back(2 * n), m.dofs.push_back(2 * n + 1);
        matrices.push_back(std::move(m));
    }
    return matrices;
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

// x^T K_ff x of a motion of the free unknowns, from the elements' strains.
FreeMotionLdlt::MotionEnergy strainEnergyOf(const Problem& problem, const Loading& l) {
    return [&problem, &l](const Eigen::VectorXd& free) {
        double energy = 0;
        for (int e = 0; e < int(problem.elements.size()); ++e) {
            const MeshElement& element = problem.elements[std::size_t(e)];
            Eigen::VectorXd u = Eigen::VectorXd::Zero(Eigen::Index(2 * element.nodes.size()));
            for (std::size_t k = 0; k < 2 * element.nodes.size(); ++k) {
                const Eigen::Index at = l.freeIndex[std::size_t(2 * element.nodes[k / 2]) + k % 2];
                if (at >= 0) u(Eigen::Index(k)) = free(at);
            }
            energy += 2 * elementStrainEnergy(*element.kind, elementNodes(problem, e), problem.material, problem.formulation, u);
        }
        return energy;
    };
}

// b - K x, each sum carried in extended precision: refined by it, the
// answer of a stiff, slender system wins back the digits that the rounding
// of its factor cost, as long as the factor keeps any.
Eigen::VectorXd residual(const Eigen::SparseMatrix<double>& lower, const Eigen::VectorXd& b, const Eigen::VectorXd& x) {
    std::vector<long double> sums(std::size_t(b.size()), 0.0L);
    for (int c = 0; c < lower.outerSize(); ++c)
        for (Eigen::SparseMatrix<double>::InnerIterator it(lower, c); it; ++it) {
            const Eigen::Index r = it.row();
            sums[std::size_t(r)] += static_cast<long double>(it.value()) * x(c);
            if (r != c) sums[std::size_t(c)] += static_cast<long double>(it.value()) * x(r);
        }
    Eigen::VectorXd left(b.size());
    for (Eigen::Index k = 0; k < b.size(); ++k) left(k) = double(static_cast<long double>(b(k)) - sums[std::size_t(k)]);
    return left;
}

// The free motions the factor found, and the first of them in the mesh's
// numbering, 0 where held; none where rounding spoilt it.
Unsolvable unsolvable(const FreeMotionLdlt& factor, const Eigen::SparseMatrix<double>& Kff, const Loading& l) {
    Unsolvable no{factor.freeCount(), {}};
    const Eigen::VectorXd free = factor.freeMotion(0);
    const double scale = free.cwiseAbs().maxCoeff();
    double largest = 0;
    for (int c = 0; c < Kff.outerSize(); ++c)
        for (Eigen::SparseMatrix<double>::InnerIterator it(Kff, c); it; ++it) largest = std::max(largest, std::fabs(it.value()));
    // A free motion meets no force: K x is 0 to rounding.
    const double force = (Kff.selfadjointView<Eigen::Lower>() * free).norm();
    if (!(scale > 0) || !std::isfinite(scale) || !(force <= 1e-6 * largest * free.norm())) return no;
    no.mode = Eigen::VectorXd::Zero(l.u.size());
    for (Eigen::Index k = 0; k < l.u.size(); ++k)
        if (l.freeIndex[std::size_t(k)] >= 0) no.mode(k) = free(l.freeIndex[std::size_t(k)]) / scale;
    return no;
}

}  // namespace

std::variant<Solution, Unsolvable> solve(const Problem& problem) {
    const std::vector<ElementMatrix> matrices = elementMatrices(problem);
    Loading l = loadingOf(problem);
    double smallestShare = 1;
    if (l.free > 0) {
        const auto [Kff, rhs] = freeSystem(matrices, l);
        const FreeMotionLdlt factor(Kff, strainEnergyOf(problem, l));
        if (factor.freeCount() > 0) return unsolvable(factor, Kff, l);
        smallestShare = factor.smallestShare();
        Eigen::VectorXd uf = factor.solve(rhs);
        for (int step = 0; step < 4; ++step) {
            const Eigen::VectorXd correction = factor.solve(residual(Kff, rhs, uf));
            uf += correction;
            if (!(correction.norm() > 1e-15 * uf.norm())) break;
        }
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
    // The study's numbers are bounded so that this does not happen; should
    // it, no answer is better than one that is not a number.
    if (!l.u.allFinite() || !Ku.allFinite())
        throw ShownError<std::domain_error>(bothTexts("Study", "the answer is not a finite number: the study's sizes are beyond what the solve carries"));
    Solution solution;
    solution.displacements = l.u;
    solution.smallestShare = smallestShare;
    solution.energy = l.u.dot(Ku) / 2;
    for (Eigen::Index k = 0; k < l.u.size(); ++k)
        if (l.held[std::size_t(k)]) {
            const double force = Ku(k) - l.f(k);
            solution.reaction[std::size_t(k % 2)] += force;
            double& largest = solution.largestReactionTerm[std::size_t(k % 2)];
            largest = std::max(largest, std::fabs(force));
        }
    return solution;
}
