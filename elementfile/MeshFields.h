#pragma once

// Version 2's "mesh" field: the nodes, their reference layout, the elements
// and the named node sets.

#include "Mesh.h"

#include <QJsonObject>

namespace element_file_fields {

QJsonObject meshJson(const Mesh& mesh);
// Every field checked, the first bad one named; nodes lie in the view as a
// single element's must.
Mesh readMesh(const QJsonObject& file, int viewWidth, int viewHeight);

}  // namespace element_file_fields
