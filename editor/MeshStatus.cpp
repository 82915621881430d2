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
    const MeshValidity v = meshValidity(mesh);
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
