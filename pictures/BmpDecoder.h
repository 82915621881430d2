#pragma once

#include "DecodedImage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

// Told, as the pixel rows of a file are read, the offset before which the
// decoder will read nothing more, so that a mapped file can give back the
// pages it has done with.
using ReadPast = std::function<void(std::size_t offset)>;

// A whole .bmp file: the file header, then a device-independent bitmap.
DecodedImage decodeBmp(std::span<const std::uint8_t> file, const ReadPast& readPast = {});

// Where a DIB held inside another file keeps its pixels.
struct DibLayout {
    // From the info header's start; without one, right after the palette.
    std::optional<std::size_t> pixelOffset;
    // The number of rows to read in place of the header's height, when not zero.
    int rows = 0;
};

// A device-independent bitmap on its own, as icons and metafiles hold them.
struct DibPicture {
    DecodedImage image;
    bool bottomUp = true;          // its rows were stored from the bottom
    // Just past the pixel data: the rows of uncompressed pixels, or as many
    // bytes of compressed ones as the header says; nothing when a compressed
    // image's header gives no size.
    std::optional<std::size_t> pixelDataEnd;
};

// The DIB whose info header starts at `dib`'s first byte. Its errors name
// `format`, the kind of file that holds it ("ICO: file truncated").
DibPicture decodeDib(std::span<const std::uint8_t> dib, const std::string& format, DibLayout layout = {});

// The size and depth an info header announces, without decoding anything.
struct DibSummary {
    long long width = 0, height = 0;
    int bitCount = 0;
};
DibSummary summariseDib(std::span<const std::uint8_t> dib, const std::string& format);
