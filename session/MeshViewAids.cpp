/*
 * Gathers what is painted over a mesh, in one pass for the element view and one for the reference
 * view. Each pass asks MeshAidPixels once whether its kept fields are stale, remakes those it
 * needs, and fills a MeshViewAids with small items by value and large ones as pointers. Those
 * pointers lead into the MeshAidPixels or the session, which must outlive the painting. The global
 * shape function is plotted on a helper thread meanwhile, and showIn waits for it before the aids
 * are returned.
 */
#include "MeshViewAids.h"

#include "ContinuousPicture.h"
#include "Session.h"
#include "ViewAids.h"

#include <algorithm>

// Asking also records the key, so a second call with the same key answers false. Call it once a
// pass and hand the answer on to whatever is remade; the first call finds no key and answers true.
bool MeshAidPixels::stale(const Key& key) {
    if (made_ == key) return false;
    made_ = key;
    return true;
}

namespace {

// Node `node` (from 1) where the view shows it, when the mesh has it.
std::optional<ViewPoint> plottedNodeOf(const Mesh& mesh, std::span<const Element> elements, int node, int width, int height) {
    // Nodes count from 1, so 1 reads index 0 and 0 means none. A number past the mesh's last node
    // also gives none.
    if (node < 1 || node > int(mesh.nodes.size())) return std::nullopt;
    const MappedPoint at = meshNodesShown(mesh, elements)[std::size_t(node - 1)];
    return viewPointOf(width, height, at.x, at.y);
}

// The plot of the global shape function over the elements the picture
// shows, the costliest of the aids: made on the helper thread, from the
// elements alone, while the others are made, and waited for before they are
// shown.
class PlotOnHelper {
public:
    PlotOnHelper(const Session& session, const Mesh& mesh, std::span<const Element> pictured, MeshAidPixels& pixels, bool stale, int width,
                 int height, double density)
        : pixels_(pixels), node_(plottedNodeOf(mesh, pictured, session.aids.plottedNode, width, height)) {
        // Without a node there is nothing to plot, and when the key is unchanged the plot already
        // in pixels is shown again.
        if (!node_ || !stale) return;
        const int plotted = session.aids.plottedNode;
        // The helper reads the mesh and elements in place and writes pixels.plot, so none of these
        // may be changed or freed before the wait. The node number is copied, which keeps the
        // session out of the thread.
        pixels.helper.start([&mesh, pictured, plotted, width, height, density, &into = pixels.plot] {
            plotGlobalShapeFunction(mesh, pictured, plotted, width, height, density, into);
        });
        running_ = true;
    }
    PlotOnHelper(const PlotOnHelper&) = delete;
    PlotOnHelper& operator=(const PlotOnHelper&) = delete;
    // Unwinding past it, the plot is still waited for: it reads the caller's elements.
    ~PlotOnHelper() {
        // An exception leaving a destructor would end the program, so one from the wait is
        // swallowed here; showIn lets it through.
        if (!running_) return;
        try {
            pixels_.helper.wait();
        } catch (...) {
        }
    }
    void showIn(MeshViewAids& aids) {
        if (running_) {
            // Cleared before the wait, so that if the wait throws the destructor does not wait a
            // second time.
            running_ = false;
            pixels_.helper.wait();
        }
        // Leaving aids.plot null keeps a plot made earlier for another node from being drawn.
        if (!node_) return;
        aids.plot = &pixels_.plot;
        aids.plottedNode = node_;
    }

private:
    MeshAidPixels& pixels_;
    std::optional<ViewPoint> node_;
    bool running_ = false;
};

// The aids both views draw alike: the numbers and the Gauss points.
void addCommonAids(const Session& session, const Mesh& mesh, MeshViewAids& aids, int width, int height) {
    const AidSwitches& on = session.aids;
    // The labels are placed from aids.elements, which the caller must have filled by now.
    if (on.nodeNumbers) aids.nodeLabels = meshNodeLabels(mesh, aids.elements, width, height);
    if (on.elementNumbers) aids.elementLabels = meshElementLabels(aids.elements, width, height);
    if (on.gaussPoints)
        for (const Element& element : aids.elements)
            for (const GaussDisk& disk : gaussDisksOnElement(element, session.inspector.rule, width, height)) aids.gaussDisks.push_back(disk);
}

void addSolution(const Session& session, std::span<const Element> deformed, MeshViewAids& aids, MeshAidPixels& pixels, bool stale, int width,
                 int height) {
    // Called when solutionShown holds, so the mesh and the solution can be read without a test.
    const Mesh& mesh = *session.editor.shownMesh();
    aids.undeformed = meshOutline(mesh, aids.elements, width, height);
    aids.deformed = meshOutline(mesh, deformed, width, height);
    if (!stressFieldShown(session)) return;
    // At the view's own size the fill is the one its colour scale reads.
    if (width == session.editor.Image2.Width() && height == session.editor.Image2.Height()) {
        // This points at the session's own fill, not at one in pixels.
        aids.stress = session.shownStudy.stressFillShown();
        return;
    }
    // The stress switch is not part of the key, so a fill never made so far is made here even when
    // nothing else is stale.
    if (stale || !pixels.stress)
        pixels.stress = stressFill(deformed, *session.shownStudy.stressField(), session.solutionDrawing.component, session.shownStudy.solution()->problem.material,
                                   width, height);
    aids.stress = &*pixels.stress;
}

}  // namespace

bool solutionShown(const Session& session) {
    return session.shownStudy.solution() && session.editor.shownMesh();
}

bool stressFieldShown(const Session& session) { return solutionShown(session) && session.solutionDrawing.stress && session.shownStudy.stressField(); }

// Both the mesh and the solution are dereferenced untested: ask solutionShown first.
std::vector<Element> deformedElementsShown(const Session& session, int scale) {
    return meshElementsOn(*session.editor.shownMesh(), session.shownStudy.solution()->deformed, scale);
}

std::optional<MeshViewAids> meshElementViewAids(const Session& session, MeshAidPixels& pixels, int scale) {
    const ElementEditor& editor = session.editor;
    const std::optional<Mesh>& mesh = editor.shownMesh();
    if (!mesh) return std::nullopt;
    const int width = editor.Image2.Width() * scale, height = editor.Image2.Height() * scale;
    const double density = session.density() * scale;
    const AidSwitches& on = session.aids;
    // The numbers and Gauss points are made on each pass, so their switches need no place in the
    // key. A switch whose pixels are kept does need one.
    const bool stale = pixels.stale({session.revision(), editor.Image1.revision(), width, height, density, on.plottedNode, on.jacobian,
                                     on.continuousPicture, on.naturalLines, on.meshQuality});
    MeshViewAids aids;
    aids.elements = meshElementsShown(*mesh, editor.Image2.Width(), scale);
    // What is drawn over the picture follows it onto the deformed mesh while a solution is shown.
    const bool solved = solutionShown(session);
    // Declared before the plot, which reads it through the span below: locals are destroyed in
    // reverse order, so the plot's wait comes first if something throws.
    const std::vector<Element> deformed = solved ? deformedElementsShown(session, scale) : std::vector<Element>{};
    const std::span<const Element> pictured = solved ? std::span<const Element>(deformed) : std::span<const Element>(aids.elements);
    PlotOnHelper plot(session, *mesh, pictured, pixels, stale, width, height, density);
    if (on.continuousPicture && editor.Image1.bitmap()) {
        if (stale) {
            std::vector<LayoutMap> layouts;
            // One layout for each mesh element, in mesh order. The index is captured by value
            // because the loop variable is gone when the map is called.
            for (int e = 0; e < int(mesh->elements.size()); ++e)
                layouts.push_back([&mesh = *mesh, e](double xi, double eta) { return referenceMap(mesh, e, xi, eta); });
            paintContinuousMeshPicture(pictured, layouts, editor.Image1.bitmap()->pixels(), width, height, pixels.continuousPicture);
        }
        aids.continuousPicture = &pixels.continuousPicture;
    }
    // The stress field takes Mesh Quality's place, and Mesh Quality's fill the shading's.
    const bool stress = stressFieldShown(session);
    if (on.meshQuality && !stress) aids.quality = meshQualityFill(aids.elements, on.meshMeasure, width, height, pixels.quality);
    const bool shading = on.jacobian && !on.meshQuality && !stress;
    if (shading || on.naturalLines) {
        if (stale)
            meshAidPixels(aids.elements, width, height, 2 * density, shading, on.naturalLines, pixels.shadingAndLines, pixels.lines);
        aids.shadingAndLines = &pixels.shadingAndLines;
    }
    addCommonAids(session, *mesh, aids, width, height);
    if (solved) addSolution(session, pictured, aids, pixels, stale, width, height);
    // Left until last so that the other aids are made while the helper works.
    plot.showIn(aids);
    return aids;
}

std::optional<MeshViewAids> meshReferenceViewAids(const Session& session, MeshAidPixels& pixels) {
    const ElementEditor& editor = session.editor;
    const std::optional<Mesh>& mesh = editor.shownMesh();
    if (!mesh) return std::nullopt;
    const int width = editor.Image1.Width(), height = editor.Image1.Height();
    const AidSwitches& on = session.aids;
    // The zero and the false entries stand for the picture and switches that this view does not
    // draw, so changing them remakes nothing here.
    const bool stale = pixels.stale({session.revision(), 0, width, height, session.density(), on.plottedNode, false, false, false, false});
    MeshViewAids aids;
    aids.elements = layoutElementsShown(*mesh);
    if (on.nodeNumbers || on.elementNumbers) {
        // The number switches are not in the key either. Turned on later, they find no outlines
        // for, say, 12 elements, and the differing count has them made.
        if (stale || pixels.outlines.size() != aids.elements.size()) {
            pixels.outlines.clear();
            for (const Element& element : aids.elements) pixels.outlines.push_back(elementOutline(element, width, height));
        }
        aids.outlines = &pixels.outlines;
    }
    PlotOnHelper plot(session, *mesh, aids.elements, pixels, stale, width, height, session.density());
    addCommonAids(session, *mesh, aids, width, height);
    plot.showIn(aids);
    // Dots on the reference view, as on the reference square.
    for (GaussDisk& disk : aids.gaussDisks) disk.radius = 0;
    // The layout's element, its nodes whole pixels as the view shows them.
    const Element& inspected = aids.elements.at(std::size_t(std::clamp(session.inspection.inspectedMeshElement(), 0, int(aids.elements.size()) - 1)));
    for (const NaturalPoint& q : jacobianAtPointerPoints(session)) aids.frames.push_back(jacobianFrameAt(inspected, q.xi, q.eta));
    // Pins are kept as natural coordinates, so the inspected element's reference map places them
    // on the layout.
    if (session.inspection.pinned() && session.inspector.open)
        for (const NaturalPoint& q : *session.inspection.pinned()) aids.pinned.push_back(referenceMap(*mesh, session.inspection.inspectedMeshElement(), q.xi, q.eta));
    return aids;
}
