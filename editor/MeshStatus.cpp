#include "MeshStatus.h"

#include "ElementStatus.h"
#include "NumberText.h"

#include <cctype>

namespace {

std::string count(std::size_t n, const char* one) { return std::to_string(n) + " " + one + (n == 1 ? "" : "s"); }

std::string misfitText(const MeshMisfit& misfit) {
    auto node = [](int n) { return std::to_string(n + 1); };
    if (misfit.what == MeshMisfit::What::MidsideNotShared)
        return "the edge from node " + node(misfit.nodes[0]) + " to node " + node(misfit.nodes[1]) + " has a midside node, " +
               node(misfit.nodes[2]) + ", in one of its elements only";
    std::string nodes;
    for (std::size_t k = 0; k < misfit.nodes.size(); ++k)
        nodes += (k == 0 ? "" : k + 1 == misfit.nodes.size() ? " and " : ", ") + node(misfit.nodes[k]);
    return "nodes " + nodes + " lie at one place but are not one node";
}

}  // namespace

std::string meshStateText(const Mesh& mesh, int viewWidth) {
    ElementValidities none;
    return meshStateText(mesh, viewWidth, none);
}

std::string meshStateText(const Mesh& mesh, int viewWidth, ElementValidities& kept) {
    const MeshValidity v = meshValidity(mesh, kept);
    std::string text = "Mesh of " + count(mesh.elements.size(), "element");
    if (v.worst) {
        const int e = *v.worst;
        text += ": element " + std::to_string(e + 1) + " (" + nameInSentence(*mesh.elements[std::size_t(e)].kind) + ") " +
                invalidShapeText(v.elements[std::size_t(e)].shape);
    } else {
        text += " is valid: det J from " + numberText(v.smallestDetJ) + " to " + numberText(v.largestDetJ) + " px\u00B2 (stretched by " +
                numberText(detJRatio(v.smallestDetJ, viewWidth)) + " to " + numberText(detJRatio(v.largestDetJ, viewWidth)) + ")";
    }
    const std::vector<MeshMisfit> misfits = misfitsOf(mesh);
    if (!misfits.empty()) {
        std::string first = misfitText(misfits.front());
        first[0] = char(std::toupper(static_cast<unsigned char>(first[0])));
        text += ". " + first;
        if (misfits.size() > 1) text += " (and " + std::to_string(misfits.size() - 1) + " more)";
    }
    return text;
}

std::string meshStatusLineText(const ElementEditor& editor, const std::string& notice, PointerPlace pointer, int element,
                               std::span<const NaturalPoint> under, ElementValidities& kept) {
    const Mesh& mesh = *editor.shownMesh();
    const int width = editor.Image2.Width(), height = editor.Image2.Height();
    if (const std::optional<GrabbedNode> node = editor.grabbedNode()) {
        const TPoint at = mesh.nodes[std::size_t(node->index)];
        std::string text = "Node " + std::to_string(node->index + 1) + " at centred (" + numberText(at.X) + ", " + numberText(at.Y) +
                           "). " + meshStateText(mesh, width, kept);
        if (editor.liveTransformWaits()) text += ". No live transform: the reference view holds a picture that is not a bitmap";
        return text;
    }
    if (!notice.empty()) return notice;
    switch (pointer.over) {
        case PointerPlace::Over::ElementView: {
            // The pixel as the element's text gives it, then which element, then the element's own text.
            const std::string pixel = elementViewText(std::nullopt, width, height, pointer.px, pointer.py);
            if (under.empty()) return pixel + ": outside the mesh";
            const Element e = mesh.element(element);
            const std::string inside = elementViewText(PlacedElement{e, e.nodeCount()}, width, height, pointer.px, pointer.py, under);
            return pixel + ": element " + std::to_string(element + 1) + " of " + std::to_string(mesh.elements.size()) +
                   inside.substr(pixel.size());
        }
        case PointerPlace::Over::ReferenceView:
            return referenceViewText(editor.Image1.Width(), editor.Image1.Height(), pointer.px, pointer.py,
                                     under.empty() ? std::nullopt : std::optional(under.front()));
        case PointerPlace::Over::Elsewhere:
            break;
    }
    return meshStateText(mesh, width, kept);
}
