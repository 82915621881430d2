#pragma once

// The inspector's page "Integration": a Gauss-Legendre rule's points on the
// element, the area they integrate against the exact one from the
// boundary, and the stiffness matrix the rule gives, with its
// eigenvalues and zero-energy modes. Coordinates are centred, in pixels.

#include "Element.h"
#include "GaussRule.h"
#include "PlaneElasticity.h"

#include <optional>
#include <string>
#include <vector>

struct IntegrationPoint {
    double xi = 0, eta = 0, weight = 0;
    double detJ = 0;
    double x = 0, y = 0;  // where the point lies on the element
};
// The n x n rule's points (n = 1, 2 or 3) on the element.
std::vector<IntegrationPoint> integrationPoints(const Element& element, int n);
// The area the rule gives, the sum of weight * det J.
double ruleArea(const std::vector<IntegrationPoint>& points);
// The element's area from its boundary: the shoelace formula over straight
// sides, and over the parabolic sides of eight- and nine-node elements the
// exact integral of (x dy - y dx) / 2, which Simpson's rule gives since the
// integrand is cubic. Negative for an element placed clockwise.
double exactArea(const Element& element);
// The fewest points a side with which the rule integrates det J, and so
// the area, exactly: 1 for four nodes (det J is linear in each of xi and
// eta), 2 for eight and nine (at most cubic).
int exactAreaRule(const Element& element);

// The stiffness matrix by the n x n rule, the solver's own (ruleStiffness):
// 2n x 2n in the order u1, v1, u2,
// v2, ... by node number. None where det J is 0 at a point (B does not
// exist there).
struct Stiffness {
    int size = 0;
    std::vector<double> K;  // row by row
    std::vector<double> eigenvalues;   // ascending
    // Column k belongs to eigenvalue k, unit length, row by row. Of the
    // zero-energy modes the first three are the rigid motions (the two
    // translations, the rotation), the rest the spurious ones apart from them.
    std::vector<double> eigenvectors;
    int zeroEnergyModes = 0;           // eigenvalues below 1e-10 of the largest
    double at(int row, int column) const { return K[std::size_t(row * size + column)]; }
};
std::optional<Stiffness> stiffness(const Element& element, int n, const Elasticity& material);

// The eigenvalues and eigenvectors of a symmetric matrix (by Eigen),
// ascending.
void symmetricEigen(int size, std::vector<double> matrix, std::vector<double>& values, std::vector<double>& vectors);

// The page as plain text: `rule`, the points (`point` lines: xi, eta,
// weight, det J, x, y), `area_rule`, `area_exact`, then `K` row by row,
// `eigenvalues` and `zero_energy_modes`; values with 17 significant digits.
std::string integrationText(const Element& element, int n, const Elasticity& material);
// The same in LaTeX, values to `digits` significant digits: the points as a
// table, both areas, K and its eigenvalues as bmatrix environments, and the
// count of zero-energy modes.
std::string integrationLatex(const Element& element, int n, const Elasticity& material, int digits);
