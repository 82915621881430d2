// `isoparametric --export` of the meshes whose exports once took minutes
// and gigabytes, each beside the same mesh with no aid at the same scale:
// a 64 x 64 nine-node mesh with node numbers (16,641 labels), with every
// aid at scale 8, and 4096 copies of one large element with its ξ, η
// lines, which at scale 8 are refused with the size they would take. Each
// run a process of its own, its time and its peak memory measured.
//
//   build/bench/export_bench

#include "ElementFile.h"
#include "ProgramRun.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

struct Aids {
    bool jacobian = false, lines = false, numbers = false;
};

std::string written(const std::string& name, Mesh mesh, Aids aids) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "isoparametric-export-bench";
    std::filesystem::create_directories(folder);
    ElementRecord record;
    record.viewWidth = record.viewHeight = 400;
    record.reference = ReferencePattern::Grid;
    record.transformed = true;
    record.jacobian = aids.jacobian, record.naturalLines = aids.lines, record.nodeNumbers = aids.numbers;
    record.mesh = std::move(mesh);
    const std::string path = (folder / (name + ".isoel")).string();
    saveElementFile(path, record);
    return path;
}

Mesh nineNode64() { return structuredMesh(NineNodeQuad, 64, 64); }

// One curved nine-node element over most of the view, 4096 times over.
Mesh copies4096() {
    Mesh mesh = structuredMesh(NineNodeQuad, 1, 1);
    for (MappedPoint& node : mesh.nodes) node = {node.x * 8 / 5 + node.y / 10, node.y * 8 / 5};
    mesh.elements.assign(4096, mesh.elements.front());
    return mesh;
}

void exportAt(benchmark::State& state, const std::string& file, int scale, bool refused = false) {
    measure(state, {PROGRAM, "--export", file + ".png", "--scale", std::to_string(scale), file}, refused);
}

void BM_ExportPlain64(benchmark::State& state) { exportAt(state, written("plain", nineNode64(), {}), 1); }
void BM_ExportNodeNumbers64(benchmark::State& state) { exportAt(state, written("numbers", nineNode64(), {false, false, true}), 1); }
void BM_ExportPlain64Scale8(benchmark::State& state) { exportAt(state, written("plain", nineNode64(), {}), 8); }
void BM_ExportNodeNumbers64Scale8(benchmark::State& state) { exportAt(state, written("numbers", nineNode64(), {false, false, true}), 8); }
void BM_ExportEveryAid64Scale8(benchmark::State& state) { exportAt(state, written("every", nineNode64(), {true, true, true}), 8); }
void BM_ExportCopies4096Plain(benchmark::State& state) { exportAt(state, written("copies-plain", copies4096(), {}), 1); }
void BM_ExportCopies4096Lines(benchmark::State& state) { exportAt(state, written("copies", copies4096(), {false, true, false}), 1); }
void BM_ExportCopies4096LinesScale8Refused(benchmark::State& state) {
    exportAt(state, written("copies", copies4096(), {false, true, false}), 8, true);
}
BENCHMARK(BM_ExportPlain64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ExportNodeNumbers64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ExportPlain64Scale8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ExportNodeNumbers64Scale8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ExportEveryAid64Scale8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ExportCopies4096Plain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ExportCopies4096Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ExportCopies4096LinesScale8Refused)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
