/*
 * Paints a view's bitmap into a Qt widget and passes presses on as pixel positions. The view is
 * held by reference and must outlive the widget.
 */
#include "ImageView.h"

#include "View.h"

#include <QImage>

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

ImageView::ImageView(View& view, QWidget* parent) : QWidget(parent), view_(view) {}

void ImageView::paintEvent(QPaintEvent*) {
    const TBitmap* bitmap = view_.bitmap();
    if (!bitmap) return;
    const PixelBuffer& pixels = bitmap->pixels();
    // Only the part the control shows: a loaded picture may be far larger.
    const int width = std::min(pixels.width(), this->width()), height = std::min(pixels.height(), this->height());
    // Building each pixel with qRgb keeps the result independent of how TColor orders its
    // channels.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const TColor* source = pixels.row(y);
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) line[x] = qRgb(redOf(source[x]), greenOf(source[x]), blueOf(source[x]));
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    // Calling an empty std::function would throw, so presses are dropped until a handler is set.
    if (onMouseDown) {
        QPoint p = event->position().toPoint();
        onMouseDown(p.x(), p.y());
    }
}
