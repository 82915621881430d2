// The inspector's Quality and Integration pages made for one move of a
// drag, their computing alone and with the pages filled. And the inspector following the pointer over the curved eight-node element:
// the computing alone (the preimage of a pixel and every quantity at it),
// and one pointer move through the real window, without painting (repaint 0),
// until what changed has repainted (1), and with the whole inspector painted
// again (2). The density comes from QT_SCALE_FACTOR (1 when unset): run it
// at 2, where the views are 800 x 800 device pixels.
//
//   QT_SCALE_FACTOR=2 build/bench/inspector_bench

#include "ElementIntegration.h"
#include "ElementQuality.h"
#include "InspectorWindow.h"
#include "PointInspection.h"
#include "support/CurvedElement.h"
#include "window/ElementPresses.h"
#include "QtBenchmarkMain.h"

#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// The curved element scaled to a view `side` pixels wide, as on the screen.
std::vector<TPoint> curvedNodes(int side) {
    std::vector<TPoint> nodes;
    for (TPoint p : CurvedEightNodeElement) nodes.push_back({p.X * side / 400, p.Y * side / 400});
    return nodes;
}

void BM_InspectPixel(benchmark::State& state) {
    const int side = int(state.range(0));
    const Element element(EightNodeQuad, curvedNodes(side));
    int step = 0;
    for (auto _ : state) {
        const int px = side / 2 + (step++ % 2 ? side / 10 : -side / 12), py = side / 2 - side / 9;
        for (const NaturalPoint& q : elementPointsAt(element, side, side, px, py))
            benchmark::DoNotOptimize(inspectPoint(element, q.xi, q.eta, side));
    }
    state.SetLabel(std::to_string(side) + " x " + std::to_string(side));
}
BENCHMARK(BM_InspectPixel)->Arg(400)->Arg(800)->ArgName("side")->Unit(benchmark::kMicrosecond);

// The Quality and Integration pages' computing for one move of a drag: the
// quality of the curved eight-node element (arg 8) or of it with a centre
// node (9), and its 3 x 3 points, areas, stiffness matrix and eigenvalues;
// then the same with the Integration page shown and its tables filled (fill 1).
void BM_QualityAndIntegration(benchmark::State& state) {
    std::vector<TPoint> nodes = curvedNodes(800);
    const ElementKind& kind = state.range(0) == 9 ? NineNodeQuad : EightNodeQuad;
    if (state.range(0) == 9) nodes.push_back({0, 0});
    std::unique_ptr<InspectorWindow> window;
    if (state.range(1)) {
        window = std::make_unique<InspectorWindow>(nullptr);
        window->pages->setCurrentIndex(2);  // the Integration page, the one with most to fill
    }
    std::uint64_t step = 0;
    for (auto _ : state) {
        nodes[1].Y += step++ % 2 ? 1 : -1;  // node 5 to and fro: a new element each time
        const Element element(kind, nodes);
        if (window) {
            window->showQuality(elementQuality(element), step);
            const int rule = window->rule();
            window->showIntegration([&] { return std::optional(integrationPage(element, rule, stiffness(element, rule, {}))); }, step);
            continue;
        }
        benchmark::DoNotOptimize(elementQuality(element));
        benchmark::DoNotOptimize(integrationPoints(element, 3));
        benchmark::DoNotOptimize(exactArea(element));
        benchmark::DoNotOptimize(stiffness(element, 3, {}));
    }
    state.SetLabel(std::string(kind.texts.name) + (state.range(1) ? ", pages filled" : ", computing only"));
}
BENCHMARK(BM_QualityAndIntegration)->ArgsProduct({{8, 9}, {0, 1}})->ArgNames({"nodes", "fill"})->Unit(benchmark::kMicrosecond);

void BM_InspectorPointerMove(benchmark::State& state) {
    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not exposed");
        return;
    }
    const int side = window.session.editor.Image2.Width();
    window.Button6Click();
    window.Button4Click();
    for (TPoint p : curvedNodes(side)) window.Image2MouseDown(side / 2 + p.X, side / 2 - p.Y);
    window.Button3Click();
    window.showInspector();
    // Jacobian at Pointer too (atPointer 1): the points under the pointer drawn over both views.
    if (state.range(1)) window.jacobianAtPointerAction->trigger();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        const int px = side / 2 + (step++ % 2 ? side / 10 : -side / 12), py = side / 2 - side / 9;
        const QPointF at = element_presses::windowPositionOf(window, px, py);
        QMouseEvent move(QEvent::MouseMove, at, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        // What changed is repainted, as the screen would: the cells whose
        // texts moved on (repaint 1), or the whole window (repaint 2).
        if (state.range(0) == 1) QCoreApplication::processEvents();
        if (state.range(0) == 2) window.inspector->repaint();
    }
    state.SetLabel("density " + std::to_string(window.devicePixelRatioF()).substr(0, 4) + ", " + std::to_string(side) + " x " +
                   std::to_string(side));
}
BENCHMARK(BM_InspectorPointerMove)
    ->ArgsProduct({{0, 1, 2}, {0}})
    ->Args({1, 1})
    ->ArgNames({"repaint", "atPointer"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
