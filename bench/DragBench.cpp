// One pointer move of a live eight-node drag through the real window: from
// the move event until the element view has repainted. The density comes
// from QT_SCALE_FACTOR (1 when unset): run it at 1 and at 2, where the view
// is 800 x 800 device pixels. The curved element of the README is drawn at
// the same size on the screen at both, and node 5 moves back and forth.
//
//   build/bench/drag_bench;  QT_SCALE_FACTOR=2 build/bench/drag_bench

#include "support/CurvedElement.h"
#include "window/ElementPresses.h"
#include "QtBenchmarkMain.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void send(TForm1& window, QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at = element_presses::windowPositionOf(window, pixel.x(), pixel.y());
    QMouseEvent event(type, at, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

void BM_LiveDragMove(benchmark::State& state) {
    const bool overlays = state.range(0) != 0;
    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not exposed");
        return;
    }
    const int side = window.Editor.Image2.Width(), middle = side / 2;
    const double size = side / 400.0;
    auto pixel = [&](int x, int y) { return QPoint(middle + int(x * size), middle - int(y * size)); };
    window.Button6Click();
    window.Button4Click();
    for (TPoint p : CurvedEightNodeElement) window.Image2MouseDown(pixel(p.X, p.Y).x(), pixel(p.X, p.Y).y());
    window.liveTransformBox->setChecked(true);
    for (QCheckBox* box : {window.jacobianBox, window.naturalLinesBox, window.nodeNumbersBox}) box->setChecked(overlays);
    QCoreApplication::processEvents();

    send(window, QEvent::MouseButtonPress, pixel(0, -172), Qt::LeftButton, Qt::LeftButton);
    if (!window.Editor.grabbedNode()) {
        state.SkipWithError("node 5 not grabbed");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const int y = -172 + (step++ % 2 == 0 ? 40 : 0);
        send(window, QEvent::MouseMove, pixel(0, y), Qt::NoButton, Qt::LeftButton);
        window.Image2Widget->repaint();
    }
    send(window, QEvent::MouseButtonRelease, pixel(0, -172), Qt::LeftButton, Qt::NoButton);
    state.SetLabel("density " + std::to_string(window.devicePixelRatioF()).substr(0, 4) + ", " + std::to_string(side) +
                   " x " + std::to_string(side) + (overlays ? ", every aid on" : ", no aid"));
}

BENCHMARK(BM_LiveDragMove)->Arg(0)->Arg(1)->ArgName("aids")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
