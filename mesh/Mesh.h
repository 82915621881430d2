#pragma once

// A mesh of several elements that share their nodes: a list of nodes and a
// list of elements, each a kind and its nodes in the kind's table order, as
// presses fill a single element's table. Each mesh also keeps the layout
// its picture comes from: its nodes as it was first shown, on the
// reference square.

#include "Element.h"
#include "TPoint.h"

#include <map>
#include <string>
#include <vector>

struct MeshElement {
    const ElementKind* kind;
    std::vector<int> nodes;  // indices into the mesh's nodes, in the kind's table order
    bool operator==(const MeshElement&) const = default;
};

// The mesh's nodes along a side of an element, in order round it: its two
// corners, with its midside node between them where it has one.
std::vector<int> sideNodes(const MeshElement& element, const KindSide& side);

struct Mesh {
    std::vector<TPoint> nodes;           // centred device pixels of the element view, y up
    std::vector<MappedPoint> reference;  // each node's place on the reference square, centred, y up
    std::vector<MeshElement> elements;
    std::map<std::string, std::vector<int>> sets;  // named nodes: "clamped", "loaded", ...

    // Element e (from 0) as its nodes now lie.
    Element element(int e) const;
    bool operator==(const Mesh&) const = default;
};

// The elements of the mesh as placed now that cover the centred point
// (x, y), highest number first, each with every (xi, eta) of it there: the
// element under the pointer, for the status line and the inspector.
struct MeshPoint {
    int element;
    NaturalPoint at;
};
std::vector<MeshPoint> meshPointsAt(const Mesh& mesh, double x, double y);

// Node `node`'s global shape function on element `element` at its natural
// (xi, eta): the element's own function of that node where it holds the
// node, 0 where it does not. Over a 2 x 2 four-node mesh the centre node's
// is the pyramid over the four elements.
double globalShapeFunction(const Mesh& mesh, int node, int element, double xi, double eta);

// Where element `element`'s (xi, eta) lies on the reference layout.
MappedPoint referenceMap(const Mesh& mesh, int element, double xi, double eta);

// A structured mesh of `columns` x `rows` elements of one kind over the
// region that matches the reference square: its cells, scaled by
// viewWidth / 400 and rounded half to even, as the ready-made elements are.
// Nodes are numbered row by row from the lower left; a node on a shared
// edge or corner is one node. The reference layout is the square's cells.
// Its left column of nodes is the set "clamped", its right one "loaded".
Mesh structuredMesh(const ElementKind& kind, int columns, int rows, int viewWidth);
