#pragma once

// What the painters of the aids share: their ink, a view's drawing
// coordinates as the painter's, node labels and an aid's pixels.

#include "ElementOverlays.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

extern const QColor Ink;
QPointF logical(ViewPoint p, double ratio);
// A number centred on a point, dark with a white halo.
void drawLabel(QPainter& painter, double ratio, QPointF centre, int number, const QColor& color);
// Where a node's label goes, clear of its marker.
QPointF labelCentre(const NodeLabel& label, double ratio);
// An aid's pixels, each on one device pixel of the view.
void paintPixels(QPainter& painter, double ratio, const OverlayPixels& pixels);
