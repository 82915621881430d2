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

// A mouse event as the platform reports it; `held` counts for moves only,
// which report the buttons held but no button of their own.
inline void send(TForm1& window, QPointF at, Qt::MouseButton button, QEvent::Type type, int timestamp,
                 Qt::MouseButtons heldWhileMoving = Qt::NoButton) {
    QWindow* handle = window.windowHandle();
    Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    if (type == QEvent::MouseMove) {
        button = Qt::NoButton;
        held = heldWhileMoving;
    }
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

// A press on device pixel (x, y) of the element view, the button held
// through moves to each point of `path` in turn, and released at the last.
inline void dragElement(TForm1& window, QPoint from, std::initializer_list<QPoint> path, Qt::MouseButton button = Qt::LeftButton) {
    using namespace element_presses;
    int timestamp = nextTimestamp();
    send(window, windowPositionOf(window, from.x(), from.y()), button, QEvent::MouseButtonPress, timestamp);
    QPoint last = from;
    for (QPoint p : path) {
        send(window, windowPositionOf(window, p.x(), p.y()), button, QEvent::MouseMove, ++timestamp, button);
        QCoreApplication::processEvents();
        last = p;
    }
    send(window, windowPositionOf(window, last.x(), last.y()), button, QEvent::MouseButtonRelease, ++timestamp);
    QCoreApplication::processEvents();
}
