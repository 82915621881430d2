// "Load Image" on a bitmap file, from the file as the program reads it: the
// largest 24-bit picture the program accepts (8192 x 8192, 192 MB) and a
// 400 x 400 one. Loads in a fresh process pay for fresh pages as the
// program does, and report that process's peak memory.

#include "PictureLoader.h"
#include "support/BmpWriter.h"
#include "support/ScratchFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

namespace {

// A 24-bit bottom-up bitmap whose rows differ, written row by row into the
// scratch folder, which goes when the program ends.
std::string writeBitmap(const std::string& name, int side) {
    const std::string path = scratchPath(name);
    std::ofstream out(path, std::ios::binary);
    const std::size_t stride = (std::size_t(side) * 3 + 3) / 4 * 4;
    const std::vector<std::uint8_t> header = bmpFile(windowsHeader(40, side, side, 24), 40);
    out.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
    std::vector<char> row(stride);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            row[std::size_t(3 * x)] = char(x * 7 + y);
            row[std::size_t(3 * x + 1)] = char(x ^ y);
            row[std::size_t(3 * x + 2)] = char(y * 3 - x);
        }
        out.write(row.data(), std::streamsize(stride));
    }
    return path;
}

// Peak resident memory of this process since the last reset, in bytes.
long long peakResidentBytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    long long kb = -1;
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %lld kB", &kb) == 1) break;
    if (status) std::fclose(status);
    return kb * 1024;
}

void resetPeakResident() {
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// Loads the file in a child process, and reports that process's peak memory
// during the load.
void loadInFreshProcess(benchmark::State& state, const std::string& path) {
    double peakMb = 0;
    for (auto _ : state) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) std::abort();
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            resetPeakResident();
            LoadedPicture picture = LoadFromFile(path);
            benchmark::DoNotOptimize(picture.image.pixels.data());
            const long long peak = peakResidentBytes();
            if (write(pipeFds[1], &peak, sizeof peak) != sizeof peak) _exit(1);
            _exit(0);
        }
        close(pipeFds[1]);
        long long peak = 0;
        if (read(pipeFds[0], &peak, sizeof peak) != sizeof peak) state.SkipWithError("the loading process failed");
        close(pipeFds[0]);
        waitpid(child, nullptr, 0);
        peakMb = double(peak) / 1e6;
    }
    state.counters["peak_MB"] = peakMb;
}

void BM_Load64MegapixelBmpInFreshProcess(benchmark::State& state) {
    static const std::string path = writeBitmap("large.bmp", 8192);
    loadInFreshProcess(state, path);
}

void BM_LoadSmallBmpInFreshProcess(benchmark::State& state) {
    static const std::string path = writeBitmap("small.bmp", 400);
    loadInFreshProcess(state, path);
}

// The same small file loaded again and again in one process, which reuses
// the memory of the last load.
void BM_LoadSmallBmp(benchmark::State& state) {
    static const std::string path = writeBitmap("small.bmp", 400);
    for (auto _ : state) {
        LoadedPicture picture = LoadFromFile(path);
        benchmark::DoNotOptimize(picture.image.pixels.data());
    }
}

BENCHMARK(BM_Load64MegapixelBmpInFreshProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_LoadSmallBmpInFreshProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadSmallBmp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
