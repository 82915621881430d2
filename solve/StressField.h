#pragma once

// The stress over a solved mesh, as a lecture shows it: the value at each
// Gauss point painted over the part of its element nearest it, so that the
// jumps between elements show; each element's stresses at its nodes
// averaged over the elements that share the node; or the nodes' stresses
// recovered by superconvergent patch recovery (Zienkiewicz and Zhu): a
// polynomial of the element's degree fitted by least squares to the Gauss
// points of the elements round each node. The last two are interpolated
// over each element by its shape functions.

#include "Study.h"

#include <Eigen/Dense>

#include <vector>

enum class StressComponent { SigmaX, SigmaY, TauXY, VonMises };
enum class StressRecovery { GaussPoints, NodalAverage, PatchRecovery };

// One component of (sigma_x, sigma_y, tau_xy); von Mises with sigma_z =
// nu (sigma_x + sigma_y) in plane strain, 0 in plane stress.
double stressComponent(const Eigen::Vector3d& stress, StressComponent component, const Elasticity& material);

// Each node's stress, in the problem's node order: the average of the
// elements' own stresses there, or recovered from `gauss` by patches.
std::vector<Eigen::Vector3d> averagedNodalStresses(const Problem& problem, const Solution& solution);
std::vector<Eigen::Vector3d> patchRecoveredStresses(const Problem& problem, const std::vector<GaussStress>& gauss);

class StressField {
public:
    StressField(const Problem& problem, const Solution& solution, StressRecovery recovery);
    // The stress at (xi, eta) of element e.
    Eigen::Vector3d at(int element, double xi, double eta) const;

private:
    const Problem& problem_;
    StressRecovery recovery_;
    std::vector<GaussStress> gauss_;
    std::vector<std::size_t> firstPoint_;  // each element's first entry of gauss_, and one past the last
    std::vector<Eigen::Vector3d> nodal_;
};
