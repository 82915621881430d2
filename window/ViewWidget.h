#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;
class ViewModel;

// Shows a view's picture one bitmap pixel to one pixel from the top-left,
// clipped to the control, and its overlay on top. An empty view paints no
// picture, so the window's background shows through.
class ViewWidget : public QWidget {
public:
    ViewWidget(ViewModel& view, QWidget* parent);

    // The view's pixel shown at a position in the window's coordinates, or
    // nothing when that position lies outside the view.
    std::optional<QPoint> pixelAt(QPointF windowPosition) const;
    // The same, also beyond the view's edges, where a drag may go.
    QPoint devicePixelAt(QPointF windowPosition) const;

    // Paints on top of the picture, in the widget's logical points with
    // `ratio` device pixels each; never into the view's bitmap.
    using Overlay = std::function<void(QPainter& painter, double ratio)>;
    void setOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Brings the dirty part (in device pixels) of what the view shows up to
    // date in shown_; false when it shows nothing.
    bool convertShown(QRect dirty);

    ViewModel& view_;
    QImage shown_;
    Overlay overlay_;
};
