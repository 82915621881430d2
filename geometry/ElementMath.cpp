#include "ElementMath.h"

std::optional<Gradients> gradientsAt(const Element& element, double xi, double eta) {
    const ShapeDerivatives d = element.kind().shapeDerivatives(xi, eta);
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

Eigen::MatrixXd strainDisplacement(const Gradients& g, int nodes) {
    Eigen::MatrixXd B = Eigen::MatrixXd::Zero(3, 2 * nodes);
    for (int k = 0; k < nodes; ++k) {
        const double dx = g.dNdx[std::size_t(k)], dy = g.dNdy[std::size_t(k)];
        B(0, 2 * k) = dx;
        B(1, 2 * k + 1) = dy;
        B(2, 2 * k) = dy;
        B(2, 2 * k + 1) = dx;
    }
    return B;
}

Eigen::PermutationMatrix<Eigen::Dynamic> tableToNumberOrder(const ElementKind& kind) {
    Eigen::PermutationMatrix<Eigen::Dynamic> p(2 * kind.nodeCount());
    for (int k = 0; k < kind.nodeCount(); ++k) {
        const int number = kind.table[std::size_t(k)].number - 1;
        p.indices()(2 * k) = 2 * number;
        p.indices()(2 * k + 1) = 2 * number + 1;
    }
    return p;
}
