#include "ViewWidget.h"

#include "PictureImages.h"
#include "ViewModel.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

ViewWidget::ViewWidget(ViewModel& view, QWidget* parent) : QWidget(parent), view_(view) {}

// Only the part that needs painting is converted, and only what the control
// shows of a picture that may be far larger; Qt clips the drawing to that
// part too. The image is kept from one paint to the next, in device pixels,
// one a picture pixel.
void ViewWidget::paintEvent(QPaintEvent* event) {
    const double ratio = devicePixelRatioF();
    // A pixel more all round: the view may start between device pixels,
    // and painting rounds where.
    const QRectF logical(event->rect());
    const QRect dirty = QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect().adjusted(-1, -1, 1, 1);
    const bool picture = convertShown(dirty);
    if (!picture && !overlay_) return;
    QPainter painter(this);
    if (picture) {
        shown_.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(0, 0), shown_);
    }
    if (overlay_) overlay_(painter, ratio);
}

bool ViewWidget::convertShown(QRect dirty) {
    const int shownWidth = view_.Width(), shownHeight = view_.Height();
    const TBitmap* bitmap = view_.bitmap();
    const DecodedImage* picture = view_.otherPicture();
    if (!bitmap && !picture) return false;
    const int pictureWidth = bitmap ? bitmap->width() : picture->width;
    const int pictureHeight = bitmap ? bitmap->height() : picture->height;
    const QSize size(std::min(pictureWidth, shownWidth), std::min(pictureHeight, shownHeight));
    if (size.isEmpty()) return false;
    // Icons and the like keep their transparency: the window shows through.
    const QImage::Format format = bitmap ? QImage::Format_RGB32 : QImage::Format_ARGB32;
    if (shown_.size() != size || shown_.format() != format) shown_ = QImage(size, format);
    const QRect part = dirty & QRect(QPoint(0, 0), size);
    for (int y = part.top(); y <= part.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(shown_.scanLine(y)) + part.left();
        const std::size_t row = std::size_t(y) * std::size_t(pictureWidth) + std::size_t(part.left());
        if (bitmap) {
            const TColor* source = bitmap->pixels().row(y) + part.left();
            for (int x = 0; x < part.width(); ++x) line[x] = opaqueRgb(source[x]);
            continue;
        }
        for (int x = 0; x < part.width(); ++x) {
            const QRgb rgb = opaqueRgb(picture->pixels[row + std::size_t(x)]);
            const int alpha = picture->alpha.empty() ? 255 : picture->alpha[row + std::size_t(x)];
            line[x] = (rgb & 0xFFFFFFu) | (QRgb(alpha) << 24);
        }
    }
    return true;
}

// The platform reports whole device pixels, which Qt divides by the pixel
// ratio; multiplying back and rounding recovers them exactly. The view's
// first column may start half a device pixel into the window's (446 points
// at 1.25 are 557.5 pixels): painting rounds that origin to the nearest
// pixel, and so does this.
QPoint ViewWidget::devicePixelAt(QPointF windowPosition) const {
    const double ratio = devicePixelRatioF();
    const QPointF origin = mapTo(window(), QPointF(0, 0)) * ratio;
    return QPoint(qRound(windowPosition.x() * ratio) - qRound(origin.x()), qRound(windowPosition.y() * ratio) - qRound(origin.y()));
}

std::optional<QPoint> ViewWidget::pixelAt(QPointF windowPosition) const {
    const QPoint p = devicePixelAt(windowPosition);
    if (p.x() < 0 || p.y() < 0 || p.x() >= view_.Width() || p.y() >= view_.Height()) return std::nullopt;
    return p;
}
