// The program's commands at the design size (400 x 400 views), the same
// 10,000 dots drawn with QPainter as a baseline, and a click on "Transform"
// through the real window until the element view has repainted.

#include "ElementEditor.h"
#include "ViewWidget.h"
#include "element_geometry.h"
#include "main_window.h"
#include "NodePlacement.h"
#include "QtBenchmarkMain.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// A grid on the reference view and a placed element of each kind.
void prepare(ElementEditor& editor) {
    editor.Button6Click();
    editor.Button5Click();
    for (auto [x, y] : {std::pair{80, 330}, {320, 310}, {330, 80}, {70, 90}}) editor.Image2MouseDown(x, y);
    editor.Button4Click();
    for (auto [x, y] : {std::pair{80, 330}, {200, 360}, {320, 310}, {300, 200}, {330, 80}, {200, 120}, {70, 90}, {110, 200}})
        editor.Image2MouseDown(x, y);
}

void BM_FourNodeTransform(benchmark::State& state) {
    ElementEditor editor(400, 400);
    prepare(editor);
    for (auto _ : state) editor.Button1Click();
}

void BM_EightNodeTransform(benchmark::State& state) {
    ElementEditor editor(400, 400);
    prepare(editor);
    for (auto _ : state) editor.Button3Click();
}

void BM_DrawGrid(benchmark::State& state) {
    ElementEditor editor(400, 400);
    for (auto _ : state) editor.Button6Click();
}

void BM_ClearView(benchmark::State& state) {
    ViewModel view(400, 400);
    for (auto _ : state) ClearView(view);
}

void BM_Press(benchmark::State& state) {
    ElementEditor editor(400, 400);
    prepare(editor);
    for (auto _ : state) editor.Image2MouseDown(250, 150);
}

// A transform's 10,000 samples painted as ellipses with QPainter on a
// QImage, reading the same reference pixels: the four-node one with 4 x 4
// dots, and for a like-for-like figure the eight-node one with 6 x 6 dots.
template <typename Map>
void paintWithQPainter(benchmark::State& state, int r, Map map) {
    ElementEditor editor(400, 400);
    prepare(editor);
    const NodeTables& tables = editor.nodeTables();
    const PixelBuffer& reference = editor.Image1.bitmap()->pixels();
    QImage target(400, 400, QImage::Format_RGB32);
    for (auto _ : state) {
        target.fill(Qt::white);
        QPainter painter(&target);
        for (int i = 1; i <= TransformSamples; ++i) {
            double u = referenceSquarePart(i, TransformSamples);
            for (int j = 1; j <= TransformSamples; ++j) {
                double v = referenceSquarePart(j, TransformSamples);
                TPoint s = CentredToPixel(400, 400, u, v);
                TColor c = reference.pixel(s.X, s.Y);
                MappedPoint p = map(tables, u / 100, v / 100);
                TPoint d = CentredToPixel(400, 400, p.x, p.y);
                QColor colour(redOf(c), greenOf(c), blueOf(c));
                painter.setPen(colour);
                painter.setBrush(colour);
                painter.drawEllipse(d.X - r, d.Y - r, 2 * r - 1, 2 * r - 1);
            }
        }
    }
}

void BM_FourNodeTransformWithQPainter(benchmark::State& state) {
    paintWithQPainter(state, 2, [](const NodeTables& t, double xi, double eta) { return MapToElement(ShapeFunctions4(xi, eta), t.Nodes4); });
}

void BM_EightNodeTransformWithQPainter(benchmark::State& state) {
    paintWithQPainter(state, 3, [](const NodeTables& t, double xi, double eta) { return MapToElement(ShapeFunctions8(xi, eta), t.Nodes8); });
}

// From the click on the top row's "Transform" until the element view has
// painted its new picture.
void BM_ClickTransformUntilRepainted(benchmark::State& state) {
    TForm1 window;
    prepare(window.session.editor);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not exposed");
        return;
    }
    for (auto _ : state) {
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        window.Image2Widget->repaint();
    }
}

// Showing a loaded 4000 x 3000 picture: the view repaints its visible part.
void BM_ShowLargePicture(benchmark::State& state) {
    TForm1 window;
    DecodedImage picture;
    picture.width = 4000;
    picture.height = 3000;
    picture.pixels.assign(std::size_t(4000) * 3000, clBlue);
    window.session.editor.Image1.setNonBitmapPicture(std::move(picture));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not exposed");
        return;
    }
    for (auto _ : state) window.Image1Widget->repaint();
}

// Painting an 800 x 800 view holding a bitmap: the whole view, as when the
// window is exposed, and a 10 x 10 corner of it, as when a little changes.
void paintView(benchmark::State& state, QRect region) {
    ViewModel view(800, 800);
    ClearView(view);
    ViewWidget widget(view, nullptr);
    widget.resize(800, 800);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) {
        state.SkipWithError("view not exposed");
        return;
    }
    for (auto _ : state) widget.repaint(region);
}
void BM_PaintView800(benchmark::State& state) { paintView(state, QRect(0, 0, 800, 800)); }
void BM_PaintView800Corner(benchmark::State& state) { paintView(state, QRect(0, 0, 10, 10)); }

BENCHMARK(BM_FourNodeTransform)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FourNodeTransformWithQPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EightNodeTransform)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EightNodeTransformWithQPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClearView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Press)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickTransformUntilRepainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowLargePicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintView800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintView800Corner)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
