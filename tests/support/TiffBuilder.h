#pragma once

// TIFF files built byte by byte, for the cases libtiff's own writer never
// makes.

#include "BmpWriter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// An uncompressed RGB picture built byte by byte with its directory first, as
// many programs write them, so that cutting the file short leaves a
// directory that promises pixel data the file no longer has. Every pixel is
// (row * 16, column * 8, 200); `extraTag` adds a private tag that libtiff
// does not know and only warns about.
struct DirectoryFirst {
    std::vector<std::uint8_t> bytes;
    std::size_t firstBlockEnd;  // where the first strip or tile ends
};
inline DirectoryFirst directoryFirstTiff(bool tiled, bool extraTag = false) {
    const std::uint32_t width = tiled ? 32 : 16, height = 16, blockWidth = tiled ? 16 : width, blockRows = tiled ? 16 : 4;
    const std::uint32_t blocks = (width / blockWidth) * (height / blockRows), blockSize = blockWidth * blockRows * 3;
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    std::vector<Entry> entries = {{256, 4, 1, width}, {257, 4, 1, height}, {258, 3, 3, 0}, {259, 3, 1, 1},
                                  {262, 3, 1, 2},     {277, 3, 1, 3},      {284, 3, 1, 1}};
    const std::uint16_t offsetsTag = tiled ? 324 : 273, countsTag = tiled ? 325 : 279;
    if (tiled) entries.insert(entries.end(), {{322, 4, 1, blockWidth}, {323, 4, 1, blockRows}});
    else entries.push_back({278, 4, 1, blockRows});
    entries.push_back({offsetsTag, 4, blocks, 0});
    entries.push_back({countsTag, 4, blocks, 0});
    if (extraTag) entries.push_back({65000, 4, 1, 7});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
    // Header, directory, then the out-of-line values, then the pixel data.
    const std::uint32_t directoryEnd = 8 + 2 + std::uint32_t(entries.size()) * 12 + 4;
    const std::uint32_t bitsAt = directoryEnd, offsetsAt = bitsAt + 6, countsAt = offsetsAt + 4 * blocks;
    const std::uint32_t dataAt = countsAt + 4 * blocks;
    Bytes file;
    file.bytes({'I', 'I', 42, 0}).u32(8).u16(std::uint32_t(entries.size()));
    for (Entry e : entries) {
        if (e.tag == 258) e.value = bitsAt;
        if (e.tag == offsetsTag) e.value = offsetsAt;
        if (e.tag == countsTag) e.value = countsAt;
        file.u16(e.tag).u16(e.type).u32(e.count).u32(e.value);
    }
    file.u32(0).u16(8).u16(8).u16(8);
    for (std::uint32_t b = 0; b < blocks; ++b) file.u32(dataAt + b * blockSize);
    for (std::uint32_t b = 0; b < blocks; ++b) file.u32(blockSize);
    for (std::uint32_t b = 0; b < blocks; ++b) {
        const std::uint32_t left = tiled ? (b % (width / blockWidth)) * blockWidth : 0;
        const std::uint32_t top = tiled ? (b / (width / blockWidth)) * blockRows : b * blockRows;
        for (std::uint32_t y = top; y < top + blockRows; ++y)
            for (std::uint32_t x = left; x < left + blockWidth; ++x) file.u8(y * 16).u8(x * 8).u8(200);
    }
    return {file.data, dataAt + blockSize};
}
