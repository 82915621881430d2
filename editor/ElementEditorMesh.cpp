// The editor on a mesh of several elements: shown, pressed, dragged, split
// and joined, and transformed, with the same pixel rules as the element.

#include "ElementEditor.h"

#include "MeshFit.h"
#include "MeshTransform.h"

#include <algorithm>
#include <utility>

namespace {

// The entries of an element's table that go round its boundary, in order.
std::vector<int> outlineOf(const ElementKind& kind) {
    std::vector<int> outline;
    for (const KindSide& side : kind.sides) {
        outline.push_back(side.from);
        if (side.middle >= 0) outline.push_back(side.middle);
    }
    outline.push_back(kind.sides.front().from);
    return outline;
}

}  // namespace

void ElementEditor::showMesh(Mesh mesh) {
    ClearView(Image2);
    mesh_ = std::move(mesh);
    shown_ = nullptr;
    grabbed_.reset();
    selected_.reset();
    liveTransformWaits_ = false;
    redrawNodes();
}

// Each element's outline, then every node marked as a press marks the
// element's, in the black pen and white brush that clearing the view left.
void ElementEditor::drawMesh() {
    TCanvas& canvas = Image2.surface();
    const std::vector<TPoint> nodes = nodePixels(*mesh_, Image2.Width());
    auto pixel = [&](int node) {
        const TPoint& c = nodes[std::size_t(node)];
        return CentredToPixel(Image2.Width(), Image2.Height(), c.X, c.Y);
    };
    for (const MeshElement& e : mesh_->elements) {
        const std::vector<int> outline = outlineOf(*e.kind);
        const TPoint first = pixel(e.nodes[std::size_t(outline[0])]);
        canvas.MoveTo(first.X, first.Y);
        for (std::size_t k = 1; k < outline.size(); ++k) {
            const TPoint p = pixel(e.nodes[std::size_t(outline[k])]);
            canvas.LineTo(p.X, p.Y);
        }
    }
    for (int n = 0; n < int(mesh_->nodes.size()); ++n) {
        const TPoint p = pixel(n);
        canvas.Rectangle(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
    }
    placing_ = true;
}

void ElementEditor::transformMesh(ViewModel& reference) {
    if (!mesh_) return;
    if (!latticeLayout_ || !latticeLayout_->isOf(*mesh_)) latticeLayout_.emplace(*mesh_);
    meshTransform(reference, Image2, *mesh_, nodePixels(*mesh_, Image2.Width()), *latticeLayout_);
    placing_ = false;
    noteElementView(ElementViewDrawing::What::Transform, nullptr, &reference);
}

void ElementEditor::showDeformedMesh(const std::vector<TPoint>& moved) {
    if (!mesh_ || moved.size() != mesh_->nodes.size()) return;
    if (!latticeLayout_ || !latticeLayout_->isOf(*mesh_)) latticeLayout_.emplace(*mesh_);
    meshTransform(Image1, Image2, *mesh_, moved, *latticeLayout_);
    placing_ = false;
}

std::optional<int> ElementEditor::meshNodeNear(int x, int y) const {
    if (!mesh_) return std::nullopt;
    std::optional<int> found;
    long long nearest = (long long)DragReach * DragReach + 1;
    const std::vector<TPoint> nodes = nodePixels(*mesh_, Image2.Width());
    for (int n = 0; n < int(nodes.size()); ++n) {
        const TPoint& c = nodes[std::size_t(n)];
        const TPoint p = CentredToPixel(Image2.Width(), Image2.Height(), c.X, c.Y);
        const long long dx = (long long)p.X - x, dy = (long long)p.Y - y;
        if (dx * dx + dy * dy < nearest) {  // strictly nearer: a tie stays with the lower number
            nearest = dx * dx + dy * dy;
            found = n;
        }
    }
    return found;
}

bool ElementEditor::dragMeshNodeTo(int x, int y, bool liveTransform) {
    mesh_->nodes[std::size_t(grabbed_->index)] = modelPointAt(mesh_->frame, dragTarget(x, y), Image2.Width());
    liveTransformWaits_ = false;
    if (liveTransform && Image1.hasSurface()) {
        transformMesh(Image1);
        return true;
    }
    redrawNodes();
    liveTransformWaits_ = liveTransform;
    return !liveTransform;
}

void ElementEditor::redrawMeshAsItWas() {
    if (meshTransformed() && Image1.hasSurface())
        transformMesh(Image1);
    else
        redrawNodes();
}

std::vector<int> ElementEditor::splitMeshNode(int node) {
    if (!mesh_ || node < 0 || node >= int(mesh_->nodes.size())) return {};
    std::vector<int> nodes = splitNode(*mesh_, node);
    redrawMeshAsItWas();
    return nodes;
}

int ElementEditor::joinMeshNodes(int node) {
    if (!mesh_ || node < 0 || node >= int(mesh_->nodes.size())) return 0;
    const TPoint at = pixelOf(mesh_->frame, mesh_->nodes[std::size_t(node)], Image2.Width());
    const int joined = joinNodesAt(*mesh_, node, Image2.Width());
    // A selected node stays selected: the joined node is the only one left at its pixel.
    if (selected_) {
        const std::vector<TPoint> nodes = nodePixels(*mesh_, Image2.Width());
        selected_ = GrabbedNode{nullptr, int(std::find(nodes.begin(), nodes.end(), at) - nodes.begin())};
    }
    redrawMeshAsItWas();
    return joined;
}
