/*
 * Words a mesh's status line around the single element's texts: the state names the worst element
 * or gives the mesh's det J range, then adds the first misfit. The drag text puts the moving node
 * before that same state. Indices run from 0 in the code and from 1 in the texts.
 */
#include "MeshStatus.h"

#include "ElementStatus.h"
#include "NumberText.h"
#include "UserText.h"

#include <cctype>

std::string meshStateText(const Mesh& mesh, int viewWidth) {
    ElementValidities none;
    return meshStateText(mesh, viewWidth, none);
}

std::string meshStateText(const Mesh& mesh, int viewWidth, ElementValidities& kept) {
    const MeshValidity v = meshValidity(mesh, viewWidth, kept);
    const std::size_t n = mesh.elements.size();
    std::string text = n == 1 ? userText("Status", "Mesh of 1 element") : fillIn(userText("Status", "Mesh of %1 elements"), {std::to_string(n)});
    if (v.worst) {
        const int e = *v.worst;
        const std::string element =
            fillIn(userText("Status", "element %1 (%2)"), {std::to_string(e + 1), shownNameInSentence(*mesh.elements[std::size_t(e)].kind)});
        text = fillIn(userText("Status", "%1: %2"), {text, shapeText(element, v.elements[std::size_t(e)].shape)});
    } else {
        text = fillIn(userText("Status", "%1 is valid: det J from %2 to %3 px\u00B2 (stretched by %4 to %5)"),
                      {text, numberText(v.smallestDetJ), numberText(v.largestDetJ), numberText(detJRatio(v.smallestDetJ, viewWidth)),
                       numberText(detJRatio(v.largestDetJ, viewWidth))});
    }
    // Misfits are looked for whether or not an element is invalid, so they can follow either
    // sentence. With 3 of them the first is worded and the text ends in "(and 2 more)".
    const std::vector<MeshMisfit> misfits = misfitsOf(mesh, viewWidth);
    if (!misfits.empty()) {
        std::string first = misfitText(misfits.front());
        // The misfit now opens a sentence. The cast is needed because toupper is undefined for a
        // negative char.
        first[0] = char(std::toupper(static_cast<unsigned char>(first[0])));
        text += ". " + first;
        if (misfits.size() > 1) text = fillIn(userText("Status", "%1 (and %2 more)"), {text, std::to_string(misfits.size() - 1)});
    }
    return text;
}

std::string meshViewText(const Mesh& mesh, int element, int width, int height, int px, int py, std::span<const NaturalPoint> under) {
    // The pixel as the element's text gives it, then which element, then the element's own text.
    const std::string pixel = elementViewText(std::nullopt, width, height, px, py);
    if (under.empty()) return fillIn(userText("Status", "%1: outside the mesh"), {pixel});
    const Element e = elementOnView(mesh, element, width);
    // Counting all the nodes as placed makes the element complete, without which its text would
    // leave out (xi, eta) and det J.
    const std::string inside = elementViewText(PlacedElement{e, e.nodeCount()}, width, height, px, py, under);
    // The element's text opens with the same pixel text, so that many characters are cut to avoid
    // saying the pixel twice.
    return fillIn(userText("Status", "%1: element %2 of %3%4"),
                  {pixel, std::to_string(element + 1), std::to_string(mesh.elements.size()), inside.substr(pixel.size())});
}

std::string draggedMeshNodeText(const Mesh& mesh, int node, bool liveTransformWaits, int viewWidth, ElementValidities& kept) {
    const TPoint at = pixelOf(mesh.frame, mesh.nodes[std::size_t(node)], viewWidth);
    const std::string text = draggedNodeText(node + 1, at, meshStateText(mesh, viewWidth, kept));
    return liveTransformWaits ? waitingTransformText(text) : text;
}
