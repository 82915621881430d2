// Bitmap files of every kind the decoder reads, and files that lie or stop
// short, each made in the test from a few bytes.

#include "BmpDecoder.h"
#include "PictureError.h"
#include "support/BmpWriter.h"
#include "support/DecodeErrors.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks decodeBmp against a table in which each case holds a recipe for a file and either the
// pixels or the message it must give. The helpers lay the file out as header, then palette or
// masks, then pixel data; the recipes are lambdas, so a file is built afresh when a test asks for
// it. One test runs once per case and compares the outcome, the other cuts the files of the
// decodable cases short. Colours are TColor values with red in the low byte, while a palette in
// the file starts with blue.
constexpr TColor R = clRed, G = 0x00FF00, B = clBlue, W = clWhite, K = clBlack;

// A case is either a picture or a failure. With error null, pixels must hold width * height
// colours, since the test indexes it by those sizes; with error set, the sizes and pixels are not
// looked at.
struct BmpCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> file;
    int width = 0, height = 0;
    std::vector<TColor> pixels;  // rows from the top
    const char* error = nullptr;  // expected message instead
};

// Pixel data for a DIB: header, then the parts that follow it.
std::vector<std::uint8_t> withPixels(const Bytes& header, const Bytes& palette, const Bytes& pixels) {
    Bytes dib;
    dib.append(header).append(palette);
    // Taken before the pixels are appended, so it counts just the header and what follows it: 40 +
    // 2 * 4 = 48 for a 40-byte header with two four-byte palette entries.
    std::uint32_t offset = std::uint32_t(dib.size());
    dib.append(pixels);
    return bmpFile(dib, offset);
}

// Writes each colour as blue, green, red and a zero byte; with quads false the zero is left out,
// giving the three-byte entries that the OS/2 core header case uses.
Bytes bgrPalette(std::initializer_list<TColor> colours, bool quads = true) {
    Bytes p;
    for (TColor c : colours) {
        p.u8(blueOf(c)).u8(greenOf(c)).u8(redOf(c));
        if (quads) p.u8(0);
    }
    return p;
}

// 2 x 2, 24 bits, rows from the bottom: bottom row red, green; top row blue, white.
Bytes twoByTwo24() { return Bytes().bytes({0, 0, 255, 0, 255, 0, 0, 0}).bytes({255, 0, 0, 255, 255, 255, 0, 0}); }

// Rows are stored from the bottom unless the height is negative, so the same 2 x 2 data gives B W
// over R G at height 2 and R G over B W at height -2. Sixteen bits without masks are 5-5-5: 0x0200
// is green 16 of 31, and 16 * 255 / 31 = 131.6 rounds to 132. The height INT32_MIN has no positive
// counterpart in 32 bits, yet its message must give 2147483648.
const BmpCase Cases[] = {
    {"Windows3_24bit_bottomUp", [] { return withPixels(windowsHeader(40, 2, 2, 24), {}, twoByTwo24()); }, 2, 2, {B, W, R, G}},
    {"Windows3_24bit_topDown", [] { return withPixels(windowsHeader(40, 2, -2, 24), {}, twoByTwo24()); }, 2, 2, {R, G, B, W}},
    {"OneBit_RowsPaddedToFourBytes",
     [] { return withPixels(windowsHeader(40, 10, 1, 1), bgrPalette({K, W}), Bytes().bytes({0b10110000, 0b01000000, 0, 0})); },
     10, 1, {W, K, W, W, K, K, K, K, K, W}},
    {"TwoBit",
     [] { return withPixels(windowsHeader(40, 4, 1, 2), bgrPalette({K, R, G, B}), Bytes().bytes({0b00011011, 0, 0, 0})); },
     4, 1, {K, R, G, B}},
    {"FourBit_ShortPaletteLeavesBlack",
     [] { return withPixels(windowsHeader(40, 3, 1, 4, 0, 2), bgrPalette({R, G}), Bytes().bytes({0x01, 0x50, 0, 0})); },
     3, 1, {R, G, K}},
    {"EightBit_PaletteLongerThan256",
     [] {
         // Two real entries and 298 zero ones make the 300 that the header declares. The pixels
         // start after all 300, 1200 bytes on, so a decoder that assumed at most 256 entries when
         // finding them would read zeros.
         Bytes palette = bgrPalette({R, G});
         palette.zeros(4 * 298);
         return withPixels(windowsHeader(40, 2, 1, 8, 0, 300), palette, Bytes().bytes({1, 0, 0, 0}));
     },
     2, 1, {G, R}},
    {"Sixteen_Default555_ScalesToFullRange",
     [] { return withPixels(windowsHeader(40, 2, 1, 16), {}, Bytes().u16(0x7C00).u16(0x0200)); }, 2, 1, {R, rgb(0, 132, 0)}},
    {"Sixteen_Bitfields565",
     [] {
         // The masks follow the 40-byte header where a palette would, so they go in as the palette
         // and the pixel offset skips them.
         Bytes masks = Bytes().u32(0xF800).u32(0x07E0).u32(0x001F);
         return withPixels(windowsHeader(40, 2, 1, 16, 3), masks, Bytes().u16(0x07E0).u16(0x001F));
     },
     2, 1, {G, B}},
    {"ThirtyTwo_TenBitMasks",
     [] {
         // In 0x000801FF green is 512 and blue 511 of 1023. Scaled to 255 these are 127.6 and
         // 127.4, so the neighbouring values must come out as 128 and 127.
         Bytes masks = Bytes().u32(0x3FF00000).u32(0x000FFC00).u32(0x000003FF);
         return withPixels(windowsHeader(40, 2, 1, 32, 3), masks, Bytes().u32(0x3FF00000).u32(0x000801FF));
     },
     2, 1, {R, rgb(0, 128, 127)}},
    {"ThirtyTwo_AlphaBitfields",
     [] {
         // Compression 6 brings a fourth mask, for alpha. The pixel's alpha is 0x80, and the
         // expected blue is still full: alpha neither dims nor blends the colour.
         Bytes masks = Bytes().u32(0xFF).u32(0xFF00).u32(0xFF0000).u32(0xFF000000);
         return withPixels(windowsHeader(40, 1, 1, 32, 6), masks, Bytes().u32(0x80FF0000));
     },
     1, 1, {B}},
    {"ThirtyTwo_Rgb", [] { return withPixels(windowsHeader(40, 2, 1, 32), {}, Bytes().u32(0xFF0000).u32(0x00FFFFFF)); }, 2, 1, {R, W}},
    {"V2Header_MasksInHeader",
     [] { return withPixels(windowsHeader(52, 1, 1, 16, 3, 0, {0x000F, 0x00F0, 0x0F00}), {}, Bytes().u16(0x000F).u16(0)); },
     1, 1, {R}},
    {"V3Header",
     [] { return withPixels(windowsHeader(56, 1, 1, 16, 3, 0, {0x000F, 0x00F0, 0x0F00, 0xF000}), {}, Bytes().u16(0x00F0).u16(0)); },
     1, 1, {G}},
    {"V4Header",
     [] { return withPixels(windowsHeader(108, 1, 1, 16, 3, 0, {0x000F, 0x00F0, 0x0F00, 0xF000}), {}, Bytes().u16(0x0F00).u16(0)); },
     1, 1, {B}},
    {"V5Header_24bit", [] { return withPixels(windowsHeader(124, 2, 2, 24), {}, twoByTwo24()); }, 2, 2, {B, W, R, G}},
    {"Os2Core_8bit_TriplePalette",
     [] { return withPixels(coreHeader(2, 1, 8), bgrPalette({R, G, B}, false).zeros(3 * 253), Bytes().bytes({2, 0, 0, 0})); },
     2, 1, {B, R}},
    {"Os2v2_16ByteHeader_24bit", [] { return withPixels(os2Header(16, 2, 2, 24), {}, twoByTwo24()); }, 2, 2, {B, W, R, G}},
    {"Os2v2_64ByteHeader_4bit",
     [] { return withPixels(os2Header(64, 2, 1, 4), bgrPalette({W, B}).zeros(4 * 14), Bytes().bytes({0x10, 0, 0, 0})); },
     2, 1, {B, W}},
    {"Rle8_DeltaAndEarlyEnd",
     [] {
         // 4 x 3. Bottom row: two of index 1, then delta (1, 1) to x = 3 of the
         // middle row, one of index 2; then the data stops.
         Bytes rle = Bytes().bytes({2, 1, 0, 2, 1, 1, 1, 2});
         // Pixels that the data skips or never reaches are expected in palette entry 0, white
         // here. Stopping without an end marker is no error for run-length data, unlike
         // uncompressed pixels cut short.
         return withPixels(windowsHeader(40, 4, 3, 8, 1), bgrPalette({W, R, G}), rle);
     },
     4, 3, {W, W, W, W, W, W, W, G, R, R, W, W}},
    {"Rle8_AbsoluteRunAndEndOfLine",
     [] {
         Bytes rle = Bytes().bytes({0, 3, 1, 2, 1, 0, 0, 0, 1, 2, 0, 1});  // literal 1 2 1 (padded), end of line, one 2, end
         return withPixels(windowsHeader(40, 3, 2, 8, 1), bgrPalette({W, R, G}), rle);
     },
     3, 2, {G, W, W, R, G, R}},
    {"Rle4_AlternatingRunAndOddLiteral",
     [] {
         // A run alternates the two halves of its byte, high half first. The literal's three
         // indices fill two bytes, already an even count, so no padding follows it as it does in
         // the RLE8 case.
         Bytes rle = Bytes().bytes({3, 0x12, 0, 0, 0, 3, 0x21, 0x20, 0, 1});  // run 1 2 1; eol; literal 2 1 2; end
         return withPixels(windowsHeader(40, 3, 2, 4, 2), bgrPalette({W, R, G}), rle);
     },
     3, 2, {G, R, G, R, G, R}},
    {"Rle8_RunsPastTheImageAreClipped",
     [] {
         // The run of 9 fills the two pixels and must not wrap; the delta then moves 200 right and
         // 200 up, where the run of 5 must write nothing.
         Bytes rle = Bytes().bytes({9, 1, 0, 2, 200, 200, 5, 2, 0, 1});
         return withPixels(windowsHeader(40, 2, 1, 8, 1), bgrPalette({W, R, G}), rle);
     },
     2, 1, {R, R}},

    {"Error_TooShortForFileHeader", [] { return std::vector<std::uint8_t>{'B', 'M', 1, 2, 3}; }, 0, 0, {}, "BMP: file truncated"},
    {"Error_NoSignature", [] { auto f = withPixels(windowsHeader(40, 2, 2, 24), {}, twoByTwo24()); f[0] = 'X'; return f; },
     0, 0, {}, "BMP: not a bitmap file (no \"BM\" signature)"},
    {"Error_OffsetBeyondEnd",
     [] { return bmpFile(Bytes().append(windowsHeader(40, 2, 2, 24)).append(twoByTwo24()), 5000, true); }, 0, 0, {},
     "BMP: pixel data offset beyond end of file"},
    {"Error_PixelsTruncated",
     [] { auto f = withPixels(windowsHeader(40, 2, 2, 24), {}, twoByTwo24()); f.resize(f.size() - 3); return f; }, 0, 0, {},
     "BMP: pixel data truncated"},
    {"Error_HeaderTruncated", [] { auto f = bmpFile(windowsHeader(40, 2, 2, 24), 0, true); f.resize(30); return f; }, 0, 0, {},
     "BMP: file truncated"},
    {"Error_OffsetPastATruncatedHeader", [] { auto f = withPixels(windowsHeader(40, 2, 2, 24), {}, {}); f.resize(30); return f; },
     0, 0, {}, "BMP: pixel data offset beyond end of file"},
    {"Error_ZeroWidth", [] { return withPixels(windowsHeader(40, 0, 2, 24), {}, twoByTwo24()); }, 0, 0, {}, "BMP: image has no pixels"},
    {"Error_NegativeWidth", [] { return withPixels(windowsHeader(40, -2, 2, 24), {}, twoByTwo24()); }, 0, 0, {}, "BMP: image has no pixels"},
    {"Error_ZeroHeight", [] { return withPixels(windowsHeader(40, 2, 0, 24), {}, twoByTwo24()); }, 0, 0, {}, "BMP: image has no pixels"},
    {"Error_HugeBothWays", [] { return withPixels(windowsHeader(40, 100000, 100000, 24), {}, twoByTwo24()); }, 0, 0, {},
     "BMP: image too large (100000 x 100000 pixels)"},
    {"Error_HugeHeightTopDown", [] { return withPixels(windowsHeader(40, 1, INT32_MIN, 24), {}, twoByTwo24()); }, 0, 0, {},
     "BMP: image too large (1 x 2147483648 pixels)"},
    {"Error_OneSideTooLong", [] { return withPixels(windowsHeader(40, 20000, 1, 1), {}, twoByTwo24()); }, 0, 0, {},
     "BMP: image too large (20000 x 1 pixels)"},
    {"Error_UnknownHeaderSize", [] { return withPixels(Bytes().u32(8).u32(0), {}, {}); }, 0, 0, {}, "BMP: unknown header size 8"},
    {"Error_HeaderSizeBeyondFile", [] { return withPixels(Bytes().u32(3000).u32(0), {}, {}); }, 0, 0, {}, "BMP: file truncated"},
    {"Error_OddDepth", [] { return withPixels(windowsHeader(40, 2, 2, 3), {}, twoByTwo24()); }, 0, 0, {}, "BMP: unsupported bit depth 3"},
    {"Error_64Bit", [] { return withPixels(windowsHeader(40, 2, 2, 64), {}, twoByTwo24()); }, 0, 0, {},
     "BMP: 64-bit images are not supported"},
    {"Error_Jpeg", [] { return withPixels(windowsHeader(40, 2, 2, 0, 4), {}, {}); }, 0, 0, {}, "BMP: embedded JPEG images are not supported"},
    {"Error_Png", [] { return withPixels(windowsHeader(40, 2, 2, 0, 5), {}, {}); }, 0, 0, {}, "BMP: embedded PNG images are not supported"},
    {"Error_Os2Huffman", [] { return withPixels(os2Header(64, 8, 1, 1, 3), {}, {}); }, 0, 0, {},
     "BMP: Huffman-compressed images are not supported"},
    {"Error_Rle8WithFourBits", [] { return withPixels(windowsHeader(40, 2, 2, 4, 1), {}, {}); }, 0, 0, {}, "BMP: RLE8 needs 8 bits a pixel"},
    {"Error_UnknownCompression", [] { return withPixels(windowsHeader(40, 2, 2, 24, 77), {}, {}); }, 0, 0, {},
     "BMP: unknown compression 77"},
};

class BmpDecoding : public testing::TestWithParam<BmpCase> {};

TEST_P(BmpDecoding, GivesThePixelsOrTheError) {
    const BmpCase& c = GetParam();
    // Built outside errorOf, so that an exception from the recipe is not taken for the decoder's.
    std::vector<std::uint8_t> file = c.file();
    if (c.error) {
        EXPECT_EQ(errorOf([&] { decodeBmp(file); }), c.error);
        return;
    }
    DecodedImage image = decodeBmp(file);
    // Sizes are asserted, not just expected: the loop below indexes image.pixels by the case's
    // sizes and could run past a smaller picture.
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            EXPECT_EQ(image.pixels[std::size_t(y * c.width + x)], c.pixels[std::size_t(y * c.width + x)])
                << "pixel (" << x << "," << y << ") " << std::hex << image.pixels[std::size_t(y * c.width + x)];
}

// The case's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, BmpDecoding, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<BmpCase>& info) { return std::string(info.param.name); });

// Every prefix of valid files must fail cleanly or decode, never read past the end.
TEST(BmpDecoding, EveryTruncationOfEveryValidCaseFailsCleanly) {
    // A cut file may still decode, because run-length data can end early, as in
    // Rle8_DeltaAndEarlyEnd; hence MayDecode.
    for (const BmpCase& c : Cases)
        if (!c.error) expectEveryPrefixFailsCleanly(c.file(), "BMP", [](const auto& part) { decodeBmp(part); }, CutFiles::MayDecode);
}

}  // namespace
