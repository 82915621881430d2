// TIFF files written through libtiff in the test, of every kind the
// decoder must read, and broken ones.

#include "PictureError.h"
#include "TiffDecoder.h"
#include "support/DecodeErrors.h"
#include "support/ScratchFolder.h"
#include "support/FileBytes.h"
#include "support/TiffBuilder.h"
#include "support/TiffWriter.h"

#include <tiffio.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Builds small TIFF files in memory, decodes them with decodeTiff and checks the pixels or the
// error message. writeTiff turns a TiffKind into the bytes of a two-coloured picture, going
// through a scratch file that it deletes again. The table of cases pairs kinds with the colours
// expected in each half and feeds the parameterised test. The failure tests start from such a
// file, or from a directoryFirstTiff one, and then cut or patch its bytes.
struct TiffKind {
    const char* name;
    int samples, bits, photometric, compression;
    // These must agree with the numbers above: alpha needs a fourth sample, and palette needs a
    // single 8-bit sample with PHOTOMETRIC_PALETTE.
    bool tiled = false, palette = false, alpha = false, twoPages = false;
};

// Writes a 16 x 8 picture: left half the first colour, right half the
// second, in the given kind; returns the file's bytes.
std::vector<std::uint8_t> writeTiff(const TiffKind& k) {
    const std::string path = scratchPath(std::string("tiff_test_") + k.name + ".tif");
    // The handler is global to the process, so warnings stay silenced for whatever runs
    // afterwards.
    TIFFSetWarningHandler(nullptr);
    TIFF* t = TIFFOpen(path.c_str(), "w");
    const int w = 16, h = 8;
    for (int page = 0; page < (k.twoPages ? 2 : 1); ++page) {
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, w);
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, h);
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, k.samples);
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, k.bits);
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, k.photometric);
        TIFFSetField(t, TIFFTAG_COMPRESSION, k.compression);
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        if (k.alpha) {
            std::uint16_t extra = EXTRASAMPLE_UNASSALPHA;
            TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, &extra);
        }
        std::vector<std::uint16_t> map(256, 0);
        if (k.palette) {
            std::vector<std::uint16_t> red(256, 0), green(256, 0), blue(256, 0);
            // Entries are 16 bits wide, so 65535 is full intensity. Index 0 stays black, which
            // keeps a pixel that was never set distinct from both expected colours.
            red[1] = 65535;
            blue[2] = 65535;
            TIFFSetField(t, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
        }
        // One row: left half sample value "low", right half "high".
        auto rowBytes = [&](std::vector<std::uint8_t>& row) {
            // Comes to 0 for one-bit samples (1 * 1 / 8), which is why the row size below has its
            // own case for them: 16 pixels packed into 2 bytes.
            int bytesPerPixel = k.samples * k.bits / 8;
            row.assign(std::size_t(k.bits == 1 ? w / 8 : w * bytesPerPixel), 0);
            for (int x = 0; x < w; ++x) {
                bool right = x >= w / 2;
                if (k.bits == 1) {
                    // The leftmost pixel is the highest bit: x = 8 sets 0x80 in byte 1, and the
                    // finished row is 00 FF.
                    if (right) row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
                } else if (k.palette) {
                    row[std::size_t(x)] = right ? 2 : 1;
                } else {
                    for (int s = 0; s < k.samples; ++s) {
                        // On the first page sample 0 is on in the left half, sample 2 in the
                        // right, and sample 3, the alpha, everywhere. A second page is all zeros,
                        // so decoding the wrong page would show as black.
                        bool on = page == 0 ? (s == 3 ? true : right ? s == 2 : s == 0) : false;
                        if (k.samples == 1) on = right;
                        std::size_t at = std::size_t(x * bytesPerPixel + s * k.bits / 8);
                        // Filling every byte alike makes a 16-bit sample 0 or 65535 whatever the
                        // byte order.
                        for (int b = 0; b < k.bits / 8; ++b) row[at + std::size_t(b)] = on ? 0xFF : 0;
                    }
                }
            }
        };
        std::vector<std::uint8_t> row;
        rowBytes(row);
        if (k.tiled) {
            TIFFSetField(t, TIFFTAG_TILEWIDTH, 16);
            // Tile sides must be multiples of 16, so one tile holds the whole picture and its
            // lower 8 rows remain zero padding. The tile is as wide as the picture, so rows can be
            // copied back to back.
            TIFFSetField(t, TIFFTAG_TILELENGTH, 16);
            std::vector<std::uint8_t> tile(std::size_t(TIFFTileSize(t)), 0);
            for (int y = 0; y < h; ++y) std::copy(row.begin(), row.end(), tile.begin() + std::ptrdiff_t(y * row.size()));
            TIFFWriteEncodedTile(t, 0, tile.data(), tmsize_t(tile.size()));
        } else {
            // Two rows to a strip spreads the 8 rows over four strips, so the decoder has to join
            // them.
            TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 2);
            for (int y = 0; y < h; ++y) TIFFWriteScanline(t, row.data(), std::uint32_t(y), 0);
        }
        if (page + 1 < (k.twoPages ? 2 : 1)) TIFFWriteDirectory(t);  // the last one is written on closing
    }
    // Must come before the file is read back, since closing writes out the last directory.
    TIFFClose(t);
    std::vector<std::uint8_t> bytes = readFileBytes(path);
    std::filesystem::remove(path);
    return bytes;
}

const TColor Green = 0x00FF00;

struct TiffCase {
    TiffKind kind;
    TColor left, right;
};

// Order matters: the test of broken files takes the LZW case by its index, 7.
const TiffCase Cases[] = {
    {{"bilevel", 1, 1, PHOTOMETRIC_MINISBLACK, COMPRESSION_NONE}, clBlack, clWhite},
    {{"grey8", 1, 8, PHOTOMETRIC_MINISBLACK, COMPRESSION_NONE}, clBlack, clWhite},
    {{"grey16", 1, 16, PHOTOMETRIC_MINISBLACK, COMPRESSION_NONE}, clBlack, clWhite},
    {{"palette", 1, 8, PHOTOMETRIC_PALETTE, COMPRESSION_NONE, false, true}, clRed, clBlue},
    {{"rgb", 3, 8, PHOTOMETRIC_RGB, COMPRESSION_NONE}, clRed, clBlue},
    {{"rgba", 4, 8, PHOTOMETRIC_RGB, COMPRESSION_NONE, false, false, true}, clRed, clBlue},
    {{"tiled", 3, 8, PHOTOMETRIC_RGB, COMPRESSION_NONE, true}, clRed, clBlue},
    {{"lzw", 3, 8, PHOTOMETRIC_RGB, COMPRESSION_LZW}, clRed, clBlue},
    {{"deflate", 3, 8, PHOTOMETRIC_RGB, COMPRESSION_ADOBE_DEFLATE}, clRed, clBlue},
    {{"packbits", 3, 8, PHOTOMETRIC_RGB, COMPRESSION_PACKBITS}, clRed, clBlue},
    {{"multipage", 3, 8, PHOTOMETRIC_RGB, COMPRESSION_LZW, false, false, false, true}, clRed, clBlue},
};

class TiffDecoding : public testing::TestWithParam<TiffCase> {};

TEST_P(TiffDecoding, ReadsTheFirstPage) {
    const TiffCase& c = GetParam();
    DecodedImage image = decodeTiff(writeTiff(c.kind));
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 8);
    EXPECT_EQ(image.pixels[0], c.left) << std::hex << image.pixels[0];
    EXPECT_EQ(image.pixels[15], c.right) << std::hex << image.pixels[15];
    // Column 9 of the last row, which comes out wrong if rows are lost or misplaced.
    EXPECT_EQ(image.pixels[7 * 16 + 9], c.right);
    EXPECT_TRUE(image.alpha.empty() || image.alpha[0] == 255);
    // Alpha is filled only for a file that carries it; otherwise it stays empty.
    EXPECT_EQ(image.alpha.empty(), !c.kind.alpha);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TiffDecoding, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TiffCase>& info) { return std::string(info.param.kind.name); });

std::string messageOf(const std::vector<std::uint8_t>& file) { return errorOf([&] { decodeTiff(file); }); }

TEST(TiffDecoding, AFileWrittenDirectoryFirstReadsWholeAndOnlyWarnedAboutTagsAreFine) {
    for (bool tiled : {false, true})
        for (bool extraTag : {false, true}) {
            DecodedImage image = decodeTiff(directoryFirstTiff(tiled, extraTag).bytes);
            // The bottom right pixel belongs to the last strip or tile, so it is right only if the
            // blocks were read through to the end. Its low byte is 15 * 16 = 240.
            ASSERT_EQ(image.height, 16);
            const int x = image.width - 1, y = 15;
            EXPECT_EQ(image.pixels[std::size_t(y * image.width + x)], TColor(200 << 16 | (x * 8) << 8 | y * 16))
                << "tiled " << tiled << ", extra tag " << extraTag;
        }
}

TEST(TiffDecoding, BrokenFilesFailWithLibtiffsReason) {
    // rfind with position 0 matches only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(messageOf({'I', 'I'}).rfind("TIFF: cannot read the file", 0), 0u);
    EXPECT_NE(messageOf({'G', 'I', 'F', '8', '9', 'a', 0, 0}).find("Not a TIFF"), std::string::npos);
    // Cut after the first strip or tile: the rest of the rows must not be made up.
    for (bool tiled : {false, true}) {
        DirectoryFirst file = directoryFirstTiff(tiled);
        // The directory lies ahead of the pixels and survives the cut, so the failure comes from
        // decoding the image and not from opening the file.
        file.bytes.resize(file.firstBlockEnd);
        const std::string m = messageOf(file.bytes);
        EXPECT_EQ(m.rfind("TIFF: cannot decode the image (", 0), 0u) << "tiled " << tiled << ": " << m;
        EXPECT_NE(m.find(tiled ? "tile" : "strip"), std::string::npos) << m;
    }
    // Every shorter prefix of a file libtiff wrote fails too, with a reason.
    auto good = writeTiff(Cases[7].kind);
    expectEveryPrefixFailsCleanly(good, "TIFF", [](const auto& part) { decodeTiff(part); }, CutFiles::MustFail, 7);
}

TEST(TiffDecoding, AHugeSizeIsRefusedBeforeAnythingIsAllocated) {
    TiffKind k{"huge", 1, 8, PHOTOMETRIC_MINISBLACK, COMPRESSION_NONE};
    auto file = writeTiff(k);
    // Patch the width tag (256, type SHORT or LONG) to 60000 in the directory.
    std::uint32_t ifd = std::uint32_t(file[4] | file[5] << 8 | file[6] << 16 | file[7] << 24);
    // The directory is a two-byte entry count followed by 12-byte entries: tag, type, count, then
    // the value at offset 8. Numbers are read low byte first, so the file must have been written
    // in little-endian order.
    int entries = file[ifd] | file[ifd + 1] << 8;
    for (int e = 0; e < entries; ++e) {
        std::size_t at = ifd + 2 + std::size_t(e) * 12;
        if ((file[at] | file[at + 1] << 8) == 256) {
            // 60000 is 0xEA60, stored low byte first. The old width, 16, left any higher bytes
            // zero, so two bytes suffice for either type.
            file[at + 8] = 0x60;
            file[at + 9] = 0xEA;
        }
    }
    // The width in the message also proves that the patch reached the right entry; the pixel data
    // is still that of a 16 x 8 picture.
    EXPECT_EQ(messageOf(file), "TIFF: image too large (60000 x 8 pixels)");
}

}  // namespace
