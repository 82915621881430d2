#pragma once

// Plane elasticity on one element: the material's D, and the element's
// stiffness matrix and stresses by the chosen formulation, in the model's
// own units (never device pixels). The four-node element has its full
// 2 x 2 rule, the reduced 1 x 1 rule, and Wilson's incompatible modes
// without (Q6) and with (QM6) Taylor's correction; the eight- and nine-node
// elements the 2 x 2 or the 3 x 3 rule.

#include "Element.h"

#include <Eigen/Dense>

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>

enum class Analysis { PlaneStress, PlaneStrain };

struct Elasticity {
    Analysis analysis = Analysis::PlaneStress;
    double E = 1, nu = 0.3, thickness = 1;
    bool operator==(const Elasticity&) const = default;
};

// Which of each kind's formulations a study takes: for every kind, by the
// name element files give it, an index into its choices; at first each
// kind's initial one.
class Formulation {
public:
    Formulation();
    int choiceOf(const ElementKind& kind) const;
    // The kind's choice `choice`; one past its choices is refused with
    // std::out_of_range, changing nothing.
    void choose(const ElementKind& kind, int choice);
    bool operator==(const Formulation&) const = default;

private:
    std::map<std::string, int> choices_;
};

// The kind's own formulation that the study's choice picks, and the
// study's choice with the kind's choice `choice` (an index into its
// formulations) in its place.
const KindFormulation& formulationOf(const ElementKind& kind, const Formulation& formulation);
Formulation withChoice(const ElementKind& kind, Formulation formulation, int choice);

// sigma = D epsilon, with epsilon = (epsilon_x, epsilon_y, gamma_xy).
Eigen::Matrix3d elasticityMatrix(const Elasticity& material);

// The element's stiffness, 2n x 2n, its rows u and v of each node in the
// kind's table order (the order a mesh element lists its nodes in).
// `nodes` are in table order, in model units. Throws std::domain_error
// where det J is not positive at a point of the rule.
Eigen::MatrixXd elementStiffness(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material,
                                 const Formulation& formulation);

// The stress (sigma_x, sigma_y, tau_xy) at (xi, eta) of the element whose
// nodes have moved by `displacements` (u, v of each node in table order);
// for Q6 and QM6 with the incompatible modes recovered from them.
Eigen::Vector3d elementStress(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material,
                              const Formulation& formulation, const Eigen::VectorXd& displacements, double xi, double eta);

// The same at as many points as asked, Q6's and QM6's modes recovered once.
class SolvedElement {
public:
    SolvedElement(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material, const Formulation& formulation,
                  const Eigen::VectorXd& displacements);
    // Throws std::domain_error where det J is not positive.
    Eigen::Vector3d stressAt(double xi, double eta) const;

private:
    Element element_;
    Formulation formulation_;
    Eigen::Matrix3d D_;
    Eigen::VectorXd u_;  // table order
    Eigen::Vector4d modes_;
};

// The stiffness by the n x n Gauss rule in node-number order (u1, v1, u2,
// ...), as the inspector shows it: the sum over the points of
// B^T D B |det J| t. An element placed clockwise has det J < 0 throughout
// and the stiffness of the same element placed the other way. None where
// det J is 0 at a point, where B does not exist.
std::optional<Eigen::MatrixXd> ruleStiffness(const Element& element, const Elasticity& material, int rule);

// The strain energy of those displacements, integrated from the strains by
// the stiffness's own rule: u^T K u / 2, but a motion that takes no energy
// gives 0 to the square of rounding, not to rounding, because its strains
// are 0 to rounding.
double elementStrainEnergy(const ElementKind& kind, std::span<const MappedPoint> nodes, const Elasticity& material,
                           const Formulation& formulation, const Eigen::VectorXd& displacements);

// The Gauss rule the formulation integrates the element's stiffness with.
int stiffnessRule(const ElementKind& kind, const Formulation& formulation);
