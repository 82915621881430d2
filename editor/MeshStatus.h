#pragma once

// The status line's texts for a mesh: its validity, with the worst element
// named, and the first place where its elements do not fit. Node and
// element numbers are the ones the user reads, from 1.

#include "MeshFit.h"

#include <string>

std::string meshStateText(const Mesh& mesh, int viewWidth);
// The same with each element's validity kept from one call to the next.
std::string meshStateText(const Mesh& mesh, int viewWidth, ElementValidities& kept);

#include "StatusLine.h"

// The status line on a mesh, the first that applies: the node being
// dragged, with the mesh's state; a notice; the pointer over the element
// view, in element `element` (from 0) at the points `under` it there, or
// over the reference view; and otherwise the mesh's state.
std::string meshStatusLineText(const ElementEditor& editor, const std::string& notice, PointerPlace pointer, int element,
                               std::span<const NaturalPoint> under, ElementValidities& kept);
