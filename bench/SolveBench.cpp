// The whole of a solve, from reading the file to writing the answer, as a
// user runs it: `isoparametric --report` on a 64 x 64 mesh of nine-node
// elements (33,282 unknowns), beside CalculiX (ccx, one thread) on the same
// mesh of eight-node elements (CPS8), each a process of its own, its time
// and its peak memory (maxrss) measured.
//
// And the studies that once ran for minutes, each solved in this process
// beside its twin of the same size that solves: a 64 x 64 nine-node mesh
// held at one node (no solution: one free motion, found from the factor)
// beside the same mesh clamped along its side, and a cantilever 800 times
// longer than deep beside one 8 times longer (800 x 2 eight-node elements,
// 12,810 unknowns).
//
//   build/bench/solve_bench

#include "ElementFile.h"
#include "Study.h"
#include "support/CalculixDeck.h"
#include "support/TroubledStudies.h"

#include "ProgramRun.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Nodes of whole pixels on the largest view a file holds, a cell 128 of them.
constexpr int View = 1 << 14;

Study cantileverStudy() {
    Study study;
    study.material = {Analysis::PlaneStress, 1e4, 0.3, 1};
    study.load = LoadCase::EndShear;
    return study;
}

const std::filesystem::path& folder() {
    static const std::filesystem::path made = [] {
        const std::filesystem::path f = std::filesystem::temp_directory_path() / "isoparametric-solve-bench";
        std::filesystem::create_directories(f);
        ElementRecord record;
        record.viewWidth = record.viewHeight = View;
        record.mesh = structuredMesh(NineNodeQuad, 64, 64);
        record.study = cantileverStudy();
        saveElementFile((f / "nine.isoel").string(), record);
        const Mesh eight = structuredMesh(EightNodeQuad, 64, 64);
        std::ofstream((f / "eight.inp").string()) << calculixDeck(studyProblem(eight, cantileverStudy()), "CPS8");
        return f;
    }();
    return made;
}

void BM_ReportNineNode64(benchmark::State& state) {
    const std::string dir = folder().string();
    measure(state, {PROGRAM, "--report", dir + "/nine.json", dir + "/nine.isoel"});
    state.SetLabel("isoparametric --report, 64 x 64 nine-node, 33282 unknowns");
}
BENCHMARK(BM_ReportNineNode64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CalculixEightNode64(benchmark::State& state) {
    setenv("OMP_NUM_THREADS", "1", 1);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder());
    measure(state, {"ccx", "-i", "eight"});
    std::filesystem::current_path(previous);
    state.SetLabel("ccx, one thread, 64 x 64 eight-node (CPS8)");
}
BENCHMARK(BM_CalculixEightNode64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Poses and solves the study in this process; the label says what came of it.
void solveInProcess(benchmark::State& state, const Mesh& mesh) {
    const Study study = troubledStudy();
    std::string outcome;
    for (auto _ : state) {
        const auto solved = solve(studyProblem(mesh, study));
        outcome = std::holds_alternative<Solution>(solved)
                      ? "solved"
                      : std::to_string(std::get<Unsolvable>(solved).freeModes) + " free motion(s)";
    }
    state.SetLabel(std::to_string(2 * mesh.nodes.size()) + " unknowns, " + outcome);
}

void BM_SolveHeldAtOneNode64(benchmark::State& state) { solveInProcess(state, squareMesh(64, true)); }
void BM_SolveClampedTwin64(benchmark::State& state) { solveInProcess(state, squareMesh(64, false)); }
void BM_SolveSlenderCantilever800(benchmark::State& state) { solveInProcess(state, cantileverMesh(800)); }
void BM_SolveStockyTwin8(benchmark::State& state) { solveInProcess(state, cantileverMesh(8)); }
BENCHMARK(BM_SolveHeldAtOneNode64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SolveClampedTwin64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SolveSlenderCantilever800)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SolveStockyTwin8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
