#include "ElementEditor.h"

#include "MeshTransform.h"
#include "NodePlacement.h"
#include "UserText.h"
#include "element_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace {

// Markers on every entry, placed or not, then the open line through them,
// all in the black pen and white brush that clearing the view left.
void drawTable(ViewModel& view, std::span<const TPoint> nodes) {
    TCanvas& canvas = view.surface();
    std::vector<TPoint> pixels;
    // The pixels are worked out once, so the markers and the line meet at the same points. Entries
    // not yet placed are still TPoint{} and come out at the view's centre.
    for (const TPoint& node : nodes) pixels.push_back(CentredToPixel(view.Width(), view.Height(), node.X, node.Y));
    for (const TPoint& p : pixels) canvas.Rectangle(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
    canvas.MoveTo(pixels[0].X, pixels[0].Y);
    for (std::size_t k = 1; k < pixels.size(); ++k) canvas.LineTo(pixels[k].X, pixels[k].Y);
}

}  // namespace

void ElementEditor::Button1Click() { transform(FourNodeQuad, Image1); }
void ElementEditor::Button3Click() { transform(EightNodeQuad, Image1); }

void ElementEditor::transform(const ElementKind& kind, ViewModel& reference) {
    // A single element is carried as a mesh of one. Its layout is the
    // reference square, the same for every element of its kind: the
    // lattice's places in it are worked out once.
    const std::span<const TPoint> nodes = stateOf(tables_, kind).nodes;
    const Mesh one = meshOfOne(kind, nodes, Image2.Width());
    auto layout = elementLayouts_.find(&kind);
    if (layout == elementLayouts_.end()) layout = elementLayouts_.emplace(&kind, LatticeLayout(one)).first;
    meshTransform(reference, Image2, one, nodes, layout->second);
    mesh_.reset();
    show(kind, false);
    noteElementView(ElementViewDrawing::What::Transform, &kind, &reference);
}

// For an element this leaves shown_ and placing_ alone, so a caller that may be replacing a
// transformed picture must call show(kind, true) itself. For a mesh, drawMesh sets placing_.
void ElementEditor::redrawNodes() {
    ClearView(Image2);
    if (mesh_)
        drawMesh();
    else
        drawNodes();
    noteElementView(ElementViewDrawing::What::Nodes);
}

void ElementEditor::noteElementView(ElementViewDrawing::What what, const ElementKind* transformed, const ViewModel* sampled) {
    // A transform of a copy (undo drawing a step's own reference again) is
    // not of the reference view as it stands, whatever its revision.
    const std::uint64_t reference = sampled && sampled != &Image1 ? ElementViewDrawing::OfACopy : Image1.revision();
    drawing_ = {what, transformed, reference, Image2.revision()};
}

void ElementEditor::Button4Click() { drawNodePoly(EightNodeQuad); }
void ElementEditor::Button5Click() { drawNodePoly(FourNodeQuad); }

// Starting either placement hides both tables but empties only its own.
void ElementEditor::drawNodePoly(const ElementKind& kind) {
    ClearView(Image2);
    const KindState started = stateOf(tables_, kind);
    tables_.PlacementMode = started.placementMode;
    for (const KindState& s : kindsOf(tables_)) *s.lastNode = -1;
    std::fill(started.nodes.begin(), started.nodes.end(), TPoint{});
    nodeEditing.selected_.reset();
    mesh_.reset();
    show(kind, true);
    // With every table hidden, the cleared view is what drawing the nodes draws.
    noteElementView(ElementViewDrawing::What::Nodes);
}

void ElementEditor::placeElement(const ElementKind& kind, std::span<const TPoint> nodes) {
    drawNodePoly(kind);
    const KindState s = stateOf(tables_, kind);
    std::copy(nodes.begin(), nodes.begin() + std::ptrdiff_t(s.nodes.size()), s.nodes.begin());
    *s.lastNode = kind.nodeCount() - 1;
    redrawNodes();
}

void ElementEditor::Image2MouseDown(int x, int y) {
    ClearView(Image2);
    // Once the element in placement has all its nodes, a press only redraws.
    const TPoint node = PixelToCentred(Image2.Width(), Image2.Height(), x, y);
    for (const KindState& s : kindsOf(tables_))
        if (tables_.PlacementMode == s.placementMode && *s.lastNode < s.kind->nodeCount() - 1) s.nodes[std::size_t(++*s.lastNode)] = node;
    drawNodes();
    noteElementView(ElementViewDrawing::What::Nodes);
    // The view now shows the element in placement, whatever a transform
    // painted before; with none in placement, the shown element's nodes,
    // as a file saved now must say.
    placing_ = shown_ != nullptr;
    for (const KindState& s : kindsOf(tables_))
        if (tables_.PlacementMode == s.placementMode) show(*s.kind, true);
}

void ElementEditor::drawNodes() {
    for (const KindState& s : kindsOf(tables_))
        if (*s.lastNode != -1) drawTable(Image2, s.nodes);
}

void ElementEditor::pressElementView(int x, int y) {
    nodeEditing.liveTransformWaits_ = false;
    nodeEditing.grabNodeNear(x, y);
    // A press on a mesh draws it as a press draws the element's nodes.
    if (mesh_)
        redrawNodes();
    else
        Image2MouseDown(x, y);
}

bool insideView(const ViewModel& view, TPoint node) {
    const TPoint p = CentredToPixel(view.Width(), view.Height(), node.X, node.Y);
    return p.X >= 0 && p.Y >= 0 && p.X < view.Width() && p.Y < view.Height();
}

void ElementEditor::setElementNodes(std::span<const TPoint> nodes, bool liveTransform) {
    if (mesh_) {
        if (nodes.size() != mesh_->nodes.size()) throw std::invalid_argument("the mesh has " + std::to_string(mesh_->nodes.size()) + " nodes");
        for (const TPoint& node : nodes)
            if (!insideView(Image2, node)) throw std::invalid_argument("a node lies outside the view");
        // A node typed where the view shows it keeps its place in the model.
        const std::vector<TPoint> shown = nodePixels(*mesh_, Image2.Width());
        for (std::size_t n = 0; n < nodes.size(); ++n)
            if (nodes[n] != shown[n]) mesh_->nodes[n] = modelPointAt(mesh_->frame, nodes[n], Image2.Width());
        nodeEditing.liveTransformWaits_ = false;
        if (liveTransform && Image1.hasSurface())
            transformMesh(Image1);
        else
            redrawNodes();
        return;
    }
    if (!shown_) return;
    const KindState s = stateOf(tables_, *shown_);
    if (nodes.size() != s.nodes.size()) throw std::invalid_argument("the element has " + std::to_string(s.nodes.size()) + " nodes");
    for (const TPoint& node : nodes)
        if (!insideView(Image2, node)) throw std::invalid_argument("a node lies outside the view");
    std::copy(nodes.begin(), nodes.end(), s.nodes.begin());
    // Typed coordinates place every node of the table, as a ready-made
    // element does: it is the element in placement, complete, whose nodes a
    // press grabs and a saved file counts.
    tables_.PlacementMode = s.placementMode;
    for (const KindState& other : kindsOf(tables_)) *other.lastNode = -1;
    *s.lastNode = s.kind->nodeCount() - 1;
    nodeEditing.liveTransformWaits_ = false;
    if (liveTransform && Image1.hasSurface()) {
        transform(*shown_, Image1);
        return;
    }
    redrawNodes();
    show(*shown_, true);
}

std::optional<PlacedElement> ElementEditor::shownElement() const {
    if (!shown_) return std::nullopt;
    const KindState s = stateOf(tables_, *shown_);
    const int placed = placing_ ? *s.lastNode + 1 : shown_->nodeCount();
    return PlacedElement{Element(*shown_, s.nodes), placed};
}

PlacementState ElementEditor::placementState() const {
    return {tables_, shown_, placing_, mesh_};
}

void ElementEditor::setPlacementState(const PlacementState& state) {
    tables_ = state.tables;
    shown_ = state.shown;
    placing_ = state.placing;
    mesh_ = state.mesh;
    nodeEditing.letGo();
}

void ElementEditor::Button6Click() { drawGrid(Image1); }

void drawGrid(ViewModel& view) {
    ClearView(view);
    TCanvas& canvas = view.surface();
    for (int i = 1; i <= GridCells; ++i) {
        for (int j = 1; j <= GridCells; ++j) {
            int k = (i - 1) * 11 + j;
            // As 11 is odd, k changes parity with each step in either direction: cells (1,1),
            // (1,2) and (2,1) give 1, 2 and 12, so blue, red and red. An even factor would give
            // stripes.
            canvas.Pen.Color = k % 2 == 0 ? clRed : clBlue;
            canvas.Brush.Color = canvas.Pen.Color;
            // Cell centres in centred coordinates: -90 .. 90 in steps of 20.
            double u = referenceSquarePart(i, GridCells);
            double v = referenceSquarePart(j, GridCells);
            TPoint p = CentredToPixel(view.Width(), view.Height(), u, v);
            canvas.Rectangle(p.X - 10, p.Y - 10, p.X + 10, p.Y + 10);
        }
    }
}

namespace {

// x * to / from, rounded half to even.
int scaledHalfToEven(int x, int to, int from) { return int(std::nearbyint(double(x) * to / from)); }

}  // namespace

std::optional<ElementRecord> ElementEditor::record() const {
    if (!showsSomething()) return std::nullopt;
    ElementRecord r;
    if (mesh_) {
        r.mesh = mesh_;
    } else {
        const KindState s = stateOf(tables_, *shown_);
        r.kind = shown_;
        r.nodes.assign(s.nodes.begin(), s.nodes.end());
        r.placed = *s.lastNode + 1;
    }
    r.viewWidth = Image2.Width();
    r.viewHeight = Image2.Height();
    r.transformed = !placing_;
    recordReference(r);
    return r;
}

std::string ElementEditor::restore(const ElementRecord& record) {
    nodeEditing.letGo();
    const int width = Image2.Width(), height = Image2.Height();
    const bool resized = record.viewWidth != width || record.viewHeight != height;
    restoreReference(record);

    auto scaledNode = [&](TPoint saved) {
        return resized ? TPoint{scaledHalfToEven(saved.X, width, record.viewWidth), scaledHalfToEven(saved.Y, height, record.viewHeight)}
                       : saved;
    };
    if (record.mesh) {
        // The model's nodes stand; the view shows them at its own size.
        showMesh(*record.mesh);
    } else {
        drawNodePoly(*record.kind);
        const KindState s = stateOf(tables_, *record.kind);
        for (std::size_t k = 0; k < s.nodes.size(); ++k) s.nodes[k] = scaledNode(record.nodes.at(k));
        *s.lastNode = record.placed - 1;
        redrawNodes();
    }
    std::string notice;
    if (record.transformed && Image1.hasSurface())
        transformShown(Image1);
    else if (record.transformed)
        notice = userText("Notices", "The element was saved transformed; the transform needs a bitmap in the reference view");
    if (resized) {
        const char* pattern = mesh_ ? USER_TEXT_NOOP("Notices", "The mesh was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one")
                                    : USER_TEXT_NOOP("Notices", "The element was saved in a %1 x %2 view: its nodes are scaled to this %3 x %4 one");
        notice = fillIn(userText("Notices", pattern),
                        {std::to_string(record.viewWidth), std::to_string(record.viewHeight), std::to_string(width), std::to_string(height)});
    }
    return notice;
}
