// One pointer move of a live eight-node drag through the real window: from
// the move event until the element view has repainted. The density comes
// from QT_SCALE_FACTOR (1 when unset): run it at 1 and at 2, where the view
// is 800 x 800 device pixels. The curved element of the README is drawn at
// the same size on the screen at both, and node 5 moves back and forth.
//
//   build/bench/drag_bench;  QT_SCALE_FACTOR=2 build/bench/drag_bench

#include "ViewWidget.h"
#include "main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The window position of the element view's device pixel (x, y).
QPointF windowPositionOf(const TForm1& window, int x, int y) {
    const double ratio = window.devicePixelRatioF();
    const QPointF origin = window.Image2Widget->mapTo(&window, QPointF(0, 0)) * ratio;
    return QPointF(std::round(origin.x()) + x, std::round(origin.y()) + y) / ratio;
}

void send(TForm1& window, QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at = windowPositionOf(window, pixel.x(), pixel.y());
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
    for (auto [x, y] : {std::pair{-150, -140}, {0, -172}, {150, -130}, {130, 0}, {162, 142}, {0, 108}, {-160, 150}, {-108, 0}})
        window.Image2MouseDown(pixel(x, y).x(), pixel(x, y).y());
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
