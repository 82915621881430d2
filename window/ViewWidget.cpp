#include "ViewWidget.h"

#include "ViewModel.h"

#include <QImage>

#include <QPainter>

#include <algorithm>

ViewWidget::ViewWidget(ViewModel& view, QWidget* parent) : QWidget(parent), view_(view) {}

void ViewWidget::paintEvent(QPaintEvent*) {
    // Only the part the control shows is converted: a picture may be far
    // larger. The control's size here is in device pixels, one a bitmap pixel.
    QImage image;
    const int shownWidth = view_.Width(), shownHeight = view_.Height();
    if (const TBitmap* bitmap = view_.bitmap()) {
        const PixelBuffer& pixels = bitmap->pixels();
        const int width = std::min(pixels.width(), shownWidth), height = std::min(pixels.height(), shownHeight);
        image = QImage(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const TColor* source = pixels.row(y);
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) line[x] = qRgb(redOf(source[x]), greenOf(source[x]), blueOf(source[x]));
        }
    } else if (const DecodedImage* picture = view_.otherPicture()) {
        // Icons and the like keep their transparency: the window shows through.
        const int width = std::min(picture->width, shownWidth), height = std::min(picture->height, shownHeight);
        image = QImage(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            const std::size_t row = std::size_t(y) * std::size_t(picture->width);
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                TColor c = picture->pixels[row + std::size_t(x)];
                int a = picture->alpha.empty() ? 255 : picture->alpha[row + std::size_t(x)];
                line[x] = qRgba(redOf(c), greenOf(c), blueOf(c), a);
            }
        }
    }
    if (image.isNull()) return;
    image.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image);
}

// The platform reports whole device pixels, which Qt divides by the pixel
// ratio; multiplying back and rounding recovers them exactly. The view's
// first column may start half a device pixel into the window's (446 points
// at 1.25 are 557.5 pixels): painting rounds that origin to the nearest
// pixel, and so does this.
std::optional<QPoint> ViewWidget::pixelAt(QPointF windowPosition) const {
    const double ratio = devicePixelRatioF();
    const QPointF origin = mapTo(window(), QPointF(0, 0)) * ratio;
    const int x = qRound(windowPosition.x() * ratio) - qRound(origin.x());
    const int y = qRound(windowPosition.y() * ratio) - qRound(origin.y());
    if (x < 0 || y < 0 || x >= view_.Width() || y >= view_.Height()) return std::nullopt;
    return QPoint(x, y);
}
