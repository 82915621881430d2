#pragma once

// The load cases a lecture compares elements by, as supports and nodal
// forces on a problem: the patch test's displacements on its boundary, and
// tractions on the edges of the "loaded" set (every node of an edge in the
// set), integrated against each edge's shape functions into consistent
// nodal forces, with the "clamped" set held.

#include "MeshSolve.h"

#include <functional>
#include <vector>

// The patch test's field: u = 1e-3 (x + y / 2), v = 1e-3 (y + x / 2).
std::array<double, 2> patchTestField(MappedPoint p);
// Every node of `boundary` held at the patch test's field.
std::vector<Support> patchTestSupports(const Problem& problem, const std::vector<int>& boundary);
// Every node of `clamped` held still both ways.
std::vector<Support> clampedSupports(const std::vector<int>& clamped);

// The loaded set's edges, each the element's nodes along one side in order
// (two for four nodes, three for eight and nine).
std::vector<std::vector<int>> loadedEdges(const Problem& problem, const std::vector<int>& loaded);
// Consistent nodal forces of a traction t(x, y) (force per area of the
// edge's face, thickness times length) over those edges, by a 3-point rule.
using Traction = std::function<std::array<double, 2>(MappedPoint at)>;
std::vector<NodalForce> edgeForces(const Problem& problem, const std::vector<std::vector<int>>& edges, const Traction& traction);

// On a loaded edge straight up the y axis from `bottom` to `top`, of
// resultant P: a parabolic shear (end shear), a uniform shear (Cook's
// load), a uniform tension, or a linear normal traction whose moment about
// the edge's middle is P, compressing its top (end moment).
enum class EdgeLoad { EndShear, UniformShear, Tension, EndMoment };
Traction edgeTraction(EdgeLoad load, double resultant, double bottom, double top, double thickness);
