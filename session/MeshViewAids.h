#pragma once

// What the aids draw over a view that shows a mesh, element by element, as
// they draw over one element; worked out from the session so that the
// window only paints it.

#include "HelperThread.h"
#include "IntegrationAids.h"
#include "MeshOverlays.h"
#include "PointInspection.h"
#include "StressFill.h"

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

class Session;

struct MeshViewAids {
    std::vector<Element> elements;  // as the view shows them
    const OverlayPixels* continuousPicture = nullptr;
    std::optional<MeshQualityFill> quality;
    std::vector<OverlayPixels>* plot = nullptr;  // the global shape function, over each element that holds its node
    std::optional<ViewPoint> plottedNode;
    const OverlayPixels* shadingAndLines = nullptr;  // Jacobian, and each element's ξ, η lines
    const std::vector<std::vector<ViewPoint>>* outlines = nullptr;  // the layout's elements, on the reference view
    std::vector<NodeLabel> nodeLabels, elementLabels;
    std::vector<GaussDisk> gaussDisks;  // on the reference view, dots of no size
    // On the reference view, what the element view draws of the inspected
    // element: Jacobian at Pointer's frames and the pinned points, on its layout.
    std::vector<JacobianFrame> frames;
    std::vector<MappedPoint> pinned;
    // While a solution is shown, on the element view: the mesh's outline as
    // it stands dashed, the deformed mesh's outline, each a line a side, and
    // the stress field over it in place of the Jacobian shading and Mesh
    // Quality's fill.
    std::vector<std::vector<ViewPoint>> undeformed, deformed;
    const StressFill* stress = nullptr;
};

// The fields the mesh's aids keep from one paint to the next, made again
// when the session or the view's size has moved on.
class MeshAidPixels {
public:
    OverlayPixels shadingAndLines, continuousPicture;
    std::vector<std::vector<ViewPoint>> outlines;
    MeshLinePixels lines;
    std::vector<OverlayPixels> plot;
    std::optional<StressFill> stress;
    MeshQualityKept quality;
    HelperThread helper;  // makes the plot while the rest is made
    // Whether the fields made for `key` are stale, noting it as made.
    using Key = std::tuple<std::uint64_t, std::uint64_t, int, int, double, int, bool, bool, bool, bool>;
    bool stale(const Key& key);

private:
    std::optional<Key> made_;
};

// Whether the element view shows the session's solution and its stress field.
bool solutionShown(const Session& session);
bool stressFieldShown(const Session& session);
// The solution's deformed mesh, its elements as the view shows them, `scale` times as large.
std::vector<Element> deformedElementsShown(const Session& session, int scale);

// Over the element view, `scale` times as large for an export; over the
// reference view, the reference layout. Nothing when no mesh is shown.
std::optional<MeshViewAids> meshElementViewAids(const Session& session, MeshAidPixels& pixels, int scale);
std::optional<MeshViewAids> meshReferenceViewAids(const Session& session, MeshAidPixels& pixels);
