/*
 * Turns a mesh and a study into a Problem to solve, and reads the solution back as warnings, Gauss
 * point stresses and the figures compared. Posing starts with the study's numbers, then fills in
 * the model, its supports and its forces, and ends by looking for nodes nothing holds; a study
 * that fails a check throws text meant for the user. The figures find the loaded edge again from
 * the same mesh set the forces were laid on, so they need the problem, study and mesh that the
 * solution came from.
 */
#include "Study.h"

#include "GaussRule.h"
#include "LoadCases.h"
#include "NumberText.h"
#include "UserText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace {

// A missing set and an empty one look alike to the callers. The static empty vector lets a
// reference be returned in both cases; it is otherwise the mesh's own vector, so the mesh must
// outlive it.
const std::vector<int>& setOf(const Mesh& mesh, const char* name) {
    static const std::vector<int> none;
    const auto found = mesh.sets.find(name);
    return found == mesh.sets.end() ? none : found->second;
}

// The loaded set's lowest and highest y.
std::pair<double, double> extentOf(const Problem& p, const std::vector<int>& nodes) {
    // With no nodes bottom stays above top, which a test for top > bottom refuses.
    double bottom = INFINITY, top = -INFINITY;
    for (int n : nodes) bottom = std::min(bottom, p.nodes[std::size_t(n)].y), top = std::max(top, p.nodes[std::size_t(n)].y);
    return {bottom, top};
}

// The conditions are written as !(x > 0) so that NaN, which fails every comparison, is refused
// too. The sign is tested before the size, so a negative E gets the plainer message.
void checkStudy(const Study& s, const MeshFrame& frame) {
    const Elasticity& m = s.material;
    if (!(m.E > 0) || !std::isfinite(m.E)) throw ShownError<std::invalid_argument>(bothTexts("Study", "E is not a positive number"));
    if (!carried(m.E)) throw ShownError<std::invalid_argument>(bothTexts("Study", "E is not between 1e-30 and 1e30, as the solve needs"));
    if (!(m.thickness > 0) || !std::isfinite(m.thickness)) throw ShownError<std::invalid_argument>(bothTexts("Study", "the thickness is not a positive number"));
    if (!carried(m.thickness))
        throw ShownError<std::invalid_argument>(bothTexts("Study", "the thickness is not between 1e-30 and 1e30, as the solve needs"));
    // Above 0.5 the material would give energy back, in plane stress as in plane strain.
    if (!(m.nu > -1 && m.nu < 0.5))
        throw ShownError<std::invalid_argument>(bothTexts("Study", "\u03BD is not between \u2212" "1 and 0.5, as an isotropic material needs"));
    // The model's nodes lie within the view at this scale: a unit the solve
    // carries keeps their coordinates within what it carries too.
    if (!(frame.unit > 0) || !std::isfinite(frame.unit))
        throw ShownError<std::invalid_argument>(bothTexts("Study", "the length of a unit is not a positive number"));
    if (!carried(frame.unit))
        throw ShownError<std::invalid_argument>(bothTexts("Study", "the length of a unit is not between 1e-30 and 1e30, as the solve needs"));
    // The load may point either way or vanish: -2000 and 0 pass, 1e-40 does not.
    if (!carried(s.resultant, true))
        throw ShownError<std::invalid_argument>(bothTexts("Study", "the resultant is not 0 or of a size between 1e-30 and 1e30, as the solve needs"));
    // The deflection ratio divides by this value, so 0 is refused; a study without one passes.
    if (s.reference && !carried(*s.reference))
        throw ShownError<std::invalid_argument>(bothTexts("Study", "the published value is not a positive number between 1e-30 and 1e30"));
}

// A node that no element holds has no stiffness: unless the supports hold
// it both ways, it is named rather than counted among the free motions.
void checkEveryNodeHeld(const Problem& p) {
    // 2 means held: by an element at once, or by supports that add one each and stop at 2. A node
    // outside the elements with a single support stays at 1 and is named.
    std::vector<int> holds(p.nodes.size(), 0);
    for (const MeshElement& e : p.elements)
        for (int n : e.nodes) holds[std::size_t(n)] = 2;
    for (const Support& s : p.supports) holds[std::size_t(s.node)] += holds[std::size_t(s.node)] < 2;
    for (std::size_t n = 0; n < holds.size(); ++n)
        if (holds[n] < 2)
            throw ShownError<std::invalid_argument>(bothTexts("Study", "node %1, the file's mesh.nodes[%2], is in no element"),
                                                    {std::to_string(n + 1), std::to_string(n)});
}

// The shape functions of an edge of two or three nodes at s, and their derivatives.
std::pair<std::vector<double>, std::vector<double>> edgeFunctions(std::size_t nodes, double s) {
    // s runs from -1 to 1 with the middle node second, at s = 0, where the values are 0, 1, 0 and
    // the derivatives -0.5, 0, 0.5.
    if (nodes == 3) return {{s * (s - 1) / 2, 1 - s * s, s * (s + 1) / 2}, {s - 0.5, -2 * s, s + 0.5}};
    return {{(1 - s) / 2, (1 + s) / 2}, {-0.5, 0.5}};
}

}  // namespace

bool carried(double v, bool anySign) {
    const double size = anySign ? std::fabs(v) : v;
    return (anySign && v == 0) || (size >= SmallestStudyNumber && size <= LargestStudyNumber);
}

std::vector<int> boundaryNodes(const Mesh& mesh) {
    // An edge by its two ends, counted over the elements.
    std::map<std::pair<int, int>, std::pair<int, std::vector<int>>> edges;
    for (const MeshElement& e : mesh.elements)
        for (const KindSide& side : e.kind->sides) {
            // The smaller end comes first in the key, so a side listed 3 to 7 by one element and 7
            // to 3 by its neighbour is counted as one edge. The whole side is kept, so that a
            // middle node reaches the outline too.
            const std::vector<int> nodes = sideNodes(e, side);
            auto& [count, on] = edges[std::minmax(nodes.front(), nodes.back())];
            ++count;
            on = nodes;
        }
    std::vector<int> boundary;
    for (const auto& [ends, edge] : edges)
        if (edge.first == 1) boundary.insert(boundary.end(), edge.second.begin(), edge.second.end());
    // Neighbouring outline edges share their end nodes, so each such node was collected more than
    // once.
    std::sort(boundary.begin(), boundary.end());
    boundary.erase(std::unique(boundary.begin(), boundary.end()), boundary.end());
    return boundary;
}

Problem studyProblem(const Mesh& mesh, const Study& study) {
    checkStudy(study, mesh.frame);
    Problem p;
    p.nodes = mesh.nodes;
    p.elements = mesh.elements;
    p.material = study.material;
    p.formulation = study.formulation;
    // The patch test needs neither named set and carries no forces: its supports on the outline
    // are the whole load.
    if (study.load == LoadCase::PatchTest) {
        p.supports = patchTestSupports(p, boundaryNodes(mesh));
        checkEveryNodeHeld(p);
        return p;
    }
    const std::vector<int>& clamped = setOf(mesh, "clamped");
    if (clamped.empty()) throw ShownError<std::invalid_argument>(bothTexts("Study", "the mesh has no support: its set \"clamped\" is missing or empty"));
    const std::vector<int>& loaded = setOf(mesh, "loaded");
    const std::vector<std::vector<int>> edges = loadedEdges(p, loaded);
    if (edges.empty()) throw ShownError<std::invalid_argument>(bothTexts("Study", "the load has nothing to act on: the set \"loaded\" holds no element's edge"));
    p.supports = clampedSupports(clamped);
    const auto [bottom, top] = extentOf(p, loaded);
    // Equal heights, as on a level edge, are refused before the traction is formed from bottom and
    // top.
    if (!(top > bottom)) throw ShownError<std::invalid_argument>(bothTexts("Study", "the loaded edge has no height"));
    const EdgeLoad load = study.load == LoadCase::EndShear   ? EdgeLoad::EndShear
                          : study.load == LoadCase::EndMoment ? EdgeLoad::EndMoment
                          : study.load == LoadCase::Cook      ? EdgeLoad::UniformShear
                                                              : EdgeLoad::Tension;
    p.forces = edgeForces(p, edges, edgeTraction(load, study.resultant, bottom, top, study.material.thickness));
    checkEveryNodeHeld(p);
    return p;
}

std::vector<std::string> studyWarnings(const Mesh& mesh, int viewWidth, const Solution& solution, Words words) {
    std::vector<std::string> warnings;
    if (solution.smallestShare < IllConditionedShare) {
        // The digits lost are the share's power of ten: 1e-12 gives 12.
        const int lost = int(std::lround(-std::log10(solution.smallestShare)));
        warnings.push_back(fillIn(words("Study", "the system is ill-conditioned: its most flexible motion keeps %1 of its own stiffness, "
                                                 "so the answer may have lost about %2 of its 16 digits"),
                                  {numberText(solution.smallestShare), std::to_string(lost)}));
    }
    const std::vector<MeshMisfit> misfits = misfitsOf(mesh, viewWidth);
    if (!misfits.empty()) {
        std::string text = fillIn(words("Study", "the elements do not fit together: %1"), {misfitText(misfits.front(), words)});
        if (misfits.size() > 1) text = fillIn(words("Status", "%1 (and %2 more)"), {text, std::to_string(misfits.size() - 1)});
        warnings.push_back(text);
    }
    return warnings;
}

// The points come out element by element in ascending order, and StressField's index of each
// element's first point relies on that grouping. A std::domain_error from stressAt passes through
// to the caller.
std::vector<GaussStress> gaussStresses(const Problem& p, const Solution& s) {
    std::vector<GaussStress> stresses;
    for (int e = 0; e < int(p.elements.size()); ++e) {
        const ElementKind& kind = *p.elements[std::size_t(e)].kind;
        const std::vector<MappedPoint> nodes = elementNodes(p, e);
        const Element element(kind, nodes);
        const SolvedElement solved(kind, nodes, p.material, p.formulation, elementDisplacements(p, s, e));
        for (const GaussPoint& g : gaussRule(stiffnessRule(kind, p.formulation))) {
            const MappedPoint at = element.map(g.xi, g.eta);
            stresses.push_back({e, g.xi, g.eta, at.x, at.y, solved.stressAt(g.xi, g.eta)});
        }
    }
    return stresses;
}

Figures figuresOf(const Problem& p, const Study& study, const Solution& s, const Mesh& mesh) {
    Figures f;
    f.energy = s.energy;
    f.reaction = s.reaction;
    f.largestReactionTerm = s.largestReactionTerm;
    if (study.load == LoadCase::PatchTest) {
        // The exact stress is that of a uniform strain of 1e-3 in all three components. In plane
        // stress with E = 1e6 and nu = 0.25 it is about (1333.3, 1333.3, 400). The error is the
        // largest difference in any component, in stress units and not relative.
        const Eigen::Vector3d exact = elasticityMatrix(p.material) * Eigen::Vector3d(1e-3, 1e-3, 1e-3);
        double worst = 0;
        for (const GaussStress& g : gaussStresses(p, s)) worst = std::max(worst, (g.stress - exact).cwiseAbs().maxCoeff());
        f.patchError = worst;
        return f;
    }
    // The middle of the loaded edge: on the loaded edge that spans its height, the point there.
    const std::vector<int>& loaded = setOf(mesh, "loaded");
    const auto [bottom, top] = extentOf(p, loaded);
    const double middle = (bottom + top) / 2;
    for (const std::vector<int>& edge : loadedEdges(p, loaded)) {
        // Newton's method finds where the edge reaches the middle height, starting at its centre.
        // With loaded edges from y = 0 to 2 and 2 to 6 the middle is 3: the first edge gives s0 =
        // 2, outside it, and the second -(4 - 3) / 2 = -0.5, the point wanted.
        double s0 = 0;
        for (int step = 0; step < 30; ++step) {
            const auto [N, dN] = edgeFunctions(edge.size(), s0);
            double y = 0, dy = 0;
            for (std::size_t k = 0; k < edge.size(); ++k) y += N[k] * p.nodes[std::size_t(edge[k])].y, dy += dN[k] * p.nodes[std::size_t(edge[k])].y;
            if (!(std::fabs(dy) > 0)) break;
            s0 -= (y - middle) / dy;
        }
        // The margin keeps a middle that falls on a node shared by two edges from being missed by
        // both through rounding; the first edge that matches is used. If none does, point and
        // ratio stay empty.
        if (!(std::fabs(s0) <= 1 + 1e-9)) continue;
        const auto [N, dN] = edgeFunctions(edge.size(), s0);
        std::array<double, 2> at{0, 0};
        // Node n has u at 2n and v at 2n + 1, so node 3 is read from 6 and 7. The ratio takes v
        // alone.
        for (std::size_t k = 0; k < edge.size(); ++k)
            for (int d = 0; d < 2; ++d) at[std::size_t(d)] += N[k] * s.displacements(2 * edge[k] + d);
        f.point = at;
        if (study.reference) f.ratio = at[1] / *study.reference;
        break;
    }
    return f;
}
