#pragma once

// Whether a mesh holds together: every element's validity with the worst
// named, the places where its elements do not fit (nodes at one place that
// are not one node, an edge whose midside node one neighbour lacks), and
// the two edits that make and mend such places.

#include "Mesh.h"
#include "UserText.h"

#include <optional>
#include <string>
#include <vector>

struct MeshValidity {
    std::vector<ElementValidity> elements;
    // The first element of the worst shape (folded, then degenerate, then
    // mirrored); none when every one is valid.
    std::optional<int> worst;
    double smallestDetJ = 0, largestDetJ = 0;  // over every element
};
// Of the elements as a view `viewWidth` wide shows them, det J in its device pixels.
MeshValidity meshValidity(const Mesh& mesh, int viewWidth);
// The same, each element's validity kept in `kept` with the element it is
// of: a drag moves the few elements round one node, and only theirs are
// worked out again.
struct ElementValidities {
    struct Kept {
        Element element;
        ElementValidity validity;
    };
    std::vector<std::optional<Kept>> kept;  // by element number
};
MeshValidity meshValidity(const Mesh& mesh, int viewWidth, ElementValidities& kept);

struct MeshMisfit {
    enum class What {
        NodesNotShared,    // nodes of different elements at one place
        MidsideNotShared,  // an edge with a midside node in one element, none in its neighbour
    };
    What what;
    std::vector<int> nodes;  // the nodes at that place, or the edge's two ends and its midside node
};
// Places are pixels of a view `viewWidth` wide: nodes the user sees at one
// place are at one place.
std::vector<MeshMisfit> misfitsOf(const Mesh& mesh, int viewWidth);
// The misfit said as the status line says it, its nodes numbered from 1,
// in the user's language or, for a report, in English.
std::string misfitText(const MeshMisfit& misfit, Words words = userText);

// The node becomes one node per element that held it, at the same place:
// the first element keeps it, each other gets a new one, numbered after
// the rest. Returns the nodes it is now, or just it when one element held it.
std::vector<int> splitNode(Mesh& mesh, int node);
// The nodes at `node`'s pixel of a view `viewWidth` wide become that one
// node, where it lies; the others are taken out and the nodes after them
// numbered down. Returns how many were joined.
int joinNodesAt(Mesh& mesh, int node, int viewWidth);
