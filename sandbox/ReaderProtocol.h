#pragma once

// What the picture reader writes on its standard output, once, before it
// ends: 'P', the width and the height (32 bits each, this machine's order)
// and the fitted bitmap's pixels; 'E' and a message; or 'M' when it ran out
// of memory. Parent and child are built together, so no versioning.

#include "PixelBuffer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr const char* ReaderProgramName = "isoparametric-picture";

// The most an answer for a view of this size can hold: a bitmap, or a message.
inline std::size_t readerOutputLimit(int viewWidth, int viewHeight) {
    return 1 + 8 + std::size_t(viewWidth) * std::size_t(viewHeight) * sizeof(TColor) + 65536;
}

inline std::vector<std::uint8_t> pictureAnswer(const PixelBuffer& picture) {
    const std::int32_t size[2] = {picture.width(), picture.height()};
    std::vector<std::uint8_t> answer(1 + sizeof size + picture.pixels().size() * sizeof(TColor));
    answer[0] = 'P';
    std::memcpy(&answer[1], size, sizeof size);
    std::memcpy(&answer[1 + sizeof size], picture.pixels().data(), picture.pixels().size() * sizeof(TColor));
    return answer;
}

inline std::vector<std::uint8_t> errorAnswer(char kind, const std::string& message) {
    std::vector<std::uint8_t> answer(1 + message.size());
    answer[0] = std::uint8_t(kind);
    if (!message.empty()) std::memcpy(&answer[1], message.data(), message.size());
    return answer;
}

struct ReaderAnswer {
    std::optional<PixelBuffer> picture;
    std::string error;
    bool outOfMemory = false;
};

// The answer read back; nothing when it is not one for a view of this size.
inline std::optional<ReaderAnswer> readerAnswerOf(std::span<const std::uint8_t> bytes, int viewWidth, int viewHeight) {
    if (bytes.empty()) return std::nullopt;
    if (bytes[0] == 'E' && bytes.size() > 1) return ReaderAnswer{std::nullopt, std::string(bytes.begin() + 1, bytes.end()), false};
    if (bytes[0] == 'M' && bytes.size() == 1) return ReaderAnswer{std::nullopt, {}, true};
    const std::size_t count = std::size_t(viewWidth) * std::size_t(viewHeight);
    if (bytes[0] != 'P' || bytes.size() != 1 + 8 + count * sizeof(TColor)) return std::nullopt;
    std::int32_t size[2];
    std::memcpy(size, &bytes[1], sizeof size);
    if (size[0] != viewWidth || size[1] != viewHeight) return std::nullopt;
    PixelVector pixels(count);
    std::memcpy(pixels.data(), &bytes[9], count * sizeof(TColor));
    return ReaderAnswer{PixelBuffer(viewWidth, viewHeight, std::move(pixels)), {}, false};
}
