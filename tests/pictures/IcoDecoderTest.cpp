// Icon files of every kind the decoder reads, made in the test.

#include "IcoDecoder.h"
#include "PictureError.h"
#include "support/BmpWriter.h"
#include "support/DecodeErrors.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct Entry {
    std::vector<std::uint8_t> image;
};

std::vector<std::uint8_t> icoFile(const std::vector<Entry>& entries, std::uint16_t type = 1) {
    Bytes f;
    f.u16(0).u16(type).u16(std::uint32_t(entries.size()));
    std::uint32_t offset = std::uint32_t(6 + 16 * entries.size());
    for (const Entry& e : entries) {
        f.u8(0).u8(0).u8(0).u8(0).u16(1).u16(0).u32(std::uint32_t(e.image.size())).u32(offset);
        offset += std::uint32_t(e.image.size());
    }
    for (const Entry& e : entries) f.data.insert(f.data.end(), e.image.begin(), e.image.end());
    return f.data;
}

// A w x h icon image at `bits` a pixel, every pixel index 1 (or colour
// `colour` for 24 and 32 bits), with the AND mask's first pixel of the top
// row set (transparent).
Entry dibEntry(int w, int h, int bits, TColor colour = clRed, std::uint8_t alpha = 0) {
    Bytes image = windowsHeader(40, w, 2 * h, bits);
    if (bits <= 8) {
        image.u8(0).u8(0).u8(0).u8(0);  // index 0: black
        image.u8(blueOf(colour)).u8(greenOf(colour)).u8(redOf(colour)).u8(0);
        image.zeros(4 * ((1u << bits) - 2));
    }
    int stride = (w * bits + 31) / 32 * 4;
    for (int y = 0; y < h; ++y) {
        Bytes row;
        for (int x = 0; x < w; ++x) {
            if (bits == 24) row.u8(blueOf(colour)).u8(greenOf(colour)).u8(redOf(colour));
            if (bits == 32) row.u8(blueOf(colour)).u8(greenOf(colour)).u8(redOf(colour)).u8(alpha);
        }
        if (bits <= 8) {
            // index 1 in every pixel
            int perByte = 8 / bits;
            std::uint8_t byte = 0;
            for (int k = 0; k < perByte; ++k) byte = std::uint8_t(byte | (1 << (8 - bits * (k + 1))));
            for (int x = 0; x < (w + perByte - 1) / perByte; ++x) row.u8(byte);
        }
        row.zeros(std::size_t(stride) - row.size());
        image.append(row);
    }
    int maskStride = (w + 31) / 32 * 4;
    for (int y = 0; y < h; ++y) {
        Bytes row;
        row.u8(y == h - 1 ? 0x80 : 0);  // rows from the bottom: the last is the top row
        row.zeros(std::size_t(maskStride) - 1);
        image.append(row);
    }
    return {image.data};
}

// A w x h run-length compressed (RLE8) icon image, every pixel index 1,
// its AND mask after the compressed data with the top-left pixel set; the
// header gives the data's size when `withSize`.
Entry rleEntry(int w, int h, bool withSize) {
    Bytes image = windowsHeader(40, w, 2 * h, 8, 1 /* BI_RLE8 */);
    image.u8(0).u8(0).u8(0).u8(0);
    image.u8(blueOf(clRed)).u8(greenOf(clRed)).u8(redOf(clRed)).u8(0);
    image.zeros(4 * 254);
    Bytes data;
    for (int y = 0; y < h; ++y) data.u8(std::uint8_t(w)).u8(1).u8(0).u8(0);  // a run of w pixels, end of line
    data.u8(0).u8(1);                                                          // end of bitmap
    if (withSize)
        for (int k = 0; k < 4; ++k) image.data[20 + std::size_t(k)] = std::uint8_t(data.size() >> (8 * k));
    image.append(data);
    const int maskStride = (w + 31) / 32 * 4;
    for (int y = 0; y < h; ++y) {
        image.u8(y == h - 1 ? 0x80 : 0);
        image.zeros(std::size_t(maskStride) - 1);
    }
    return {image.data};
}

Entry pngEntry(int w, int h, TColor colour, std::uint8_t alpha) {
    std::vector<std::uint8_t> rgba;
    for (int k = 0; k < w * h; ++k) rgba.insert(rgba.end(), {redOf(colour), greenOf(colour), blueOf(colour), alpha});
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = std::uint32_t(w);
    png.height = std::uint32_t(h);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<std::uint8_t> bytes(size);
    png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
    bytes.resize(size);
    return {bytes};
}

TEST(IcoDecoding, ReadsEveryBitmapDepthWithItsMask) {
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        DecodedImage image = decodeIco(icoFile({dibEntry(5, 3, bits)}));
        ASSERT_EQ(image.width, 5);
        ASSERT_EQ(image.height, 3);
        EXPECT_EQ(image.pixels[1], clRed);
        EXPECT_EQ(image.alpha[0], 0);  // the top-left pixel is masked out
        EXPECT_EQ(image.alpha[1], 255);
        EXPECT_EQ(image.alpha[14], 255);
    }
}

// The mask of a compressed image follows its data, whose size only the
// header gives: without it the mask cannot be found, and the image is refused.
TEST(IcoDecoding, FindsTheMaskOfACompressedImageAfterItsData) {
    DecodedImage image = decodeIco(icoFile({rleEntry(5, 3, true)}));
    ASSERT_EQ(image.width, 5);
    ASSERT_EQ(image.height, 3);
    EXPECT_EQ(image.pixels[1], clRed);
    EXPECT_EQ(image.alpha[0], 0);
    for (std::size_t k = 1; k < 15; ++k) EXPECT_EQ(image.alpha[k], 255) << k;
    EXPECT_EQ(errorOf([] { decodeIco(icoFile({rleEntry(5, 3, false)})); }),
              "ICO: compressed image without its data size, so its mask cannot be found");
}

TEST(IcoDecoding, ThirtyTwoBitsUseTheirAlphaOrTheMaskWhenAlphaIsEmpty) {
    DecodedImage withAlpha = decodeIco(icoFile({dibEntry(4, 4, 32, clBlue, 128)}));
    EXPECT_EQ(withAlpha.pixels[0], clBlue);
    EXPECT_EQ(withAlpha.alpha[0], 128);
    DecodedImage noAlpha = decodeIco(icoFile({dibEntry(4, 4, 32, clBlue, 0)}));
    EXPECT_EQ(noAlpha.alpha[0], 0);
    EXPECT_EQ(noAlpha.alpha[1], 255);
}

TEST(IcoDecoding, ReadsEmbeddedPng) {
    DecodedImage image = decodeIco(icoFile({pngEntry(6, 2, 0x00FF00, 200)}));
    ASSERT_EQ(image.width, 6);
    EXPECT_EQ(image.pixels[3], 0x00FF00u);
    EXPECT_EQ(image.alpha[3], 200);
}

TEST(IcoDecoding, ShowsTheLargestImageAndOfEqualSizesTheDeepest) {
    DecodedImage largest = decodeIco(icoFile({dibEntry(4, 4, 8), dibEntry(16, 16, 4), pngEntry(8, 8, clBlue, 255)}));
    EXPECT_EQ(largest.width, 16);
    DecodedImage deepest = decodeIco(icoFile({dibEntry(8, 8, 4, clRed), dibEntry(8, 8, 24, clBlue), dibEntry(8, 8, 8, clRed)}));
    EXPECT_EQ(deepest.pixels[9], clBlue);
}

TEST(IcoDecoding, RejectsBrokenFilesWithTheirReason) {
    auto message = [](const std::vector<std::uint8_t>& file) { return errorOf([&] { decodeIco(file); }); };
    EXPECT_EQ(message({0, 0, 1}), "ICO: file truncated");
    EXPECT_EQ(message({0, 0, 7, 0, 1, 0}), "ICO: not an icon file");
    EXPECT_EQ(message({0, 0, 1, 0, 0, 0}), "ICO: the file holds no image");
    EXPECT_EQ(message({0, 0, 1, 0, 3, 0}), "ICO: file truncated");  // three entries announced, none there
    auto lying = icoFile({dibEntry(4, 4, 8)});
    lying[6 + 12] = 0xFF;  // the image's offset far past the end
    lying[6 + 15] = 0x7F;
    EXPECT_EQ(message(lying), "ICO: image data beyond end of file");
    auto truncated = icoFile({dibEntry(4, 4, 24)});
    truncated[6 + 8] = 60;  // the entry claims 60 bytes: the header and a little
    EXPECT_EQ(message(truncated), "ICO: pixel data truncated");
    auto huge = icoFile({dibEntry(4, 4, 24)});
    huge[6 + 16 + 4] = 0xFF;  // the image's width: 0x400FF pixels
    huge[6 + 16 + 6] = 0x04;
    EXPECT_EQ(message(huge), "ICO: image too large (262399 x 4 pixels)");
    // Every prefix fails cleanly.
    auto good = icoFile({dibEntry(5, 3, 4), pngEntry(3, 3, clRed, 255)});
    expectEveryPrefixFailsCleanly(good, "ICO", [](const auto& part) { decodeIco(part); }, CutFiles::MayDecode);
}

}  // namespace
