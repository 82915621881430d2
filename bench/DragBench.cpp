// One pointer move of an eight-node drag through the real window: from the
// move event until the element view has repainted. Live, with no aid and
// with the three aids on; and with node 1's shape function plotted or not,
// live and not; and switching that plot on, until both views have
// repainted. The density comes from QT_SCALE_FACTOR (1 when unset): run it
// at 1 and at 2, where the views are 800 x 800 device pixels. The curved
// element of the README is drawn at the same size on the screen at both,
// and node 5 moves back and forth.
//
//   build/bench/drag_bench;  QT_SCALE_FACTOR=2 build/bench/drag_bench

#include "support/CurvedElement.h"
#include "window/ElementPresses.h"
#include "QtBenchmarkMain.h"

#include <QAction>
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

// The element view's pixel of centred point (x, y) on a 400-pixel view, scaled to this one.
QPoint pixelOf(const TForm1& window, int x, int y) {
    const int side = window.session.editor.Image2.Width(), middle = side / 2;
    const double size = side / 400.0;
    return QPoint(middle + int(x * size), middle - int(y * size));
}

// The window shown with the checkerboard and the curved element placed:
// false when it could not be shown.
bool showCurvedElement(TForm1& window, benchmark::State& state) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not exposed");
        return false;
    }
    window.Button6Click();
    window.Button4Click();
    for (TPoint p : CurvedEightNodeElement) window.Image2MouseDown(pixelOf(window, p.X, p.Y).x(), pixelOf(window, p.X, p.Y).y());
    return true;
}

// Node 5 grabbed, moved back and forth, one move and repaint an iteration.
void dragNodeFive(TForm1& window, benchmark::State& state, const std::string& label) {
    QCoreApplication::processEvents();
    send(window, QEvent::MouseButtonPress, pixelOf(window, 0, -172), Qt::LeftButton, Qt::LeftButton);
    if (!window.session.editor.nodeEditing.grabbedNode()) {
        state.SkipWithError("node 5 not grabbed");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const int y = -172 + (step++ % 2 == 0 ? 40 : 0);
        send(window, QEvent::MouseMove, pixelOf(window, 0, y), Qt::NoButton, Qt::LeftButton);
        window.Image2Widget->repaint();
    }
    send(window, QEvent::MouseButtonRelease, pixelOf(window, 0, -172), Qt::LeftButton, Qt::NoButton);
    const int side = window.session.editor.Image2.Width();
    state.SetLabel("density " + std::to_string(window.devicePixelRatioF()).substr(0, 4) + ", " + std::to_string(side) + " x " +
                   std::to_string(side) + ", " + label);
}

void BM_LiveDragMove(benchmark::State& state) {
    const bool overlays = state.range(0) != 0;
    TForm1 window;
    if (!showCurvedElement(window, state)) return;
    window.liveTransformBox->setChecked(true);
    for (QCheckBox* box : {window.jacobianBox, window.naturalLinesBox, window.nodeNumbersBox}) box->setChecked(overlays);
    dragNodeFive(window, state, overlays ? "every aid on" : "no aid");
}
BENCHMARK(BM_LiveDragMove)->Arg(0)->Arg(1)->ArgName("aids")->Unit(benchmark::kMicrosecond);

void BM_DragMoveWithShapeFunction(benchmark::State& state) {
    const bool live = state.range(0) != 0, plotted = state.range(1) != 0;
    TForm1 window;
    if (!showCurvedElement(window, state)) return;
    window.Button3Click();
    window.liveTransformBox->setChecked(live);
    window.plotShapeFunction(plotted ? 1 : 0);
    dragNodeFive(window, state, std::string(live ? "live" : "nodes only") + (plotted ? ", N1 plotted" : ", no aid"));
}
BENCHMARK(BM_DragMoveWithShapeFunction)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"live", "plot"})
    ->Unit(benchmark::kMicrosecond);

// The same move on a mesh: the centre node of an 8 x 8 nine-node mesh,
// shared by four elements, live; with no aid, and with every aid on
// (Jacobian, lines, node and element numbers, Gauss points, the node's
// global shape function and Mesh Quality).
void BM_LiveMeshDragMove(benchmark::State& state) {
    const bool aids = state.range(0) != 0;
    TForm1 window;
    if (!showCurvedElement(window, state)) return;
    window.session.showNewMesh(NineNodeQuad, 8, 8);
    window.liveTransformBox->setChecked(true);
    for (QCheckBox* box : {window.jacobianBox, window.naturalLinesBox, window.nodeNumbersBox}) box->setChecked(aids);
    for (QAction* action : {window.elementNumbersAction, window.gaussPointsAction, window.meshQualityAction}) action->setChecked(aids);
    window.switchMeshAids();
    window.plotShapeFunction(aids ? 8 * 17 + 9 : 0);  // the centre node, of 17 x 17
    QCoreApplication::processEvents();
    send(window, QEvent::MouseButtonPress, pixelOf(window, 0, 0), Qt::LeftButton, Qt::LeftButton);
    if (!window.session.editor.nodeEditing.grabbedNode()) {
        state.SkipWithError("the centre node not grabbed");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        send(window, QEvent::MouseMove, pixelOf(window, step++ % 2 == 0 ? 6 : 0, 0), Qt::NoButton, Qt::LeftButton);
        window.Image2Widget->repaint();
    }
    send(window, QEvent::MouseButtonRelease, pixelOf(window, 0, 0), Qt::LeftButton, Qt::NoButton);
    const int side = window.session.editor.Image2.Width();
    state.SetLabel("density " + std::to_string(window.devicePixelRatioF()).substr(0, 4) + ", " + std::to_string(side) + " x " +
                   std::to_string(side) + ", 8 x 8 nine-node mesh, " + (aids ? "every aid on" : "no aid"));
}
BENCHMARK(BM_LiveMeshDragMove)->Arg(0)->Arg(1)->ArgName("aids")->Unit(benchmark::kMicrosecond);

// The same move with the mesh's study solved: an 8 x 8 nine-node
// cantilever (578 unknowns) under its end shear, solved again and the
// deformed picture repainted at every move; without and with the stress
// field drawn over it.
void BM_LiveSolveDragMove(benchmark::State& state) {
    const bool stress = state.range(0) != 0;
    TForm1 window;
    if (!showCurvedElement(window, state)) return;
    window.session.showNewMesh(NineNodeQuad, 8, 8);
    window.session.command(Session::Command::SolveStudy);
    SolutionDrawing drawing;
    drawing.stress = stress;
    window.session.setSolutionDrawing(drawing);
    window.repaintAids();
    QCoreApplication::processEvents();
    send(window, QEvent::MouseButtonPress, pixelOf(window, 0, 0), Qt::LeftButton, Qt::LeftButton);
    if (!window.session.editor.nodeEditing.grabbedNode() || !window.session.shownStudy.solution()) {
        state.SkipWithError("the centre node not grabbed, or the study not solved");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        send(window, QEvent::MouseMove, pixelOf(window, step++ % 2 == 0 ? 6 : 0, 0), Qt::NoButton, Qt::LeftButton);
        window.Image2Widget->repaint();
    }
    if (!window.session.shownStudy.solution() || !window.session.notice.starts_with("Solved")) state.SkipWithError("the drag was not solved");
    send(window, QEvent::MouseButtonRelease, pixelOf(window, 0, 0), Qt::LeftButton, Qt::NoButton);
    const int side = window.session.editor.Image2.Width();
    state.SetLabel("density " + std::to_string(window.devicePixelRatioF()).substr(0, 4) + ", " + std::to_string(side) + " x " +
                   std::to_string(side) + ", 8 x 8 nine-node cantilever solved, " + (stress ? "stress field on" : "no aid"));
}
BENCHMARK(BM_LiveSolveDragMove)->Arg(0)->Arg(1)->ArgName("stress")->Unit(benchmark::kMicrosecond);

// From the menu's command until both views have repainted: switching
// between two nodes' plots makes both fields anew, as switching one on
// does (plot 1); beside it, None chosen again and the same repaints (plot 0).
void BM_SwitchShapeFunctionOn(benchmark::State& state) {
    const bool plotted = state.range(0) != 0;
    TForm1 window;
    if (!showCurvedElement(window, state)) return;
    window.Button3Click();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        window.shapeFunctionActions[!plotted ? 0 : step++ % 2 ? 1 : 5]->trigger();
        // Both views repainted once, as the event loop does it.
        window.Image1Widget->update();
        window.Image2Widget->update();
        QCoreApplication::processEvents();
    }
    const int side = window.session.editor.Image2.Width();
    state.SetLabel("density " + std::to_string(window.devicePixelRatioF()).substr(0, 4) + ", " + std::to_string(side) + " x " +
                   std::to_string(side) + (plotted ? ", N1 and N5 in turn" : ", no aid"));
}
BENCHMARK(BM_SwitchShapeFunctionOn)->Arg(0)->Arg(1)->ArgName("plot")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
