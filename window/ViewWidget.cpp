#include "ViewWidget.h"

#include "PictureImages.h"
#include "ViewModel.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

ViewWidget::ViewWidget(const ViewModel& view, QWidget* parent) : QWidget(parent), view_(view) {}

void ViewWidget::showChanges() {
    if (shownRevision_ != view_.revision()) update();
}

void ViewWidget::paintEvent(QPaintEvent*) {
    convertIfChanged();
    if (shown_.isNull() && !overlay_) return;
    QPainter painter(this);
    paintShown(painter, devicePixelRatioF());
}

void ViewWidget::paintShown(QPainter& painter, double ratio, int scale) {
    convertIfChanged();
    if (!shown_.isNull()) {
        QImage picture = scale == 1 ? shown_ : shown_.scaled(shown_.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        picture.setDevicePixelRatio(ratio * scale);
        painter.drawImage(QPointF(0, 0), picture);
    }
    if (overlay_) overlay_(painter, ratio, scale);
}

ExportedView ViewWidget::exported(int scale) {
    return {size(), devicePixelRatioF(), scale, palette().color(QPalette::Window), font(),
            [this](QPainter& painter, double ratio, int scale) { paintShown(painter, ratio, scale); }, {}, {}};
}

QImage ViewWidget::shownImage() { return exportedImage(exported(1)); }

// Only what the control shows of a picture that may be far larger.
void ViewWidget::convertIfChanged() {
    if (shownRevision_ == view_.revision()) return;
    shownRevision_ = view_.revision();
    const TBitmap* bitmap = view_.bitmap();
    const DecodedImage* picture = view_.otherPicture();
    const int pictureWidth = bitmap ? bitmap->width() : picture ? picture->width : 0;
    const int pictureHeight = bitmap ? bitmap->height() : picture ? picture->height : 0;
    const QSize size(std::min(pictureWidth, view_.Width()), std::min(pictureHeight, view_.Height()));
    if (size.isEmpty()) {
        shown_ = QImage();
        return;
    }
    // Icons and the like keep their transparency: the window shows through.
    const QImage::Format format = bitmap ? QImage::Format_RGB32 : QImage::Format_ARGB32;
    if (shown_.size() != size || shown_.format() != format) shown_ = QImage(size, format);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        if (bitmap) {
            toQtRow(bitmap->pixels().row(y), nullptr, line, size.width());
            continue;
        }
        const std::size_t row = std::size_t(y) * std::size_t(pictureWidth);
        toQtRow(picture->pixels.data() + row, picture->alpha.empty() ? nullptr : picture->alpha.data() + row, line,
                size.width());
    }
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
