/*
 * Paints the icon's shapes in list order onto a transparent image, so that later ones cover
 * earlier ones.
 */
#include "AppIconImage.h"

#include "AppIcon.h"

#include <QPainter>
#include <QPolygonF>

QImage appIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes stay in icon units and the painter scales them, line widths too: at 64 pixels a
    // width of 10 becomes 2.5.
    painter.scale(size / IconUnits, size / IconUnits);
    for (const IconShape& shape : appIconShapes(size >= 32)) {
        QPolygonF polygon;
        for (const IconPoint& p : shape.outline) polygon << QPointF(p.x, p.y);
        painter.setBrush(QColor::fromRgb(shape.fill));
        if (shape.strokeWidth > 0)
            painter.setPen(QPen(QColor::fromRgb(shape.stroke), shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            painter.setPen(Qt::NoPen);
        painter.drawPolygon(polygon);
    }
    return image;
}
