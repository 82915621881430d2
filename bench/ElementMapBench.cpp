// The arithmetic behind the status line: the hover readout (the inverse map and
// det J at one point, for both kinds of element) and an element's validity.

#include "Element.h"

#include <benchmark/benchmark.h>

namespace {

const Nodes4Table ParallelogramNodes = {{{-100, -80}, {60, -80}, {100, 80}, {-60, 80}}};
const Nodes8Table CurvedNodes = {{{-100, -100}, {0, -70}, {100, -100}, {130, 0}, {100, 100}, {0, 130}, {-100, 100}, {-70, 0}}};
const Element Parallelogram(FourNodeQuad, ParallelogramNodes);
const Element Curved(EightNodeQuad, CurvedNodes);

void BM_HoverReadoutBothElements(benchmark::State& state) {
    int k = 0;
    for (auto _ : state) {
        const double x = -60 + k % 120, y = -50 + (k * 7) % 100;
        ++k;
        for (const Element* element : {&Parallelogram, &Curved})
            for (const NaturalPoint& q : element->preimagesOf(x, y)) benchmark::DoNotOptimize(element->jacobian(q.xi, q.eta).det());
    }
}

void BM_ValidityFourNode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Parallelogram.validity());
}

void BM_ValidityEightNode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Curved.validity());
}

BENCHMARK(BM_HoverReadoutBothElements)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValidityFourNode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValidityEightNode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
