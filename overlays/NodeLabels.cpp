// "Node numbers": where each node's label goes on either view.

#include "ElementOverlays.h"

#include <algorithm>
#include <cmath>

// Works out label positions and directions for an element's nodes, in view coordinates. The
// element view labels only the nodes placed so far and points each label away from their mean; the
// reference view labels every node of the kind and points away from the square's centre. Both
// yield an empty list when no element is shown, and both rely on one helper for unit directions.
ViewPoint outwardDirection(double x, double y) {
    const double length = std::hypot(x, y);
    // Written as a negated test so that a NaN length also takes the fallback instead of being
    // divided by.
    if (!(length > 1e-9)) return {std::sqrt(0.5), -std::sqrt(0.5)};  // up and to the right
    return {x / length, y / length};
}

std::vector<NodeLabel> elementNodeLabels(const std::optional<PlacedElement>& shown, int width, int height) {
    std::vector<NodeLabel> labels;
    if (!shown) return labels;
    const Element& element = shown->element;
    const int placed = std::clamp(shown->placed, 0, element.nodeCount());
    for (int k = 0; k < placed; ++k) {
        const TPoint node = element.node(k);
        NodeLabel label;
        label.at = viewPointOf(width, height, node.X, node.Y);
        label.number = element.naturalNode(k).number;
        labels.push_back(label);
    }
    // Labels go outward from the middle of the nodes placed so far.
    ViewPoint middle;
    // With no labels the loop never runs, so nothing is divided by zero.
    for (const NodeLabel& label : labels) {
        middle.x += label.at.x / double(labels.size());
        middle.y += label.at.y / double(labels.size());
    }
    // A single placed node is its own middle, so its label takes the fallback direction.
    for (NodeLabel& label : labels) label.outward = outwardDirection(label.at.x - middle.x, label.at.y - middle.y);
    return labels;
}

std::vector<NodeLabel> referenceNodeLabels(const std::optional<PlacedElement>& shown, int width, int height) {
    std::vector<NodeLabel> labels;
    if (!shown) return labels;
    const Element& element = shown->element;
    const double half = ReferenceSquareSide / 2;
    for (int k = 0; k < element.nodeCount(); ++k) {
        const NaturalNode& node = element.naturalNode(k);
        NodeLabel label;
        label.at = viewPointOf(width, height, half * node.xi, half * node.eta);
        // Eta grows upward but view y downward, hence the minus; a node at (0, 0) gets the
        // fallback.
        label.outward = outwardDirection(node.xi, -node.eta);
        label.number = node.number;
        if (!shown->complete()) {
            // With placed = 2, nodes 0 and 1 are Placed, 2 is Next and the rest NotYetPlaced.
            label.state = k < shown->placed    ? NodeState::Placed
                          : k == shown->placed ? NodeState::Next
                                               : NodeState::NotYetPlaced;
        }
        labels.push_back(label);
    }
    return labels;
}

std::array<ViewPoint, 4> referenceSquareOutline(int width, int height) {
    const double half = ReferenceSquareSide / 2;
    return {viewPointOf(width, height, -half, -half), viewPointOf(width, height, half, -half),
            viewPointOf(width, height, half, half), viewPointOf(width, height, -half, half)};
}
