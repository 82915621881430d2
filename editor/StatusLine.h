#pragma once

// What the status line shows, all things considered, for the element and
// for a mesh alike.

#include "ElementEditor.h"
#include "MeshFit.h"

#include <span>
#include <string>
#include <vector>

// Where the pointer is: over one of the views, at a pixel of it, or elsewhere.
struct PointerPlace {
    enum class Over { Elsewhere, ElementView, ReferenceView };
    Over over = Over::Elsewhere;
    int px = 0, py = 0;
    bool operator==(const PointerPlace&) const = default;
};

// The first that applies: the node being dragged; a notice of what the last
// copy or paste did; the pointer over the element view, or over the
// reference view; and otherwise what the next press places or whether the
// element or the mesh is valid, or, before any element, what to do first.
// `under` holds the natural points under the pointer, as the session found
// them: the reference square's (xi, eta), or the preimages in the element,
// on a mesh in its element `element` (from 0). `kept` keeps a mesh's
// elements' validities from one call to the next.
std::string statusLineText(const ElementEditor& editor, const std::string& notice, PointerPlace pointer, int element,
                           std::span<const NaturalPoint> under, ElementValidities& kept);
// The natural points under the pointer: over the reference view, the
// pixel's (xi, eta) inside the square; over the complete element, every
// preimage of the pixel; else none.
std::vector<NaturalPoint> naturalPointsUnder(const ElementEditor& editor, PointerPlace pointer);
// The same, finding the points under the pointer itself, on a mesh in the
// first element found there.
std::string statusLineText(const ElementEditor& editor, const std::string& notice, PointerPlace pointer);
