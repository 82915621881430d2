#include "StressField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

double stressComponent(const Eigen::Vector3d& s, StressComponent component, const Elasticity& material) {
    switch (component) {
        case StressComponent::SigmaX: return s(0);
        case StressComponent::SigmaY: return s(1);
        case StressComponent::TauXY: return s(2);
        case StressComponent::VonMises: break;
    }
    const double z = material.analysis == Analysis::PlaneStrain ? material.nu * (s(0) + s(1)) : 0;
    const double a = s(0) - s(1), b = s(1) - z, c = z - s(0);
    return std::sqrt((a * a + b * b + c * c) / 2 + 3 * s(2) * s(2));
}

// An element's stress at a node where its det J is not positive (the
// corner of a quarter-point element, or a corner bent inwards) has no
// value: the node takes its other elements' stresses there, or, with none,
// the mean of its elements' stresses at their Gauss points.
std::vector<Eigen::Vector3d> averagedNodalStresses(const Problem& problem, const Solution& solution) {
    std::vector<Eigen::Vector3d> sums(problem.nodes.size(), Eigen::Vector3d::Zero());
    std::vector<int> counts(problem.nodes.size(), 0);
    bool uncovered = false;
    for (int e = 0; e < int(problem.elements.size()); ++e) {
        const MeshElement& element = problem.elements[std::size_t(e)];
        const std::vector<MappedPoint> nodes = elementNodes(problem, e);
        const SolvedElement solved(*element.kind, nodes, problem.material, problem.formulation, elementDisplacements(problem, solution, e));
        for (std::size_t k = 0; k < element.nodes.size(); ++k) {
            const NaturalNode& at = element.kind->table[k];
            try {
                sums[std::size_t(element.nodes[k])] += solved.stressAt(at.xi, at.eta);
                ++counts[std::size_t(element.nodes[k])];
            } catch (const std::domain_error&) {
                uncovered = true;
            }
        }
    }
    if (uncovered) {
        std::vector<Eigen::Vector3d> gaussSums(problem.elements.size(), Eigen::Vector3d::Zero());
        std::vector<int> gaussCounts(problem.elements.size(), 0);
        for (const GaussStress& g : gaussStresses(problem, solution)) {
            gaussSums[std::size_t(g.element)] += g.stress;
            ++gaussCounts[std::size_t(g.element)];
        }
        for (std::size_t e = 0; e < problem.elements.size(); ++e)
            for (int n : problem.elements[e].nodes)
                if (counts[std::size_t(n)] <= 0 && gaussCounts[e]) {
                    sums[std::size_t(n)] += gaussSums[e] / gaussCounts[e];
                    --counts[std::size_t(n)];  // counted apart, as negative
                }
    }
    for (std::size_t n = 0; n < sums.size(); ++n)
        if (counts[n]) sums[n] /= std::abs(counts[n]);
    return sums;
}

namespace {

// The fitted polynomial's first `count` terms at (x, y), relative to the
// patch's node and scaled by its size (ElementKind::recoveryTerms).
Eigen::VectorXd terms(int count, double x, double y) {
    Eigen::VectorXd p(9);
    p << 1, x, y, x * x, x * y, y * y, x * x * y, x * y * y, x * x * y * y;
    return p.head(count);
}

}  // namespace

std::vector<Eigen::Vector3d> patchRecoveredStresses(const Problem& problem, const std::vector<GaussStress>& gauss) {
    std::vector<std::vector<int>> elementsOf(problem.nodes.size());
    for (int e = 0; e < int(problem.elements.size()); ++e)
        for (int n : problem.elements[std::size_t(e)].nodes) elementsOf[std::size_t(n)].push_back(e);
    std::vector<std::vector<const GaussStress*>> pointsOf(problem.elements.size());
    for (const GaussStress& g : gauss) pointsOf.at(std::size_t(g.element)).push_back(&g);
    std::vector<Eigen::Vector3d> recovered(problem.nodes.size(), Eigen::Vector3d::Zero());
    for (std::size_t n = 0; n < problem.nodes.size(); ++n) {
        if (elementsOf[n].empty()) continue;
        const MappedPoint centre = problem.nodes[n];
        std::vector<const GaussStress*> points;
        int count = 3;  // terms of the polynomial fitted
        for (int e : elementsOf[n]) {
            points.insert(points.end(), pointsOf[std::size_t(e)].begin(), pointsOf[std::size_t(e)].end());
            count = std::max(count, problem.elements[std::size_t(e)].kind->recoveryTerms);
        }
        double size = 0;
        for (const GaussStress* g : points) size = std::max({size, std::fabs(g->x - centre.x), std::fabs(g->y - centre.y)});
        if (!(size > 0)) size = 1;
        // A patch with fewer points than the polynomial has terms (an
        // element alone at a corner) is fitted by a plane, or with fewer
        // points still (a one-point rule) by its mean.
        if (int(points.size()) < count) count = points.size() >= 3 ? 3 : 1;
        Eigen::MatrixXd A(Eigen::Index(points.size()), count);
        Eigen::MatrixXd b(Eigen::Index(points.size()), 3);
        for (std::size_t k = 0; k < points.size(); ++k) {
            A.row(Eigen::Index(k)) = terms(count, (points[k]->x - centre.x) / size, (points[k]->y - centre.y) / size).transpose();
            b.row(Eigen::Index(k)) = points[k]->stress.transpose();
        }
        // Points in a line (a corner's patch of a plane) leave the fit of smallest norm.
        const Eigen::MatrixXd a = A.completeOrthogonalDecomposition().solve(b);
        recovered[n] = a.row(0).transpose();  // the polynomial at the node itself
    }
    return recovered;
}

StressField::StressField(const Problem& problem, const Solution& solution, StressRecovery recovery)
    : problem_(problem), recovery_(recovery), gauss_(gaussStresses(problem, solution)) {
    firstPoint_.assign(problem.elements.size() + 1, gauss_.size());
    for (std::size_t k = gauss_.size(); k-- > 0;) firstPoint_[std::size_t(gauss_[k].element)] = k;
    for (std::size_t e = problem.elements.size(); e-- > 0;) firstPoint_[e] = std::min(firstPoint_[e], firstPoint_[e + 1]);
    if (recovery == StressRecovery::NodalAverage) nodal_ = averagedNodalStresses(problem, solution);
    if (recovery == StressRecovery::PatchRecovery) nodal_ = patchRecoveredStresses(problem, gauss_);
}

Eigen::Vector3d StressField::at(int element, double xi, double eta) const {
    if (recovery_ == StressRecovery::GaussPoints) {
        const GaussStress* nearest = nullptr;
        double distance = std::numeric_limits<double>::infinity();
        for (std::size_t k = firstPoint_.at(std::size_t(element)); k < firstPoint_[std::size_t(element) + 1]; ++k) {
            const double d = std::hypot(gauss_[k].xi - xi, gauss_[k].eta - eta);
            if (d < distance) distance = d, nearest = &gauss_[k];
        }
        return nearest ? nearest->stress : Eigen::Vector3d::Zero();
    }
    const MeshElement& e = problem_.elements.at(std::size_t(element));
    const NodeValues N = e.kind->shapeFunctions(xi, eta);
    Eigen::Vector3d s = Eigen::Vector3d::Zero();
    for (std::size_t k = 0; k < e.nodes.size(); ++k) s += N[std::size_t(e.kind->table[k].number - 1)] * nodal_[std::size_t(e.nodes[k])];
    return s;
}
