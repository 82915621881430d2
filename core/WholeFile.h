#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

struct stat;

// Why a file could not be written, in the system's words ("No space left on
// device"); the caller says which file and what it was doing.
struct WriteFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a path that is not a regular file is, as a message names it ("a named
// pipe"), or nullptr for a regular file.
const char* nonFileKind(const struct stat& status);

// Writes `bytes` as the file at `path`, whole or not at all: into a new file
// beside it, synced to the disk, then renamed over it, so that a full disk or
// a failed step leaves the old file as it was. Only a regular file (or a link
// to one) is replaced: a pipe, a device or a folder is refused, since writing
// there would replace the system's node with a file. Throws WriteFailure.
void writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Throws WriteFailure unless `path` is a regular file, a link to one, or
// nothing yet: what writeWholeFile may replace.
void checkReplaceable(const std::string& path);

// Whether both paths name one existing file, by whatever links they reach it.
bool isSameFile(const std::string& first, const std::string& second);
