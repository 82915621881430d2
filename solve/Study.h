#pragma once

// A study of a mesh: its material, formulation and load case, in the
// model's units (the mesh's own, never device pixels), and the figures a
// lecture compares formulations by.

#include "MeshFit.h"
#include "MeshSolve.h"
#include "UserText.h"

#include <optional>
#include <string>
#include <vector>

enum class LoadCase { PatchTest, EndShear, EndMoment, Cook, Tension };

struct Study {
    Elasticity material;
    Formulation formulation;
    LoadCase load = LoadCase::EndShear;
    double resultant = 1;
    // The published value of the load point's deflection, for its ratio.
    std::optional<double> reference;
    bool operator==(const Study&) const = default;
};

// The sizes a study's E, thickness, resultant and published value, and a
// mesh's length of a unit, may have: what double arithmetic carries through
// the solve, with room for the mesh's own sizes and its slenderness.
inline constexpr double SmallestStudyNumber = 1e-30, LargestStudyNumber = 1e30;
// Whether a number of the study is positive (or with `anySign` 0 or of
// either sign) and of such a size: its products and quotients then neither
// overflow nor vanish on the way to the answer.
bool carried(double v, bool anySign = false);

// The problem the study poses on the mesh's model: the patch test's field
// on the mesh's boundary, or the "clamped" set held and the load on the
// "loaded" set's edges. Throws std::invalid_argument, saying why, for a
// study that cannot be posed: no support, an empty or edgeless load set, a
// material out of range (E or the thickness not positive, nu not between
// -1 and 0.5), a number beyond what the solve carries (the mesh's length of
// a unit among them), or a node in no element that the supports do not hold.
Problem studyProblem(const Mesh& mesh, const Study& study);

// The nodes on the mesh's outline: those of edges that one element alone has.
std::vector<int> boundaryNodes(const Mesh& mesh);

// What a lecture compares: the displacement at the load case's point (the
// middle of the loaded edge, or for the patch test none), its v over the
// published value, the strain energy, the supports' forces summed, and for
// the patch test the largest |sigma - sigma exact| at the Gauss points.
struct Figures {
    std::optional<std::array<double, 2>> point;
    std::optional<double> ratio;
    double energy = 0;
    std::array<double, 2> reaction{};
    std::array<double, 2> largestReactionTerm{};  // the largest force summed into each, in size
    std::optional<double> patchError;
};
Figures figuresOf(const Problem& problem, const Study& study, const Solution& solution, const Mesh& mesh);

// What the answer comes with: that the system was so ill-conditioned that
// it lost digits (Solution::smallestShare), and that the mesh's elements do
// not fit together where they meet on a view `viewWidth` wide (the first
// place, and how many more).
std::vector<std::string> studyWarnings(const Mesh& mesh, int viewWidth, const Solution& solution, Words words = englishText);

// Every Gauss point of the formulation's rule in every element, where it
// lies in the model and the stress there.
struct GaussStress {
    int element;
    double xi, eta, x, y;
    Eigen::Vector3d stress;
};
std::vector<GaussStress> gaussStresses(const Problem& problem, const Solution& solution);
