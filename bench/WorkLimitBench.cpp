// How long drawing takes to reach a metafile's work limit, for each kind of
// shape a hostile file could repeat: every case must stay near a second, or
// the limit's units no longer measure time.

#include "Canvas.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

namespace {

constexpr int Side = 2048;                         // the largest picture a metafile plays onto
constexpr std::uint64_t Limit = 1'000'000'000;     // the metafile player's limit

// A type of its own, so that the catch below takes only the limit's signal; any other exception
// still gets out and ends the run.
struct LimitReached {};

// Repeats one shape until the canvas calls the limit's callback, whose throw is the only normal
// way out of the endless loop. A shape that added nothing to the work count would therefore keep
// it running forever.
template <typename Draw>
void untilTheLimit(benchmark::State& state, Draw draw) {
    PixelBuffer buffer(Side, Side);
    for (auto _ : state) {
        // A new canvas for each round brings a fresh limit and default pen and brush; the buffer
        // is reused.
        TCanvas canvas(buffer);
        canvas.limitWork(Limit, [] { throw LimitReached(); });
        // Declared outside the try so that the count outlives the throw. It goes up only after a
        // draw returns, so the shape that hits the limit is not counted.
        long long shapes = 0;
        try {
            for (;; ++shapes) draw(canvas, shapes);
        } catch (const LimitReached&) {
        }
        state.counters["shapes"] = double(shapes);
    }
    benchmark::DoNotOptimize(buffer.pixel(1, 1));
}

void BM_LimitFullFills(benchmark::State& state) {
    untilTheLimit(state, [](TCanvas& c, long long) { c.Rectangle(0, 0, Side, Side); });
}
void BM_LimitSmallEllipses(benchmark::State& state) {
    untilTheLimit(state, [](TCanvas& c, long long k) {
        // The shape number is a long long, so the products do not overflow before the remainder.
        // Corners stop at 2039 and the ellipses at 2045, inside the picture.
        int x = int(k * 37 % (Side - 8)), y = int(k * 101 % (Side - 8));
        c.Ellipse(x, y, x + 6, y + 6);
    });
}
void BM_LimitThinLines(benchmark::State& state) {
    untilTheLimit(state, [](TCanvas& c, long long k) {
        c.MoveTo(int(k % 7), 0);
        c.LineTo(Side, Side);
    });
}
void BM_LimitLinesOffThePicture(benchmark::State& state) {
    untilTheLimit(state, [](TCanvas& c, long long) {
        // Both ends lie above row 0, so no pixel is ever set, though the line spans two million
        // columns.
        c.MoveTo(-1'000'000, -5);
        c.LineTo(1'000'000, -500'000);
    });
}
void BM_LimitManyEdgedPolygons(benchmark::State& state) {
    std::vector<TPoint> zigzag;
    // The points alternate between the left and right edges while y climbs from 0 to 2047, which
    // puts about two nearly level edges across each row.
    for (int k = 0; k < 4000; ++k) zigzag.push_back({k % 2 ? Side : 0, k * Side / 4000});
    untilTheLimit(state, [&](TCanvas& c, long long) { c.Polygon(zigzag); });
}
void BM_LimitHugeEllipseEdges(benchmark::State& state) {
    // Only a sliver of a huge ellipse reaches the picture, on every row.
    untilTheLimit(state, [](TCanvas& c, long long) { c.Ellipse(-(1 << 26), -8, 4, Side + 8); });
}
void BM_LimitWideRoundRectsOffThePicture(benchmark::State& state) {
    untilTheLimit(state, [](TCanvas& c, long long) {
        // The pen is wider than the 20-pixel box, and the box is 793,088 rows tall, of which the
        // picture holds only 2048.
        c.Pen.Width = 22;
        c.RoundRect(2, -10, 22, 793'078, 20, 3'000'000);
    });
}
void BM_LimitWideHugeEllipses(benchmark::State& state) {
    untilTheLimit(state, [](TCanvas& c, long long) {
        c.Pen.Width = 300;
        // A circle of radius 524,800 whose box reaches into the picture while its curve does not:
        // the picture's nearest corner is about 740,700 from the centre.
        c.Ellipse(-(1 << 20), -(1 << 20), Side / 2, Side / 2);
    });
}
void BM_LimitWidePolylines(benchmark::State& state) {
    std::vector<TPoint> points;
    // Each point is 97 right and 61 down from the last, wrapping at the edges, so short segments
    // mix with ones that cross the picture: x goes from 2037 at k = 21 to 86 at k = 22.
    for (int k = 0; k < 1000; ++k) points.push_back({(k * 97) % Side, (k * 61) % Side});
    untilTheLimit(state, [&](TCanvas& c, long long) {
        c.Pen.Width = 9;
        c.Polyline(points);
    });
}
void BM_LimitStretchedBitmaps(benchmark::State& state) {
    PixelBuffer source(3, 3, clRed);
    // Nine source pixels spread over 4,194,304, each covering a square of about 683 a side.
    untilTheLimit(state, [&](TCanvas& c, long long) { c.StretchDraw(0, 0, Side, Side, source, 0, 0, 3, 3); });
}

}  // namespace

// One round is enough, since each already draws up to the full limit.
BENCHMARK(BM_LimitFullFills)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LimitSmallEllipses)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LimitThinLines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LimitLinesOffThePicture)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LimitManyEdgedPolygons)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LimitHugeEllipseEdges)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LimitWideRoundRectsOffThePicture)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LimitWideHugeEllipses)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LimitWidePolylines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LimitStretchedBitmaps)->Unit(benchmark::kMillisecond)->Iterations(1);
