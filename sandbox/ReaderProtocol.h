#pragma once

// What the picture reader writes on its standard output, once, before it
// ends: its largest resident size so far, in bytes (64 bits, this
// machine's order), then its answer: 'P', the width and the height (32
// bits each, this machine's order) and the fitted bitmap's pixels; 'D', the size, a byte that says whether
// an alpha channel follows, the pixels and the alpha, for a picture asked
// for whole; 'E' and a message; or 'M' when it ran out of memory. Parent and
// child are built together, so no versioning.

#include "DecodedImage.h"
#include "PixelBuffer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr const char* ReaderProgramName = "isoparametric-picture";

// The most an output for a view of this size can hold: the peak, then a
// bitmap or a message. A whole picture is at most the largest any decoder makes.
inline constexpr std::size_t PeakBytes = 8;
inline std::size_t readerOutputLimit(int viewWidth, int viewHeight) {
    return PeakBytes + 1 + 8 + std::size_t(viewWidth) * std::size_t(viewHeight) * sizeof(TColor) + 65536;
}
inline std::size_t wholePictureOutputLimit() {
    return PeakBytes + 1 + 9 + std::size_t(MaxPicturePixels) * (sizeof(TColor) + 1) + 65536;
}

// The reader's own largest resident size (VmHWM). The kernel's count for a
// child, as wait4 gives it, is no use: a child started by vfork, as
// posix_spawn starts it, takes on the parent's largest size when it execs.
inline std::uint64_t peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
    return 0;
}

// The peak as the output starts with it; the answer follows as it is,
// not copied, as a whole picture may be large.
inline std::vector<std::uint8_t> peakOutput(std::uint64_t peak) {
    std::vector<std::uint8_t> output(PeakBytes);
    std::memcpy(output.data(), &peak, PeakBytes);
    return output;
}

inline std::vector<std::uint8_t> pictureAnswer(const PixelBuffer& picture) {
    const std::int32_t size[2] = {picture.width(), picture.height()};
    std::vector<std::uint8_t> answer(1 + sizeof size + picture.pixels().size() * sizeof(TColor));
    answer[0] = 'P';
    std::memcpy(&answer[1], size, sizeof size);
    std::memcpy(&answer[1 + sizeof size], picture.pixels().data(), picture.pixels().size() * sizeof(TColor));
    return answer;
}

inline std::vector<std::uint8_t> wholePictureAnswer(const DecodedImage& picture) {
    const std::int32_t size[2] = {picture.width, picture.height};
    const std::size_t pixelBytes = picture.pixels.size() * sizeof(TColor);
    std::vector<std::uint8_t> answer(1 + sizeof size + 1 + pixelBytes + picture.alpha.size());
    answer[0] = 'D';
    std::memcpy(&answer[1], size, sizeof size);
    answer[9] = picture.alpha.empty() ? 0 : 1;
    std::memcpy(&answer[10], picture.pixels.data(), pixelBytes);
    if (!picture.alpha.empty()) std::memcpy(&answer[10 + pixelBytes], picture.alpha.data(), picture.alpha.size());
    return answer;
}

inline std::vector<std::uint8_t> errorAnswer(char kind, const std::string& message) {
    std::vector<std::uint8_t> answer(1 + message.size());
    answer[0] = std::uint8_t(kind);
    if (!message.empty()) std::memcpy(&answer[1], message.data(), message.size());
    return answer;
}

// A fitted bitmap is a picture without alpha of the view's size.
struct ReaderAnswer {
    std::optional<DecodedImage> picture;
    std::string error;
    bool outOfMemory = false;
};

// The answer read back: a fitted bitmap for a view of this size, or, with a
// view of 0 x 0, a whole picture; nothing when it is neither.
inline std::optional<ReaderAnswer> readerAnswerOf(std::span<const std::uint8_t> bytes, int viewWidth, int viewHeight) {
    if (bytes.empty()) return std::nullopt;
    if (bytes[0] == 'E' && bytes.size() > 1) return ReaderAnswer{std::nullopt, std::string(bytes.begin() + 1, bytes.end()), false};
    if (bytes[0] == 'M' && bytes.size() == 1) return ReaderAnswer{std::nullopt, {}, true};
    const bool whole = viewWidth == 0 && viewHeight == 0;
    const std::size_t header = whole ? 10 : 9;
    if (bytes[0] != (whole ? 'D' : 'P') || bytes.size() < header) return std::nullopt;
    std::int32_t size[2];
    std::memcpy(size, &bytes[1], sizeof size);
    const bool hasAlpha = whole && bytes[9] == 1;
    if (whole ? (size[0] <= 0 || size[1] <= 0 || size[0] > MaxPictureSide || size[1] > MaxPictureSide ||
                 (long long)size[0] * size[1] > MaxPicturePixels || bytes[9] > 1)
              : (size[0] != viewWidth || size[1] != viewHeight))
        return std::nullopt;
    const std::size_t count = std::size_t(size[0]) * std::size_t(size[1]);
    if (bytes.size() != header + count * sizeof(TColor) + (hasAlpha ? count : 0)) return std::nullopt;
    DecodedImage picture{size[0], size[1], PixelVector(count), {}};
    std::memcpy(picture.pixels.data(), &bytes[header], count * sizeof(TColor));
    if (hasAlpha) picture.alpha.assign(bytes.begin() + std::ptrdiff_t(header + count * sizeof(TColor)), bytes.end());
    return ReaderAnswer{std::move(picture), {}, false};
}
