#pragma once

// Version 2's "mesh" field: the nodes (as a view `viewWidth` wide shows
// them, and in the model with the frame the view shows them in), their
// reference layout, the elements and the named node sets.

#include "Mesh.h"

#include <QJsonObject>

namespace element_file_fields {

QJsonObject meshJson(const Mesh& mesh, int viewWidth);
// Every field checked, the first bad one named; nodes lie in the view as a
// single element's must. A mesh without model coordinates has its pixels
// for them, `pixel` (the study's length of a unit) long each on a 400-pixel view.
Mesh readMesh(const QJsonObject& file, int viewWidth, int viewHeight, double pixel);

}  // namespace element_file_fields
