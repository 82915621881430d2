/*
 * Cuts each element into n by n cells, equal in natural coordinates, and collects one stress value
 * a cell, taken at its middle. No cell can be coloured until the largest magnitude over the whole
 * mesh is known, so colours follow in a second pass over the values, through the same function
 * that the scale carries. Cells and colours therefore match index for index, and the bar cannot
 * disagree with the picture.
 */
#include "StressFill.h"

#include "MeshOverlays.h"

#include <algorithm>
#include <cmath>

namespace {

// t from -1 (blue) through 0 (white) to 1 (red), nearly opaque: the
// picture's colours under it would change its own.
std::uint32_t stressColour(double t) {
    t = std::clamp(t, -1.0, 1.0);
    auto mix = [](int from, int to, double s) { return int(std::lround(from + (to - from) * s)); };
    if (t < 0) return premultiplied(mix(255, 30, -t), mix(255, 80, -t), mix(255, 200, -t), 0xF0);
    return premultiplied(mix(255, 200, t), mix(255, 30, t), mix(255, 30, t), 0xF0);
}

// Cells a side, by the element's size in the view: finer on a large one.
int cellsASide(const Element& element, int width, int height) {
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
    for (int k = 0; k < element.nodeCount(); ++k) {
        const ViewPoint p = viewPointOf(width, height, element.node(k).X, element.node(k).Y);
        left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    // One cell for every 12 pixels of the longer side of the nodes' box: 60 pixels give 5, while
    // anything under 36 gives 2 and anything from 72 up gives 6.
    return std::clamp(int(std::max(right - left, top - bottom) / 12), 2, 6);
}

}  // namespace

const char* stressCaption(StressComponent component) {
    switch (component) {
        case StressComponent::SigmaX: return "\u03C3x";
        case StressComponent::SigmaY: return "\u03C3y";
        case StressComponent::TauXY: return "\u03C4xy";
        case StressComponent::VonMises: break;
    }
    return "von Mises";
}

StressFill stressFill(std::span<const Element> elements, const StressField& field, StressComponent component, const Elasticity& material,
                      int width, int height) {
    StressFill fill;
    std::vector<double> values;
    for (int e = 0; e < int(elements.size()); ++e) {
        const Element& element = elements[std::size_t(e)];
        const int n = cellsASide(element, width, height);
        auto corner = [&](int i, int j) {
            const MappedPoint p = element.map(-1 + 2.0 * i / n, -1 + 2.0 * j / n);
            return viewPointOf(width, height, p.x, p.y);
        };
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                fill.cells.push_back({corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)});
                // The middle lies half a cell past the corner: with n = 4 and i = 1 the cell spans
                // -0.5 to 0 and is sampled at -0.25.
                values.push_back(stressComponent(field.at(e, -1 + (2 * i + 1.0) / n, -1 + (2 * j + 1.0) / n), component, material));
            }
    }
    double largest = 0;
    for (double v : values) largest = std::max(largest, std::fabs(v));
    // A field that is zero throughout, or no elements at all, would make the colour function
    // divide by zero; with 1 it comes out white.
    if (!(largest > 0) || !std::isfinite(largest)) largest = 1;
    const bool signedField = component != StressComponent::VonMises;
    fill.scale.caption = stressCaption(component);
    fill.scale.from = signedField ? -largest : 0;
    fill.scale.to = largest;
    // Captures the largest value by copy, since the scale outlives this call.
    fill.scale.color = [largest](double v) { return stressColour(v / largest); };
    fill.scale.ticks = {fill.scale.from, (fill.scale.from + fill.scale.to) / 2, fill.scale.to};
    for (double v : values) fill.colours.push_back(fill.scale.color(v));
    return fill;
}
