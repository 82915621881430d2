/*
 * Turns shape function derivatives by xi and eta into derivatives by x and y through the inverse
 * Jacobian, then arranges those as B.
 */
#include "ElementMath.h"

std::optional<Gradients> gradientsAt(const Element& element, double xi, double eta) {
    return gradientsAt(element, element.kind().shapeDerivatives(xi, eta));
}

std::optional<Gradients> gradientsAt(const Element& element, const ShapeDerivatives& d) {
    Gradients g;
    g.J = element.jacobian(d);
    g.detJ = g.J.det();
    // Only an exact 0 stops here; a mirrored element's negative det J goes on with its sign.
    if (g.detJ == 0) return std::nullopt;
    const Jacobian& j = g.J;
    g.Jinv = {j.dydEta / g.detJ, -j.dydXi / g.detJ, -j.dxdEta / g.detJ, j.dxdXi / g.detJ};
    for (std::size_t k = 0; k < std::size_t(element.nodeCount()); ++k) {
        // [dN/dx; dN/dy] = J^-1 [dN/dxi; dN/deta], divided by det J last:
        // one rounding fewer, which keeps a zero-energy mode's pivot nearer 0.
        g.dNdx[k] = (j.dydEta * d.dXi[k] - j.dydXi * d.dEta[k]) / g.detJ;
        g.dNdy[k] = (-j.dxdEta * d.dXi[k] + j.dxdXi * d.dEta[k]) / g.detJ;
    }
    return g;
}

Eigen::MatrixXd strainDisplacement(const Gradients& g, const ElementKind& kind, DofOrder order) {
    // Zeroed first because the fill writes four of each node's six entries; four nodes give 3 x 8.
    Eigen::MatrixXd B = Eigen::MatrixXd::Zero(3, 2 * kind.nodeCount());
    fillStrainDisplacement(g, kind, order, B);
    return B;
}
