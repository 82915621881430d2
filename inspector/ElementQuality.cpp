#include "ElementQuality.h"

#include "GaussRule.h"
#include "NumberText.h"
#include "PointInspection.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

// The formulas follow the Verdict library's V_QuadMetric.cpp, which VTK's
// vtkMeshQuality runs, where it and the reference manual (SAND2007-2853P)
// differ: skew, for one, is 0 for a square in the library and 1 in the
// manual's table. Verdict works in three dimensions; in the plane its
// normals are +-z, and a cross product is the z of it.

namespace {

struct Vec {
    double x = 0, y = 0;
    Vec operator+(Vec o) const { return {x + o.x, y + o.y}; }
    Vec operator-(Vec o) const { return {x - o.x, y - o.y}; }
    double dot(Vec o) const { return x * o.x + y * o.y; }
    double cross(Vec o) const { return x * o.y - y * o.x; }
    double lengthSquared() const { return dot(*this); }
    double length() const { return std::sqrt(lengthSquared()); }
};

double signOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
// What Verdict gives a degenerate element (its VERDICT_DBL_MAX in the
// version VTK 9.1 carries), so that the values agree with mesh tools'.
constexpr double Largest = 1e30;

// The four corners, nodes 1 .. 4, counter-clockwise as the element's table has them.
struct Corners {
    std::array<Vec, 4> p;
    std::array<Vec, 4> edge;      // p[i + 1] - p[i]
    std::array<double, 4> length;
    std::array<double, 4> area;   // Verdict's signed corner areas
    Vec axis1, axis2;             // the principal axes through the middle

    explicit Corners(const Element& element) {
        for (int k = 0; k < element.nodeCount(); ++k) {
            const NaturalNode& n = element.naturalNode(k);
            if (n.number > 4) continue;
            const TPoint t = element.node(k);
            p[std::size_t(n.number - 1)] = {double(t.X), double(t.Y)};
        }
        for (std::size_t i = 0; i < 4; ++i) {
            edge[i] = p[(i + 1) % 4] - p[i];
            length[i] = edge[i].length();
        }
        // The corner normals, against the normal through the middle.
        const double middle = signOf((edge[0] - edge[2]).cross(edge[1] - edge[3]));
        for (std::size_t i = 0; i < 4; ++i) area[i] = middle * edge[(i + 3) % 4].cross(edge[i]);
        axis1 = p[1] + p[2] - p[3] - p[0];
        axis2 = p[2] + p[3] - p[0] - p[1];
    }
    double lengthBefore(std::size_t i) const { return length[(i + 3) % 4]; }
    bool anyEdgeShorterThan(double limit) const {
        return std::any_of(length.begin(), length.end(), [limit](double l) { return l < limit; });
    }
};

double area(const Corners& c) { return 0.25 * (c.area[0] + c.area[1] + c.area[2] + c.area[3]); }
double jacobian(const Corners& c) { return *std::min_element(c.area.begin(), c.area.end()); }

double scaledJacobian(const Corners& c) {
    if (c.anyEdgeShorterThan(DBL_MIN)) return 0;
    double smallest = Largest;
    for (std::size_t i = 0; i < 4; ++i) smallest = std::min(smallest, c.area[i] / (c.length[i] * c.lengthBefore(i)));
    return smallest;
}

double shape(const Corners& c) {
    for (double l : c.length)
        if (l * l <= DBL_MIN) return 0;
    double smallest = Largest;
    for (std::size_t i = 0; i < 4; ++i)
        smallest = std::min(smallest, c.area[i] / (c.length[i] * c.length[i] + c.lengthBefore(i) * c.lengthBefore(i)));
    smallest *= 2;
    return smallest < DBL_MIN ? 0 : smallest;
}

double condition(const Corners& c) {
    double largest = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec alongXi = c.p[i] - c.p[(i + 1) % 4], alongEta = c.p[i] - c.p[(i + 3) % 4];
        const double value = c.area[i] < DBL_MIN ? Largest : (alongXi.lengthSquared() + alongEta.lengthSquared()) / c.area[i];
        largest = std::max(largest, value);
    }
    return largest / 2;
}

double skew(const Corners& c) {
    const double l1 = c.axis1.length(), l2 = c.axis2.length();
    if (l1 < DBL_MIN || l2 < DBL_MIN) return 0;
    return std::fabs(c.axis1.dot(c.axis2) / (l1 * l2));
}

double taper(const Corners& c) {
    const double shorter = std::min(c.axis1.length(), c.axis2.length());
    if (shorter < DBL_MIN) return Largest;
    return (c.p[0] + c.p[2] - c.p[1] - c.p[3]).length() / shorter;
}

double stretch(const Corners& c) {
    const double diagonal = std::max((c.p[2] - c.p[0]).lengthSquared(), (c.p[3] - c.p[1]).lengthSquared());
    if (diagonal < DBL_MIN) return Largest;
    const double shortest = *std::min_element(c.length.begin(), c.length.end());
    return std::sqrt(2.0) * std::sqrt(shortest * shortest / diagonal);
}

// The longest edge times the perimeter over twice the two triangles' areas
// at corners 2 and 4, unsigned: four times the area where the element is convex.
double aspectRatio(const Corners& c) {
    const double longest = *std::max_element(c.length.begin(), c.length.end());
    const double triangles = std::fabs(c.edge[0].cross(c.edge[1])) + std::fabs(c.edge[2].cross(c.edge[3]));
    if (triangles < DBL_MIN) return Largest;
    return 0.5 * longest * (c.length[0] + c.length[1] + c.length[2] + c.length[3]) / triangles;
}

double edgeRatio(const Corners& c) {
    const double shortest = *std::min_element(c.length.begin(), c.length.end());
    if (shortest * shortest < DBL_MIN) return Largest;
    return *std::max_element(c.length.begin(), c.length.end()) / shortest;
}

double maxEdgeRatio(const Corners& c) {
    const double l1 = c.axis1.length(), l2 = c.axis2.length();
    if (l1 < DBL_MIN || l2 < DBL_MIN) return Largest;
    return std::max(l1 / l2, l2 / l1);
}

double oddy(const Corners& c) {
    double largest = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec first = c.p[i] - c.p[(i + 1) % 4], second = c.p[i] - c.p[(i + 3) % 4];
        const double g11 = first.dot(first), g12 = first.dot(second), g22 = second.dot(second);
        const double g = g11 * g22 - g12 * g12;
        largest = std::max(largest, g < DBL_MIN ? Largest : ((g11 - g22) * (g11 - g22) + 4 * g12 * g12) / 2 / g);
    }
    return largest;
}

// The corners' angles between their edges, in degrees.
std::array<double, 4> angles(const Corners& c) {
    std::array<double, 4> a{};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec before = c.edge[(i + 3) % 4], after = c.edge[i];
        // Rounding may put the cosine of a straight corner a hair past -1 or 1.
        a[i] = std::acos(std::clamp(-(before.dot(after)) / (c.lengthBefore(i) * c.length[i]), -1.0, 1.0)) * 180 / M_PI;
    }
    return a;
}

double minimumAngle(const Corners& c) {
    if (c.anyEdgeShorterThan(DBL_MIN * 2)) return 360;
    const std::array<double, 4> a = angles(c);
    return *std::min_element(a.begin(), a.end());
}

double maximumAngle(const Corners& c) {
    if (c.anyEdgeShorterThan(DBL_MIN * 2)) return 0;
    const std::array<double, 4> a = angles(c);
    const double largest = *std::max_element(a.begin(), a.end());
    // A corner turned inside out: its angle is the reflex one.
    const bool reflex = std::any_of(c.area.begin(), c.area.end(), [](double v) { return v < 0; });
    return reflex ? 360 - largest : largest;
}

// Verdict's face normal, +-1 as z: from the corners 1 and 3 (table 0 and
// 2) when they agree, else with corner 2's help.
double faceNormal(const Corners& c) {
    auto at = [&](std::size_t i, std::size_t a, std::size_t b) { return signOf((c.p[a] - c.p[i]).cross(c.p[b] - c.p[i])); };
    const double n0 = at(0, 1, 3), n2 = at(2, 3, 1);
    if (n0 * n2 > 0) return n0;
    const double n1 = at(1, 2, 0);
    if (n0 * n1 > 0) return n0;
    return (n2 + n1) / 2;
}

// 4 min(det J) / area over the nodes and the points of the full rule, as
// Verdict's shell formula gives it for a flat element: at a Gauss point det
// J is weighed by the shape functions' mean of the nodes' orientations, at
// a node signed by the face normal.
double distortion(const Element& element, const Corners& corners) {
    const ElementKind& kind = element.kind();
    const int n = kind.nodeCount();
    std::array<double, MaxElementNodes> orientation{};  // by node number
    std::array<double, MaxElementNodes> atNode{};
    for (int k = 0; k < n; ++k) {
        const NaturalNode& node = element.naturalNode(k);
        const double det = element.jacobian(node.xi, node.eta).det();
        orientation[std::size_t(node.number - 1)] = signOf(det);
        atNode[std::size_t(node.number - 1)] = det;
    }
    double elementArea = 0, smallest = Largest;
    for (const GaussPoint& g : gaussRule(fullGaussRule(element))) {
        const double det = element.jacobian(g.xi, g.eta).det();
        elementArea += g.weight * std::fabs(det);
        const NodeValues N = kind.shapeFunctions(g.xi, g.eta);
        double mean = 0;
        for (int m = 0; m < n; ++m) mean += N[std::size_t(m)] * orientation[std::size_t(m)];
        smallest = std::min(smallest, mean * det);
    }
    const double normal = faceNormal(corners);
    for (int m = 0; m < n; ++m) smallest = std::min(smallest, normal * atNode[std::size_t(m)]);
    if (elementArea == 0) return 0;
    return 4 * smallest / elementArea;
}

// |det J|'s largest over its smallest, negative when the signs differ.
double ratioOf(const std::vector<double>& dets) {
    const auto [low, high] = std::minmax_element(dets.begin(), dets.end());
    double smallest = std::numeric_limits<double>::infinity(), largest = 0;
    for (double d : dets) smallest = std::min(smallest, std::fabs(d)), largest = std::max(largest, std::fabs(d));
    const double ratio = smallest == 0 ? std::numeric_limits<double>::infinity() : largest / smallest;
    return *low < 0 && *high > 0 ? -ratio : ratio;
}

}  // namespace

int fullGaussRule(const Element& element) { return element.kind().fullRule; }

std::vector<QualityMeasure> verdictMeasures(const Element& element) {
    const Corners c(element);
    const bool cornersHaveAngles = !c.anyEdgeShorterThan(DBL_MIN * 2);
    return {
        {"area", area(c), 0, DBL_MAX},
        {"jacobian", jacobian(c), 0, DBL_MAX},
        {"scaled_jacobian", scaledJacobian(c), 0.3, 1},
        {"shape", shape(c), 0.3, 1},
        {"condition", condition(c), 1, 4},
        {"skew", skew(c), 0, 0.5},
        {"taper", taper(c), 0, 0.7},
        {"stretch", stretch(c), 0.25, 1},
        {"aspect_ratio", aspectRatio(c), 1, 1.3},
        {"edge_ratio", edgeRatio(c), 1, 1.3},
        {"max_edge_ratio", maxEdgeRatio(c), 1, 1.3},
        {"oddy", oddy(c), 0, 0.5},
        {"min_angle", minimumAngle(c), 45, 90, cornersHaveAngles},
        {"max_angle", maximumAngle(c), 90, 135, cornersHaveAngles},
        {"distortion", distortion(element, c), 0.5, 1},
    };
}

double jacobianRatioAtNodes(const Element& element) {
    std::vector<double> dets;
    for (int k = 0; k < element.nodeCount(); ++k) {
        const NaturalNode& n = element.naturalNode(k);
        if (n.number <= 4) dets.push_back(element.jacobian(n.xi, n.eta).det());
    }
    if (element.kind().hasMidsideNodes()) dets.push_back(element.jacobian(0, 0).det());
    return ratioOf(dets);
}

double jacobianRatioAtGaussPoints(const Element& element) {
    std::vector<double> dets;
    for (const GaussPoint& g : gaussRule(fullGaussRule(element))) dets.push_back(element.jacobian(g.xi, g.eta).det());
    return ratioOf(dets);
}

ElementQuality elementQuality(const Element& element) {
    return {verdictMeasures(element), jacobianRatioAtNodes(element), jacobianRatioAtGaussPoints(element), element.validity()};
}

namespace {

// Pre-processors commonly warn past a Jacobian ratio of 40.
constexpr double JacobianRatioLimit = 40;

}  // namespace

std::vector<QualityMeasure> qualityLines(const ElementQuality& q) {
    std::vector<QualityMeasure> lines = q.verdict;
    lines.push_back({"jacobian_ratio_nodes", q.jacobianRatioNodes, 1, JacobianRatioLimit});
    lines.push_back({"jacobian_ratio_gauss", q.jacobianRatioGauss, 1, JacobianRatioLimit});
    lines.push_back({"det_j_min", q.validity.smallestDetJ, DBL_MIN, DBL_MAX});
    lines.push_back({"det_j_max", q.validity.largestDetJ, DBL_MIN, DBL_MAX});
    return lines;
}

std::string qualityText(const ElementQuality& quality) {
    std::string text;
    for (const QualityMeasure& m : qualityLines(quality))
        text += std::string(m.name) + "\t" + exactNumber(m.value) + "\t" + exactNumber(m.low) + "\t" + exactNumber(m.high) + "\t" +
                (m.ok() ? "ok" : "out") + "\n";
    return text;
}

namespace {

std::string latexName(const char* name) {
    std::string text = "\\texttt{";
    for (const char* c = name; *c; ++c) text += *c == '_' ? std::string("\\_") : std::string(1, *c);
    return text + "}";
}

// An end of a range in the table: a number in math mode, or a word.
std::string latexBound(double bound, int digits) {
    const std::string text = boundText(bound);
    if (text == "none") return text;
    if (text == "> 0") return "$> 0$";
    return "$" + latexNumber(bound, digits) + "$";
}

}  // namespace

std::string qualityLatex(const ElementQuality& quality, int digits) {
    std::string text = "\\begin{tabular}{lrrrl}\nmeasure & value & acceptable from & to & verdict \\\\\n\\hline\n";
    for (const QualityMeasure& m : qualityLines(quality))
        text += latexName(m.name) + " & " + (m.defined ? "$" + latexNumber(m.value, digits) + "$" : std::string("undefined")) + " & " +
                latexBound(m.low, digits) + " & " + latexBound(m.high, digits) + " & " + (m.ok() ? "ok" : "out") + " \\\\\n";
    return text + "\\end{tabular}\n";
}
