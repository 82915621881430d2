#pragma once

// The status line's texts for a mesh: its validity, with the worst element
// named, and the first place where its elements do not fit. Node and
// element numbers are the ones the user reads, from 1.

#include "MeshFit.h"

#include <span>
#include <string>

std::string meshStateText(const Mesh& mesh, int viewWidth);
// The same with each element's validity kept from one call to the next.
std::string meshStateText(const Mesh& mesh, int viewWidth, ElementValidities& kept);

// The pointer over the element view's pixel (px, py): the pixel, and, in
// element `element` (from 0) at the points `under` it there, which element
// and what the element's own text says of them.
std::string meshViewText(const Mesh& mesh, int element, int width, int height, int px, int py, std::span<const NaturalPoint> under);
// While node `node` (from 0) is dragged: its number and place, the mesh's
// state, and why the live transform waits, when it does.
std::string draggedMeshNodeText(const Mesh& mesh, int node, bool liveTransformWaits, int viewWidth, ElementValidities& kept);
