#pragma once

// The program's seven commands, free of any window toolkit, with its parts
// beside them: the reference view's pictures from outside
// (ReferencePictures) and what is done to one node at a time, drags
// included (NodeEditing). The session forwards the window's button clicks,
// mouse presses and moves, and pastes here.

#include "Element.h"
#include "ElementFile.h"
#include "Mesh.h"
#include "MeshTransform.h"
#include "NodeEditing.h"
#include "NodePlacement.h"
#include "PictureReader.h"
#include "ReferencePictures.h"
#include "ViewModel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

// "Draw Grid" on any view: the checkerboard, over a cleared view.
void drawGrid(ViewModel& view);
// Whether centred point `node` names a pixel of the view.
bool insideView(const ViewModel& view, TPoint node);

// How the element view's picture was last drawn, in terms that draw it
// again: nothing yet, the node tables (or the mesh) as a press draws them,
// or a kind's transform of the reference view as it then was (no kind: the
// mesh's transform). The revisions are the
// views' right after that drawing; a view that has moved on since was
// changed some other way (a transform that failed half-way).
struct ElementViewDrawing {
    enum class What { Nothing, Nodes, Transform };
    What what = What::Nothing;
    const ElementKind* transformed = nullptr;
    // The reference view's revision that a transform sampled, or OfACopy.
    std::uint64_t referenceRevision = 0;
    std::uint64_t elementRevision = 0;
    static constexpr std::uint64_t OfACopy = UINT64_MAX;
};

// What the commands hold besides the views' pictures: the node tables, the
// placement state, and the element the element view shows, or its mesh.
struct PlacementState {
    NodeTables tables;
    const ElementKind* shown = nullptr;
    bool placing = false;
    std::optional<Mesh> mesh;
    friend bool operator==(const PlacementState&, const PlacementState&) = default;
};

class ElementEditor {
public:
    ElementEditor(int viewWidth, int viewHeight) : Image1(viewWidth, viewHeight), Image2(viewWidth, viewHeight), pictures(Image1) {}

    ViewModel Image1;  // the reference view
    ViewModel Image2;  // the element view
    ReferencePictures pictures;  // the reference view's pictures from outside
    NodeEditing nodeEditing{*this};  // drags, the keyboard's selection, and a mesh's split and joined nodes

    void Button1Click();  // "Transform", four nodes
    void Button3Click();  // "Transform", eight nodes
    void Button4Click();  // "Draw 8 NodePoly"
    void Button5Click();  // "Draw 4 NodePoly"
    void Button6Click();  // "Draw Grid"
    // Any kind's "Draw ... NodePoly", as the design's buttons start theirs:
    // the kinds without a button have it in the Element menu, beside their
    // Transform (below).
    void drawNodePoly(const ElementKind& kind);
    // Places a whole element at once: its kind's placement starts as its
    // "Draw ... NodePoly" starts it, every node of `nodes` (in table order,
    // centred coordinates) is stored, and the view is drawn as a press draws it.
    void placeElement(const ElementKind& kind, std::span<const TPoint> nodes);
    // A press on the element view at pixel (x, y); every button counts.
    void Image2MouseDown(int x, int y);
    // A press on the element view as the pointer gives it: it grabs a node
    // of the complete element under it, if there is one, and then does what
    // a press always does (Image2MouseDown).
    void pressElementView(int x, int y);

    // Typed coordinates: the table of the element the element view shows
    // takes `nodes` (table order, centred coordinates, as many as it has),
    // and the view is drawn as a press draws it or, with liveTransform and a
    // bitmap to sample, as the element's transform. Throws
    // std::invalid_argument, changing nothing, for a node outside the view.
    void setElementNodes(std::span<const TPoint> nodes, bool liveTransform);

    // What an element file saves of the views: the element the element view
    // shows, its table, how far it is placed and whether it was transformed,
    // and the reference view's pattern. Nothing before there is an element.
    // The aids are the window's to fill in.
    std::optional<ElementRecord> record() const;
    // Shows a saved element as it was saved: the reference pattern, the
    // element placed, and transformed when it was. Saved at another view
    // size, the nodes are scaled by the ratio of the sizes, rounded half to
    // even, and a picture is centred as it was on the square; the text
    // returned says so (empty when nothing needed saying).
    std::string restore(const ElementRecord& record);

    // The element the element view shows: the one being placed, or the one
    // the last transform painted, whichever came last; nothing before either
    // and while a mesh is shown. A transformed element counts as complete.
    std::optional<PlacedElement> shownElement() const;

    // A mesh of several elements in place of the single element. It is
    // drawn as a press draws nodes (each element's outline, then every node
    // marked), and pressed, dragged, nudged, typed and transformed as the
    // element is; a drag moves a node in every element that holds it. The
    // design's commands leave it for the element of their tables.
    void showMesh(Mesh mesh);
    const std::optional<Mesh>& shownMesh() const { return mesh_; }
    // Whether the mesh was last drawn by its transform, not as its nodes.
    bool meshTransformed() const { return mesh_ && !placing_; }
    // The mesh's transform drawn with its nodes at `moved` (one a node, as a
    // solve displaces them), the mesh itself unchanged: undo keeps the
    // view's pixels, since the mesh cannot draw it again.
    void showDeformedMesh(const std::vector<TPoint>& moved);
    // Whether there is an element or a mesh an element file could keep.
    bool showsSomething() const { return shown_ || mesh_; }

    // For undo and redo, which keep what the commands hold and draw the
    // element view again from it.
    PlacementState placementState() const;
    // Puts the tables and the placement state back, drawing nothing; a drag
    // in progress ends.
    void setPlacementState(const PlacementState& state);
    const ElementViewDrawing& elementViewDrawing() const { return drawing_; }
    const NodeTables& nodeTables() const { return tables_; }
    // The element view drawn as a press draws it.
    void redrawNodes();
    // The element view drawn as `kind`'s transform of `reference` draws it.
    void transform(const ElementKind& kind, ViewModel& reference);
    // Transform on what the element view shows: the shown element's kind's
    // transform, or on a mesh the reference layout's picture carried onto
    // it. False, drawing nothing, when there is neither.
    bool transformShown(ViewModel& reference);

private:
    friend class NodeEditing;
    void drawNodes();
    void drawMesh();
    void redrawMeshAsItWas();
    void transformMesh(ViewModel& reference);
    // The reference view's pattern into a record, and back from one: a
    // picture saved at another view size is centred as it was on the square.
    void recordReference(ElementRecord& r) const;
    void restoreReference(const ElementRecord& record);
    void noteElementView(ElementViewDrawing::What what, const ElementKind* transformed = nullptr, const ViewModel* sampled = nullptr);
    void show(const ElementKind& kind, bool placing) {
        shown_ = &kind;
        placing_ = placing;
    }

    NodeTables tables_;
    const ElementKind* shown_ = nullptr;
    bool placing_ = false;
    ElementViewDrawing drawing_;
    std::optional<Mesh> mesh_;
    std::optional<LatticeLayout> latticeLayout_;  // the mesh's, for its transforms
    std::map<const ElementKind*, LatticeLayout> elementLayouts_;  // a single element's, by its kind
};
