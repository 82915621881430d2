/*
 * Paints the aids over the reference and element views, from pixel overlays to node markers,
 * arrows and labels. The two functions at the end take a filled aids structure and call the
 * painters in order from bottom to top, so moving a call changes what covers what. View points are
 * in device pixels and pass through one conversion to the painter's logical points, while pen
 * widths and marker sizes are mostly given in points directly. Each painter that changes pen,
 * brush or transform saves and restores the painter's state; the small arrow and outline helpers
 * do not, and rely on their callers for it.
 */
#include "OverlayPainter.h"

#include "ElementOverlays.h"
#include "MeshAidsPainter.h"
#include "PainterParts.h"
#include "ViewExport.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <map>
#include <tuple>
#include <cmath>
#include <utility>
#include <vector>

const QColor Ink(25, 25, 25);

// Device pixels to logical points: at a ratio of 2, pixel 300 lies at point 150. A length in
// device pixels needs the same division.
QPointF logical(ViewPoint p, double ratio) { return QPointF(p.x / ratio, p.y / ratio); }

namespace {

const QColor NextNode(0, 140, 70);  // the green of the Jacobian ramp's top, neither red nor blue

}  // namespace

// Labels sit this many points from their node, clear of its marker and of
// the ring round the next node to place.
QPointF labelCentre(const NodeLabel& label, double ratio) {
    // The ring round the next node has radius 8 and a pen 2 wide, so it reaches 9 points out; its
    // label therefore stands 4 points further off than the others.
    const double distance = label.state == NodeState::Next ? 17 : 13;
    return logical(label.at, ratio) + QPointF(label.outward.x, label.outward.y) * distance;
}

// An aid's pixels, drawn in device pixels so that each lies on one pixel of
// the view at every density, never resampled.
void paintPixels(QPainter& painter, double ratio, const OverlayPixels& pixels) {
    if (pixels.pixels.empty()) return;
    // The image wraps the overlay's own memory without copying it, so the pixels must stay alive
    // and unchanged until the draw returns. Rows are packed at four bytes a pixel, with no padding
    // between them.
    const QImage image(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                       pixels.width * 4, QImage::Format_ARGB32_Premultiplied);
    painter.save();
    // Combined with the transform already set, not put in its place: the scale of 1 / ratio
    // cancels the device's own, so that left and top below count device pixels. At a ratio of 2,
    // the 0.5 here and the device's 2 make 1.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    painter.drawImage(QPoint(pixels.left, pixels.top), image);
    painter.restore();
}

void paintElementAidPixels(QPainter& painter, double ratio, ElementAidPixels& aids, const std::optional<PlacedElement>& shown,
                           int width, int height, bool jacobian, bool lines) {
    // The update must come before the pixels are read, as they belong to the state it brings up to
    // date. The width 2 * ratio is two points in device pixels, the same as the boundary pen of
    // the vector version below.
    aids.update(shown, width, height, 2 * ratio, jacobian, lines);
    paintPixels(painter, ratio, aids.pixels());
}

void paintElementAidsAsVectors(QPainter& painter, double ratio, const std::optional<PlacedElement>& shown, int width, int height,
                               bool jacobian, bool lines) {
    // The shading stays an image even on a vector device; only the lines become paths. It goes
    // down first so that the lines lie over it.
    if (jacobian) paintPixels(painter, ratio, jacobianShading(shown, width, height));
    if (!lines) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The inner lines first, a device pixel wide and half transparent; the boundary over them.
    for (bool boundary : {false, true}) {
        painter.setPen(boundary ? QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                : QPen(QColor(Ink.red(), Ink.green(), Ink.blue(), 128), 1 / ratio));
        // The whole list is gone through once for each kind of line. A single pass in list order
        // could lay a faint inner line over a boundary already drawn.
        for (const NaturalLine& line : naturalLines(shown, width, height)) {
            if (line.boundary != boundary) continue;
            QPolygonF polyline;
            for (const ViewPoint& p : line.points) polyline << logical(p, ratio);
            painter.drawPolyline(polyline);
        }
    }
    painter.restore();
}

// An empty plot paints no pixels and leaves just the ring. The mesh painter uses this to lay
// several fields first and ring the node once. The white pen, twice as wide as the ink, shows as
// an edge of one point on either side of it.
void paintShapeFunctionPlot(QPainter& painter, double ratio, const OverlayPixels& plot, ViewPoint node) {
    paintPixels(painter, ratio, plot);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const auto& [color, wide] : {std::pair(QColor(Qt::white), 4.0), std::pair(Ink, 2.0)}) {
        painter.setPen(QPen(color, wide));
        painter.drawEllipse(logical(node, ratio), 10, 10);
    }
    painter.restore();
}

// Dots of one fixed size in points, whatever the density. The mesh painter falls back on these for
// all its points as soon as one of its disks has radius 0.
void paintGaussPoints(QPainter& painter, double ratio, const std::vector<ViewPoint>& points) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Ink);
    for (ViewPoint p : points) painter.drawEllipse(logical(p, ratio), 3.5, 3.5);
    painter.restore();
}

// The radius comes in device pixels and is divided by the ratio, while the dot at the centre is 2
// points at every density. The mesh painter calls this for vector devices and copies ready-made
// disk images otherwise; those images repeat the colours and pen width used here, so a change to
// one needs the same change in the other.
void paintGaussDisks(QPainter& painter, double ratio, const std::vector<GaussDisk>& disks) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const GaussDisk& d : disks) {
        painter.setPen(QPen(Ink, 1));
        painter.setBrush(d.negative ? QColor(220, 30, 30, 150) : QColor(0, 140, 70, 110));
        painter.drawEllipse(logical(d.at, ratio), d.radius / ratio, d.radius / ratio);
        painter.setBrush(Ink);
        painter.drawEllipse(logical(d.at, ratio), 2, 2);
    }
    painter.restore();
}

void paintDisplacedElement(QPainter& painter, double ratio, const std::vector<std::vector<ViewPoint>>& lines) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QColor mode(130, 0, 170);  // neither the checkerboard's red nor its blue
    for (std::size_t k = 0; k < lines.size(); ++k) {
        QPolygonF line;
        for (ViewPoint p : lines[k]) line << logical(p, ratio);
        // The first line is taken as the element's outline, heavy and solid; those after it are
        // inner lines, thin and dashed. The order of the list thus carries meaning and must be
        // kept by whoever fills it.
        const bool outline = k == 0;
        painter.setPen(QPen(Qt::white, outline ? 4 : 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
        painter.setPen(QPen(mode, outline ? 2 : 1, outline ? Qt::SolidLine : Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
    }
    painter.restore();
}

void paintSelectedNode(QPainter& painter, double ratio, TPoint node, int width, int height) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(NextNode, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(logical(viewPointOf(width, height, node.X, node.Y), ratio), 7, 7);
    painter.restore();
}

void paintPinnedPoint(QPainter& painter, double ratio, double x, double y, int width, int height) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF at = logical(viewPointOf(width, height, x, y), ratio);
    // The whole mark is drawn in white and then again in black. Giving each stroke its white and
    // black in turn would let the white of a later stroke cut through black already drawn where
    // they cross. The arms reach 9 points, 3 beyond the circle.
    for (const auto& [color, wide] : {std::pair(Qt::white, 3.0), std::pair(Qt::black, 1.5)}) {
        painter.setPen(QPen(color, wide));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, 6, 6);
        painter.drawLine(at - QPointF(9, 0), at + QPointF(9, 0));
        painter.drawLine(at - QPointF(0, 9), at + QPointF(0, 9));
    }
    painter.restore();
}

namespace {

// Neither red nor blue, so that they show on the checkerboard.
const QColor XiArrow(235, 130, 0), EtaArrow(0, 150, 70);

// An arrow from `from` to `to`, on a white halo so that it shows on the
// checkerboard's red and blue alike.
void drawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& color) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    QPainterPath path(from);
    path.lineTo(to);
    // Two ends that coincide have no direction, and dividing by their distance would fail; such an
    // arrow gets no head.
    if (length > 1e-9) {
        const QPointF u = d / length, n(-u.y(), u.x());
        // The head is 7 points long but never more than half the arrow, so a 10 point arrow has a
        // head of 5. From (0, 0) to (20, 0) the barbs start at (13, 3.5) and (13, -3.5) and meet
        // at the tip.
        const double head = std::min(7.0, length / 2);
        path.moveTo(to - head * u + head / 2 * n);
        path.lineTo(to);
        path.lineTo(to - head * u - head / 2 * n);
    }
    // Shaft and head are one path, so the halo of both lies under the ink of both.
    painter.strokePath(path, QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(path, QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawOutline(QPainter& painter, const QPolygonF& outline) {
    for (const auto& [color, wide] : {std::pair(QColor(Qt::white), 3.0), std::pair(Ink, 1.5)}) {
        painter.setPen(QPen(color, wide));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(outline);
    }
}

}  // namespace

void paintJacobianFrame(QPainter& painter, double ratio, const JacobianFrame& frame, int width, int height) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    auto at = [&](MappedPoint p) { return logical(viewPointOf(width, height, p.x, p.y), ratio); };
    QPolygonF ellipse;
    for (const MappedPoint& p : frame.ellipse) ellipse << at(p);
    // The ellipse goes first so that the arrows lie over it. Their colours are those of the
    // reference frame's arrows, which lets a reader match the directions between the two views.
    drawOutline(painter, ellipse);
    drawArrow(painter, at(frame.origin), at(frame.xiArrow), XiArrow);
    drawArrow(painter, at(frame.origin), at(frame.etaArrow), EtaArrow);
    painter.restore();
}

void paintReferenceFrame(QPainter& painter, double ratio, double xi, double eta, int width, int height) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Natural coordinates run from -1 to 1 across the square, so half its side is one unit: xi =
    // 0.5 lies a quarter of the side right of the middle. The step is scaled alike, and serves as
    // both the circle's radius and the arrows' length.
    const double half = ReferenceSquareSide / 2.0, step = JacobianFrame::Step * half;
    auto at = [&](double x, double y) { return logical(viewPointOf(width, height, x, y), ratio); };
    QPolygonF circle;
    // Stops one point short of the full turn, because drawing it as a polygon closes it.
    for (int k = 0; k < JacobianFrame::EllipsePoints; ++k) {
        const double t = 2 * M_PI * k / JacobianFrame::EllipsePoints;
        circle << at(xi * half + step * std::cos(t), eta * half + step * std::sin(t));
    }
    drawOutline(painter, circle);
    drawArrow(painter, at(xi * half, eta * half), at(xi * half + step, eta * half), XiArrow);
    drawArrow(painter, at(xi * half, eta * half), at(xi * half, eta * half + step), EtaArrow);
    painter.restore();
}

void paintElementNodeNumbers(QPainter& painter, double ratio, const std::optional<PlacedElement>& shown, int width, int height) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const NodeLabel& label : elementNodeLabels(shown, width, height))
        drawLabel(painter, ratio, labelCentre(label, ratio), label.number, Ink);
    painter.restore();
}

void paintReferenceNodes(QPainter& painter, double ratio, const std::optional<PlacedElement>& shown, int width, int height) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline just outside the square, so that it covers none of the
    // pattern's pixels; the square's corners 0 and 2 are bottom-left and top-right.
    const std::array<ViewPoint, 4> corners = referenceSquareOutline(width, height);
    // From bottom-left to top-right the height comes out negative, as y grows downwards here.
    // Without normalizing, the adjustment below would pull the top and bottom inwards: edges at
    // 200 and 100 would move to 199.5 and 100.5.
    const QRectF square = QRectF(logical(corners[0], ratio), logical(corners[2], ratio)).normalized();
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square.adjusted(-0.5, -0.5, 0.5, 0.5));
    for (const NodeLabel& label : referenceNodeLabels(shown, width, height)) {
        const QPointF at = logical(label.at, ratio);
        // Each case sets both pen and brush, since those of the node before are still in force.
        // The next node's ring needs the brush taken off again, or it would fill over the disk
        // inside it.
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
        drawLabel(painter, ratio, labelCentre(label, ratio), label.number, label.state == NodeState::Next ? NextNode : Ink);
    }
    painter.restore();
}

// The mesh aids go to the bottom and the pinned points on top. Frames are given in natural
// coordinates and scaled to the square by their painter, whereas pinned points are already in the
// view's plane coordinates.
void paintReferenceViewAids(QPainter& painter, double ratio, const ReferenceViewAids& aids, int width, int height) {
    if (aids.mesh) paintMeshViewAids(painter, ratio, *aids.mesh, width, height);
    if (aids.plot) paintShapeFunctionPlot(painter, ratio, *aids.plot, aids.plottedNode);
    if (aids.nodeNumbers) paintReferenceNodes(painter, ratio, aids.shown, width, height);
    if (!aids.gaussPoints.empty()) paintGaussPoints(painter, ratio, aids.gaussPoints);
    for (const NaturalPoint& q : aids.jacobianFrames) paintReferenceFrame(painter, ratio, q.xi, q.eta, width, height);
    for (const MappedPoint& at : aids.pinned) paintPinnedPoint(painter, ratio, at.x, at.y, width, height);
}

// The plot under the shading and lines, which read over it; the numbers over both.
void paintElementViewAids(QPainter& painter, double ratio, const ElementViewAids& aids, ElementAidPixels& kept, int width, int height) {
    if (aids.mesh) paintMeshViewAids(painter, ratio, *aids.mesh, width, height);
    if (aids.continuousPicture) paintPixels(painter, ratio, *aids.continuousPicture);
    if (aids.plot) paintShapeFunctionPlot(painter, ratio, *aids.plot, aids.plottedNode);
    if (aids.selectedNode) paintSelectedNode(painter, ratio, *aids.selectedNode, width, height);
    if (aids.jacobian || aids.lines || aids.numbers) {
        // An export gets paths that stay sharp at any size, and leaves the kept pixels untouched;
        // any other device gets the raster version, which works through them.
        if (paintsVectors(painter))
            paintElementAidsAsVectors(painter, ratio, aids.shown, width, height, aids.jacobian, aids.lines);
        else
            paintElementAidPixels(painter, ratio, kept, aids.shown, width, height, aids.jacobian, aids.lines);
    }
    if (aids.numbers) paintElementNodeNumbers(painter, ratio, aids.shown, width, height);
    if (!aids.gaussDisks.empty()) paintGaussDisks(painter, ratio, aids.gaussDisks);
    if (!aids.displacedMode.empty()) paintDisplacedElement(painter, ratio, aids.displacedMode);
    for (const JacobianFrame& frame : aids.jacobianFrames) paintJacobianFrame(painter, ratio, frame, width, height);
    for (const MappedPoint& at : aids.pinned) paintPinnedPoint(painter, ratio, at.x, at.y, width, height);
}
