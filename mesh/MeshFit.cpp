/*
 * Judges a mesh as the view shows it, and edits which nodes its elements share. The checks and the
 * join work on nodes rounded to pixels, so their answers depend on viewWidth; splitNode goes by
 * node numbers alone. Both edits keep nodes, reference, elements and sets in step, because node
 * numbers index the first two and are stored in the other two. A join renumbers nodes, so node
 * numbers and misfits found before it may no longer fit.
 */
#include "MeshFit.h"

#include "UserText.h"

#include <algorithm>
#include <map>

namespace {

// Folded is worst, then degenerate, then mirrored.
int severity(ElementShape shape) {
    switch (shape) {
        case ElementShape::Folded: return 3;
        case ElementShape::Degenerate: return 2;
        case ElementShape::Mirrored: return 1;
        case ElementShape::Valid: return 0;
    }
    return 0;
}

// How many elements hold each node.
std::vector<std::vector<int>> holders(const Mesh& mesh) {
    std::vector<std::vector<int>> held(mesh.nodes.size());
    // Elements are visited in rising order, so each list is ascending and only its last entry can
    // equal e. That test lists an element once even where it holds the node twice, as it can after
    // a join.
    for (int e = 0; e < int(mesh.elements.size()); ++e)
        for (int n : mesh.elements[std::size_t(e)].nodes)
            if (held[std::size_t(n)].empty() || held[std::size_t(n)].back() != e) held[std::size_t(n)].push_back(e);
    return held;
}

// An element's edges as (end, middle or -1, end), in boundary order.
struct Edge {
    int from, middle, to;
};
std::vector<Edge> edgesOf(const MeshElement& e) {
    std::vector<Edge> edges;
    // A side without a midside node has entry -1, which must pass through and not be used as an
    // index.
    auto node = [&](int entry) { return entry < 0 ? -1 : e.nodes[std::size_t(entry)]; };
    for (const KindSide& side : e.kind->sides) edges.push_back({node(side.from), node(side.middle), node(side.to)});
    return edges;
}

}  // namespace

MeshValidity meshValidity(const Mesh& mesh, int viewWidth) {
    ElementValidities none;
    return meshValidity(mesh, viewWidth, none);
}

MeshValidity meshValidity(const Mesh& mesh, int viewWidth, ElementValidities& kept) {
    MeshValidity v;
    // Entries that remain keep their element number; added ones start empty and are worked out
    // below.
    kept.kept.resize(mesh.elements.size());
    for (int e = 0; e < int(mesh.elements.size()); ++e) {
        std::optional<ElementValidities::Kept>& k = kept.kept[std::size_t(e)];
        // The placed element is built on every call and compared with the kept one, so a moved
        // node or another view width that changes its pixels brings a new validity().
        if (const Element now = elementOnView(mesh, e, viewWidth); !k || !(k->element == now)) k = ElementValidities::Kept{now, now.validity()};
        const ElementValidity one = k->validity;
        v.elements.push_back(one);
        // The first element seeds both extremes; starting from 0 would hide a smallest value above
        // 0. A mesh without elements leaves both at 0.
        v.smallestDetJ = e == 0 ? one.smallestDetJ : std::min(v.smallestDetJ, one.smallestDetJ);
        v.largestDetJ = e == 0 ? one.largestDetJ : std::max(v.largestDetJ, one.largestDetJ);
        // Strictly greater keeps the first of equally bad elements, and starting from 0 keeps a
        // valid one from being named.
        if (severity(one.shape) > (v.worst ? severity(v.elements[std::size_t(*v.worst)].shape) : 0)) v.worst = e;
    }
    return v;
}

std::vector<MeshMisfit> misfitsOf(const Mesh& mesh, int viewWidth) {
    std::vector<MeshMisfit> misfits;
    // Nodes that lie at one place, in the order of their first.
    std::map<std::pair<int, int>, std::vector<int>> places;
    const std::vector<TPoint> pixels = nodePixels(mesh, viewWidth);
    for (int n = 0; n < int(pixels.size()); ++n) places[{pixels[std::size_t(n)].X, pixels[std::size_t(n)].Y}].push_back(n);
    std::vector<std::vector<int>> together;
    for (const auto& [place, nodes] : places)
        if (nodes.size() > 1) together.push_back(nodes);
    // The map runs by pixel; sorting the lists, each ascending and with no node in two of them,
    // orders them by their lowest node.
    std::sort(together.begin(), together.end());
    for (const std::vector<int>& nodes : together) misfits.push_back({MeshMisfit::What::NodesNotShared, nodes});
    // An edge of one element whose ends another element also joins, with a
    // midside node on one side only.
    std::vector<std::vector<Edge>> edges;
    for (const MeshElement& e : mesh.elements) edges.push_back(edgesOf(e));
    for (std::size_t a = 0; a < edges.size(); ++a)
        for (std::size_t b = a + 1; b < edges.size(); ++b)
            for (const Edge& p : edges[a])
                for (const Edge& q : edges[b]) {
                    // Neighbours that run round the same way pass a shared edge in opposite
                    // directions, but either direction counts. Ends are compared by number, so an
                    // edge whose ends are not shared is not matched here.
                    const bool same = (p.from == q.to && p.to == q.from) || (p.from == q.from && p.to == q.to);
                    // Exactly one middle is -1, so the larger of the two is the real midside node.
                    if (same && (p.middle < 0) != (q.middle < 0))
                        misfits.push_back({MeshMisfit::What::MidsideNotShared, {p.from, p.to, std::max(p.middle, q.middle)}});
                }
    return misfits;
}

std::vector<int> splitNode(Mesh& mesh, int node) {
    const std::vector<int> held = holders(mesh)[std::size_t(node)];
    std::vector<int> now{node};
    // Starts at 1 because the first holder keeps the old number. In a 2 x 2 four-node mesh,
    // splitting centre node 4 of 0 to 8 gives 4, 9, 10 and 11.
    for (std::size_t k = 1; k < held.size(); ++k) {
        const int fresh = int(mesh.nodes.size());
        mesh.nodes.push_back(mesh.nodes[std::size_t(node)]);
        mesh.reference.push_back(mesh.reference[std::size_t(node)]);
        for (int& n : mesh.elements[std::size_t(held[k])].nodes)
            if (n == node) n = fresh;
        now.push_back(fresh);
    }
    // A set that named the node names each of its parts.
    for (auto& [name, members] : mesh.sets)
        if (std::find(members.begin(), members.end(), node) != members.end()) members.insert(members.end(), now.begin() + 1, now.end());
    return now;
}

int joinNodesAt(Mesh& mesh, int node, int viewWidth) {
    const std::vector<TPoint> pixels = nodePixels(mesh, viewWidth);
    const TPoint at = pixels[std::size_t(node)];
    std::vector<int> renumbered(mesh.nodes.size());
    std::vector<MappedPoint> nodes;
    std::vector<MappedPoint> reference;
    int joined = 0;
    for (int n = 0; n < int(mesh.nodes.size()); ++n) {
        if (n != node && pixels[std::size_t(n)] == at) {
            renumbered[std::size_t(n)] = -1;
            ++joined;
            continue;
        }
        renumbered[std::size_t(n)] = int(nodes.size());
        nodes.push_back(mesh.nodes[std::size_t(n)]);
        reference.push_back(mesh.reference[std::size_t(n)]);
    }
    // A second pass, since `node` may come after nodes joined to it. With nodes 1 and 3 of 0 to 4
    // at one pixel and `node` 3, the first pass gives 0, -1, 1, 2, 3, and node 1 then becomes 2 as
    // well.
    for (int& n : renumbered)
        if (n < 0) n = renumbered[std::size_t(node)];
    for (MeshElement& e : mesh.elements)
        for (int& n : e.nodes) n = renumbered[std::size_t(n)];
    for (auto& [name, members] : mesh.sets) {
        for (int& n : members) n = renumbered[std::size_t(n)];
        // Joined members now repeat one number, and unique drops only neighbouring repeats, so the
        // set is sorted first.
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
    }
    mesh.nodes = std::move(nodes);
    mesh.reference = std::move(reference);
    return joined;
}

std::string misfitText(const MeshMisfit& misfit, Words words) {
    auto node = [](int n) { return std::to_string(n + 1); };
    if (misfit.what == MeshMisfit::What::MidsideNotShared)
        return fillIn(words("Status", "the edge from node %1 to node %2 has a midside node, %3, in one of its elements only"),
                      {node(misfit.nodes[0]), node(misfit.nodes[1]), node(misfit.nodes[2])});
    std::string nodes = node(misfit.nodes[0]);
    // Commas join all but the last node: 4, 9 and 10 read "5, 10 and 11".
    for (std::size_t k = 1; k < misfit.nodes.size(); ++k)
        nodes = k + 1 == misfit.nodes.size() ? fillIn(words("Status", "%1 and %2"), {nodes, node(misfit.nodes[k])})
                                             : nodes + ", " + node(misfit.nodes[k]);
    return fillIn(words("Status", "nodes %1 lie at one place but are not one node"), {nodes});
}
