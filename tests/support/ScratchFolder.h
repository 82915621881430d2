#pragma once

// Files that tests write go into a folder of the test process's own, so that
// tests running in parallel (ctest -j) never read each other's files. The
// folder is made on first use and removed, with all it holds, when the
// process ends.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

const std::filesystem::path& scratchFolder();

// The path of `name` in the scratch folder.
std::string scratchPath(const std::string& name);

// Writes `bytes` to `name` in the scratch folder and returns its path; a
// write that fails throws, so that no test goes on with a missing file.
std::string writeScratchFile(const std::string& name, std::span<const std::uint8_t> bytes);
