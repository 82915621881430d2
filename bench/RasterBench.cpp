// The drawing calls the program makes by the ten thousand, against the floor
// of writing the same pixels straight into the buffer.

#include "Canvas.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The largest position is 20 + 359 = 379, so even the 20-pixel rectangle ends at 399, within the
// view.
constexpr int ViewSize = 400;

// Positions spread over the view, as the transform's dots are.
int position(int k) { return 20 + (k * 37) % (ViewSize - 40); }

// The buffer and canvas are made once, outside the timing. Pen and brush get the same colour, so
// outline and fill form one solid dot, and the colour changes at every dot. The row position
// changes only every seventh dot: k = 14 gives x = 178, y = 94.
void dot(benchmark::State& state, int size) {
    PixelBuffer buffer(ViewSize, ViewSize);
    TCanvas canvas(buffer);
    int k = 0;
    TColor colours[2] = {clRed, clBlue};
    for (auto _ : state) {
        int x = position(k), y = position(k / 7);
        canvas.Brush.Color = colours[k & 1];
        canvas.Pen.Color = colours[k & 1];
        canvas.Ellipse(x, y, x + size, y + size);
        ++k;
    }
    benchmark::DoNotOptimize(buffer.pixel(1, 1));
}

// The floor: the dot's rows, known in advance, written with no clipping,
// no colour handling and no shape work.
void dotFloor(benchmark::State& state, int size) {
    // The shape is taken from one real Ellipse call on a buffer just its size, before the timing,
    // so the floor writes the rows that the canvas itself fills.
    PixelBuffer shapeSource(size, size);
    TCanvas shapeCanvas(shapeSource);
    shapeCanvas.Brush.Color = clBlack;
    shapeCanvas.Ellipse(0, 0, size, size);
    struct Span { int y, x0, x1; };
    std::vector<Span> spans;
    for (int y = 0; y < size; ++y) {
        // Trims white from both ends of the row, leaving a half-open span: colour in columns 1 and
        // 2 gives x0 = 1, x1 = 3. An all-white row ends with x0 and x1 both equal to size and is
        // dropped.
        int x0 = 0;
        while (x0 < size && shapeSource.pixel(x0, y) == clWhite) ++x0;
        int x1 = size;
        while (x1 > x0 && shapeSource.pixel(x1 - 1, y) == clWhite) --x1;
        if (x0 < x1) spans.push_back({y, x0, x1});
    }
    std::vector<TColor> pixels(ViewSize * ViewSize, clWhite);
    int k = 0;
    TColor colours[2] = {clRed, clBlue};
    for (auto _ : state) {
        int x = position(k), y = position(k / 7);
        TColor c = colours[k & 1];
        for (const Span& s : spans) {
            TColor* row = pixels.data() + (y + s.y) * ViewSize + x;
            for (int i = s.x0; i < s.x1; ++i) row[i] = c;
        }
        // A compiler barrier, so that one dot's writes are not merged with those of later rounds.
        benchmark::ClobberMemory();
        ++k;
    }
    benchmark::DoNotOptimize(pixels[1]);
}

void BM_Dot4(benchmark::State& state) { dot(state, 4); }
void BM_Dot4Floor(benchmark::State& state) { dotFloor(state, 4); }
void BM_Dot6(benchmark::State& state) { dot(state, 6); }
void BM_Dot6Floor(benchmark::State& state) { dotFloor(state, 6); }

// Pen and brush keep the canvas's defaults, so no colour change is timed, unlike in dot().
void BM_Rectangle20(benchmark::State& state) {
    PixelBuffer buffer(ViewSize, ViewSize);
    TCanvas canvas(buffer);
    int k = 0;
    for (auto _ : state) {
        int x = position(k), y = position(k / 7);
        canvas.Rectangle(x, y, x + 20, y + 20);
        ++k;
    }
    benchmark::DoNotOptimize(buffer.pixel(1, 1));
}

void BM_PolygonLargeQuad(benchmark::State& state) {
    PixelBuffer buffer(ViewSize, ViewSize);
    TCanvas canvas(buffer);
    canvas.Brush.Color = clRed;
    // The corners lie inside the view and enclose about 46,800 of its 160,000 pixels, so filling
    // outweighs the four edges.
    const std::vector<TPoint> quad = {{50, 150}, {300, 120}, {350, 330}, {80, 300}};
    for (auto _ : state) canvas.Polygon(quad);
    benchmark::DoNotOptimize(buffer.pixel(200, 200));
}

void BM_LineTo100(benchmark::State& state) {
    PixelBuffer buffer(ViewSize, ViewSize);
    TCanvas canvas(buffer);
    int k = 0;
    for (auto _ : state) {
        // Halved to make room for the longer shape: a start of at most 189 puts the line's end at
        // 289 across and 226 down, inside the view.
        int x = position(k) / 2, y = position(k / 7) / 2;
        canvas.MoveTo(x, y);
        canvas.LineTo(x + 100, y + 37);
        ++k;
    }
    benchmark::DoNotOptimize(buffer.pixel(1, 1));
}

BENCHMARK(BM_Dot4);
BENCHMARK(BM_Dot4Floor);
BENCHMARK(BM_Dot6);
BENCHMARK(BM_Dot6Floor);
BENCHMARK(BM_Rectangle20);
BENCHMARK(BM_PolygonLargeQuad);
BENCHMARK(BM_LineTo100);

}  // namespace

BENCHMARK_MAIN();
