#pragma once

// The element's calculus at one point, in one place for every reader: the
// inspector's pages, the quality measures and the solver. From the map's J
// come det J, J^-1, the shape functions' derivatives by x and y and the
// strain-displacement matrix B of plane elasticity. Values by node go in
// node-number order (N1, N2, ...), as a textbook writes them.

#include "Element.h"

#include <Eigen/Dense>

#include <array>
#include <optional>

struct Gradients {
    Jacobian J;
    double detJ = 0;
    std::array<double, 4> Jinv{};  // row by row: [dxi/dx deta/dx; dxi/dy deta/dy]
    NodeValues dNdx{}, dNdy{};
};

// None where det J is 0: J has no inverse there.
std::optional<Gradients> gradientsAt(const Element& element, double xi, double eta);
// The same from the shape functions' derivatives there, worked out already.
std::optional<Gradients> gradientsAt(const Element& element, const ShapeDerivatives& d);

// The order of an element's degrees of freedom (u, v of each node): by
// node number (u1, v1, u2, v2, ...), as a textbook and the inspector write
// them, or by the kind's table, as a mesh element lists its nodes.
enum class DofOrder { NodeNumber, Table };

// B, 3 x 2n: rows (epsilon_x, epsilon_y, gamma_xy), columns in `order`.
Eigen::MatrixXd strainDisplacement(const Gradients& gradients, const ElementKind& kind, DofOrder order);
// The same written into `B`, 3 x 2n and all 0 already: any matrix, so that
// a reader can fill storage of its own.
template <typename Matrix>
void fillStrainDisplacement(const Gradients& g, const ElementKind& kind, DofOrder order, Matrix&& B) {
    for (int k = 0; k < kind.nodeCount(); ++k) {
        // Column pair k holds node k + 1, or table entry k's node.
        const std::size_t n = order == DofOrder::NodeNumber ? std::size_t(k) : std::size_t(kind.table[std::size_t(k)].number - 1);
        const double dx = g.dNdx[n], dy = g.dNdy[n];
        B(0, 2 * k) = dx;
        B(1, 2 * k + 1) = dy;
        B(2, 2 * k) = dy;
        B(2, 2 * k + 1) = dx;
    }
}
