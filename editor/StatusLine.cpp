#include "StatusLine.h"

#include "ElementStatus.h"
#include "UserText.h"
#include "element_geometry.h"

#include <vector>

std::string statusLineText(const ElementEditor& editor, const std::string& notice, PointerPlace pointer,
                           std::span<const NaturalPoint> under) {
    const std::optional<PlacedElement> shown = editor.shownElement();
    if (std::optional<GrabbedNode> node = editor.nodeEditing.grabbedNode(); node && shown)
        return dragText(*shown, node->index, editor.nodeEditing.liveTransformWaits(), editor.Image2.Width());
    if (!notice.empty()) return notice;
    switch (pointer.over) {
        case PointerPlace::Over::ElementView:
            return elementViewText(shown, editor.Image2.Width(), editor.Image2.Height(), pointer.px, pointer.py, under);
        case PointerPlace::Over::ReferenceView:
            return referenceViewText(editor.Image1.Width(), editor.Image1.Height(), pointer.px, pointer.py,
                                     under.empty() ? std::nullopt : std::optional(under.front()));
        case PointerPlace::Over::Elsewhere:
            break;
    }
    if (!shown) {
        // Nothing placed yet: what to do first.
        if (editor.Image1.isEmpty())
            return userText("Status", "Start with a pattern on the left: Draw Grid, or File > Open Picture (Ctrl+O)");
        return userText("Status", "Now place an element on the right: Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly, then click its nodes");
    }
    return elementStateText(shown, editor.Image2.Width());
}

std::vector<NaturalPoint> naturalPointsUnder(const ElementEditor& editor, PointerPlace pointer) {
    if (pointer.over == PointerPlace::Over::ReferenceView) {
        const std::optional<NaturalPoint> q = referenceSquarePointAt(editor.Image1.Width(), editor.Image1.Height(), pointer.px, pointer.py);
        return q ? std::vector{*q} : std::vector<NaturalPoint>{};
    }
    const std::optional<PlacedElement> shown = editor.shownElement();
    if (pointer.over != PointerPlace::Over::ElementView || !shown || !shown->complete()) return {};
    const TPoint c = PixelToCentred(editor.Image2.Width(), editor.Image2.Height(), pointer.px, pointer.py);
    return shown->element.preimagesOf(c.X, c.Y);
}

std::string statusLineText(const ElementEditor& editor, const std::string& notice, PointerPlace pointer) {
    return statusLineText(editor, notice, pointer, naturalPointsUnder(editor, pointer));
}
