#pragma once

// Pictures made to be hostile, each small to write and costly to open: SVGs
// that keep librsvg busy for minutes or take gigabytes, and a progressive
// JPEG whose scans each pass over sixty megapixels. What each does to an
// unbounded reader is in its comment.

#include <cstdint>
#include <string>
#include <vector>

struct HostilePicture {
    std::string name;  // a file name, its extension naming the format
    std::vector<std::uint8_t> bytes;
};

// Every kind, in the order the tests list them.
std::vector<HostilePicture> hostilePictures();

// A progressive JPEG of width x height grey pixels: a DC scan, then `scans`
// - 1 AC scans whose blocks all end at once (one EOB run each 32,767 blocks),
// so that the file is small but each scan visits every block.
std::vector<std::uint8_t> progressiveJpeg(int width, int height, int scans);
