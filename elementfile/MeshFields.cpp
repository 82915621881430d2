/*
 * Writes a mesh as a JSON object and reads it back with its counts and indices checked. Elements
 * and sets name nodes by their place in the "nodes" list, so the order of that list is part of the
 * data. Reading therefore goes nodes, elements, sets: the later two take their upper index from
 * the nodes already in the mesh. Each failure ends in a message with the full path of the field,
 * such as mesh.elements[2].nodes[1].
 */
#include "MeshFields.h"

#include "JsonFields.h"

#include <QJsonArray>

#include <algorithm>

namespace element_file_fields {

namespace {

// Far more than any lecture's mesh (New Mesh makes 64 elements at most):
// a 64 x 64 mesh of nine-node elements, the solve benchmark's.
constexpr int MostElements = 64 * 64;
// With nodes at mid-sides and centres, 64 elements in a row have 2 x 64 + 1 = 129 nodes along a
// side, hence 16641 in all.
constexpr int MostNodes = 129 * 129;
// A reference layout lies on the reference square; far past it is no layout.
constexpr double FarthestReference = 1e6;

// Both bounds are inclusive, and passing the same number twice demands an exact length. `of` only
// words the message.
QJsonArray arrayField(const QJsonObject& object, const QString& name, const QString& path, int smallest, int largest, const QString& of) {
    const QJsonValue v = field(object, name, path);
    if (!v.isArray() || v.toArray().size() < smallest || v.toArray().size() > largest)
        bad(QString("%1%2 is not a list of %3").arg(path, name, of));
    return v.toArray();
}

int nodeIndex(const QJsonValue& value, int nodes, const QString& where) {
    // With 9 nodes, 8 passes and 9 is refused. readNodes has already demanded at least one node,
    // so the range is not empty.
    const std::optional<int> n = integerIn(value, 0, nodes - 1);
    if (!n) bad(QString("%1 is not a node index from 0 to %2").arg(where).arg(nodes - 1));
    return *n;
}

void readNodes(const QJsonObject& mesh, int viewWidth, int viewHeight, Mesh& into) {
    const QJsonArray nodes = arrayField(mesh, "nodes", "mesh.", 1, MostNodes, QString("1 to %1 nodes").arg(MostNodes));
    for (int k = 0; k < nodes.size(); ++k) into.nodes.push_back(nodeIn(nodes.at(k), viewWidth, viewHeight, QString("mesh.nodes[%1]").arg(k)));
    // Entry k is the reference position of node k, so the two lists must have equal length.
    const QJsonArray reference = arrayField(mesh, "reference", "mesh.", int(nodes.size()), int(nodes.size()), "one point a node");
    for (int k = 0; k < reference.size(); ++k) {
        const QJsonArray pair = reference.at(k).toArray();
        // A point may lie off the square itself; what is refused is a coordinate beyond
        // FarthestReference either way, such as 1e7.
        auto finite = [](const QJsonValue& v) { return v.isDouble() && std::fabs(v.toDouble()) <= FarthestReference; };
        if (!reference.at(k).isArray() || pair.size() != 2 || !finite(pair.at(0)) || !finite(pair.at(1)))
            bad(QString("mesh.reference[%1] is not a pair of numbers on the reference square").arg(k));
        into.reference.push_back({pair.at(0).toDouble(), pair.at(1).toDouble()});
    }
}

void readElements(const QJsonObject& mesh, Mesh& into) {
    const int nodes = int(into.nodes.size());
    const QJsonArray elements = arrayField(mesh, "elements", "mesh.", 1, MostElements, QString("1 to %1 elements").arg(MostElements));
    for (int e = 0; e < elements.size(); ++e) {
        const QString at = QString("mesh.elements[%1]").arg(e);
        if (!elements.at(e).isObject()) bad(at + " is not an object");
        const QJsonObject element = elements.at(e).toObject();
        // The kind is read first because its node count is the exact length the index list must
        // have.
        MeshElement read{kindField(element, at + "."), {}};
        const int count = read.kind->nodeCount();
        const QJsonArray indices = arrayField(element, "nodes", at + ".", count, count, QString("%1 node indices").arg(count));
        for (int k = 0; k < count; ++k) {
            const int n = nodeIndex(indices.at(k), nodes, QString("%1.nodes[%2]").arg(at).arg(k));
            // An element's nodes are its own places: one named twice is no element.
            if (std::find(read.nodes.begin(), read.nodes.end(), n) != read.nodes.end())
                bad(QString("%1.nodes names node %2 twice").arg(at).arg(n));
            // Added only after the search for a duplicate, or each index would find itself.
            read.nodes.push_back(n);
        }
        into.elements.push_back(std::move(read));
    }
}

void readSets(const QJsonObject& mesh, Mesh& into) {
    const QJsonValue sets = field(mesh, "sets", "mesh.");
    if (!sets.isObject()) bad("mesh.sets is not an object");
    const int nodes = int(into.nodes.size());
    const QJsonObject all = sets.toObject();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QString at = "mesh.sets." + it.key();
        // The length is bounded by the node count, which keeps a set from growing past the mesh it
        // belongs to.
        if (!it.value().isArray() || it.value().toArray().size() > nodes) bad(at + " is not a list of node indices");
        // Indexing by the name creates the entry at once, so a set with an empty list still keeps
        // its name in the mesh.
        std::vector<int>& members = into.sets[it.key().toStdString()];
        const QJsonArray indices = it.value().toArray();
        for (int k = 0; k < indices.size(); ++k) members.push_back(nodeIndex(indices.at(k), nodes, QString("%1[%2]").arg(at).arg(k)));
    }
}

}  // namespace

QJsonObject meshJson(const Mesh& mesh) {
    QJsonArray nodes, reference, elements;
    for (const TPoint& p : mesh.nodes) nodes.append(QJsonArray{p.X, p.Y});
    for (const MappedPoint& p : mesh.reference) reference.append(QJsonArray{p.x, p.y});
    for (const MeshElement& e : mesh.elements) {
        QJsonArray indices;
        for (int n : e.nodes) indices.append(n);
        elements.append(QJsonObject{{"kind", nameOf(e.kind)}, {"nodes", indices}});
    }
    QJsonObject sets;
    for (const auto& [name, members] : mesh.sets) {
        QJsonArray indices;
        for (int n : members) indices.append(n);
        sets.insert(QString::fromStdString(name), indices);
    }
    return {{"nodes", nodes}, {"reference", reference}, {"elements", elements}, {"sets", sets}};
}

Mesh readMesh(const QJsonObject& file, int viewWidth, int viewHeight) {
    const QJsonObject mesh = objectField(file, "mesh");
    Mesh read;
    // This order is needed: run before it, the other two readers would find no nodes to check
    // their indices against.
    readNodes(mesh, viewWidth, viewHeight, read);
    readElements(mesh, read);
    readSets(mesh, read);
    return read;
}

}  // namespace element_file_fields
