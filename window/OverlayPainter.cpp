#include "OverlayPainter.h"

#include "ElementOverlays.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Ink(25, 25, 25);
const QColor NextNode(0, 140, 70);  // the green of the Jacobian ramp's top, neither red nor blue

QPointF logical(ViewPoint p, double ratio) { return QPointF(p.x / ratio, p.y / ratio); }

QFont labelFont(const QPainter& painter) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(12);
    return font;
}

// A number centred on a point, dark with a white halo so that it reads on
// the red, the blue and the white alike.
void drawLabel(QPainter& painter, QPointF centre, int number, const QColor& colour) {
    const QString text = QString::number(number);
    const QFont font = labelFont(painter);
    const QRectF box = QFontMetricsF(font).tightBoundingRect(text);
    QPainterPath path;
    path.addText(centre - box.center(), font, text);
    painter.strokePath(path, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, colour);
}

// Labels sit this many points from their node, clear of its marker and of
// the ring round the next node to place.
QPointF labelCentre(const NodeLabel& label, double ratio) {
    const double distance = label.state == NodeState::Next ? 17 : 13;
    return logical(label.at, ratio) + QPointF(label.outward.x, label.outward.y) * distance;
}

}  // namespace

void paintJacobian(QPainter& painter, double ratio, const ElementOnView& element, int width, int height) {
    JacobianShading shading = jacobianShading(element, width, height);
    if (shading.pixels.empty()) return;
    QImage image(reinterpret_cast<const uchar*>(shading.pixels.data()), shading.width, shading.height,
                 shading.width * 4, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(shading.left / ratio, shading.top / ratio), image);
}

void paintNaturalLines(QPainter& painter, double ratio, const ElementOnView& element, int width, int height) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The boundary last, so that the inner lines never cross over it.
    for (bool boundary : {false, true}) {
        painter.setPen(boundary ? QPen(Ink, 2) : QPen(QColor(Ink.red(), Ink.green(), Ink.blue(), 150), 1));
        for (const NaturalLine& line : naturalLines(element, width, height)) {
            if (line.boundary != boundary) continue;
            QPainterPath path(logical(line.points.front(), ratio));
            for (std::size_t k = 1; k < line.points.size(); ++k) path.lineTo(logical(line.points[k], ratio));
            painter.drawPath(path);
        }
    }
    painter.restore();
}

void paintElementNodeNumbers(QPainter& painter, double ratio, const ElementOnView& element, int width, int height) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const NodeLabel& label : elementNodeLabels(element, width, height))
        drawLabel(painter, labelCentre(label, ratio), label.number, Ink);
    painter.restore();
}

void paintReferenceNodes(QPainter& painter, double ratio, const ElementOnView& element, int width, int height) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF outline;
    for (ViewPoint corner : referenceSquareOutline(width, height)) outline << logical(corner, ratio);
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);
    for (const NodeLabel& label : referenceNodeLabels(element, width, height)) {
        const QPointF at = logical(label.at, ratio);
        switch (label.state) {
            case NodeState::Placed:
                painter.setPen(QPen(Ink, 1));
                painter.setBrush(Ink);
                painter.drawEllipse(at, 3, 3);
                break;
            case NodeState::Next:
                painter.setPen(QPen(NextNode, 2));
                painter.setBrush(NextNode);
                painter.drawEllipse(at, 4, 4);
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(at, 8, 8);
                break;
            case NodeState::NotYetPlaced:
                painter.setPen(QPen(Ink, 1));
                painter.setBrush(Qt::white);
                painter.drawEllipse(at, 3, 3);
                break;
        }
        drawLabel(painter, labelCentre(label, ratio), label.number, label.state == NodeState::Next ? NextNode : Ink);
    }
    painter.restore();
}
