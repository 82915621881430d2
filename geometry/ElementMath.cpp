#include "ElementMath.h"

std::optional<Gradients> gradientsAt(const Element& element, double xi, double eta) {
    return gradientsAt(element, element.kind().shapeDerivatives(xi, eta));
}

std::optional<Gradients> gradientsAt(const Element& element, const ShapeDerivatives& d) {
    Gradients g;
    g.J = element.jacobian(d);
    g.detJ = g.J.det();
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
    const int nodes = kind.nodeCount();
    Eigen::MatrixXd B = Eigen::MatrixXd::Zero(3, 2 * nodes);
    for (int k = 0; k < nodes; ++k) {
        // Column pair k holds node k + 1, or table entry k's node.
        const std::size_t n = order == DofOrder::NodeNumber ? std::size_t(k) : std::size_t(kind.table[std::size_t(k)].number - 1);
        const double dx = g.dNdx[n], dy = g.dNdy[n];
        B(0, 2 * k) = dx;
        B(1, 2 * k + 1) = dy;
        B(2, 2 * k) = dy;
        B(2, 2 * k + 1) = dx;
    }
    return B;
}

