// Open Picture: every format it reads, fitted to the reference square, and
// the files it must refuse. The files are written by each format's own
// library (support/PictureWriters.h).

#include "JpegDecoder.h"
#include "OpenPicture.h"
#include "PictureError.h"
#include "SquareFit.h"
#include "support/DecodeErrors.h"
#include "support/HostilePictures.h"
#include "support/PictureWriters.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;

// 400 x 200: red on the left half, blue on the right, opaque.
RgbaPicture halves() {
    return pictureOf(400, 200, [](int x, int) { return x < 200 ? std::array{255, 0, 0, 255} : std::array{0, 0, 255, 255}; });
}

const char* const HalvesSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20'>"
    "<rect width='20' height='20' fill='#ff0000'/><rect x='20' width='20' height='20' fill='#0000ff'/></svg>";

struct Format {
    const char* extension;
    std::function<Bytes()> bytes;
    int tolerance;  // levels a channel may be off: JPEG is lossy
};

// Test names and failures name the format by its extension.
void PrintTo(const Format& format, std::ostream* out) { *out << format.extension; }

class OpensEveryFormat : public testing::TestWithParam<Format> {};

// Fitted, the halves fill 200 x 100 pixels centred in a 400 x 400 view:
// red on columns 100 to 199, blue on 200 to 299, rows 150 to 249, white round them.
TEST_P(OpensEveryFormat, FittedToTheSquare) {
    const Format& format = GetParam();
    const std::string path = writeScratchFile(std::string("halves.") + format.extension, format.bytes());
    const PixelBuffer view = openPicture(path, 400, 400);
    auto near = [&](TColor got, TColor want) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > format.tolerance) return false;
        return true;
    };
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            if (format.tolerance && (x >= 196 && x < 204)) continue;  // JPEG rings at the edge between the halves
            const bool inside = x >= 100 && x < 300 && y >= 150 && y < 250;
            const TColor want = !inside ? clWhite : x < 200 ? clRed : clBlue;
            ASSERT_TRUE(near(view.pixel(x, y), want)) << format.extension << " at " << x << ", " << y << ": " << std::hex
                                                      << view.pixel(x, y);
        }
}

INSTANTIATE_TEST_SUITE_P(Formats, OpensEveryFormat,
                         testing::Values(Format{"png", [] { return pngBytes(halves()); }, 0},
                                         Format{"jpg", [] { return jpegBytes(halves()); }, 3},
                                         Format{"jpeg", [] { return jpegBytes(halves(), true); }, 3},
                                         Format{"gif", [] { return gifBytes(halves()); }, 0},
                                         Format{"webp", [] { return webpBytes(halves()); }, 0},
                                         Format{"svg", [] { return Bytes(HalvesSvg, HalvesSvg + std::strlen(HalvesSvg)); }, 0}),
                         [](const testing::TestParamInfo<Format>& info) { return std::string(info.param.extension); });

// A picture whose longer side is already the square's goes in pixel for pixel.
TEST(OpenPicture, PutsAPictureOfTheSquaresSizeInPixelForPixel) {
    const RgbaPicture picture = pictureOf(150, 200, [](int x, int y) { return std::array{x, y, (x * y) % 256, 255}; });
    const PixelBuffer view = openPicture(writeScratchFile("exact.png", pngBytes(picture)), 400, 400);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 150; ++x)
            ASSERT_EQ(view.pixel(125 + x, 100 + y), rgb(std::uint8_t(x), std::uint8_t(y), std::uint8_t((x * y) % 256)));
    EXPECT_EQ(view.pixel(124, 100), clWhite);
    EXPECT_EQ(view.pixel(275, 100), clWhite);
}

// GIF: the first frame on its logical screen, its transparent color and
// what it does not cover white; rows of an interlaced frame in their places.
TEST(OpenPicture, ReadsAGifsFirstFrameOnItsScreen) {
    RgbaPicture frame = pictureOf(100, 200, [](int x, int y) {
        if (x < 10) return std::array{0, 0, 0, 0};  // transparent
        return y % 2 ? std::array{0, 128, 0, 255} : std::array{255, 0, 0, 255};
    });
    const PixelBuffer view = openPicture(writeScratchFile("frame.gif", gifBytes(frame, true, 200, 200, 100, 0)), 400, 400);
    EXPECT_EQ(view.pixel(150, 150), clWhite);  // left of the frame
    EXPECT_EQ(view.pixel(205, 150), clWhite);  // its transparent columns
    EXPECT_EQ(view.pixel(250, 150), rgb(255, 0, 0));
    EXPECT_EQ(view.pixel(250, 151), rgb(0, 128, 0));
}

// A large photo is decoded at a reduced scale, never in full: 3200 x 1600
// at an eighth is 400 x 200, still more than the square needs.
TEST(OpenPicture, DecodesALargeJpegAtAReducedScale) {
    const Bytes photo = jpegBytes(pictureOf(3200, 1600, [](int x, int) {
        return x < 1600 ? std::array{255, 0, 0, 255} : std::array{0, 0, 255, 255};
    }));
    const DecodedImage reduced = decodeJpeg(photo, FittedSide);
    EXPECT_EQ(reduced.width, 400);
    EXPECT_EQ(reduced.height, 200);
    EXPECT_EQ(decodeJpeg(photo).width, 3200);
    // 1700 x 900 at 1/8 would be 213 x 113, too small across: it needs 2/8.
    const DecodedImage odd = decodeJpeg(jpegBytes(pictureOf(1700, 900, [](int, int) { return std::array{9, 9, 9, 255}; })), 250);
    EXPECT_EQ(odd.width, 425);
}

// Bytes with a PNG chunk's fields patched and its CRC made right again, so
// that only what the fields say is wrong.
Bytes withPngSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) png[at + std::size_t(k)] = std::uint8_t(v >> (24 - 8 * k));
    };
    put(16, width);  // IHDR's data starts at byte 16, after the signature, length and type
    put(20, height);
    put(29, std::uint32_t(crc32(0, &png[12], 17)));  // over the type and the 13 data bytes
    return png;
}

TEST(OpenPicture, RefusesBrokenAndHostileFiles) {
    const Bytes png = pngBytes(halves());
    const Bytes jpeg = jpegBytes(halves());
    struct Case {
        const char* name;
        Bytes bytes;
        const char* messageStart;
    };
    const Case cases[] = {
        {"cut.png", Bytes(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2)), "PNG: "},
        {"cut.jpg", Bytes(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(jpeg.size() / 2)), "JPEG: Premature end of JPEG file"},
        {"bomb.png", withPngSize(png, 30000, 30000), "PNG: image too large (30000 x 30000 pixels)"},
        {"bomb.gif", gifBytes(pictureOf(2, 2, [](int, int) { return std::array{1, 2, 3, 255}; }), false, 60000, 60000),
         "GIF: image too large (60000 x 60000 pixels)"},
        {"cut.gif", Bytes(10, 'G'), "GIF: "},
        {"cut.webp", Bytes(12, 'R'), "WebP: "},
        {"broken.svg", Bytes{'<', 's', 'v', 'g'}, "SVG: "},
        {"empty.jpg", Bytes{}, "JPEG: "},
        {"picture.xyz", png, "Unknown picture file extension (.xyz)"},
    };
    for (const Case& c : cases) {
        const std::string path = writeScratchFile(c.name, c.bytes);
        const std::string message = errorOf([&] { openPicture(path, 400, 400); });
        EXPECT_EQ(message.rfind(c.messageStart, 0), 0u) << c.name << ": " << message;
    }
    // Every prefix of a small PNG, JPEG, GIF and WebP fails cleanly, naming
    // its format. A PNG, GIF or JPEG cut only after its last pixel (in the
    // PNG's end chunk, the GIF's trailer, the JPEG's end marker) still holds
    // the whole picture.
    const RgbaPicture small = pictureOf(9, 7, [](int x, int y) { return std::array{x * 20, y * 30, 90, 255}; });
    expectEveryPrefixFailsCleanly(webpBytes(small), "WebP", [](const Bytes& b) { openPictureBytes("webp", b, 400, 400); });
    auto decodesOnlyWhole = [](const Bytes& file, const char* extension, std::size_t tail) {
        for (std::size_t n = 0; n + tail < file.size(); ++n) {
            const Bytes prefix(file.begin(), file.begin() + std::ptrdiff_t(n));
            EXPECT_NE(errorOf([&] { openPictureBytes(extension, prefix, 400, 400); }), "(decoded)") << extension << ", " << n;
        }
    };
    const Bytes smallPng = pngBytes(small);
    decodesOnlyWhole(smallPng, "png", 12);  // IEND, an empty chunk
    expectEveryPrefixFailsCleanly(smallPng, "PNG", [](const Bytes& b) { openPictureBytes("png", b, 400, 400); }, CutFiles::MayDecode);
    decodesOnlyWhole(jpegBytes(small), "jpg", 2);
    expectEveryPrefixFailsCleanly(jpegBytes(small), "JPEG", [](const Bytes& b) { openPictureBytes("jpg", b, 400, 400); },
                                  CutFiles::MayDecode);
    const Bytes gif = gifBytes(small);
    decodesOnlyWhole(gif, "gif", 12);
    expectEveryPrefixFailsCleanly(gif, "GIF", [](const Bytes& b) { openPictureBytes("gif", b, 400, 400); }, CutFiles::MayDecode);
}

// The largest resident size this process has had since the count was reset.
std::size_t peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::size_t(std::atoll(line.c_str() + 6)) * 1024;
    return 0;
}
void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A GIF whose screen and first frame are patched to claim width x height.
Bytes withGifSize(Bytes gif, std::uint16_t width, std::uint16_t height) {
    auto put = [&](std::size_t at, std::uint16_t v) {
        gif[at] = std::uint8_t(v);
        gif[at + 1] = std::uint8_t(v >> 8);
    };
    put(6, width);
    put(8, height);
    std::size_t at = 13 + ((gif[10] & 0x80) ? 3u << ((gif[10] & 7) + 1) : 0u);
    while (gif[at] == 0x21) {  // extensions, each a label and sub-blocks
        at += 2;
        while (gif[at] != 0) at += gif[at] + 1u;
        ++at;
    }
    put(at + 5, width);  // the image descriptor: separator, left, top, width, height
    put(at + 7, height);
    return gif;
}

// A lossless WebP whose header claims width x height; `cut` bytes are left off its end.
Bytes withWebpSize(Bytes webp, std::uint32_t width, std::uint32_t height, std::size_t cut = 0) {
    const std::uint32_t bits = (width - 1) | (height - 1) << 14 | (std::uint32_t(webp[21] | webp[22] << 8 | webp[23] << 16 | webp[24] << 24) & 0xF0000000u);
    for (int k = 0; k < 4; ++k) webp[21 + std::size_t(k)] = std::uint8_t(bits >> (8 * k));
    webp.resize(webp.size() - cut);
    return webp;
}

// A JPEG whose frame header claims width x height.
Bytes withJpegSize(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
    for (std::size_t at = 2; at + 9 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)) {
            jpeg[at + 5] = std::uint8_t(height >> 8);
            jpeg[at + 6] = std::uint8_t(height);
            jpeg[at + 7] = std::uint8_t(width >> 8);
            jpeg[at + 8] = std::uint8_t(width);
            break;
        }
    return jpeg;
}

// Files of a few dozen bytes that claim 64 megapixels are refused on their
// cut data before the picture's memory is had, or with that memory left
// unwritten; either way the process never grows by the picture's 256 MB.
TEST(OpenPicture, TinyFilesClaimingHugePicturesCostNoPictureMemory) {
    const RgbaPicture tiny = pictureOf(2, 2, [](int x, int y) { return std::array{x * 99, y * 99, 7, 255}; });
    const struct {
        const char* extension;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"png", withPngSize(pngBytes(tiny), 8192, 8192), "PNG: image data cut short"},
        {"gif", withGifSize(gifBytes(tiny), 8192, 8192), "GIF: image data cut short"},
        {"webp", withWebpSize(webpBytes(tiny), 8192, 8192), "WebP: cannot decode the picture (damaged or cut short)"},
        {"webp", withWebpSize(webpBytes(tiny), 8192, 8192, 3), "WebP: the file is cut short"},
        {"jpg", withJpegSize(jpegBytes(tiny, true), 65500, 65500), "JPEG: progressive picture too large to decode (65500 \u00D7 65500)"},
        {"jpg", withJpegSize(jpegBytes(tiny), 30000, 30000), "JPEG: picture too large to decode (30000 \u00D7 30000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_LT(c.bytes.size(), 1000u);
        resetPeakResident();
        const std::size_t before = peakResidentBytes();
        EXPECT_EQ(errorOf([&] { openPictureBytes(c.extension, c.bytes, 400, 400); }), c.message);
        EXPECT_LT(peakResidentBytes(), before + (std::size_t(64) << 20));
    }
}

// A progressive JPEG's scans are counted as they arrive, and so is their
// work: a pass over every pixel each.
TEST(OpenPicture, RefusesProgressiveJpegsWithTooManyScansOrTooMuchScanWork) {
    EXPECT_EQ(errorOf([] { openPictureBytes("jpg", progressiveJpeg(64, 64, 300), 400, 400); }), "JPEG: more than 256 scans");
    EXPECT_EQ(errorOf([] { openPictureBytes("jpg", progressiveJpeg(64, 64, 256), 400, 400).width(); }), "(decoded)");
    EXPECT_EQ(errorOf([] { openPictureBytes("jpg", progressiveJpeg(15800, 3950, 256), 400, 400); }),
              "JPEG: too much work in the scans of a picture this large (35 scans of 15800 \u00D7 3950)");
}

TEST(OpenPicture, RefusesAPathThatIsNotARegularFile) {
    const std::filesystem::path folder = scratchFolder() / "folder.png";
    std::filesystem::create_directories(folder);
    const std::string message = errorOf([&] { openPicture(folder.string(), 400, 400); });
    EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
    EXPECT_NE(message.find("folder"), std::string::npos) << message;
}

}  // namespace
