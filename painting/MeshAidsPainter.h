#pragma once

// The aids over a view that shows a mesh, bottom to top: the continuous
// picture, the quality fill, the global shape function, the shading, each
// element's lines, the layout's outlines, the Gauss points and the numbers.

#include "MeshViewAids.h"

#include <QPainter>

void paintMeshViewAids(QPainter& painter, double ratio, const MeshViewAids& aids, int width, int height);
