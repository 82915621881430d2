#pragma once

// The aids over a mesh, element by element, worked out without any
// toolkit: its elements as a view shows them, the global numbers of its
// nodes and the numbers of its elements, a node's global shape function,
// and each element filled in the colour of a quality measure. Positions
// are in a view's drawing coordinates (ElementOverlays.h).

#include "ColourScales.h"
#include "ElementOverlays.h"
#include "Mesh.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The mesh's elements as an element view `viewWidth` wide shows them,
// `scale` times as large for an export; and its reference layout's as the
// reference view shows them, the layout's nodes rounded to whole pixels.
std::vector<Element> meshElementsShown(const Mesh& mesh, int viewWidth, int scale = 1);
// The same with the mesh's nodes at the pixels `at` instead (the deformed
// mesh), one a node.
std::vector<Element> meshElementsOn(const Mesh& mesh, std::span<const TPoint> at, int scale = 1);
std::vector<Element> layoutElementsShown(const Mesh& mesh);
// Each node of `elements` (the mesh's, shown either way) where it lies, by its number in the mesh.
std::vector<MappedPoint> meshNodesShown(const Mesh& mesh, std::span<const Element> elements);

// An element's boundary, each side followed closely, as a closed polygon.
std::vector<ViewPoint> elementOutline(const Element& element, int width, int height);

// The mesh's outline, the sides that one element alone has, each followed
// at 16 points over `elements` (the mesh's as the view shows them).
std::vector<std::vector<ViewPoint>> meshOutline(const Mesh& mesh, std::span<const Element> elements, int width, int height);

// A colour at `alpha` of 255, premultiplied 0xAARRGGBB.
std::uint32_t premultiplied(int r, int g, int b, int alpha);

// Node Numbers on a mesh: every node labelled with its number in the mesh
// (from 1), outward from the middle of the elements that hold it, or up
// and to the right for a node inside, whose elements' middle is the node.
std::vector<NodeLabel> meshNodeLabels(const Mesh& mesh, std::span<const Element> elements, int width, int height);
// Element Numbers: each element's number (from 1) at its middle, the map's (0, 0).
std::vector<NodeLabel> meshElementLabels(std::span<const Element> elements, int width, int height);

// The global shape function of node `node` (from 1): over each element
// that holds it, that element's own function of it, one field an element;
// zero, and so nothing, over the others.
void plotGlobalShapeFunction(const Mesh& mesh, std::span<const Element> elements, int node, int width, int height, double lineWidth,
                             std::vector<OverlayPixels>& into);

// The measures Mesh Quality colours by: Verdict's, by their names in
// ElementQuality, and which way each is better.
struct MeshMeasure {
    const char* name;
    bool higherIsBetter;
};
const std::vector<MeshMeasure>& meshMeasures();

// Mesh Quality: each element's outline (its curved sides followed closely)
// filled in the colour its measure's value has on the scale, from the
// worst value on the mesh to the best; the worst element, the first of
// them on a tie, is outlined.
struct MeshQualityFill {
    std::vector<std::vector<ViewPoint>> outlines;
    std::vector<std::uint32_t> colours;  // premultiplied 0xAARRGGBB, one an element
    std::vector<double> values;
    int worst = 0;
    ColourScale scale;
};
MeshQualityFill meshQualityFill(std::span<const Element> elements, int measure, int width, int height);
// The same with each element's value and outline kept with the element
// they are of: a drag moves the few elements round one node.
struct MeshQualityKept {
    struct Kept {
        Element element;
        int measure, width, height;
        double value;
        std::vector<ViewPoint> outline;
    };
    std::vector<std::optional<Kept>> kept;  // by element number
};
MeshQualityFill meshQualityFill(std::span<const Element> elements, int measure, int width, int height, MeshQualityKept& kept);
// Its scale alone, for the scale beside the view.
ColourScale meshQualityScale(std::span<const Element> elements, int measure);
