#pragma once

// What the aids draw over each view, in the order they are drawn, and which
// colour scales show with which marks: all worked out from the session, so
// that the window only paints it. Nothing here touches a view's bitmap.

#include "ColourScales.h"
#include "ContinuousPicture.h"
#include "ElementOverlays.h"
#include "IntegrationAids.h"
#include "MeshViewAids.h"
#include "PointInspection.h"
#include "Session.h"
#include "ShapeFunctionPlot.h"

#include <optional>
#include <string>
#include <vector>

// The pixels the aids keep from one paint to the next: the shape-function
// fields and the element's shading and lines, their contours and lines as
// wide as the session's density says.
class AidPixels {
public:
    // A drag's next move to pixel (x, y): the plot over the moved element
    // is begun on the helper thread while the command redraws the view,
    // from the same inputs the paint then asks for.
    void beginDragTo(const Session& session, int x, int y);

    ShapeFunctionPixels referencePlot, elementPlot;
    ElementAidPixels elementAids;
    ContinuousPicturePixels continuousPicture;
    MeshAidPixels referenceMesh, elementMesh;
};

// Over the reference view, bottom to top.
struct ReferenceViewAids {
    const OverlayPixels* plot = nullptr;  // the shape function, and its node ringed
    ViewPoint plottedNode;
    bool nodeNumbers = false;  // the square, its nodes and their numbers
    std::optional<PlacedElement> shown;
    std::vector<ViewPoint> gaussPoints;
    std::vector<NaturalPoint> jacobianFrames;  // Jacobian at Pointer's circles
    std::vector<MappedPoint> pinned;           // centred
    std::optional<MeshViewAids> mesh;          // in place of the element's aids above
};
ReferenceViewAids referenceViewAids(const Session& session, AidPixels& pixels);

// Over the element view, bottom to top.
struct ElementViewAids {
    const OverlayPixels* continuousPicture = nullptr;
    const OverlayPixels* plot = nullptr;
    ViewPoint plottedNode;
    std::optional<TPoint> selectedNode;  // the keyboard's, ringed
    bool jacobian = false, lines = false, numbers = false;
    std::optional<PlacedElement> shown;
    std::vector<GaussDisk> gaussDisks;
    std::vector<std::vector<ViewPoint>> displacedMode;
    std::vector<JacobianFrame> jacobianFrames;
    std::vector<MappedPoint> pinned;
    // On a mesh, in place of the element's aids from the plot to the mode:
    // the frames and the pinned points are then the inspected element's.
    std::optional<MeshViewAids> mesh;
};
// `scale` times the view's device pixels, for an export at print resolution:
// the pixel fields are made that fine, and every place is in those pixels.
ElementViewAids elementViewAids(const Session& session, AidPixels& pixels, int scale = 1);

// The natural points Jacobian at Pointer draws J at: those under the
// pointer while the aid is on and the inspected element complete.
std::vector<NaturalPoint> jacobianAtPointerPoints(const Session& session);
// How many shape functions there are to plot: the shown element's nodes,
// or its mesh's.
int plottableNodeCount(const Session& session);

// What the aids without a colour scale show, a sentence each, while they
// are on: Jacobian at Pointer, Gauss Points and, on the element view, the
// mode drawn displaced.
std::vector<std::string> aidLegends(const Session& session, bool elementView = true);

// What stands beside a view an export writes: the colour scales under that
// view, and the legends of its aids.
struct BesideView {
    std::vector<ColourScale> scales;
    std::vector<std::string> legends;
};
BesideView besideView(const Session& session, bool elementView);

// The scales under the views: the plot on each view, and the shading, each
// while its aid draws something, marked with the pinned point's value.
struct ColourScalesShown {
    std::optional<ColourScale> reference, jacobian, element;
    std::optional<ColourScale> quality;  // Mesh Quality's, in place of the Jacobian's
    std::optional<ColourScale> stress;   // the solution's stress field, in place of both
};
ColourScalesShown colourScalesShown(const Session& session);
// The same, worked out again only when what they show may have changed:
// the element, the aids, the pin, the inspector's open state and preimage.
// Nothing when they are as last given.
class ColourScalesKept {
public:
    std::optional<ColourScalesShown> changed(const Session& session);

private:
    struct Key {
        std::uint64_t revision = 0, pins = 0;
        AidSwitches aids;
        bool open = false;
        int preimage = 0;
        SolutionDrawing drawing;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> given_;
};

// Which views' aids need painting again since the last call: the reference
// view's show the element's kind and how far it is placed, not where its
// nodes are, so a drag leaves them as they are.
class AidRepaints {
public:
    struct Views {
        bool reference = false, element = false;
    };
    Views since(const Session& session);

private:
    struct Seen {
        AidSwitches aids;
        std::uint64_t revision = 0;
        const ElementKind* kind = nullptr;
        int placed = 0;
        std::optional<int> selected;
        bool integration = false;
        bool solved = false;  // the solution's outlines and stress field
        // A mesh's layout and elements, which the reference view's aids show.
        std::vector<MappedPoint> layout;
        std::vector<MeshElement> elements;
        bool operator==(const Seen&) const = default;
    };
    std::optional<Seen> seen_;
};
