#pragma once

// A mesh of several elements that share their nodes: a list of nodes and a
// list of elements, each a kind and its nodes in the kind's table order, as
// presses fill a single element's table. The nodes are the model's, in its
// own units; the element view shows them through the mesh's frame, each at
// its nearest device pixel. Each mesh also keeps the layout its picture
// comes from: its nodes as it was first shown, on the reference square.

#include "Element.h"
#include "TPoint.h"

#include <map>
#include <span>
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

// How the model lies on the element view: the model's point at the view's
// centre, and how long one centred unit of a 400-pixel view is in the
// model's units (on a view W wide a device pixel is unit x 400 / W long).
struct MeshFrame {
    MappedPoint centre{0, 0};
    double unit = 1;
    bool operator==(const MeshFrame&) const = default;
};

struct Mesh {
    std::vector<MappedPoint> nodes;      // in the model's units, y up
    MeshFrame frame;
    std::vector<MappedPoint> reference;  // each node's place on the reference square, centred, y up
    std::vector<MeshElement> elements;
    std::map<std::string, std::vector<int>> sets;  // named nodes: "clamped", "loaded", ...
    bool operator==(const Mesh&) const = default;
};

// The centred device pixel of a view `viewWidth` wide that shows the model's
// point p: the nearest one, a half to even.
TPoint pixelOf(const MeshFrame& frame, MappedPoint p, int viewWidth);
// The model's point that centred device pixel p shows.
MappedPoint modelPointAt(const MeshFrame& frame, TPoint p, int viewWidth);
// Every node of the mesh as the view shows it.
std::vector<TPoint> nodePixels(const Mesh& mesh, int viewWidth);
// Element e (from 0) as the view shows it: its nodes at their pixels.
Element elementOnView(const Mesh& mesh, int e, int viewWidth);

// The elements of the mesh as a view `viewWidth` wide shows them that cover
// its centred point (x, y), highest number first, each with every (xi, eta)
// of it there: the element under the pointer, for the status line and the
// inspector.
struct MeshPoint {
    int element;
    NaturalPoint at;
};
std::vector<MeshPoint> meshPointsAt(const Mesh& mesh, int viewWidth, double x, double y);

// Node `node`'s global shape function on element `element` at its natural
// (xi, eta): the element's own function of that node where it holds the
// node, 0 where it does not. Over a 2 x 2 four-node mesh the centre node's
// is the pyramid over the four elements.
double globalShapeFunction(const Mesh& mesh, int node, int element, double xi, double eta);

// Where element `element`'s (xi, eta) lies on the reference layout.
MappedPoint referenceMap(const Mesh& mesh, int element, double xi, double eta);

// A single element as a mesh of one: its nodes in table order, at centred
// pixels of a view `viewWidth` wide (the model's units are the view's
// pixels), and its layout the reference square, each node at its natural
// place.
Mesh meshOfOne(const ElementKind& kind, std::span<const TPoint> nodes, int viewWidth);

// A structured mesh of `columns` x `rows` elements of one kind over the
// region that matches the reference square, each cell 200 / columns units
// of a 400-pixel view wide and one unit of the model: on the view its nodes
// fall where the ready-made elements' do, scaled by its width / 400 and
// rounded half to even. Nodes are numbered row by row from the lower left;
// a node on a shared edge or corner is one node. The reference layout is
// the square's cells. Its left column of nodes is the set "clamped", its
// right one "loaded".
Mesh structuredMesh(const ElementKind& kind, int columns, int rows);
