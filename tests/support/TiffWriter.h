/*
 * Describes the picture to libtiff through its tags, then hands it over row by row from the top,
 * asking the callback for each pixel. The tags have to be set before the first row, because
 * libtiff lays out the strips from them.
 */
#pragma once

// Writes 8-bit RGB TIFF files through libtiff, as other programs make them.

#include <tiffio.h>

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

struct RgbTiff {
    int width = 0, height = 0;
    int compression = COMPRESSION_NONE;
    int rowsPerStrip = 0;  // 0: libtiff's choice
};

// Writes the picture to `path`; pixel(x, y) gives each pixel's red, green
// and blue.
inline void writeRgbTiff(const std::string& path, const RgbTiff& picture,
                         const std::function<std::array<std::uint8_t, 3>(int x, int y)>& pixel) {
    TIFF* t = TIFFOpen(path.c_str(), "w");
    if (!t) throw std::runtime_error("cannot write " + path);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, picture.width);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, picture.height);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, picture.compression);
    // Left at 0, the tag is not set at all and libtiff picks the strip height.
    if (picture.rowsPerStrip > 0) TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, picture.rowsPerStrip);
    // Three interleaved bytes for each pixel, reused for every row: a width of 16 needs 48 bytes,
    // and pixel 2 fills bytes 6 to 8.
    std::vector<std::uint8_t> row(std::size_t(picture.width) * 3);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto [r, g, b] = pixel(x, y);
            row[std::size_t(3 * x)] = r;
            row[std::size_t(3 * x + 1)] = g;
            row[std::size_t(3 * x + 2)] = b;
        }
        TIFFWriteScanline(t, row.data(), std::uint32_t(y), 0);
    }
    // Closing writes out what is still buffered and the directory; before this the file is not
    // complete.
    TIFFClose(t);
}
