#pragma once

#include <QWidget>

#include <functional>

class View;

// Shows a view's picture one bitmap pixel to one pixel from the top-left,
// clipped to the control. An empty view paints nothing, so the window's
// background shows through.
class ImageView : public QWidget {
public:
    ImageView(View& view, QWidget* parent);

    // Called for every press on the control, with the pixel under the
    // pointer. The second press of a double click arrives as a double-click
    // event, which QWidget hands on to mousePressEvent: it counts too.
    std::function<void(int x, int y)> onMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    View& view_;
};
