// The editor on a mesh of several elements: shown and transformed, with the
// same pixel rules as the element. NodeEditing drags, splits and joins its nodes.

#include "ElementEditor.h"

#include "MeshTransform.h"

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
    nodeEditing.letGo();
    nodeEditing.selected_.reset();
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

bool ElementEditor::transformShown(ViewModel& reference) {
    if (mesh_)
        transformMesh(reference);
    else if (shown_)
        transform(*shown_, reference);
    return mesh_ || shown_;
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

void ElementEditor::redrawMeshAsItWas() {
    if (meshTransformed() && Image1.hasSurface())
        transformMesh(Image1);
    else
        redrawNodes();
}
