#pragma once

// What the painters of the aids share: their ink, a view's drawing
// coordinates as the painter's, node labels and an aid's pixels.

#include "ElementOverlays.h"

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <map>
#include <utility>
#include <vector>

extern const QColor Ink;
QPointF logical(ViewPoint p, double ratio);
// A number centred on a point, dark with a white halo.
void drawLabel(QPainter& painter, double ratio, QPointF centre, int number, const QColor& color);
// The box a label takes about its centre, as another label must not overlap it.
QRectF labelBox(const QPainter& painter, double ratio, QPointF centre, int number);
// The labels placed so far, so that one that would lie over another is
// left out: the numbers of thousands of nodes over each other read as
// none, and would cost seconds to draw.
class LabelPlaces {
public:
    // Whether `box` is clear of every box taken so far; it is taken if so.
    bool take(const QRectF& box);

private:
    // Each box is kept in the cell of its top left corner; cells as large
    // as a label, so that only the neighbouring ones need be looked at.
    static constexpr double Cell = 24;
    std::map<std::pair<int, int>, std::vector<QRectF>> taken_;
};
// Where a node's label goes, clear of its marker.
QPointF labelCentre(const NodeLabel& label, double ratio);
// An aid's pixels, each on one device pixel of the view.
void paintPixels(QPainter& painter, double ratio, const OverlayPixels& pixels);
