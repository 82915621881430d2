#pragma once

// A benchmark of the program as a user runs it: a process of its own, its
// time and its peak memory (maxrss) measured.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

struct Ran {
    bool succeeded = false;
    long peakKilobytes = 0;
};

// Runs the program with its arguments, as its own process, its output
// dropped: whether it succeeded (exit 0), and its peak memory.
inline Ran run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
}

// Each run timed, its peak memory the counter peak_MB. A run that fails, or
// with `refused` one that does not, is an error.
inline void measure(benchmark::State& state, const std::vector<std::string>& arguments, bool refused = false) {
    long peak = 0;
    for (auto _ : state) {
        const Ran ran = run(arguments);
        if (ran.succeeded == refused) {
            state.SkipWithError((std::string(refused ? "not refused: " : "failed: ") + arguments.front()).c_str());
            return;
        }
        peak = ran.peakKilobytes;
    }
    state.counters["peak_MB"] = double(peak) / 1024;
}

