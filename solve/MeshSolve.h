#pragma once

// Plane elasticity on a mesh: every element's stiffness assembled in sparse
// form and the system solved by a sparse LDL^T factorisation in Eigen's
// minimum-degree order, with nodes held at given displacements and forces at nodes. A
// system that cannot be solved says so, with how many free modes it has,
// counted from the factor itself.

#include "Mesh.h"
#include "PlaneElasticity.h"

#include <Eigen/Sparse>

#include <array>
#include <string>
#include <variant>
#include <vector>

// Node `node`'s u (dof 0) or v (dof 1) held at `value`.
struct Support {
    int node;
    int dof;
    double value = 0;
};
struct NodalForce {
    int node;
    double fx = 0, fy = 0;
};

struct Problem {
    std::vector<MappedPoint> nodes;  // in model units
    std::vector<MeshElement> elements;
    Elasticity material;
    Formulation formulation;
    std::vector<Support> supports;
    std::vector<NodalForce> forces;
};

struct Solution {
    Eigen::VectorXd displacements;  // u1, v1, u2, v2, ... by node
    double energy = 0;              // the strain energy, u^T K u / 2
    std::array<double, 2> reaction{};  // the supports' forces on the body, summed
    std::array<double, 2> largestReactionTerm{};  // the largest of the forces summed into each, in size
    // How close to free the stiffest-held motion came: its pivot's share of
    // the diagonal it came from (FreeMotionLdlt). Far below 1 the answer
    // has lost digits, about as many as the share has zeros after the point.
    double smallestShare = 1;
};
// Below this share the answer comes with a warning that it lost digits.
constexpr double IllConditionedShare = 1e-8;
// No solution: the supports leave `freeModes` motions that take no energy
// (too few supports, or the zero-energy modes of reduced integration).
struct Unsolvable {
    int freeModes = 0;
    // One of those motions, u1, v1, u2, v2, ... by node, 0 where held, its
    // largest entry 1; empty where rounding left none to trust.
    Eigen::VectorXd mode;
};

// Throws std::domain_error naming the first element whose det J is not
// positive at a point of its rule.
std::variant<Solution, Unsolvable> solve(const Problem& problem);

// Element e's nodes in model units, in table order.
std::vector<MappedPoint> elementNodes(const Problem& problem, int e);
// Element e's displacements in table order.
Eigen::VectorXd elementDisplacements(const Problem& problem, const Solution& solution, int e);
