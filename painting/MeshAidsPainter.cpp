#include "MeshAidsPainter.h"

#include "OverlayPainter.h"
#include "PainterParts.h"
#include "ViewExport.h"

#include <QImage>
#include <QPolygonF>

#include <cmath>
#include <map>
#include <tuple>

namespace {

// Element numbers in a colour of their own beside the nodes' ink, neither
// the checkerboard's red nor its blue.
const QColor ElementNumber(0, 105, 110);

QPolygonF polygonOf(const std::vector<ViewPoint>& points, double ratio) {
    QPolygonF polygon;
    for (const ViewPoint& p : points) polygon << logical(p, ratio);
    return polygon;
}

// Each polygon filled in its colour; without antialiasing the cells of a
// field tile the element with no seam between them.
void paintFilled(QPainter& painter, double ratio, const std::vector<std::vector<ViewPoint>>& polygons, const std::vector<std::uint32_t>& colours,
                 bool antialiased) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setPen(Qt::NoPen);
    for (std::size_t e = 0; e < polygons.size(); ++e) {
        const std::uint32_t c = colours[e];
        const int alpha = int(c >> 24);
        // Premultiplied back to straight colour for the brush.
        auto channel = [&](int shift) { return alpha ? int((c >> shift & 0xFF) * 255 / std::uint32_t(alpha)) : 0; };
        painter.setBrush(QColor(channel(16), channel(8), channel(0), alpha));
        painter.drawPolygon(polygonOf(polygons[e], ratio));
    }
    painter.restore();
}

void paintQuality(QPainter& painter, double ratio, const MeshQualityFill& fill) {
    paintFilled(painter, ratio, fill.outlines, fill.colours, true);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The worst element outlined, white under ink so that it reads on any colour.
    painter.setBrush(Qt::NoBrush);
    for (const auto& [color, wide] : {std::pair(QColor(Qt::white), 5.0), std::pair(Ink, 2.5)}) {
        painter.setPen(QPen(color, wide, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolygon(polygonOf(fill.outlines[std::size_t(fill.worst)], ratio));
    }
    painter.restore();
}

void paintSides(QPainter& painter, double ratio, const std::vector<std::vector<ViewPoint>>& sides, Qt::PenStyle style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1.5, style));
    for (const std::vector<ViewPoint>& side : sides) painter.drawPolyline(polygonOf(side, ratio));
    painter.restore();
}

void paintOutlines(QPainter& painter, double ratio, const std::vector<std::vector<ViewPoint>>& outlines) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::NoBrush);
    for (const std::vector<ViewPoint>& outline : outlines) painter.drawPolygon(polygonOf(outline, ratio));
    painter.restore();
}

// A Gauss disk as an image, drawn once for each radius (to an eighth of a
// device pixel), sign and density: a mesh has hundreds of them, and drawing
// each anew at every frame of a drag costs far more than copying it.
const QImage& diskImage(double radius, bool negative, double ratio) {
    using Key = std::tuple<int, bool, double>;
    static std::map<Key, QImage> made;
    const int eighths = int(std::lround(radius * 8));
    const Key key{eighths, negative, ratio};
    if (const auto found = made.find(key); found != made.end()) return found->second;
    const double r = eighths / 8.0;
    const int side = 2 * int(std::ceil(r + 2)) + 1;  // odd: the middle pixel is the centre
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(side / 2.0, side / 2.0);
    painter.setPen(QPen(Ink, ratio));
    painter.setBrush(negative ? QColor(220, 30, 30, 150) : QColor(0, 140, 70, 110));
    painter.drawEllipse(centre, r, r);
    painter.setBrush(Ink);
    painter.drawEllipse(centre, 2 * ratio, 2 * ratio);
    painter.end();
    return made.emplace(key, std::move(image)).first->second;
}

void paintDisks(QPainter& painter, double ratio, const std::vector<GaussDisk>& disks) {
    if (paintsVectors(painter)) {
        paintGaussDisks(painter, ratio, disks);
        return;
    }
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    for (const GaussDisk& d : disks) {
        const QImage& image = diskImage(d.radius, d.negative, ratio);
        painter.drawImage(QPoint(int(std::floor(d.at.x)) - image.width() / 2, int(std::floor(d.at.y)) - image.height() / 2), image);
    }
    painter.restore();
}

// Node numbers first, then element numbers, each only where it lies clear
// of those drawn before it.
void paintLabels(QPainter& painter, double ratio, const std::vector<NodeLabel>& labels, const QColor& color, bool atTheLabel,
                 LabelPlaces& places) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const NodeLabel& label : labels) {
        const QPointF centre = atTheLabel ? logical(label.at, ratio) : labelCentre(label, ratio);
        if (places.take(labelBox(painter, ratio, centre, label.number))) drawLabel(painter, ratio, centre, label.number, color);
    }
    painter.restore();
}

}  // namespace

void paintMeshViewAids(QPainter& painter, double ratio, const MeshViewAids& aids, int width, int height) {
    if (aids.continuousPicture) paintPixels(painter, ratio, *aids.continuousPicture);
    if (aids.stress) paintFilled(painter, ratio, aids.stress->cells, aids.stress->colours, false);
    if (aids.quality) paintQuality(painter, ratio, *aids.quality);
    if (aids.plot) {
        for (const OverlayPixels& field : *aids.plot) paintPixels(painter, ratio, field);
        // The ring round the node, drawn once over every field.
        paintShapeFunctionPlot(painter, ratio, OverlayPixels{}, *aids.plottedNode);
    }
    if (aids.shadingAndLines) paintPixels(painter, ratio, *aids.shadingAndLines);
    if (aids.outlines) paintOutlines(painter, ratio, *aids.outlines);
    // The solution's body as it stands dashed, and its deformed outline.
    paintSides(painter, ratio, aids.undeformed, Qt::DashLine);
    paintSides(painter, ratio, aids.deformed, Qt::SolidLine);
    if (!aids.gaussDisks.empty()) {
        std::vector<ViewPoint> dots;
        for (const GaussDisk& disk : aids.gaussDisks)
            if (disk.radius == 0) dots.push_back(disk.at);
        if (dots.empty())
            paintDisks(painter, ratio, aids.gaussDisks);
        else
            paintGaussPoints(painter, ratio, dots);
    }
    LabelPlaces places;
    paintLabels(painter, ratio, aids.nodeLabels, Ink, false, places);
    paintLabels(painter, ratio, aids.elementLabels, ElementNumber, true, places);
    for (const JacobianFrame& frame : aids.frames) paintJacobianFrame(painter, ratio, frame, width, height);
    for (const MappedPoint& at : aids.pinned) paintPinnedPoint(painter, ratio, at.x, at.y, width, height);
}
