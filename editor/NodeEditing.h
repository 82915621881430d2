#pragma once

// What is done to one node of the shown element or mesh at a time: the
// pointer grabs and drags it, the keyboard selects and nudges it, and on a
// mesh it is split or joined. The editor owns this part and its commands
// redraw the element view for it; the two are friends, as halves of one
// editor kept in two files.

#include "Element.h"

#include <optional>
#include <vector>

class ElementEditor;

// How near a press must come to a node pixel to grab it, in device pixels.
constexpr int DragReach = 6;

// The node a drag holds: the element's kind, and which entry of its table;
// on a mesh, no kind and the node's number in the mesh (from 0).
struct GrabbedNode {
    const ElementKind* kind = nullptr;
    int index = 0;
    bool operator==(const GrabbedNode&) const = default;
};

class NodeEditing {
public:
    explicit NodeEditing(ElementEditor& editor) : editor_(editor) {}
    NodeEditing(const NodeEditing&) = delete;
    NodeEditing& operator=(const NodeEditing&) = delete;

    // Dragging a node of the element in placement once all its nodes are
    // stored; until then a press places the next node, as ever.
    //
    // A press at pixel (x, y) grabs that element's node nearest to it within
    // DragReach (the lower entry on a tie); false when nothing is grabbed.
    bool grabNodeNear(int x, int y);
    // Moves the grabbed node to pixel (x, y), kept inside the view, and
    // redraws the element view as a press draws it or, with liveTransform,
    // as that element's "Transform" draws it. The live transform samples the
    // reference view: when that holds no bitmap, the view is redrawn as a
    // press draws it and false is returned (liveTransformWaits() says so
    // until the next press).
    bool dragNodeTo(int x, int y, bool liveTransform);
    // The grabbed node's element as dragNodeTo(x, y) will leave it, without
    // moving it: aids over the element can be started on before the view is
    // redrawn. Nothing while no node is grabbed.
    std::optional<Element> elementAfterDragTo(int x, int y) const;
    void releaseNode() { grabbed_.reset(); }
    std::optional<GrabbedNode> grabbedNode() const { return grabbed_; }
    bool liveTransformWaits() const { return liveTransformWaits_; }

    // The keyboard's way to a node of the complete element in placement, when it is the one shown:
    // `step` 1 selects the next table entry, -1 the previous (the first
    // selection is entry 0 or the last); false when there is no such element.
    bool selectNode(int step);
    // The selected node moved by (dx, dy) device pixels, exactly as a drag
    // from its pixel to that one would move it.
    bool nudgeSelectedNode(int dx, int dy, bool liveTransform);
    // The selected entry, while its element is still the one in placement.
    std::optional<int> selectedNode() const;

    // The mesh's node nearest to pixel (x, y) within DragReach (the lower
    // number on a tie).
    std::optional<int> meshNodeNear(int x, int y) const;
    // Split Node and Join Nodes on the mesh's node `node`; the mesh is drawn
    // again as it was drawn. What they return is as splitNode's and
    // joinNodesAt's.
    std::vector<int> splitMeshNode(int node);
    int joinMeshNodes(int node);

private:
    friend class ElementEditor;
    bool dragMeshNodeTo(int x, int y, bool liveTransform);
    // Where a drag to pixel (x, y) puts the grabbed node: kept inside the view.
    TPoint dragTarget(int x, int y) const;
    // A command that draws the element view anew lets every node go.
    void letGo() {
        grabbed_.reset();
        liveTransformWaits_ = false;
    }

    ElementEditor& editor_;
    std::optional<GrabbedNode> grabbed_;
    std::optional<GrabbedNode> selected_;
    bool liveTransformWaits_ = false;
};
