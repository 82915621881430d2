#pragma once

#include "ViewExport.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QPainter;
class ViewModel;

// Shows a view's picture one bitmap pixel to one pixel from the top-left,
// clipped to the control, and its overlay on top. An empty view paints no
// picture, so the window's background shows through.
//
// The picture is converted to Qt's pixels only when the view's revision
// moved: a repaint of an unchanged view, for an overlay or an expose,
// converts nothing.
class ViewWidget : public QWidget {
public:
    ViewWidget(const ViewModel& view, QWidget* parent);

    // Schedules a repaint when the view changed since it was last shown.
    void showChanges();

    // The view's pixel shown at a position in the window's coordinates, or
    // nothing when that position lies outside the view.
    std::optional<QPoint> pixelAt(QPointF windowPosition) const;
    // The same, also beyond the view's edges, where a drag may go.
    QPoint devicePixelAt(QPointF windowPosition) const;

    // Paints on top of the picture, in the widget's logical points with
    // `ratio` device pixels each, its pixel fields `scale` times finer than
    // the view's (1 on the screen); never into the view's bitmap.
    using Overlay = std::function<void(QPainter& painter, double ratio, int scale)>;
    void setOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

    // What the screen shows of the view, in device pixels: the picture, the
    // window's background where it has none, and the overlay.
    QImage shownImage();
    // The view as an export draws it, `scale` times its device pixels, with
    // nothing beside it yet.
    ExportedView exported(int scale);
    // Paints the view as shown onto any painter whose logical points are the
    // widget's: a vector device gets the picture as an image and the overlay
    // as it draws itself there. At a scale above 1 each of the picture's
    // pixels becomes scale x scale, copied, not smoothed.
    void paintShown(QPainter& painter, double ratio, int scale = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Brings shown_ up to date with the view, if its revision moved.
    void convertIfChanged();

    const ViewModel& view_;
    QImage shown_;  // in device pixels, one a picture pixel; null when the view shows nothing
    std::optional<std::uint64_t> shownRevision_;
    Overlay overlay_;
};
