#include "OverlayPainter.h"

#include "ElementOverlays.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

const QColor Ink(25, 25, 25);
const QColor NextNode(0, 140, 70);  // the green of the Jacobian ramp's top, neither red nor blue

QPointF logical(ViewPoint p, double ratio) { return QPointF(p.x / ratio, p.y / ratio); }

// A node's number as an outline, centred on (0, 0). The outlines are made
// once per font and kept: making them asks the font engine for the glyphs'
// curves, which would otherwise be paid at every frame of a drag.
const QPainterPath& numberOutline(int number, const QFont& windowFont) {
    static QString fontKey;
    static std::array<QPainterPath, 9> outlines;  // numbers 1 to 8
    if (fontKey != windowFont.key()) {
        fontKey = windowFont.key();
        QFont font = windowFont;
        font.setBold(true);
        font.setPixelSize(12);
        for (int k = 1; k < int(outlines.size()); ++k) {
            const QString text = QString::number(k);
            const QRectF box = QFontMetricsF(font).tightBoundingRect(text);
            outlines[std::size_t(k)] = QPainterPath();
            outlines[std::size_t(k)].addText(-box.center(), font, text);
        }
    }
    return outlines[std::size_t(number)];
}

// A number centred on a point, dark with a white halo so that it reads on
// the red, the blue and the white alike.
void drawLabel(QPainter& painter, QPointF centre, int number, const QColor& colour) {
    const QPainterPath path = numberOutline(number, painter.font()).translated(centre);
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
    // Drawn in device pixels, so that each of the shading's pixels lies on
    // one pixel of the view at every density, never resampled.
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    painter.drawImage(QPoint(shading.left, shading.top), image);
    painter.restore();
}

void paintNaturalLines(QPainter& painter, double ratio, const ElementOnView& element, int width, int height) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The inner lines are hairlines, a device pixel wide at any density: Qt
    // draws those directly, where a wider pen's outline must be filled, which
    // costs several times more. The boundary goes last, two points wide, so
    // that no inner line crosses over it.
    QPen hairline(QColor(Ink.red(), Ink.green(), Ink.blue(), 160), 1);
    hairline.setCosmetic(true);
    const QPen boundaryPen(Ink, 2);
    const std::vector<NaturalLine> lines = naturalLines(element, width, height);
    for (bool boundary : {false, true}) {
        painter.setPen(boundary ? boundaryPen : hairline);
        for (const NaturalLine& line : lines) {
            if (line.boundary != boundary) continue;
            QPolygonF polyline;
            for (ViewPoint p : line.points) polyline << logical(p, ratio);
            painter.drawPolyline(polyline);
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
    // The outline just outside the square, so that it covers none of the
    // pattern's pixels; the square's corners 0 and 2 are bottom-left and top-right.
    const std::array<ViewPoint, 4> corners = referenceSquareOutline(width, height);
    const QRectF square = QRectF(logical(corners[0], ratio), logical(corners[2], ratio)).normalized();
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square.adjusted(-0.5, -0.5, 0.5, 0.5));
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
