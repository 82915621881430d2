/*
 * Turns the session's state into plain descriptions of what to draw over the reference and element
 * views, which colour scales and legends go with it, and which view needs painting again. A mesh
 * is asked for first in each case, and its aids or scales then replace most of a single element's.
 * The pixel fields come from the caller's AidPixels and the results only point to them, so it must
 * outlive what is returned. ColourScalesKept and AidRepaints remember the state of their last call
 * and answer by comparing with it. Plotted nodes count from 1, with 0 for none, while selected
 * nodes are indices from 0.
 */
#include "ViewAids.h"

#include "UserText.h"

namespace {

// False for no element as well as for an unfinished one, so callers may dereference the optional
// once this has held.
bool complete(const std::optional<PlacedElement>& shown) { return shown && shown->complete(); }

// The inspector's pinned points, drawn while it is open.
bool showsPinned(const Session& session) { return session.inspection.pinned() && session.inspector.open; }

}  // namespace

// Nothing is begun without a plotted node, or when the move yields no element. The width, height
// and density must stay those elementViewAids passes at scale 1, or the plot begun here is not the
// one the paint asks for.
void AidPixels::beginDragTo(const Session& session, int x, int y) {
    const int node = session.aids.plottedNode;
    if (!node) return;
    if (const std::optional<Element> moved = session.editor.nodeEditing.elementAfterDragTo(x, y))
        elementPlot.beginOnElement(*moved, node, session.editor.Image2.Width(), session.editor.Image2.Height(),
                                   session.density());
}

ReferenceViewAids referenceViewAids(const Session& session, AidPixels& pixels) {
    const ElementEditor& editor = session.editor;
    const int width = editor.Image1.Width(), height = editor.Image1.Height();
    ReferenceViewAids aids;
    // The assignment is also the test. With mesh aids the other members keep their defaults, the
    // pinned points and Jacobian frames included, unlike on the element view, which still adds the
    // inspected element's.
    if ((aids.mesh = meshReferenceViewAids(session, pixels.referenceMesh))) return aids;
    aids.shown = editor.shownElement();
    // Having a choice is enough here: the plot shows on the square before the element is complete,
    // whereas the element view waits for the last node.
    if (const std::optional<ShapeFunctionChoice> choice = shapeFunctionChoice(aids.shown, session.aids.plottedNode)) {
        aids.plot = &pixels.referencePlot.onReferenceSquare(choice, width, height, session.density());
        aids.plottedNode = plottedNodeOnReference(*choice, width, height);
    }
    aids.nodeNumbers = session.aids.nodeNumbers;
    if (session.aids.gaussPoints && aids.shown) aids.gaussPoints = gaussPointsOnReference(session.inspector.rule, width, height);
    aids.jacobianFrames = jacobianAtPointerPoints(session);
    if (showsPinned(session)) {
        // Natural coordinates run from -1 to 1 across the square, so half a side is one unit: xi =
        // 0.5 lands a quarter of the side from the centre. Dividing by 2.0 keeps the half pixel of
        // an odd side.
        const double half = ReferenceSquareSide / 2.0;
        for (const NaturalPoint& q : *session.inspection.pinned()) aids.pinned.push_back({q.xi * half, q.eta * half});
    }
    return aids;
}

namespace {

// The element `scale` times as large, for a view `scale` times as large:
// its shape, its map's (xi, eta) and N the same, its pixels finer.
std::optional<PlacedElement> scaled(std::optional<PlacedElement> shown, int scale) {
    // No element, or a scale of 1, comes back as it was. Otherwise each coordinate is multiplied,
    // so at scale 3 a node at (30, -20) moves to (90, -60). The placed count is carried over, so
    // that complete() answers the same for the enlarged element.
    if (!shown || scale == 1) return shown;
    std::vector<TPoint> nodes;
    for (int k = 0; k < shown->element.nodeCount(); ++k) nodes.push_back({shown->element.node(k).X * scale, shown->element.node(k).Y * scale});
    return PlacedElement{Element(shown->element.kind(), nodes), shown->placed};
}

// What the element view draws of the inspected element, the element or on
// a mesh the one under the pointer, once it is complete: Jacobian at
// Pointer's frames, the pinned points and, while the inspector is open, its
// chosen mode of K.
void addInspectedElementAids(const Session& session, int scale, int width, int height, ElementViewAids& aids) {
    // The mesh and single-element paths share this. The element is enlarged before anything is
    // derived from it, so every frame, outline and pinned point comes out in the export's pixels
    // without scaling of its own.
    const std::optional<PlacedElement> inspected = scaled(session.inspection.inspectedElement(), scale);
    if (!complete(inspected)) return;
    const Element& element = inspected->element;
    if (session.inspector.open)
        if (const std::optional<std::vector<double>> mode = session.inspection.shownMode()) aids.displacedMode = displacedElement(element, *mode, width, height);
    // These points are natural coordinates, which do not depend on the scale; the enlarged element
    // turns them into pixels. Unlike the mode and the pinned points, the frames do not need the
    // inspector open.
    for (const NaturalPoint& q : jacobianAtPointerPoints(session)) aids.jacobianFrames.push_back(jacobianFrameAt(element, q.xi, q.eta));
    if (showsPinned(session))
        for (const NaturalPoint& q : *session.inspection.pinned()) aids.pinned.push_back(element.map(q.xi, q.eta));
}

}  // namespace

ElementViewAids elementViewAids(const Session& session, AidPixels& pixels, int scale) {
    const ElementEditor& editor = session.editor;
    const int width = editor.Image2.Width() * scale, height = editor.Image2.Height() * scale;
    // The density grows with the size, so that contours and lines, whose width follows it, keep
    // their proportion to the picture: at scale 4 they are four times as many pixels wide.
    const double density = session.density() * scale;
    ElementViewAids aids;
    if ((aids.mesh = meshElementViewAids(session, pixels.elementMesh, scale))) {
        if (const std::optional<int> selected = editor.nodeEditing.selectedNode()) {
            const Mesh& mesh = *editor.shownMesh();
            // The pixel is worked out at the view's own width and multiplied afterwards: at scale
            // 2, (40, 10) becomes (80, 20). Using the enlarged width here as well would scale it
            // twice.
            const TPoint at = pixelOf(mesh.frame, mesh.nodes[std::size_t(*selected)], editor.Image2.Width());
            aids.selectedNode = TPoint{at.X * scale, at.Y * scale};
        }
        addInspectedElementAids(session, scale, width, height, aids);
        return aids;
    }
    // From here on the element is already enlarged, so places taken from it, such as the selected
    // node's below, must not be multiplied again.
    aids.shown = scaled(editor.shownElement(), scale);
    // The picture under everything else, as the transform is under the aids.
    if (session.aids.continuousPicture && complete(aids.shown) && editor.Image1.bitmap())
        aids.continuousPicture = &pixels.continuousPicture.over(aids.shown->element, editor.Image1.bitmap()->pixels(), editor.Image1.revision(),
                                                                width, height);
    // In the test below the choice comes first: the dereference after it relies on there being no
    // choice without a shown element.
    const int node = session.aids.plottedNode;
    // The plot under the other aids: the shading and lines read over it.
    if (shapeFunctionChoice(aids.shown, node) && aids.shown->complete()) {
        aids.plot = &pixels.elementPlot.onElement(aids.shown, node, width, height, density);
        aids.plottedNode = plottedNodeOnElement(aids.shown->element, node, width, height);
    }
    if (const std::optional<int> selected = editor.nodeEditing.selectedNode(); selected && aids.shown)
        aids.selectedNode = aids.shown->element.node(*selected);
    aids.jacobian = session.aids.jacobian;
    aids.lines = session.aids.naturalLines;
    aids.numbers = session.aids.nodeNumbers;
    // The disks need every node placed, while the reference square's Gauss points need only some
    // element shown.
    if (session.aids.gaussPoints && complete(aids.shown)) aids.gaussDisks = gaussDisksOnElement(aids.shown->element, session.inspector.rule, width, height);
    addInspectedElementAids(session, scale, width, height, aids);
    return aids;
}

// The sentences follow the switches, not what is drawn at the moment: Jacobian at Pointer has its
// legend even when no point lies under the pointer. The mode is described only for the element
// view, where alone it is drawn.
std::vector<std::string> aidLegends(const Session& session, bool elementView) {
    std::vector<std::string> legends;
    if (session.aids.jacobianAtPointer)
        legends.push_back(userText("Legends", "Jacobian at Pointer: orange, a step of 0.2 in \u03BE: 0.2 (\u2202x/\u2202\u03BE, \u2202y/\u2202\u03BE); "
                                              "green, in \u03B7: 0.2 (\u2202x/\u2202\u03B7, \u2202y/\u2202\u03B7); the ellipse: the circle of radius 0.2 "
                                              "round (\u03BE, \u03B7)"));
    if (session.aids.gaussPoints)
        legends.push_back(fillIn(userText("Legends", "Gauss points, %1 \u00D7 %1: dots on the reference square; on the element, disks of "
                                                     "area weight \u00D7 |det J|, red where det J < 0"),
                                 {std::to_string(session.inspector.rule)}));
    if (elementView && session.inspector.open && session.inspection.shownMode())
        legends.push_back(fillIn(userText("Legends", "Mode %1 of K: the element displaced by its eigenvector, exaggerated, with its lines "
                                                     "\u03BE = 0 and \u03B7 = 0 dashed"),
                                 {std::to_string(session.inspector.mode)}));
    return legends;
}

namespace {

// On a mesh: the global shape function's scales, and Mesh Quality's in
// place of the Jacobian's, which it covers.
ColourScalesShown meshScalesShown(const Session& session, const Mesh& mesh) {
    const std::vector<Element> elements = meshElementsShown(mesh, session.editor.Image2.Width());
    const std::optional<PointInspection> pinned = session.inspection.pinnedPointShown();
    ColourScalesShown scales;
    // A plotted node above the mesh's count gives no scale: node 12 of a 9-node mesh is passed
    // over. The lower bound leaves out 0, and node - 1 is the index globalShapeFunction takes.
    if (const int node = session.aids.plottedNode; node >= 1 && node <= int(mesh.nodes.size())) {
        std::optional<double> pinnedN;
        if (pinned) pinnedN = globalShapeFunction(mesh, node - 1, session.inspection.inspectedMeshElement(), pinned->xi, pinned->eta);
        scales.reference = scales.element = shapeFunctionScale(node, pinnedN);
    }
    const int width = session.editor.Image2.Width();
    // At most one of the three is given, and the order decides which: with stress and Mesh Quality
    // both on, only the stress scale shows. stressFillShown can return null, so it is dereferenced
    // only once stressFieldShown has said there is a field.
    if (stressFieldShown(session))
        scales.stress = session.shownStudy.stressFillShown()->scale;
    else if (session.aids.meshQuality)
        scales.quality = meshQualityScale(elements, session.aids.meshMeasure);
    else if (session.aids.jacobian)
        scales.jacobian = jacobianScaleUpTo(jacobianShadingTop(elements, width), pinned ? std::optional(pinned->detJ) : std::nullopt);
    return scales;
}

}  // namespace

ColourScalesShown colourScalesShown(const Session& session) {
    if (const std::optional<Mesh>& mesh = session.editor.shownMesh()) return meshScalesShown(session, *mesh);
    const std::optional<PlacedElement> shown = session.editor.shownElement();
    const int node = session.aids.plottedNode;
    // The pinned point's values, marked on the scales while the inspector shows them.
    const std::optional<PointInspection> pinned = session.inspection.pinnedPointShown();
    const std::optional<ShapeFunctionChoice> choice = shapeFunctionChoice(shown, node);
    std::optional<double> pinnedN;
    // N is indexed from 0 and the plotted node from 1. The choice is tested first, so that node -
    // 1 is not formed for node 0.
    if (pinned && choice) pinnedN = pinned->N[std::size_t(node - 1)];
    ColourScalesShown scales;
    if (choice) scales.reference = shapeFunctionScale(node, pinnedN);
    // The two plot scales part here: with an element still being placed the reference view has its
    // scale, and the element view none yet.
    if (choice && complete(shown)) scales.element = shapeFunctionScale(node, pinnedN);
    if (session.aids.jacobian && complete(shown))
        scales.jacobian = jacobianScale(shown->element, pinned ? std::optional(pinned->detJ) : std::nullopt);
    return scales;
}

// The order of the pointers is the order in which the scales stand beside the view. The reference
// view has at most its plot's scale. The pointers lead into the local result, so each scale is
// copied out before it goes.
BesideView besideView(const Session& session, bool elementView) {
    const ColourScalesShown shown = colourScalesShown(session);
    BesideView beside{{}, aidLegends(session, elementView)};
    for (const std::optional<ColourScale>* s :
         elementView ? std::vector{&shown.stress, &shown.quality, &shown.jacobian, &shown.element} : std::vector{&shown.reference})
        if (*s) beside.scales.push_back(**s);
    return beside;
}

// The first call always gives scales, as no key is held yet. Whatever colourScalesShown reads must
// show in the key, through the session's revision or a member of its own; otherwise a change to it
// leaves the old scales standing.
std::optional<ColourScalesShown> ColourScalesKept::changed(const Session& session) {
    const Key key{session.revision(), session.inspection.pins(), session.aids, session.inspector.open, session.inspector.preimage, session.solutionDrawing};
    if (given_ == key) return std::nullopt;
    given_ = key;
    return colourScalesShown(session);
}

// Each call replaces the remembered state, so a change is reported once: a second call with
// nothing altered between gives false for both views. The first call compares with an empty state.
AidRepaints::Views AidRepaints::since(const Session& session) {
    const std::optional<PlacedElement> shown = session.editor.shownElement();
    const std::optional<Mesh>& mesh = session.editor.shownMesh();
    const Seen now{session.aids,
                   session.revision(),
                   shown ? &shown->element.kind() : nullptr,
                   shown ? shown->placed : 0,
                   session.editor.nodeEditing.selectedNode(),
                   session.aids.gaussPoints || (session.inspector.open && session.inspector.mode),
                   solutionShown(session),
                   mesh ? mesh->reference : std::vector<MappedPoint>{},
                   mesh ? mesh->elements : std::vector<MeshElement>{}};
    const Seen before = seen_.value_or(Seen{});
    seen_ = now;
    const AidSwitches& a = now.aids;
    // Looks at the previous state too: going from node 3 to none still counts as plotted, so the
    // view is painted once more and the old plot goes.
    const bool plotted = a.plottedNode || before.aids.plottedNode;
    Views views;
    // Two things must hold: an aid that draws here is on, and something it shows has changed. The
    // revision is left out on purpose of this comparison, since it would repaint this view for
    // changes that do not alter its aids. The switches themselves are compared only on a mesh,
    // apart from the plotted node.
    views.reference = (a.nodeNumbers || a.elementNumbers || plotted || (mesh && a.gaussPoints)) &&
                      (std::tuple(now.kind, now.placed, a.plottedNode) != std::tuple(before.kind, before.placed, before.aids.plottedNode) ||
                       std::tie(now.layout, now.elements) != std::tie(before.layout, before.elements) ||
                       (mesh && std::tie(a.nodeNumbers, a.elementNumbers, a.gaussPoints, a.plottedNode) !=
                                    std::tie(before.aids.nodeNumbers, before.aids.elementNumbers, before.aids.gaussPoints,
                                             before.aids.plottedNode)));
    // Here the whole state is compared, revision included, because these aids follow the nodes'
    // places. The previous selection and solution are asked for as well, so that losing either
    // still clears its marks. With none of these aids on, a new revision alone asks for nothing.
    views.element = (a.jacobian || a.naturalLines || a.nodeNumbers || a.elementNumbers || a.meshQuality || now.selected || before.selected ||
                     plotted || now.integration || now.solved || before.solved) &&
                    !(now == before);
    return views;
}

// Both views take their points from here, so the circles on the square and the frames on the
// element belong to the same natural points.
std::vector<NaturalPoint> jacobianAtPointerPoints(const Session& session) {
    const std::optional<PlacedElement> inspected = session.inspection.inspectedElement();
    if (!session.aids.jacobianAtPointer || !inspected || !inspected->complete()) return {};
    return session.inspection.pointsUnderPointer();
}

// On a mesh this is the highest node meshScalesShown accepts, since global shape functions go by
// the mesh's nodes and not by one element's. With nothing shown it is 0.
int plottableNodeCount(const Session& session) {
    if (const std::optional<Mesh>& mesh = session.editor.shownMesh()) return int(mesh->nodes.size());
    const std::optional<PlacedElement> shown = session.editor.shownElement();
    return shown ? shown->element.nodeCount() : 0;
}
