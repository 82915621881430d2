// The aids over the element view, each painted through the real widget at
// density 2, where the view is 800 x 800 device pixels, on a curved
// eight-node element that fills most of it. The view's own picture is
// painted too: BM_OverlayNone is that alone, the repaint of an unchanged
// view. Nothing changes between the repaints, so the aids' pixels are made
// once and kept: BM_JacobianShadingOnly is what making the shading costs.

#include "ElementOverlays.h"
#include "ShapeFunctionPlot.h"
#include "ViewWidget.h"
#include "main_window.h"
#include "support/CurvedElement.h"
#include "QtBenchmarkMain.h"

#include <QCheckBox>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void paintWith(benchmark::State& state, QCheckBox* TForm1::*box) {
    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || window.session.editor.Image2.Width() != 800) {
        state.SkipWithError("the window is not shown at density 2");
        return;
    }
    ElementEditor& editor = window.session.editor;
    editor.Button6Click();
    editor.Button4Click();
    // The README's curved element, grown to fill the 800-pixel view.
    for (TPoint p : CurvedEightNodeElement) editor.Image2MouseDown(400 + int(2.2 * p.X), 400 - int(2.2 * p.Y));
    editor.Button3Click();
    if (box) (window.*box)->setChecked(true);
    for (auto _ : state) window.Image2Widget->repaint();
}

// The shading alone, without painting it, for the same element.
void BM_JacobianShadingOnly(benchmark::State& state) {
    Nodes8Table nodes;
    for (std::size_t k = 0; k < 8; ++k) nodes[k] = {int(2.2 * CurvedEightNodeElement[k].X), int(2.2 * CurvedEightNodeElement[k].Y)};
    const PlacedElement element{Element(EightNodeQuad, nodes), 8};
    OverlayPixels shading;
    for (auto _ : state) {
        shadeJacobian(element, 800, 800, shading);
        benchmark::DoNotOptimize(shading.pixels.data());
    }
}

// Node 1's shape-function plot alone, the same way, through the pixels
// kept for a view (two threads), as a drag makes it at every move.
void BM_ShapeFunctionPlotOnly(benchmark::State& state) {
    Nodes8Table nodes;
    for (std::size_t k = 0; k < 8; ++k) nodes[k] = {int(2.2 * CurvedEightNodeElement[k].X), int(2.2 * CurvedEightNodeElement[k].Y)};
    ShapeFunctionPixels plot;
    int step = 0;
    for (auto _ : state) {
        // A node a pixel to and fro, so that the field is made anew each time.
        nodes[1].Y += step++ % 2 ? 1 : -1;
        const PlacedElement element{Element(EightNodeQuad, nodes), 8};
        benchmark::DoNotOptimize(plot.onElement(element, 1, 800, 800, 2).pixels.data());
    }
}

void BM_ShapeFunctionPlotOneThread(benchmark::State& state) {
    Nodes8Table nodes;
    for (std::size_t k = 0; k < 8; ++k) nodes[k] = {int(2.2 * CurvedEightNodeElement[k].X), int(2.2 * CurvedEightNodeElement[k].Y)};
    OverlayPixels plot;
    const Element element(EightNodeQuad, nodes);
    for (auto _ : state) {
        plotOnElement(element, 1, 800, 800, 2, plot);
        benchmark::DoNotOptimize(plot.pixels.data());
    }
}
BENCHMARK(BM_ShapeFunctionPlotOneThread)->Unit(benchmark::kMicrosecond);

// The eight-node corner function over the reference square, its 200 x 200 pixels.
void BM_ShapeFunctionPlotOnReferenceSquare(benchmark::State& state) {
    OverlayPixels plot;
    for (auto _ : state) {
        plotOnReferenceSquare({&EightNodeQuad, 1}, 800, 800, 2, plot);
        benchmark::DoNotOptimize(plot.pixels.data());
    }
}
BENCHMARK(BM_ShapeFunctionPlotOnReferenceSquare)->Unit(benchmark::kMicrosecond);

void BM_OverlayNone(benchmark::State& state) { paintWith(state, nullptr); }
void BM_OverlayJacobian(benchmark::State& state) { paintWith(state, &TForm1::jacobianBox); }
void BM_OverlayNaturalLines(benchmark::State& state) { paintWith(state, &TForm1::naturalLinesBox); }
void BM_OverlayNodeNumbers(benchmark::State& state) { paintWith(state, &TForm1::nodeNumbersBox); }

BENCHMARK(BM_JacobianShadingOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeFunctionPlotOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlayNone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlayJacobian)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlayNaturalLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlayNodeNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    return runQtBenchmarks(argc, argv);
}
