/*
 * Turns a mesh and its elements as placed on a view into what is painted over it: outlines,
 * labels, shape function fields and quality colours. The builders of elements give one for each
 * mesh element in the mesh's order, and the other functions pair the two lists by index, stopping
 * at the shorter. Element geometry comes from the element's map from natural coordinates, followed
 * by a change from centred to view coordinates. For quality, values and outlines are gathered for
 * each element first, and the colours follow once the whole mesh's range is known.
 */
#include "MeshOverlays.h"

#include "ElementQuality.h"
#include "ShapeFunctionPlot.h"

#include <algorithm>
#include <map>
#include <cmath>

namespace {

ViewPoint viewPointOfMapped(int width, int height, MappedPoint p) { return viewPointOf(width, height, p.x, p.y); }

// Where a side's corner sits on the reference square.
std::pair<double, double> naturalEnd(const ElementKind& kind, int entry) {
    const NaturalNode& n = kind.table[std::size_t(entry)];
    return {n.xi, n.eta};
}

// From orange (the worst, t = 0) to teal (the best, t = 1), opaque enough
// to read over the picture and unlike its red and blue.
std::uint32_t qualityColour(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // At t = 0.5 red is 231 + (42 - 231) * 0.5 = 136.5, rounded to 137.
    auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return premultiplied(mix(0xE7, 0x2A), mix(0x6F, 0x9D), mix(0x51, 0x8F), 0xD0);
}

}  // namespace

// Each channel must be 0 .. 255, or it would spill into its neighbour when shifted. The division
// rounds down, so no channel exceeds alpha: 231 at alpha 208 becomes 188.
std::uint32_t premultiplied(int r, int g, int b, int alpha) {
    auto scaled = [alpha](int c) { return std::uint32_t(c * alpha / 255); };
    return std::uint32_t(alpha) << 24 | scaled(r) << 16 | scaled(g) << 8 | scaled(b);
}

// Each side followed at 16 points.
std::vector<ViewPoint> elementOutline(const Element& element, int width, int height) {
    constexpr int Steps = 16;
    std::vector<ViewPoint> outline;
    for (const KindSide& side : element.kind().sides) {
        const auto [x0, y0] = naturalEnd(element.kind(), side.from);
        const auto [x1, y1] = naturalEnd(element.kind(), side.to);
        // Stops short of t = 1: that corner is the next side's start, so it enters the polygon
        // once.
        for (int k = 0; k < Steps; ++k) {
            const double t = double(k) / Steps;
            outline.push_back(viewPointOfMapped(width, height, element.map(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)));
        }
    }
    return outline;
}

// Two passes: the first counts how many elements have each side, the second follows the sides
// counted once.
std::vector<std::vector<ViewPoint>> meshOutline(const Mesh& mesh, std::span<const Element> elements, int width, int height) {
    constexpr int Steps = 16;
    // Each side by the nodes at its ends, counted over the elements.
    auto ends = [&](const MeshElement& e, const KindSide& s) {
        // Smaller number first, so that the direction a side is run in does not matter: 7 to 3 and
        // 3 to 7 both give the key (3, 7).
        return std::minmax(e.nodes[std::size_t(s.from)], e.nodes[std::size_t(s.to)]);
    };
    std::map<std::pair<int, int>, int> sides;
    for (const MeshElement& e : mesh.elements)
        for (const KindSide& side : e.kind->sides) ++sides[ends(e, side)];
    std::vector<std::vector<ViewPoint>> outline;
    for (std::size_t e = 0; e < mesh.elements.size() && e < elements.size(); ++e)
        for (const KindSide& side : mesh.elements[e].kind->sides) {
            if (sides[ends(mesh.elements[e], side)] != 1) continue;
            const auto [x0, y0] = naturalEnd(*mesh.elements[e].kind, side.from);
            const auto [x1, y1] = naturalEnd(*mesh.elements[e].kind, side.to);
            std::vector<ViewPoint>& line = outline.emplace_back();
            // Here t = 1 is included, giving 17 points: each side is a line of its own, with no
            // next side to supply its end.
            for (int k = 0; k <= Steps; ++k) {
                const double t = double(k) / Steps;
                line.push_back(viewPointOfMapped(width, height, elements[e].map(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)));
            }
        }
    return outline;
}

// The nodes are placed for the view's width and multiplied afterwards, so an export has the view's
// shape exactly enlarged instead of being placed anew at its own size.
std::vector<Element> meshElementsShown(const Mesh& mesh, int viewWidth, int scale) {
    return meshElementsOn(mesh, nodePixels(mesh, viewWidth), scale);
}

// `at` is indexed by mesh node number without a check, so it needs an entry for every node the
// elements name.
std::vector<Element> meshElementsOn(const Mesh& mesh, std::span<const TPoint> at, int scale) {
    std::vector<Element> elements;
    elements.reserve(mesh.elements.size());
    std::vector<TPoint> nodes;
    for (const MeshElement& e : mesh.elements) {
        nodes.clear();
        for (int n : e.nodes) {
            const TPoint p = at[std::size_t(n)];
            nodes.push_back({p.X * scale, p.Y * scale});
        }
        elements.emplace_back(*e.kind, nodes);
    }
    return elements;
}

std::vector<Element> layoutElementsShown(const Mesh& mesh) {
    std::vector<Element> elements;
    for (const MeshElement& e : mesh.elements) {
        std::vector<TPoint> nodes;
        for (int n : e.nodes) {
            const MappedPoint& p = mesh.reference[std::size_t(n)];
            nodes.push_back({int(std::lround(p.x)), int(std::lround(p.y))});
        }
        elements.emplace_back(*e.kind, nodes);
    }
    return elements;
}

// A node shared by several elements is written once for each, the last one standing. A node no
// element holds stays at (0, 0), so callers must tell it apart themselves.
std::vector<MappedPoint> meshNodesShown(const Mesh& mesh, std::span<const Element> elements) {
    std::vector<MappedPoint> nodes(mesh.nodes.size());
    for (std::size_t e = 0; e < mesh.elements.size() && e < elements.size(); ++e)
        for (std::size_t k = 0; k < mesh.elements[e].nodes.size(); ++k) {
            const TPoint p = elements[e].node(int(k));
            nodes[std::size_t(mesh.elements[e].nodes[k])] = {double(p.X), double(p.Y)};
        }
    return nodes;
}

std::vector<NodeLabel> meshNodeLabels(const Mesh& mesh, std::span<const Element> elements, int width, int height) {
    const std::vector<MappedPoint> nodes = meshNodesShown(mesh, elements);
    // The middle of the elements' middles round each node.
    std::vector<MappedPoint> middle(nodes.size());
    std::vector<int> holders(nodes.size(), 0);
    for (std::size_t e = 0; e < mesh.elements.size() && e < elements.size(); ++e) {
        const MappedPoint c = elements[e].map(0, 0);
        for (int n : mesh.elements[e].nodes) {
            middle[std::size_t(n)].x += c.x, middle[std::size_t(n)].y += c.y;
            ++holders[std::size_t(n)];
        }
    }
    std::vector<NodeLabel> labels;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        // A node without elements has no position to label, and its count of 0 would be divided by
        // below.
        if (holders[n] == 0) continue;
        NodeLabel label;
        label.at = viewPointOfMapped(width, height, nodes[n]);
        label.number = int(n) + 1;
        // y up in centred coordinates, down in the view's.
        label.outward = outwardDirection(nodes[n].x - middle[n].x / holders[n], -(nodes[n].y - middle[n].y / holders[n]));
        labels.push_back(label);
    }
    return labels;
}

std::vector<NodeLabel> meshElementLabels(std::span<const Element> elements, int width, int height) {
    std::vector<NodeLabel> labels;
    for (std::size_t e = 0; e < elements.size(); ++e) {
        NodeLabel label;
        label.at = viewPointOfMapped(width, height, elements[e].map(0, 0));
        label.number = int(e) + 1;
        labels.push_back(label);
    }
    return labels;
}

// A node is found by comparing its number less one with each element's own list. The slot k where
// it stands picks the element's function through the kind's table, whose number need not be k. The
// fields come in element order.
void plotGlobalShapeFunction(const Mesh& mesh, std::span<const Element> elements, int node, int width, int height, double lineWidth,
                             std::vector<OverlayPixels>& into) {
    into.clear();
    for (std::size_t e = 0; e < mesh.elements.size() && e < elements.size(); ++e) {
        const MeshElement& element = mesh.elements[e];
        for (std::size_t k = 0; k < element.nodes.size(); ++k) {
            if (element.nodes[k] != node - 1) continue;
            into.emplace_back();
            plotOnElement(elements[e], element.kind->table[k].number, width, height, lineWidth, into.back());
        }
    }
}

// The `measure` passed to the quality functions is an index into this list, so its order matters
// to callers. Each name must match one of verdictMeasures' exactly, since the value is looked up
// by it.
const std::vector<MeshMeasure>& meshMeasures() {
    static const std::vector<MeshMeasure> measures{
        {"scaled_jacobian", true}, {"shape", true},      {"condition", false},      {"skew", false},      {"taper", false},
        {"stretch", true},         {"aspect_ratio", false}, {"edge_ratio", false},  {"max_edge_ratio", false}, {"oddy", false},
        {"min_angle", true},       {"max_angle", false},  {"distortion", true},      {"area", true},       {"jacobian", true},
    };
    return measures;
}

namespace {

double measureOf(const Element& element, const MeshMeasure& chosen) {
    for (const QualityMeasure& m : verdictMeasures(element))
        if (std::string(m.name) == chosen.name) return m.value;
    return 0;  // not reached: every measure is among them
}

// The colours and the scale, from the worst value on the mesh to the best.
void colourByValue(const MeshMeasure& chosen, MeshQualityFill& fill) {
    // With no values there is no smallest or largest to read; the scale and colours stay as they
    // were.
    if (fill.values.empty()) return;
    const auto [low, high] = std::minmax_element(fill.values.begin(), fill.values.end());
    const double worstValue = chosen.higherIsBetter ? *low : *high, bestValue = chosen.higherIsBetter ? *high : *low;
    fill.worst = int((chosen.higherIsBetter ? low : high) - fill.values.begin());
    // Dividing by best minus worst serves both directions: with lower better and values 1 to 3, a
    // value of 2 gives (2 - 3) / (1 - 3) = 0.5. Equal values all count as best, which avoids 0 /
    // 0. The ends are captured by value because the scale keeps this function after the call
    // returns.
    auto colour = [worstValue, bestValue](double value) {
        return qualityColour(bestValue == worstValue ? 1 : (value - worstValue) / (bestValue - worstValue));
    };
    for (double value : fill.values) fill.colours.push_back(colour(value));
    fill.scale.caption = chosen.name;
    fill.scale.from = *low;
    // A range of no width is widened by 1 so the ticks stay apart: all values 2 give 2, 2.5 and 3.
    fill.scale.to = *high > *low ? *high : *low + 1;
    fill.scale.color = colour;
    fill.scale.ticks = {fill.scale.from, (fill.scale.from + fill.scale.to) / 2, fill.scale.to};
}

}  // namespace

// Starts from an empty store, so every element is measured and outlined anew.
MeshQualityFill meshQualityFill(std::span<const Element> elements, int measure, int width, int height) {
    MeshQualityKept none;
    return meshQualityFill(elements, measure, width, height, none);
}

MeshQualityFill meshQualityFill(std::span<const Element> elements, int measure, int width, int height, MeshQualityKept& kept) {
    // An index outside the list throws std::out_of_range before `kept` is touched.
    const MeshMeasure& chosen = meshMeasures().at(std::size_t(measure));
    MeshQualityFill fill;
    kept.kept.resize(elements.size());
    for (std::size_t e = 0; e < elements.size(); ++e) {
        std::optional<MeshQualityKept::Kept>& k = kept.kept[e];
        // The value depends on the element and measure, the outline on the element and view size;
        // a change in any of them makes both again.
        if (!k || !(k->element == elements[e]) || k->measure != measure || k->width != width || k->height != height)
            k = MeshQualityKept::Kept{elements[e], measure, width, height, measureOf(elements[e], chosen), elementOutline(elements[e], width, height)};
        fill.values.push_back(k->value);
        fill.outlines.push_back(k->outline);
    }
    // Colours are not kept: one moved element can shift the mesh's worst or best value, and with
    // it every other element's colour.
    colourByValue(chosen, fill);
    return fill;
}

// Measures every element afresh but follows no outlines, and shares the colouring step so that the
// scale agrees with the fill's.
ColourScale meshQualityScale(std::span<const Element> elements, int measure) {
    const MeshMeasure& chosen = meshMeasures().at(std::size_t(measure));
    MeshQualityFill fill;
    for (const Element& element : elements) fill.values.push_back(measureOf(element, chosen));
    colourByValue(chosen, fill);
    return fill.scale;
}
