#include "MeshAidsPainter.h"

#include "OverlayPainter.h"
#include "PainterParts.h"

#include <QPolygonF>

namespace {

// Element numbers in a colour of their own beside the nodes' ink, neither
// the checkerboard's red nor its blue.
const QColor ElementNumber(0, 105, 110);

QPolygonF polygonOf(const std::vector<ViewPoint>& points, double ratio) {
    QPolygonF polygon;
    for (const ViewPoint& p : points) polygon << logical(p, ratio);
    return polygon;
}

void paintQuality(QPainter& painter, double ratio, const MeshQualityFill& fill) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (std::size_t e = 0; e < fill.outlines.size(); ++e) {
        const std::uint32_t c = fill.colours[e];
        const int alpha = int(c >> 24);
        // Premultiplied back to straight colour for the brush.
        auto channel = [&](int shift) { return alpha ? int((c >> shift & 0xFF) * 255 / std::uint32_t(alpha)) : 0; };
        painter.setBrush(QColor(channel(16), channel(8), channel(0), alpha));
        painter.drawPolygon(polygonOf(fill.outlines[e], ratio));
    }
    // The worst element outlined, white under ink so that it reads on any colour.
    painter.setBrush(Qt::NoBrush);
    for (const auto& [color, wide] : {std::pair(QColor(Qt::white), 5.0), std::pair(Ink, 2.5)}) {
        painter.setPen(QPen(color, wide, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolygon(polygonOf(fill.outlines[std::size_t(fill.worst)], ratio));
    }
    painter.restore();
}

void paintLayoutOutlines(QPainter& painter, double ratio, const std::vector<Element>& elements, int width, int height) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::NoBrush);
    for (const Element& element : elements) {
        for (const NaturalLine& line : naturalLines(PlacedElement{element, element.nodeCount()}, width, height))
            if (line.boundary) painter.drawPolyline(polygonOf(line.points, ratio));
    }
    painter.restore();
}

void paintLabels(QPainter& painter, double ratio, const std::vector<NodeLabel>& labels, const QColor& color, bool atTheLabel) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const NodeLabel& label : labels)
        drawLabel(painter, ratio, atTheLabel ? logical(label.at, ratio) : labelCentre(label, ratio), label.number, color);
    painter.restore();
}

}  // namespace

void paintMeshViewAids(QPainter& painter, double ratio, const MeshViewAids& aids, int width, int height) {
    if (aids.continuousPicture) paintPixels(painter, ratio, *aids.continuousPicture);
    if (aids.quality) paintQuality(painter, ratio, *aids.quality);
    if (aids.plot) {
        for (const OverlayPixels& field : *aids.plot) paintPixels(painter, ratio, field);
        // The ring round the node, drawn once over every field.
        paintShapeFunctionPlot(painter, ratio, OverlayPixels{}, *aids.plottedNode);
    }
    if (aids.shading) paintPixels(painter, ratio, *aids.shading);
    if (aids.lines)
        for (const Element& element : aids.elements)
            paintElementAidsAsVectors(painter, ratio, PlacedElement{element, element.nodeCount()}, width, height, false, true);
    if (aids.outlines) paintLayoutOutlines(painter, ratio, aids.elements, width, height);
    if (!aids.gaussDisks.empty()) {
        std::vector<ViewPoint> dots;
        for (const GaussDisk& disk : aids.gaussDisks)
            if (disk.radius == 0) dots.push_back(disk.at);
        if (dots.empty())
            paintGaussDisks(painter, ratio, aids.gaussDisks);
        else
            paintGaussPoints(painter, ratio, dots);
    }
    paintLabels(painter, ratio, aids.nodeLabels, Ink, false);
    paintLabels(painter, ratio, aids.elementLabels, ElementNumber, true);
}
