/*
 * Builds a plane element's stiffness matrix by Gauss integration, and recovers stress and strain
 * energy from solved displacements. A Formulation holds one choice per element kind, which sets
 * the integration rule and whether incompatible modes enrich the strain. elementStiffness
 * condenses those modes out; SolvedElement and elementStrainEnergy later recover them from the
 * same blocks, so their strains belong to the stiffness that was solved with. A det J that is not
 * positive ends in std::domain_error, except in ruleStiffness, which accepts either orientation
 * and returns none.
 */
#include "PlaneElasticity.h"

#include "ElementMath.h"
#include "GaussRule.h"
#include "UserText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// At a point of the element: det J, and B (3 x 2n) in the order asked.
struct PointB {
    // Signed: negative for a clockwise element, which only Orientation::EitherWay lets through.
    double detJ;
    Eigen::MatrixXd B;
};

enum class Orientation { CounterClockwise, EitherWay };

// None where det J is 0, or negative when only counter-clockwise is accepted.
std::optional<PointB> pointB(const Element& element, double xi, double eta, Orientation accepted, DofOrder order) {
    const std::optional<Gradients> g = gradientsAt(element, xi, eta);
    // Written as !(detJ > 0) so that a NaN is refused as well.
    if (!g || (accepted == Orientation::CounterClockwise && !(g->detJ > 0))) return std::nullopt;
    return PointB{g->detJ, strainDisplacement(*g, element.kind(), order)};
}

// The solver's: its degrees of freedom in table order, and det J positive.
PointB positivePointB(const Element& element, double xi, double eta) {
    std::optional<PointB> p = pointB(element, xi, eta, Orientation::CounterClockwise, DofOrder::Table);
    if (!p) throw ShownError<std::domain_error>(bothTexts("Study", "det J is not positive inside an element"));
    return std::move(*p);
}

// The Gauss rule's sum of B^T D B |det J| t.
std::optional<Eigen::MatrixXd> integratedStiffness(const Element& element, const Elasticity& material, int rule, Orientation accepted,
                                                   DofOrder order) {
    const Eigen::Matrix3d D = elasticityMatrix(material);
    const Eigen::Index size = 2 * element.nodeCount();
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(size, size);
    for (const GaussPoint& g : gaussRule(rule)) {
        const std::optional<PointB> p = pointB(element, g.xi, g.eta, accepted, order);
        if (!p) return std::nullopt;
        // B comes from the true gradients whichever way the nodes run, so only the area weight
        // needs its sign removed; a negative weight would turn K negative.
        K += (g.weight * std::fabs(p->detJ) * material.thickness) * p->B.transpose() * D * p->B;
    }
    return K;
}

bool incompatible(const ElementKind& kind, const Formulation& f) { return formulationOf(kind, f).modes != IncompatibleModes::None; }

// The B of Wilson's two incompatible modes 1 - xi^2 and 1 - eta^2 (3 x 4).
// Q6 takes J at the point. QM6 takes J at the centre and scales by
// det J0 / det J, Taylor's correction, so that the modes' strains integrate
// to zero over the element and a constant strain is reproduced exactly.
Eigen::Matrix<double, 3, 4> incompatibleB(const Element& element, const Formulation& f, double xi, double eta, double detJ) {
    const bool corrected = formulationOf(element.kind(), f).modes == IncompatibleModes::Taylor;
    const Jacobian j = corrected ? element.jacobian(0, 0) : element.jacobian(xi, eta);
    Eigen::Matrix2d J;
    // Rows are the natural directions, so the inverse turns (d/dxi, d/deta) into (d/dx, d/dy). A 4
    // x 2 rectangle has J = diag(2, 1): at xi = 0.5 the first mode's (-1, 0) becomes g = (-0.5,
    // 0).
    J << j.dxdXi, j.dydXi, j.dxdEta, j.dydEta;
    const Eigen::Matrix2d inverse = J.inverse();
    // The integration weight carries det J, which this ratio cancels to the constant det J0. What
    // remains is linear in xi or eta and sums to zero over the symmetric Gauss points.
    const double scale = corrected ? j.det() / detJ : 1;
    Eigen::Matrix<double, 3, 4> B = Eigen::Matrix<double, 3, 4>::Zero();
    const std::array<Eigen::Vector2d, 2> natural{Eigen::Vector2d(-2 * xi, 0), Eigen::Vector2d(0, -2 * eta)};
    for (int m = 0; m < 2; ++m) {
        const Eigen::Vector2d g = scale * (inverse * natural[std::size_t(m)]);
        // Each mode has two amplitudes, its x displacement in column 2m and its y displacement in
        // column 2m + 1; the third row is the engineering shear strain.
        B(0, 2 * m) = g.x();
        B(1, 2 * m + 1) = g.y();
        B(2, 2 * m) = g.y();
        B(2, 2 * m + 1) = g.x();
    }
    return B;
}

// The incompatible modes' blocks, for condensing them out; table order.
struct IncompatibleBlocks {
    // The fixed sizes, 4 amplitudes against 8 displacements, limit incompatible modes to four-node
    // kinds.
    Eigen::Matrix4d Kii;
    Eigen::Matrix<double, 4, 8> Kic;
};

// Kcc is the plain displacement stiffness, wanted only when building K; pass null when recovering
// the modes. The rule is fixed at gaussRule(2), while elementStrainEnergy uses the formulation's
// own, so the energy matches the condensed stiffness only where that rule is 2 too.
IncompatibleBlocks incompatibleBlocks(const Element& element, const Elasticity& material, const Formulation& f,
                                      Eigen::Matrix<double, 8, 8>* Kcc) {
    const Eigen::Matrix3d D = elasticityMatrix(material);
    IncompatibleBlocks blocks{Eigen::Matrix4d::Zero(), Eigen::Matrix<double, 4, 8>::Zero()};
    if (Kcc) Kcc->setZero();
    for (const GaussPoint& g : gaussRule(2)) {
        const PointB p = positivePointB(element, g.xi, g.eta);
        const Eigen::Matrix<double, 3, 4> Bi = incompatibleB(element, f, g.xi, g.eta, p.detJ);
        const double w = g.weight * p.detJ * material.thickness;
        blocks.Kii += w * Bi.transpose() * D * Bi;
        blocks.Kic += w * Bi.transpose() * D * p.B;
        if (Kcc) *Kcc += w * p.B.transpose() * D * p.B;
    }
    return blocks;
}

}  // namespace

Eigen::Matrix3d elasticityMatrix(const Elasticity& m) {
    Eigen::Matrix3d D = Eigen::Matrix3d::Zero();
    if (m.analysis == Analysis::PlaneStress) {
        const double c = m.E / (1 - m.nu * m.nu);
        // With E = 15 and nu = 0.25, c is 16 and D has 16 on the diagonal, 4 beside it and a shear
        // term of 6, which is E / (2 (1 + nu)).
        D << c, c * m.nu, 0, c * m.nu, c, 0, 0, 0, c * (1 - m.nu) / 2;
    } else {
        // The same material gives c = 24, so 18, 6 and again 6 for shear. The divisor 1 - 2 nu
        // requires nu below 0.5.
        const double c = m.E / ((1 + m.nu) * (1 - 2 * m.nu));
        D << c * (1 - m.nu), c * m.nu, 0, c * m.nu, c * (1 - m.nu), 0, 0, 0, c * (1 - 2 * m.nu) / 2;
    }
    return D;
}

Formulation::Formulation() {
    for (const ElementKind* kind : elementKinds()) choices_[kind->fileName] = kind->formulations.initial;
}

// Choices are keyed by fileName, so kinds sharing one would share a choice. A kind that has no
// entry falls back to its initial choice.
int Formulation::choiceOf(const ElementKind& kind) const {
    const auto found = choices_.find(kind.fileName);
    return found == choices_.end() ? kind.formulations.initial : found->second;
}

void Formulation::choose(const ElementKind& kind, int choice) {
    // This check is what lets formulationOf index the choices unchecked; a kind's initial choice
    // does not pass through it and must be valid by itself.
    if (choice < 0 || choice >= int(kind.formulations.choices.size())) throw std::out_of_range("no such formulation of the kind");
    choices_[kind.fileName] = choice;
}

// The reference points into `kind`, which must outlive it.
const KindFormulation& formulationOf(const ElementKind& kind, const Formulation& f) {
    return kind.formulations.choices[std::size_t(f.choiceOf(kind))];
}

// Takes `f` by value, so the caller's formulation keeps its choice.
Formulation withChoice(const ElementKind& kind, Formulation f, int choice) {
    f.choose(kind, choice);
    return f;
}

int stiffnessRule(const ElementKind& kind, const Formulation& f) { return formulationOf(kind, f).rule; }

Eigen::MatrixXd elementStiffness(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material,
                                 const Formulation& formulation) {
    const Element element(kind, nodes);
    Eigen::MatrixXd K;
    if (incompatible(kind, formulation)) {
        Eigen::Matrix<double, 8, 8> Kcc;
        const IncompatibleBlocks b = incompatibleBlocks(element, material, formulation, &Kcc);
        // No force acts on the modes, so Kii a = -Kic u; putting that a back leaves this matrix.
        // In scalars, Kcc = 5, Kic = 2 and Kii = 4 give a = -0.5 for u = 1, and K = 5 - 2 * 2 / 4
        // = 4.
        K = Kcc - b.Kic.transpose() * b.Kii.ldlt().solve(b.Kic);
    } else {
        std::optional<Eigen::MatrixXd> full =
            integratedStiffness(element, material, stiffnessRule(kind, formulation), Orientation::CounterClockwise, DofOrder::Table);
        if (!full) throw ShownError<std::domain_error>(bothTexts("Study", "det J is not positive inside an element"));
        K = std::move(*full);
    }
    return K;
}

// Rows and columns follow DofOrder::NodeNumber, not the table order of elementStiffness, so the
// two matrices cannot be compared or added entry by entry without reordering.
std::optional<Eigen::MatrixXd> ruleStiffness(const Element& element, const Elasticity& material, int rule) {
    return integratedStiffness(element, material, rule, Orientation::EitherWay, DofOrder::NodeNumber);
}

namespace {

// Q6's and QM6's incompatible modes as the element's displacements (in
// table order) set them, 0 for the others.
Eigen::Vector4d incompatibleModes(const Element& element, const Elasticity& material, const Formulation& formulation,
                                  const Eigen::VectorXd& displacements) {
    if (!incompatible(element.kind(), formulation)) return Eigen::Vector4d::Zero();
    const IncompatibleBlocks b = incompatibleBlocks(element, material, formulation, nullptr);
    // The same condition that condensed the modes out of K, now solved for their amplitudes.
    return -b.Kii.ldlt().solve(b.Kic * displacements);
}

// The strain at (xi, eta), from the nodes' displacements (table order) and the incompatible modes, and det J there.
std::pair<Eigen::Vector3d, double> strainAt(const Element& element, const Formulation& formulation, const Eigen::VectorXd& displacements,
                                            const Eigen::Vector4d& modes, double xi, double eta) {
    const PointB p = positivePointB(element, xi, eta);
    Eigen::Vector3d strain = p.B * displacements;
    if (incompatible(element.kind(), formulation)) strain += incompatibleB(element, formulation, xi, eta, p.detJ) * modes;
    return {strain, p.detJ};
}

}  // namespace

// modes_ is computed from element_ and u_, so the class must declare it after both: members
// initialise in declaration order, whatever this list says. Solving the modes once here keeps each
// stressAt to a single strain evaluation.
SolvedElement::SolvedElement(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material, const Formulation& formulation,
                             const Eigen::VectorXd& displacements)
    : element_(kind, nodes),
      formulation_(formulation),
      D_(elasticityMatrix(material)),
      u_(displacements),
      modes_(incompatibleModes(element_, material, formulation, u_)) {}

Eigen::Vector3d SolvedElement::stressAt(double xi, double eta) const { return D_ * strainAt(element_, formulation_, u_, modes_, xi, eta).first; }

// Builds and solves the element anew on each call; for several points of one element, keep a
// SolvedElement.
Eigen::Vector3d elementStress(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material,
                              const Formulation& formulation, const Eigen::VectorXd& displacements, double xi, double eta) {
    return SolvedElement(kind, nodes, material, formulation, displacements).stressAt(xi, eta);
}

double elementStrainEnergy(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material,
                           const Formulation& formulation, const Eigen::VectorXd& displacements) {
    const Element element(kind, nodes);
    const Eigen::VectorXd& u = displacements;
    const Eigen::Matrix3d D = elasticityMatrix(material);
    const Eigen::Vector4d modes = incompatibleModes(element, material, formulation, u);
    double energy = 0;
    for (const GaussPoint& g : gaussRule(stiffnessRule(kind, formulation))) {
        const auto [strain, detJ] = strainAt(element, formulation, u, modes, g.xi, g.eta);
        // The half makes this the energy itself; solve's strainEnergyOf doubles it to get x^T K x.
        energy += g.weight * detJ * material.thickness * strain.dot(D * strain) / 2;
    }
    return energy;
}
