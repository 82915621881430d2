/*
 * Turns pointer and keyboard positions in the element view into changes of one node, in the
 * editor's tables for a single element or in its mesh when there is one. A grab sets grabbed_,
 * drags then move that node, and a release clears it. The keyboard keeps its own selected_ and
 * borrows grabbed_ for the length of a nudge, so both ways share one move. Split and join change
 * the mesh itself and then have the editor redraw it.
 */
#include "NodeEditing.h"

#include "ElementEditor.h"
#include "MeshFit.h"
#include "element_geometry.h"

#include <algorithm>

bool NodeEditing::grabNodeNear(int x, int y) {
    // Cleared first, so a press that finds no node also ends any earlier grab.
    grabbed_.reset();
    if (editor_.mesh_) {
        if (const std::optional<int> node = meshNodeNear(x, y)) grabbed_ = GrabbedNode{nullptr, *node};
        return grabbed_.has_value();
    }
    const std::optional<KindState> element = completeElementInPlacement(editor_.tables_);
    if (!element) return false;
    const ViewModel& view = editor_.Image2;
    // One more than the squared reach, so that the strict comparison below still accepts a node
    // exactly 6 pixels away: 36 < 37, while (5, 4) gives 41 and is out of reach.
    long long nearest = (long long)DragReach * DragReach + 1;
    for (int k = 0; k < element->kind->nodeCount(); ++k) {
        const TPoint& node = element->nodes[std::size_t(k)];
        const TPoint p = CentredToPixel(view.Width(), view.Height(), node.X, node.Y);
        const long long dx = (long long)p.X - x, dy = (long long)p.Y - y;
        if (dx * dx + dy * dy < nearest) {  // strictly nearer: a tie stays with the lower entry
            nearest = dx * dx + dy * dy;
            grabbed_ = GrabbedNode{element->kind, k};
        }
    }
    return grabbed_.has_value();
}

TPoint NodeEditing::dragTarget(int x, int y) const {
    const ViewModel& view = editor_.Image2;
    // On a view 400 wide, x = 405 becomes 399 and x = -3 becomes 0. The view must be at least one
    // pixel each way, since clamp needs its lower bound not above its upper.
    x = std::clamp(x, 0, view.Width() - 1);
    y = std::clamp(y, 0, view.Height() - 1);
    return PixelToCentred(view.Width(), view.Height(), x, y);
}

std::optional<Element> NodeEditing::elementAfterDragTo(int x, int y) const {
    if (!grabbed_ || editor_.mesh_) return std::nullopt;
    const KindState element = stateOf(editor_.tables_, *grabbed_->kind);
    // The state's span points into the editor's table, so the nodes are copied before one is
    // changed; the stored element stays as it is.
    std::vector<TPoint> nodes(element.nodes.begin(), element.nodes.end());
    nodes[std::size_t(grabbed_->index)] = dragTarget(x, y);
    return Element(*grabbed_->kind, nodes);
}

// False comes back only when a live transform was asked for and the reference view has no surface
// to sample; with nothing grabbed there is nothing to draw, and the answer is true.
bool NodeEditing::dragNodeTo(int x, int y, bool liveTransform) {
    if (!grabbed_) return true;
    if (editor_.mesh_) return dragMeshNodeTo(x, y, liveTransform);
    const KindState element = stateOf(editor_.tables_, *grabbed_->kind);
    // The state is const but its span is a view, so this writes straight into the editor's table
    // and the drawing below already sees the moved node.
    element.nodes[std::size_t(grabbed_->index)] = dragTarget(x, y);
    liveTransformWaits_ = false;
    if (liveTransform && editor_.Image1.hasSurface()) {
        editor_.transform(*grabbed_->kind, editor_.Image1);
        return true;
    }
    editor_.redrawNodes();
    editor_.show(*grabbed_->kind, true);
    liveTransformWaits_ = liveTransform;
    return !liveTransform;
}

bool NodeEditing::dragMeshNodeTo(int x, int y, bool liveTransform) {
    Mesh& mesh = *editor_.mesh_;
    // Mesh nodes are stored as model points, so the clamped pixel goes to centred coordinates and
    // then through the frame, the reverse of what pixelOf does.
    mesh.nodes[std::size_t(grabbed_->index)] = modelPointAt(mesh.frame, dragTarget(x, y), editor_.Image2.Width());
    liveTransformWaits_ = false;
    if (liveTransform && editor_.Image1.hasSurface()) {
        editor_.transformMesh(editor_.Image1);
        return true;
    }
    editor_.redrawNodes();
    liveTransformWaits_ = liveTransform;
    return !liveTransform;
}

// Steps round the nodes in a ring. The remainder of a negative number is negative in C++, hence
// the added count: with 4 nodes, entry 0 and step -1 give (-1 + 4) % 4 = 3, and entry 3 and step 1
// give 0.
bool NodeEditing::selectNode(int step) {
    if (const std::optional<Mesh>& mesh = editor_.mesh_) {
        const int count = int(mesh->nodes.size());
        // A selection of an element's table entry, kept through an undo, starts again.
        if (!selected_ || selected_->kind || selected_->index >= count)
            selected_ = GrabbedNode{nullptr, step > 0 ? 0 : count - 1};
        else
            selected_->index = ((selected_->index + step) % count + count) % count;
        return true;
    }
    const std::optional<KindState> element = selectableElement(editor_.tables_, editor_.shown_);
    if (!element) {
        selected_.reset();
        return false;
    }
    const int count = element->kind->nodeCount();
    // A selection left from another kind, or from a mesh (no kind), does not carry its index over:
    // it starts again at the end the step comes from.
    if (!selected_ || selected_->kind != element->kind)
        selected_ = GrabbedNode{element->kind, step > 0 ? 0 : count - 1};
    else
        selected_->index = ((selected_->index + step) % count + count) % count;
    return true;
}

bool NodeEditing::nudgeSelectedNode(int dx, int dy, bool liveTransform) {
    // This check also guards the lines below, which read selected_ and index the node table
    // without testing again.
    if (!selectedNode()) return false;
    const ViewModel& view = editor_.Image2;
    const std::optional<Mesh>& mesh = editor_.mesh_;
    const TPoint node = mesh ? pixelOf(mesh->frame, mesh->nodes[std::size_t(selected_->index)], view.Width())
                             : stateOf(editor_.tables_, *selected_->kind).nodes[std::size_t(selected_->index)];
    const TPoint from = CentredToPixel(view.Width(), view.Height(), node.X, node.Y);
    // dragNodeTo moves whatever is grabbed, so the selection stands in as the grab and is dropped
    // afterwards. Its clamping applies too: a nudge past the view's edge leaves the node on the
    // edge.
    grabbed_ = selected_;
    const bool drawn = dragNodeTo(from.X + dx, from.Y + dy, liveTransform);
    grabbed_.reset();
    return drawn;
}

// A selection may outlive what it was made on, so it is tested against the present mesh or element
// at each call instead of being cleared by every change.
std::optional<int> NodeEditing::selectedNode() const {
    if (const std::optional<Mesh>& mesh = editor_.mesh_)
        return selected_ && !selected_->kind && selected_->index < int(mesh->nodes.size()) ? std::optional(selected_->index) : std::nullopt;
    const std::optional<KindState> element = selectableElement(editor_.tables_, editor_.shown_);
    if (!selected_ || !element || element->kind != selected_->kind) return std::nullopt;
    return selected_->index;
}

std::optional<int> NodeEditing::meshNodeNear(int x, int y) const {
    const std::optional<Mesh>& mesh = editor_.mesh_;
    if (!mesh) return std::nullopt;
    const ViewModel& view = editor_.Image2;
    std::optional<int> found;
    long long nearest = (long long)DragReach * DragReach + 1;
    const std::vector<TPoint> nodes = nodePixels(*mesh, view.Width());
    for (int n = 0; n < int(nodes.size()); ++n) {
        const TPoint& c = nodes[std::size_t(n)];
        const TPoint p = CentredToPixel(view.Width(), view.Height(), c.X, c.Y);
        const long long dx = (long long)p.X - x, dy = (long long)p.Y - y;
        if (dx * dx + dy * dy < nearest) {  // strictly nearer: a tie stays with the lower number
            nearest = dx * dx + dy * dy;
            found = n;
        }
    }
    return found;
}

std::vector<int> NodeEditing::splitMeshNode(int node) {
    std::optional<Mesh>& mesh = editor_.mesh_;
    if (!mesh || node < 0 || node >= int(mesh->nodes.size())) return {};
    std::vector<int> nodes = splitNode(*mesh, node);
    editor_.redrawMeshAsItWas();
    return nodes;
}

int NodeEditing::joinMeshNodes(int node) {
    std::optional<Mesh>& mesh = editor_.mesh_;
    if (!mesh || node < 0 || node >= int(mesh->nodes.size())) return 0;
    const int width = editor_.Image2.Width();
    // Taken before the join, because afterwards `node` need not be the number of the same node;
    // the pixel is what finds it again.
    const TPoint at = pixelOf(mesh->frame, mesh->nodes[std::size_t(node)], width);
    const int joined = joinNodesAt(*mesh, node, width);
    // A selected node stays selected: the joined node is the only one left at its pixel.
    if (selected_) {
        const std::vector<TPoint> nodes = nodePixels(*mesh, width);
        selected_ = GrabbedNode{nullptr, int(std::find(nodes.begin(), nodes.end(), at) - nodes.begin())};
    }
    editor_.redrawMeshAsItWas();
    return joined;
}
