/*
 * Integrates the stiffness of a plane element and recovers stress and strain energy from its nodal
 * displacements. All three rest on strainDisplacement, which turns the node positions into det J
 * and B at one point and throws where the mapping is not positive there. For Q6 and QM6 the
 * stiffness has four extra unknowns eliminated from it, and stress and energy work them out again
 * from the same blocks, so the results stay consistent with the matrix that was solved. Nothing is
 * kept between calls, so the caller must pass the same nodes, material and formulation each time.
 */
#include "PlaneElasticity.h"

#include "GaussRule.h"
#include "UserText.h"

#include <cmath>
#include <stdexcept>

namespace {

// At a point of the element: det J, and B (3 x 2n) in table order.
struct PointB {
    double detJ;
    Eigen::MatrixXd B;
};

// Sums J over the nodes, inverts it in closed form and turns the natural derivatives into x and y
// derivatives. Nodes and the columns of B follow the table position k, while the derivative arrays
// are indexed by the node's number less one; mixing the two would pair a node with another node's
// shape function.
PointB strainDisplacement(const ElementKind& kind, std::span<const MappedPoint> nodes, double xi, double eta) {
    const ShapeDerivatives d = kind.shapeDerivatives(xi, eta);
    double a = 0, b = 0, c = 0, e = 0;  // J = [dx/dxi dy/dxi; dx/deta dy/deta]
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const std::size_t n = std::size_t(kind.table[k].number - 1);
        a += d.dXi[n] * nodes[k].x, b += d.dXi[n] * nodes[k].y;
        c += d.dEta[n] * nodes[k].x, e += d.dEta[n] * nodes[k].y;
    }
    const double det = a * e - b * c;
    // Written as a negation so that a NaN determinant is refused too, and placed before the
    // divisions by det. averagedNodalStresses catches this exception to treat a node that has no
    // stress in this element.
    if (!(det > 0)) throw ShownError<std::domain_error>(bothTexts("Study", "det J is not positive inside an element"));
    PointB p{det, Eigen::MatrixXd::Zero(3, Eigen::Index(2 * nodes.size()))};
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const std::size_t n = std::size_t(kind.table[k].number - 1);
        // The rows of J's inverse, (e, -b) and (-c, a) over det, applied to the natural
        // derivatives. For an upright rectangle 4 wide and 2 high, a = 2, e = 1, b = c = 0 and det
        // = 2, so dx is half of dXi and dy equals dEta.
        const double dx = (e * d.dXi[n] - b * d.dEta[n]) / det, dy = (-c * d.dXi[n] + a * d.dEta[n]) / det;
        const Eigen::Index u = Eigen::Index(2 * k), v = u + 1;
        p.B(0, u) = dx;
        p.B(1, v) = dy;
        // The third row gives the engineering shear strain du/dy + dv/dx, not half of it, which is
        // what the last diagonal entry of D expects.
        p.B(2, u) = dy;
        p.B(2, v) = dx;
    }
    return p;
}

// Stiffness, stress and energy all branch on this one test, so they agree on whether the extra
// modes exist. The fourNode setting has no effect on elements with eight or nine nodes.
bool incompatible(const ElementKind& kind, const Formulation& f) {
    return kind.nodeCount() == 4 && (f.fourNode == FourNodeFormulation::Q6 || f.fourNode == FourNodeFormulation::QM6);
}

// The B of Wilson's two incompatible modes 1 - xi^2 and 1 - eta^2 (3 x 4).
// Q6 takes J at the point. QM6 takes J at the centre and scales by
// det J0 / det J, Taylor's correction, so that the modes' strains integrate
// to zero over the element and a constant strain is reproduced exactly.
Eigen::Matrix<double, 3, 4> incompatibleB(std::span<const MappedPoint> nodes, const Formulation& f, double xi, double eta, double detJ) {
    auto jacobianAt = [&](double x, double y) {
        const ShapeDerivatives d = FourNodeQuad.shapeDerivatives(x, y);
        Eigen::Matrix2d J = Eigen::Matrix2d::Zero();
        for (std::size_t k = 0; k < 4; ++k) {
            const std::size_t n = std::size_t(FourNodeQuad.table[k].number - 1);
            J(0, 0) += d.dXi[n] * nodes[k].x, J(0, 1) += d.dXi[n] * nodes[k].y;
            J(1, 0) += d.dEta[n] * nodes[k].x, J(1, 1) += d.dEta[n] * nodes[k].y;
        }
        return J;
    };
    const bool corrected = f.fourNode == FourNodeFormulation::QM6;
    const Eigen::Matrix2d J = corrected ? jacobianAt(0, 0) : jacobianAt(xi, eta);
    const Eigen::Matrix2d inverse = J.inverse();
    // The division by det J cancels the det J in the integration weight, leaving terms linear in
    // xi and eta that sum to zero over the symmetric 2 x 2 points. On a parallelogram J is
    // constant, the scale is 1, and Q6 and QM6 coincide.
    const double scale = corrected ? J.determinant() / detJ : 1;
    Eigen::Matrix<double, 3, 4> B = Eigen::Matrix<double, 3, 4>::Zero();
    // The natural gradients of the two modes. Both vanish at the centre, so the modes add no
    // strain there.
    const std::array<Eigen::Vector2d, 2> natural{Eigen::Vector2d(-2 * xi, 0), Eigen::Vector2d(0, -2 * eta)};
    for (int m = 0; m < 2; ++m) {
        // J holds the xi derivatives in its first row and the eta derivatives in its second, so
        // its plain inverse, not the transpose, maps a natural gradient to x and y.
        const Eigen::Vector2d g = scale * (inverse * natural[std::size_t(m)]);
        B(0, 2 * m) = g.x();
        B(1, 2 * m + 1) = g.y();
        B(2, 2 * m) = g.y();
        B(2, 2 * m + 1) = g.x();
    }
    return B;
}

// The incompatible modes' blocks, for condensing them out.
struct IncompatibleBlocks {
    Eigen::Matrix4d Kii;
    // Rows belong to the four mode amplitudes, columns to the eight nodal displacements.
    Eigen::Matrix<double, 4, 8> Kic;
};

// Sums the blocks over the 2 x 2 rule, the one stiffnessRule gives for Q6 and QM6. Kcc may be null
// when only the modes are wanted.
IncompatibleBlocks incompatibleBlocks(std::span<const MappedPoint> nodes, const Elasticity& material, const Formulation& f,
                                      Eigen::Matrix<double, 8, 8>* Kcc) {
    const Eigen::Matrix3d D = elasticityMatrix(material);
    IncompatibleBlocks blocks{Eigen::Matrix4d::Zero(), Eigen::Matrix<double, 4, 8>::Zero()};
    // The caller passes Kcc uninitialised, and the loop only adds to it.
    if (Kcc) Kcc->setZero();
    for (const GaussPoint& g : gaussRule(2)) {
        const PointB p = strainDisplacement(FourNodeQuad, nodes, g.xi, g.eta);
        const Eigen::Matrix<double, 3, 4> Bi = incompatibleB(nodes, f, g.xi, g.eta, p.detJ);
        const double w = g.weight * p.detJ * material.thickness;
        blocks.Kii += w * Bi.transpose() * D * Bi;
        blocks.Kic += w * Bi.transpose() * D * p.B;
        if (Kcc) *Kcc += w * p.B.transpose() * D * p.B;
    }
    return blocks;
}

}  // namespace

// Both cases end in the same shear modulus E / (2 (1 + nu)). With E = 1 and nu = 0.3, plane stress
// gives 1.0989 x 0.35 and plane strain 1.9231 x 0.2, both 0.3846. Plane strain divides by 1 - 2
// nu, so nu must stay below 0.5.
Eigen::Matrix3d elasticityMatrix(const Elasticity& m) {
    Eigen::Matrix3d D = Eigen::Matrix3d::Zero();
    if (m.analysis == Analysis::PlaneStress) {
        const double c = m.E / (1 - m.nu * m.nu);
        D << c, c * m.nu, 0, c * m.nu, c, 0, 0, 0, c * (1 - m.nu) / 2;
    } else {
        const double c = m.E / ((1 + m.nu) * (1 - 2 * m.nu));
        D << c * (1 - m.nu), c * m.nu, 0, c * m.nu, c * (1 - m.nu), 0, 0, 0, c * (1 - 2 * m.nu) / 2;
    }
    return D;
}

int stiffnessRule(const ElementKind& kind, const Formulation& f) {
    switch (kind.nodeCount()) {
        case 4: return f.fourNode == FourNodeFormulation::Reduced ? 1 : 2;
        case 8: return f.eightNodeRule;
        default: return f.nineNodeRule;
    }
}

Eigen::MatrixXd elementStiffness(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material,
                                 const Formulation& formulation) {
    if (incompatible(kind, formulation)) {
        Eigen::Matrix<double, 8, 8> Kcc;
        const IncompatibleBlocks b = incompatibleBlocks(nodes, material, formulation, &Kcc);
        // No force acts on the modes, so Kic u + Kii a = 0 gives their amplitudes a; putting them
        // back leaves this 8 x 8 matrix in the nodal displacements alone.
        return Kcc - b.Kic.transpose() * b.Kii.ldlt().solve(b.Kic);
    }
    const Eigen::Matrix3d D = elasticityMatrix(material);
    const Eigen::Index size = Eigen::Index(2 * nodes.size());
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(size, size);
    for (const GaussPoint& g : gaussRule(stiffnessRule(kind, formulation))) {
        const PointB p = strainDisplacement(kind, nodes, g.xi, g.eta);
        K += (g.weight * p.detJ * material.thickness) * p.B.transpose() * D * p.B;
    }
    return K;
}

namespace {

// Q6's and QM6's incompatible modes as the element's displacements set them, 0 for the others.
Eigen::Vector4d incompatibleModes(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material,
                                  const Formulation& formulation, const Eigen::VectorXd& displacements) {
    if (!incompatible(kind, formulation)) return Eigen::Vector4d::Zero();
    const IncompatibleBlocks b = incompatibleBlocks(nodes, material, formulation, nullptr);
    // The same elimination as in elementStiffness, solved for the amplitudes, so the sign and the
    // blocks must match it.
    return -b.Kii.ldlt().solve(b.Kic * displacements);
}

// The strain at (xi, eta), from the nodes' displacements and the incompatible modes, and det J there.
std::pair<Eigen::Vector3d, double> strainAt(const ElementKind& kind, std::span<const MappedPoint> nodes, const Formulation& formulation,
                                            const Eigen::VectorXd& displacements, const Eigen::Vector4d& modes, double xi, double eta) {
    const PointB p = strainDisplacement(kind, nodes, xi, eta);
    Eigen::Vector3d strain = p.B * displacements;
    if (incompatible(kind, formulation)) strain += incompatibleB(nodes, formulation, xi, eta, p.detJ) * modes;
    return {strain, p.detJ};
}

}  // namespace

// Q6 and QM6 integrate their blocks afresh on every call, so this can throw for a bad det J at a
// Gauss point as well as at (xi, eta).
Eigen::Vector3d elementStress(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material,
                              const Formulation& formulation, const Eigen::VectorXd& displacements, double xi, double eta) {
    const Eigen::Vector4d modes = incompatibleModes(kind, nodes, material, formulation, displacements);
    return elasticityMatrix(material) * strainAt(kind, nodes, formulation, displacements, modes, xi, eta).first;
}

double elementStrainEnergy(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material,
                           const Formulation& formulation, const Eigen::VectorXd& displacements) {
    const Eigen::Matrix3d D = elasticityMatrix(material);
    const Eigen::Vector4d modes = incompatibleModes(kind, nodes, material, formulation, displacements);
    double energy = 0;
    // A different rule would give strain energy to motions the stiffness does not resist, such as
    // the hourglass modes of the one-point rule.
    for (const GaussPoint& g : gaussRule(stiffnessRule(kind, formulation))) {
        const auto [strain, detJ] = strainAt(kind, nodes, formulation, displacements, modes, g.xi, g.eta);
        energy += g.weight * detJ * material.thickness * strain.dot(D * strain) / 2;
    }
    return energy;
}
