/*
 * Writes a mesh as the JSON object "mesh" and reads it back with every index and coordinate
 * checked. Nodes are stored twice, as view pixels and as model points with their frame, and the
 * reader takes the model where there is one and derives it from the pixels where there is none.
 * Nodes must be read first, since elements and sets refer to them by index from 0 and are checked
 * against their number. Any bad entry throws with its full path, such as
 * mesh.elements[2].nodes[1].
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
// Nine-node elements have a node at each corner and midside, so 64 of them in a row take 2 * 64 +
// 1 = 129 nodes.
constexpr int MostNodes = 129 * 129;
// A reference layout lies on the reference square; far past it is no layout.
constexpr double FarthestReference = 1e6;

// Equal limits demand an exact length. Callers index the returned array freely, relying on the
// length checked here.
QJsonArray arrayField(const QJsonObject& object, const QString& name, const QString& path, int smallest, int largest, const QString& of) {
    const QJsonValue v = field(object, name, path);
    if (!v.isArray() || v.toArray().size() < smallest || v.toArray().size() > largest)
        bad(QString("%1%2 is not a list of %3").arg(path, name, of));
    return v.toArray();
}

// With 9 nodes the indices 0 to 8 pass; 9, -1 and 2.5 are refused.
int nodeIndex(const QJsonValue& value, int nodes, const QString& where) {
    const std::optional<int> n = integerIn(value, 0, nodes - 1);
    if (!n) bad(QString("%1 is not a node index from 0 to %2").arg(where).arg(nodes - 1));
    return *n;
}

// A pair of finite numbers no farther out than `farthest`.
MappedPoint pointIn(const QJsonValue& value, double farthest, const QString& where, const QString& what) {
    const QJsonArray pair = value.toArray();
    // The comparison is written so that an infinite value or NaN fails it too.
    auto within = [&](const QJsonValue& v) { return v.isDouble() && std::fabs(v.toDouble()) <= farthest; };
    if (!value.isArray() || pair.size() != 2 || !within(pair.at(0)) || !within(pair.at(1))) bad(where + " is not " + what);
    return {pair.at(0).toDouble(), pair.at(1).toDouble()};
}

// The nodes in the model's units with the frame the view shows them in,
// each inside the view as a single element's must be. A file written
// before the mesh had model coordinates holds its view's pixels only, with
// the study's length of a unit, `pixel`: those are the model then.
void readModel(const QJsonObject& mesh, const std::vector<TPoint>& pixels, int viewWidth, int viewHeight, double pixel, Mesh& into) {
    // With no model, each pixel is mapped through a frame centred at the origin whose unit is
    // `pixel`, so the frame has to be set before the loop uses it.
    if (!mesh.contains("model")) {
        into.frame = {{0, 0}, pixel};
        for (const TPoint& p : pixels) into.nodes.push_back(modelPointAt(into.frame, p, viewWidth));
        return;
    }
    const QJsonValue model = mesh.value("model");
    if (!model.isObject()) bad("mesh.model is not an object");
    const QJsonObject m = model.toObject();
    // The frame is read before the nodes, because each node is mapped through it to check where it
    // would be shown.
    into.frame.unit = carriedField(m, "unit", "mesh.model.");
    into.frame.centre = pointIn(field(m, "centre", "mesh.model."), LargestStudyNumber, "mesh.model.centre", "a pair of numbers");
    // Exactly as many points as pixels. Where a model is present the pixels give only this count;
    // their positions are not used for the mesh.
    const QJsonArray nodes = arrayField(m, "nodes", "mesh.model.", int(pixels.size()), int(pixels.size()), "one point a node");
    for (int k = 0; k < nodes.size(); ++k) {
        const QString at = QString("mesh.model.nodes[%1]").arg(k);
        const MappedPoint p = pointIn(nodes.at(k), LargestStudyNumber, at, "a pair of numbers");
        // The limit applies to the pixel the view would show, not to the model's own numbers,
        // which may be of quite another size. In a view 800 wide, an X of 800 passes and 801 is
        // refused, as for a single element's node.
        const TPoint shown = pixelOf(into.frame, p, viewWidth);
        if (std::abs(shown.X) > viewWidth || std::abs(shown.Y) > viewHeight) bad(at + " lies outside the view");
        into.nodes.push_back(p);
    }
}

// Fills the nodes, the frame and the reference layout, which stay parallel: entry k of `reference`
// belongs to node k.
void readNodes(const QJsonObject& mesh, int viewWidth, int viewHeight, double pixel, Mesh& into) {
    const QJsonArray nodes = arrayField(mesh, "nodes", "mesh.", 1, MostNodes, QString("1 to %1 nodes").arg(MostNodes));
    std::vector<TPoint> pixels;
    // Each pixel pair is checked even when a model follows, so a bad one refuses the file either
    // way.
    for (int k = 0; k < nodes.size(); ++k) pixels.push_back(nodeIn(nodes.at(k), viewWidth, viewHeight, QString("mesh.nodes[%1]").arg(k)));
    readModel(mesh, pixels, viewWidth, viewHeight, pixel, into);
    const QJsonArray reference = arrayField(mesh, "reference", "mesh.", int(nodes.size()), int(nodes.size()), "one point a node");
    for (int k = 0; k < reference.size(); ++k)
        into.reference.push_back(
            pointIn(reference.at(k), FarthestReference, QString("mesh.reference[%1]").arg(k), "a pair of numbers on the reference square"));
}

// Needs `into.nodes` already filled, as its size bounds the indices.
void readElements(const QJsonObject& mesh, Mesh& into) {
    const int nodes = int(into.nodes.size());
    const QJsonArray elements = arrayField(mesh, "elements", "mesh.", 1, MostElements, QString("1 to %1 elements").arg(MostElements));
    for (int e = 0; e < elements.size(); ++e) {
        const QString at = QString("mesh.elements[%1]").arg(e);
        if (!elements.at(e).isObject()) bad(at + " is not an object");
        const QJsonObject element = elements.at(e).toObject();
        // The kind comes first because it fixes how many indices the element must list.
        MeshElement read{kindField(element, at + "."), {}};
        const int count = read.kind->nodeCount();
        const QJsonArray indices = arrayField(element, "nodes", at + ".", count, count, QString("%1 node indices").arg(count));
        for (int k = 0; k < count; ++k) {
            const int n = nodeIndex(indices.at(k), nodes, QString("%1.nodes[%2]").arg(at).arg(k));
            // An element's nodes are its own places: one named twice is no element.
            if (std::find(read.nodes.begin(), read.nodes.end(), n) != read.nodes.end())
                bad(QString("%1.nodes names node %2 twice").arg(at).arg(n));
            // Indices are kept in the order the file gives them, so each stays at its place in the
            // kind's node table.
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
        // A list longer than the mesh's nodes could only repeat some of them. An empty list is
        // accepted.
        if (!it.value().isArray() || it.value().toArray().size() > nodes) bad(at + " is not a list of node indices");
        // Looking the name up creates its entry, so a set with no members is still kept under its
        // name.
        std::vector<int>& members = into.sets[it.key().toStdString()];
        const QJsonArray indices = it.value().toArray();
        for (int k = 0; k < indices.size(); ++k) members.push_back(nodeIndex(indices.at(k), nodes, QString("%1[%2]").arg(at).arg(k)));
    }
}

}  // namespace

// The inverse of readMesh: sets and elements refer to nodes by their position in the mesh's list,
// so the node arrays are written in that order.
QJsonObject meshJson(const Mesh& mesh, int viewWidth) {
    QJsonArray nodes, model, reference, elements;
    // The pixels for a reader that knows no model, and the model itself.
    for (const TPoint& p : nodePixels(mesh, viewWidth)) nodes.append(QJsonArray{p.X, p.Y});
    // Each array follows the mesh's own order; the reader demands one model point and one
    // reference point a node.
    for (const MappedPoint& p : mesh.nodes) model.append(QJsonArray{p.x, p.y});
    for (const MappedPoint& p : mesh.reference) reference.append(QJsonArray{p.x, p.y});
    for (const MeshElement& e : mesh.elements) {
        QJsonArray indices;
        for (int n : e.nodes) indices.append(n);
        // Throws for an element without a kind, as nameOf has no name to give.
        elements.append(QJsonObject{{"kind", nameOf(e.kind)}, {"nodes", indices}});
    }
    QJsonObject sets;
    for (const auto& [name, members] : mesh.sets) {
        QJsonArray indices;
        for (int n : members) indices.append(n);
        sets.insert(QString::fromStdString(name), indices);
    }
    // The unit and centre go with the model's points, because the reader needs them to place those
    // points in the view.
    const QJsonObject frame{{"unit", mesh.frame.unit}, {"centre", QJsonArray{mesh.frame.centre.x, mesh.frame.centre.y}}, {"nodes", model}};
    return {{"nodes", nodes}, {"model", frame}, {"reference", reference}, {"elements", elements}, {"sets", sets}};
}

// The order matters: elements and sets check their indices against the nodes read first. The mesh
// is built in a local, so an error part way leaves the caller with none.
Mesh readMesh(const QJsonObject& file, int viewWidth, int viewHeight, double pixel) {
    const QJsonObject mesh = objectField(file, "mesh");
    Mesh read;
    readNodes(mesh, viewWidth, viewHeight, pixel, read);
    readElements(mesh, read);
    readSets(mesh, read);
    return read;
}

}  // namespace element_file_fields
