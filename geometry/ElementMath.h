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

// B, 3 x 2n: rows (epsilon_x, epsilon_y, gamma_xy), columns (u1, v1, u2,
// v2, ...) in node-number order.
Eigen::MatrixXd strainDisplacement(const Gradients& gradients, int nodes);

// The permutation that takes degrees of freedom (u, v of each node) from
// the kind's table order to node-number order: P x in number order for x in
// table order.
Eigen::PermutationMatrix<Eigen::Dynamic> tableToNumberOrder(const ElementKind& kind);
