// The session's mesh commands: a mesh shown with its study, and a node
// split or joined.

#include "MeshStatus.h"
#include "PublishedStudies.h"
#include "Session.h"
#include "UserText.h"

// The mesh is moved into the editor, so the state text must come from editor.shownMesh() and not
// from the parameter. It is written after run(), which clears the notice.
std::optional<std::string> Session::showMesh(Mesh mesh, const std::string& name) {
    inspection.unpin();
    inspection.inspectFirstMeshElement();
    std::optional<std::string> failure = run([&] { editor.showMesh(std::move(mesh)); });
    if (editor.shownMesh()) notice = fillIn(userText("Notices", "%1: %2"), {name, meshStateText(*editor.shownMesh(), editor.Image2.Width())});
    return failure;
}

// The study is replaced before the mesh is shown, so nothing posed for the previous mesh carries
// over. Columns and rows fill the kind's own text in that order.
std::optional<std::string> Session::showNewMesh(const ElementKind& kind, int columns, int rows) {
    study = Study{};
    return showMesh(structuredMesh(kind, columns, rows),
                    fillIn(userText("Notices", kind.texts.mesh), {std::to_string(columns), std::to_string(rows)}));
}

// The mesh's name serves twice: it finds the published study and is the key of the text shown. A
// mesh without a published study gets a default one.
std::optional<std::string> Session::placeReadyMadeMesh(const ReadyMadeMesh& mesh) {
    study = publishedStudy(mesh.name).value_or(Study{});
    return showMesh(placedMesh(mesh), userText("ReadyMade", mesh.name));
}

// A selected node wins even when the pointer is near another. The result is an index from 0, and
// whether a mesh is shown is not checked here, so callers check it themselves.
std::optional<int> Session::meshNodeInHand() const {
    if (const std::optional<int> selected = editor.nodeEditing.selectedNode()) return selected;
    const PointerPlace pointer = inspection.pointer();
    if (pointer.over != PointerPlace::Over::ElementView) return std::nullopt;
    return editor.nodeEditing.meshNodeNear(pointer.px, pointer.py);
}

// The refusal returns before run(), so it makes no step and leaves revision_ alone. Otherwise the
// node's index is shown plus one: index 6 split into four nodes reads as node 7 split into 4.
std::optional<std::string> Session::splitNode() {
    const std::optional<int> node = meshNodeInHand();
    if (!editor.shownMesh() || !node) {
        notice = userText("Notices", "No node to split: select one with [ or ], or point at it, on a mesh (Element > New Mesh)");
        return std::nullopt;
    }
    std::vector<int> nodes;
    // The lambda hands its result out through `nodes`, since run() returns only the failure text.
    std::optional<std::string> failure = run([&] { nodes = editor.nodeEditing.splitMeshNode(*node); });
    notice = nodes.size() < 2 ? fillIn(userText("Notices", "Node %1 belongs to one element only: there is nothing to split"), {std::to_string(*node + 1)})
                              : fillIn(userText("Notices", "Node %1 is split into %2 nodes, one for each element that held it: drag one to open a crack"),
                                       {std::to_string(*node + 1), std::to_string(nodes.size())});
    return failure;
}

std::optional<std::string> Session::joinNodes() {
    const std::optional<int> node = meshNodeInHand();
    if (!editor.shownMesh() || !node) {
        notice = userText("Notices", "No node to join: select one with [ or ], or point at it, on a mesh (Element > New Mesh)");
        return std::nullopt;
    }
    int joined = 0;
    std::optional<std::string> failure = run([&] { joined = editor.nodeEditing.joinMeshNodes(*node); });
    // `joined` counts the other nodes taken in, so the chosen one is added for the total: 3 joined
    // reads as 4 nodes at one place.
    notice = joined == 0 ? fillIn(userText("Notices", "No other node lies at node %1's place: there is nothing to join"), {std::to_string(*node + 1)})
                         : fillIn(userText("Notices", "%1 nodes at one place are one node again"), {std::to_string(joined + 1)});
    return failure;
}
