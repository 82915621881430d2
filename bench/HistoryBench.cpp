// Undo and redo of a live-transformed drag of the curved eight-node element
// through the real window: from the shortcut's command until the element
// view has repainted. The density comes from QT_SCALE_FACTOR (1 when unset):
// run it at 2, where the views are 800 x 800 device pixels. Beside them, the
// memory the history holds after 100 steps of two kinds.
//
//   QT_SCALE_FACTOR=2 build/bench/history_bench

#include "support/CurvedElement.h"
#include "window/ElementPresses.h"
#include "QtBenchmarkMain.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

void send(TForm1& window, QEvent::Type type, QPoint pixel, Qt::MouseButtons held) {
    const QPointF at = element_presses::windowPositionOf(window, pixel.x(), pixel.y());
    QMouseEvent event(type, at, at, window.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// The window with the curved element on the grid, transformed live while
// its node 5 is dragged 40 pixels and let go: one step.
struct DraggedWindow {
    TForm1 window;
    int side = 0;
    bool ready = false;

    QPoint pixel(int x, int y) const {
        const double size = side / 400.0;
        return {side / 2 + int(x * size), side / 2 - int(y * size)};
    }
    // A drag of node 5 from (0, from) to (0, to), in design pixels.
    void dragNode5(int from, int to) {
        send(window, QEvent::MouseButtonPress, pixel(0, from), Qt::LeftButton);
        for (int k = 1; k <= 4; ++k) send(window, QEvent::MouseMove, pixel(0, from + (to - from) * k / 4), Qt::LeftButton);
        send(window, QEvent::MouseButtonRelease, pixel(0, to), Qt::NoButton);
    }
    DraggedWindow() {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return;
        side = window.session.editor.Image2.Width();
        window.Button6Click();
        window.Button4Click();
        for (TPoint p : CurvedEightNodeElement) window.Image2MouseDown(pixel(p.X, p.Y).x(), pixel(p.X, p.Y).y());
        window.liveTransformBox->setChecked(true);
        dragNode5(-172, -132);
        QCoreApplication::processEvents();
        ready = window.session.history.canUndo();
    }
    std::string label() const {
        return "density " + std::to_string(window.devicePixelRatioF()).substr(0, 4) + ", " + std::to_string(side) + " x " +
               std::to_string(side);
    }
};

// Undo (redo when `redo`) of the drag, timed; the step back is not.
void undoOrRedo(benchmark::State& state, bool redo) {
    DraggedWindow w;
    if (!w.ready) {
        state.SkipWithError("the drag was not a step");
        return;
    }
    if (redo) w.window.undo();
    for (auto _ : state) {
        redo ? w.window.redo() : w.window.undo();
        w.window.Image2Widget->repaint();
        state.PauseTiming();
        redo ? w.window.undo() : w.window.redo();
        w.window.Image2Widget->repaint();
        state.ResumeTiming();
    }
    state.SetLabel(w.label());
}
void BM_UndoLiveDrag(benchmark::State& state) { undoOrRedo(state, false); }
void BM_RedoLiveDrag(benchmark::State& state) { undoOrRedo(state, true); }
BENCHMARK(BM_UndoLiveDrag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoLiveDrag)->Unit(benchmark::kMillisecond);

// The history's memory after 100 steps: live drags (kind 0), and pictures
// pasted (kind 1), each another picture of noise, which nothing packs, fitted
// to the square. Reported as counters, in bytes; the time means nothing.
void BM_HistoryMemoryAfter100Steps(benchmark::State& state) {
    const int kind = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<DraggedWindow>();
        if (!w->ready) {
            state.SkipWithError("the drag was not a step");
            return;
        }
        w->window.session.history.restart();
        std::mt19937 random(1);
        for (int step = 0; w->window.session.history.steps() < 100; ++step) {
            if (kind == 0) {
                w->dragNode5(step % 2 ? -172 : -132, step % 2 ? -132 : -172);
            } else {
                QImage photo(300, 200, QImage::Format_RGB32);
                for (int y = 0; y < photo.height(); ++y)
                    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, random() & 0xFFFFFF);
                w->window.runCommand([&] {
                    DecodedImage picture;
                    picture.width = photo.width();
                    picture.height = photo.height();
                    for (int y = 0; y < photo.height(); ++y)
                        for (int x = 0; x < photo.width(); ++x) {
                            const QRgb c = photo.pixel(x, y);
                            picture.pixels.push_back(TColor(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16));
                        }
                    w->window.session.editor.pictures.pastePicture(picture);
                });
            }
        }
        state.counters["steps"] = double(w->window.session.history.steps());
        state.counters["bytes"] = double(w->window.session.history.bytes());
        state.SetLabel(w->label() + (kind == 0 ? ", live drags" : ", pictures"));
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryMemoryAfter100Steps)->Arg(0)->Arg(1)->ArgName("kind")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
