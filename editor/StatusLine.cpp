/*
 * Picks the one line of text the status bar shows and finds the natural points that text reports.
 * The long overload of statusLineText returns at the first case that applies, so the order of its
 * tests is the order of priority. The short overload first maps the pointer's pixel to natural
 * points, by naturalPointsUnder or by a search of the mesh, and hands them to the long one.
 * Nothing here changes the editor; the validities in `kept` are the only state carried along.
 */
#include "StatusLine.h"

#include "ElementStatus.h"
#include "MeshStatus.h"
#include "UserText.h"
#include "element_geometry.h"

#include <vector>

std::string statusLineText(const ElementEditor& editor, const std::string& notice, PointerPlace pointer, int element,
                           std::span<const NaturalPoint> under, ElementValidities& kept) {
    const std::optional<Mesh>& mesh = editor.shownMesh();
    const std::optional<PlacedElement> shown = editor.shownElement();
    const int width = editor.Image2.Width(), height = editor.Image2.Height();
    // A grab outranks even a notice. With neither a mesh nor an element shown, it falls through to
    // the cases below.
    if (const std::optional<GrabbedNode> node = editor.nodeEditing.grabbedNode()) {
        const bool waits = editor.nodeEditing.liveTransformWaits();
        if (mesh) return draggedMeshNodeText(*mesh, node->index, waits, width, kept);
        if (shown) return dragText(*shown, node->index, waits, width);
    }
    if (!notice.empty()) return notice;
    switch (pointer.over) {
        case PointerPlace::Over::ElementView:
            // The mesh is tested before the single element here, as in the drag above and the
            // state text below.
            if (mesh) return meshViewText(*mesh, element, width, height, pointer.px, pointer.py, under);
            return elementViewText(shown, width, height, pointer.px, pointer.py, under);
        case PointerPlace::Over::ReferenceView:
            // front() of an empty span is undefined, so a pointer outside the square is passed on
            // as nullopt.
            return referenceViewText(editor.Image1.Width(), editor.Image1.Height(), pointer.px, pointer.py,
                                     under.empty() ? std::nullopt : std::optional(under.front()));
        case PointerPlace::Over::Elsewhere:
            break;
    }
    if (mesh) return meshStateText(*mesh, width, kept);
    if (!shown) {
        // Nothing placed yet: what to do first.
        if (editor.Image1.isEmpty())
            return userText("Status", "Start with a pattern on the left: Draw Grid, or File > Open Picture (Ctrl+O)");
        return userText("Status", "Now place an element on the right: Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly, then click its nodes");
    }
    return elementStateText(shown, width);
}

std::vector<NaturalPoint> naturalPointsUnder(const ElementEditor& editor, PointerPlace pointer) {
    if (pointer.over == PointerPlace::Over::ReferenceView) {
        const std::optional<NaturalPoint> q = referenceSquarePointAt(editor.Image1.Width(), editor.Image1.Height(), pointer.px, pointer.py);
        return q ? std::vector{*q} : std::vector<NaturalPoint>{};
    }
    const std::optional<PlacedElement> shown = editor.shownElement();
    // An incomplete element has no preimages to give; `shown` is tested before it is dereferenced.
    if (pointer.over != PointerPlace::Over::ElementView || !shown || !shown->complete()) return {};
    const TPoint c = PixelToCentred(editor.Image2.Width(), editor.Image2.Height(), pointer.px, pointer.py);
    return shown->element.preimagesOf(c.X, c.Y);
}

std::string statusLineText(const ElementEditor& editor, const std::string& notice, PointerPlace pointer) {
    // Lives for this call only, so nothing is kept between calls; a caller that asks repeatedly
    // passes its own to the other overload.
    ElementValidities kept;
    const std::optional<Mesh>& mesh = editor.shownMesh();
    // The 0 for the element is never read on this path: only the mesh's view text uses it, and
    // that needs both a mesh and the pointer over the element view.
    if (!mesh || pointer.over != PointerPlace::Over::ElementView)
        return statusLineText(editor, notice, pointer, 0, naturalPointsUnder(editor, pointer), kept);
    const TPoint c = PixelToCentred(editor.Image2.Width(), editor.Image2.Height(), pointer.px, pointer.py);
    const std::vector<MeshPoint> found = meshPointsAt(*mesh, editor.Image2.Width(), c.X, c.Y);
    std::vector<NaturalPoint> under;
    // Points in elements 3, 3 and 5 leave the two in element 3, the number passed on below. With
    // nothing found the loop does not run, so front() is not reached.
    for (const MeshPoint& p : found)
        if (p.element == found.front().element) under.push_back(p.at);
    return statusLineText(editor, notice, pointer, found.empty() ? 0 : found.front().element, under, kept);
}
