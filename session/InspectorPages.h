#pragma once

// What the inspector's pages show, as rows and texts the window writes into
// its tables as they are: the Point page for one inspected point, the
// Quality page's measures, and the Integration page's points, areas,
// stiffness matrix and modes.

#include "ElementIntegration.h"
#include "ElementQuality.h"
#include "PointInspection.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

// Column headers, and rows each a label and its values as they read (UTF-8).
struct PageTable {
    std::vector<std::string> columns;
    std::vector<std::pair<std::string, std::vector<std::string>>> rows;
};

// The Point page: the point, the shape functions with their sums, J with
// its inverse and determinant, and B (one column saying why, where det J is 0).
struct PointPage {
    PageTable point, shape, jacobian, strain;
};
PointPage pointPage(const PointInspection& p);
// How the chooser names preimage k (from 0) of `count`.
std::string preimageName(const PointInspection& p, std::size_t k, std::size_t count);

// A row of the Quality page: the measure, its value, its acceptable range
// (Verdict's "no limit" as "none") and the verdict.
struct QualityRow {
    std::string name, value, from, to, verdict;
};
std::vector<QualityRow> qualityRows(const ElementQuality& quality);
// On a mesh, the Quality page's table of every element: a row an element
// (its Verdict measures, in their order), then the smallest and the
// largest of each measure over the mesh.
PageTable meshQualityTable(std::span<const Element> elements);

// The Integration page for a complete element and the rule's points a side.
struct IntegrationPage {
    PageTable gaussPoints;
    std::string areas;
    PageTable stiffness, eigenvalues;  // empty where K does not exist
    std::string zeroModes;
    int modes = 0;  // how many the mode chooser offers
};
IntegrationPage integrationPage(const Element& element, int rule, const std::optional<Stiffness>& stiffness);

// Mode k (from 1) of K, u1, v1, u2, ... by node number; none for 0 or past
// the modes there are.
std::optional<std::vector<double>> modeOf(const std::optional<Stiffness>& stiffness, int k);
