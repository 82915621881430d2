#pragma once

// Presses on the element view as a real display delivers them: to the window,
// at the window position of a whole device pixel, which Qt keeps to the
// fraction of a logical point. A press sent to the view widget itself (as
// QTest::mouseClick on a widget does) would skip the window's routing.

#include "ViewWidget.h"
#include "main_window.h"

#include <QTest>
#include <QWindow>

namespace element_presses {

// Far enough apart that no two presses make a double click.
inline int nextTimestamp(int step = 1000) {
    static int timestamp = 0;
    return timestamp += step;
}

// The window position, in logical points, of a view's device pixel (x, y).
inline QPointF windowPositionOf(const TForm1& window, const QWidget* view, int x, int y) {
    const double ratio = window.devicePixelRatioF();
    const QPointF origin = view->mapTo(&window, QPointF(0, 0)) * ratio;
    return QPointF(qRound(origin.x()) + x, qRound(origin.y()) + y) / ratio;
}
inline QPointF windowPositionOf(const TForm1& window, int x, int y) { return windowPositionOf(window, window.Image2Widget, x, y); }

inline void send(TForm1& window, QPointF at, Qt::MouseButton button, QEvent::Type type, int timestamp) {
    QWindow* handle = window.windowHandle();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    if (type == QEvent::MouseMove) button = Qt::NoButton;
    qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), held, button, type, {}, timestamp);
}

}  // namespace element_presses

// A press and release on device pixel (x, y) of the element view; pixels
// outside the view are pressed on the window beside it.
inline void pressElement(TForm1& window, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    using namespace element_presses;
    const QPointF at = windowPositionOf(window, x, y);
    const int timestamp = nextTimestamp();
    send(window, at, button, QEvent::MouseButtonPress, timestamp);
    send(window, at, button, QEvent::MouseButtonRelease, timestamp + 1);
    QCoreApplication::processEvents();
}

// Two presses in quick succession: the platform makes the second a double click.
inline void doubleClickElement(TForm1& window, int x, int y) {
    using namespace element_presses;
    const QPointF at = windowPositionOf(window, x, y);
    const int timestamp = nextTimestamp();
    for (int k = 0; k < 2; ++k) {
        send(window, at, Qt::LeftButton, QEvent::MouseButtonPress, timestamp + 2 * k);
        send(window, at, Qt::LeftButton, QEvent::MouseButtonRelease, timestamp + 2 * k + 1);
    }
    QCoreApplication::processEvents();
}

// The pointer moved, no button held, onto device pixel (x, y) of a view.
inline void moveOver(TForm1& window, const QWidget* view, int x, int y) {
    using namespace element_presses;
    send(window, windowPositionOf(window, view, x, y), Qt::NoButton, QEvent::MouseMove, nextTimestamp());
    QCoreApplication::processEvents();
}
