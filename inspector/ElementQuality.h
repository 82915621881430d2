#pragma once

// The inspector's page "Quality": the measures mesh tools report for a
// quadrilateral, from the Verdict library (as VTK's vtkMeshQuality and
// ParaView compute them), each with its acceptable range; and the Jacobian
// ratio that pre-processors check, two ways. The Verdict measures but
// distortion see only the four corners: a misplaced midside node passes
// them all, and only det J away from the corners tells.

#include "Element.h"

#include <cmath>
#include <string>
#include <vector>

struct QualityMeasure {
    const char* name;  // Verdict's name in snake_case: "scaled_jacobian"
    double value = 0;
    double low = 0, high = 0;  // the acceptable range, both ends in it
    // False where the measure has no value but Verdict's stand-in: the
    // angles of a corner whose edge has no length.
    bool defined = true;
    // In the range, a rounding past its ends counting as in: a square's
    // stretch is 1.0000000000000002.
    bool ok() const { return value >= low - 1e-12 * std::fabs(low) && value <= high + 1e-12 * std::fabs(high); }
};

// Area, jacobian, scaled_jacobian, shape, condition, skew, taper, stretch,
// aspect_ratio, edge_ratio, max_edge_ratio, oddy, min_angle, max_angle
// (degrees) and distortion, in that order. Where Verdict gives a degenerate
// quadrilateral the largest double, so does this.
std::vector<QualityMeasure> verdictMeasures(const Element& element);

// The Jacobian ratio: the largest |det J| over the smallest, among the
// corner nodes (and the middle for eight and nine nodes), or among the
// points of the element's full Gauss rule; negative when det J changes
// sign among them, infinite where it is 0 at one of them.
double jacobianRatioAtNodes(const Element& element);
double jacobianRatioAtGaussPoints(const Element& element);
// How many Gauss points a side the element's full rule has: 2 for four
// nodes, 3 for eight and nine, which integrate its stiffness exactly when
// the element is a parallelogram.
int fullGaussRule(const Element& element);

struct ElementQuality {
    std::vector<QualityMeasure> verdict;
    double jacobianRatioNodes = 0, jacobianRatioGauss = 0;
    ElementValidity validity;  // det J's guaranteed smallest and largest over the square
};
ElementQuality elementQuality(const Element& element);
// Every line the page shows: the Verdict measures, then jacobian_ratio_nodes
// and jacobian_ratio_gauss (acceptable from 1 to 40, where pre-processors
// commonly warn), det_j_min and det_j_max (acceptable above 0).
std::vector<QualityMeasure> qualityLines(const ElementQuality& quality);

// The page as plain text, a line a measure: name, value (17 significant
// digits), the acceptable range's two ends, and "ok" or "out"; then the
// Jacobian ratios and det J's smallest and largest, with their ranges.
std::string qualityText(const ElementQuality& quality);
// The same lines as a LaTeX table, values to `digits` significant digits.
std::string qualityLatex(const ElementQuality& quality, int digits);
