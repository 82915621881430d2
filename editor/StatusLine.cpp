#include "StatusLine.h"

#include "ElementStatus.h"

std::string statusLineText(const ElementEditor& editor, const std::string& notice, PointerPlace pointer) {
    const std::optional<PlacedElement> shown = editor.shownElement();
    if (std::optional<GrabbedNode> node = editor.grabbedNode(); node && shown)
        return dragText(*shown, node->index, editor.liveTransformWaits());
    if (!notice.empty()) return notice;
    switch (pointer.over) {
        case PointerPlace::Over::ElementView:
            return elementViewText(shown, editor.Image2.Width(), editor.Image2.Height(), pointer.px, pointer.py);
        case PointerPlace::Over::ReferenceView:
            return referenceViewText(editor.Image1.Width(), editor.Image1.Height(), pointer.px, pointer.py);
        case PointerPlace::Over::Elsewhere:
            break;
    }
    return elementStateText(shown);
}
