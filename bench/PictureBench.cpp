// Decoding large bitmap files with our decoder and with Qt's reader, on the
// same bytes in the same run; and Open Picture's photos, opened and fitted
// to the reference square, against Qt's reader decoding them in full.

#include "BmpDecoder.h"
#include "OpenPicture.h"
#include "PictureReader.h"
#include "support/PictureWriters.h"
#include "EmfDecoder.h"
#include "WmfDecoder.h"
#include "TiffDecoder.h"
#include "support/BmpWriter.h"
#include "support/FileBytes.h"
#include "support/MetafileWriter.h"
#include "support/TiffWriter.h"

#include <QImage>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

namespace {

// A row of 4000 pixels at three bytes is 12,000 bytes, already a multiple of four, so photo24()
// writes no padding between rows. A width that is not a multiple of four would need it, since
// bitmap rows end on a four-byte boundary.
constexpr int Width = 4000, Height = 3000;

std::vector<std::uint8_t> photo24() {
    Bytes pixels;
    pixels.data.reserve(std::size_t(Width) * Height * 3);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) pixels.u8(x * 7 + y).u8(x ^ y).u8(y * 3 - x);
    // With no palette at 24 bits, the pixels start right after the 40-byte header, and that is the
    // offset passed last.
    return bmpFile(Bytes().append(windowsHeader(40, Width, Height, 24)).append(pixels), 40);
}

// Runs of 1 to 40 pixels with a literal stretch in every row, as drawings hold.
std::vector<std::uint8_t> drawingRle8() {
    Bytes palette;
    // Palette entries take four bytes, the last one reserved and zero, so the 256 of them fill
    // 1024 bytes.
    for (int k = 0; k < 256; ++k) palette.u8(k).u8(255 - k).u8(k * 5).u8(0);
    Bytes rle;
    for (int y = 0; y < Height; ++y) {
        int x = 0;
        // In RLE8 a zero byte followed by a count of three or more starts literal pixels. Literal
        // stretches are padded to an even length, so six needs no padding byte, while an odd count
        // would.
        rle.u8(0).u8(6);  // six literal pixels
        for (int k = 0; k < 6; ++k) rle.u8(k * 40 + y);
        x += 6;
        // Run lengths go 1, 2, ... 40 and then back to 1, starting afresh in each row. After the
        // six literals 3994 pixels remain: four full cycles take 3280, runs 1 to 37 take 703, and
        // the next run of 38 is cut to the last 11.
        for (int run = 1; x < Width; run = run % 40 + 1) {
            int n = std::min(run, Width - x);
            // The count must stay between 1 and 255, because a zero here would be read as an
            // escape. The loop condition keeps n above zero and the cycle keeps it at 40 or less.
            rle.u8(n).u8((x / 16 + y / 16) & 255);
            x += n;
        }
        // Zero, zero ends the row; the zero, one after the loop ends the bitmap.
        rle.u8(0).u8(0);
    }
    rle.u8(0).u8(1);
    Bytes dib;
    dib.append(windowsHeader(40, Width, Height, 8, 1, 256)).append(palette);
    // Taken before the runs are appended, because it must point at the first compressed byte: 40
    // bytes of header and 1024 of palette give 1064.
    std::uint32_t offset = std::uint32_t(dib.size());
    dib.append(rle);
    return bmpFile(dib, offset);
}

// The same photograph as a TIFF, LZW-compressed, in strips.
std::vector<std::uint8_t> photoTiff() {
    // The TIFF is written to a real file and read back, all before any timing. The process id in
    // the name keeps two runs at the same time from overwriting each other's file.
    const auto path = std::filesystem::temp_directory_path() / ("bench_photo_" + std::to_string(getpid()) + ".tif");
    // Strips of 16 rows make 188 strips of the 3000 rows, the last holding only 8. The casts keep
    // the low byte: at x = 100, y = 0 the first value is 700, stored as 188, and the third is
    // -100, stored as 156.
    writeRgbTiff(path.string(), {.width = Width, .height = Height, .compression = COMPRESSION_LZW, .rowsPerStrip = 16},
                 [](int x, int y) { return std::array{std::uint8_t(x * 7 + y), std::uint8_t(x ^ y), std::uint8_t(y * 3 - x)}; });
    std::vector<std::uint8_t> bytes = readFileBytes(path.string());
    std::filesystem::remove(path);
    return bytes;
}

// A 400 x 400 placeable metafile of 10,000 drawing records: rectangles,
// ellipses, polygons and lines in changing brushes.
std::vector<std::uint8_t> busyWmf() {
    // Each round of five steps makes a brush, selects and deletes it, then draws three shapes with
    // it. So 10,000 steps give 2,000 brushes and 6,000 shapes.
    WmfWriter w;
    for (int k = 0; k < 10000; ++k) {
        // Positions stop at 379 and no shape reaches further than 20 from its position, so the
        // drawing ends at 399, inside the 400 x 400 picture.
        int x = (k * 37) % 380, y = (k * 91) % 380;
        switch (k % 5) {
            // The colour is split over two words: green and red in the first, blue in the second.
            // For k = 5000 (0x1388) that is red 0x88, green 0x13 and blue 0x38.
            case 0: w.record(META_CREATEBRUSHINDIRECT, {0, k & 0xFFFF, (k >> 4) & 0xFF, 0}); break;  // a brush in slot 0
            case 1: w.record(META_SELECTOBJECT, {0}); break;
            // Metafile records hold a box's parameters backwards: bottom, right, top, left. The
            // polygon below instead gives its point count and then each x before its y.
            case 2: w.record(META_RECTANGLE, {y + 15, x + 20, y, x}); break;
            case 3: w.record(META_ELLIPSE, {y + 18, x + 18, y, x}); break;
            case 4: w.record(META_POLYGON, {3, x, y, x + 20, y + 5, x + 8, y + 19}); break;
        }
        // Deleting frees slot 0, so the next brush created lands there again and the fixed index 0
        // in the select record stays right.
        if (k % 5 == 1) w.record(META_DELETEOBJECT, {0});  // and deleted once selected
    }
    w.objects = 2;
    return w.file(true, 400);
}

// Built on the first call and kept until the program ends. The benchmark library may call a
// benchmark function several times to settle its iteration count, and only the first call pays for
// the building, before its timed loop starts.
const std::vector<std::uint8_t>& photo() {
    static const auto bytes = photo24();
    return bytes;
}
const std::vector<std::uint8_t>& drawing() {
    static const auto bytes = drawingRle8();
    return bytes;
}

void ours(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    for (auto _ : state) {
        // The image is destroyed at the end of each round, so releasing its memory is part of the
        // measured time, as it is for Qt's image below.
        DecodedImage image = decodeBmp(file);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

void qt(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    for (auto _ : state) {
        QImage image;
        // SkipWithError marks the run as failed and stops further rounds, but it does not leave
        // the loop body: the line below still runs, on a null image.
        if (!image.loadFromData(file.data(), int(file.size()), "BMP")) state.SkipWithError("Qt could not read it");
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Qt's reader gives an 8-bit indexed image for RLE8 files; the program keeps
// every picture at 8 bits a channel, so this adds the conversion to that form.
void qtAsRgb32(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    for (auto _ : state) {
        QImage image;
        if (!image.loadFromData(file.data(), int(file.size()), "BMP")) state.SkipWithError("Qt could not read it");
        // Inside the timed loop on purpose: the conversion looks each index up in the palette and
        // grows 12 MB of indices to 48 MB of pixels.
        image = image.convertToFormat(QImage::Format_RGB32);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Bmp24_Ours(benchmark::State& s) { ours(s, photo()); }

void BM_Tiff4000x3000(benchmark::State& state) {
    static const auto file = photoTiff();
    for (auto _ : state) {
        DecodedImage image = decodeTiff(file);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

void BM_Wmf10000Records(benchmark::State& state) {
    static const auto file = busyWmf();
    for (auto _ : state) {
        DecodedImage image = decodeWmf(file);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
void BM_Bmp24_Qt(benchmark::State& s) { qt(s, photo()); }

// A photograph's smooth shading and fine detail, at the sizes cameras write.
RgbaPicture photoPixels(int width, int height) {
    // The divisions give slow ramps and detail, 0 to 16, a fine pattern on top. At x = 2400, y = 0
    // detail is 4, so the pixel is 104, 12, 60. The remainders matter at the far edge: 5999 / 24 +
    // 16 can reach 265, too much for a byte.
    return pictureOf(width, height, [](int x, int y) {
        const int detail = (x * 7 + y * 13) % 17;
        return std::array{(x / 24 + detail) % 256, (y / 16 + detail * 3) % 256, ((x + y) / 40) % 256, 255};
    });
}
const std::vector<std::uint8_t>& cameraJpeg() {
    static const auto bytes = jpegBytes(photoPixels(6000, 4000), false, JpegSettings::Camera);
    return bytes;
}
const std::vector<std::uint8_t>& largePng() {
    static const auto bytes = pngBytes(photoPixels(4000, 3000));
    return bytes;
}

// Opens the bytes inside this process, so the difference from throughTheReader() is the cost of
// the child process, the file and the pipe. Row 200 is the middle of the 400 rows asked for.
void openedAndFitted(benchmark::State& state, const char* extension, const std::vector<std::uint8_t>& file) {
    for (auto _ : state) {
        PixelBuffer view = openPictureBytes(extension, file, 400, 400);
        benchmark::DoNotOptimize(view.row(200));
    }
}
void qtFullDecode(benchmark::State& state, const char* format, const std::vector<std::uint8_t>& file) {
    for (auto _ : state) {
        QImage image;
        if (!image.loadFromData(file.data(), int(file.size()), format)) state.SkipWithError("Qt could not read it");
        benchmark::DoNotOptimize(image.constBits());
    }
}
// As the program opens a file: the picture reader started, reading the file
// where it lies, and its fitted bitmap handed back through a pipe.
void throughTheReader(benchmark::State& state, const char* extension, const std::vector<std::uint8_t>& file) {
    const auto path = std::filesystem::temp_directory_path() / ("bench_open_" + std::to_string(getpid()) + "." + extension);
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the first child opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    const PictureReader reader{PICTURE_READER, {}};
    for (auto _ : state) {
        PixelBuffer view = openPictureInChild(reader, PictureRequest::ofFile(path.string(), 400, 400));
        benchmark::DoNotOptimize(view.row(200));
    }
    // Removed only after the loop, because every round opens the file again.
    std::filesystem::remove(path);
}
void BM_Jpeg6000x4000_OpenedAndFitted(benchmark::State& s) { openedAndFitted(s, "jpg", cameraJpeg()); }
void BM_Jpeg6000x4000_ThroughTheReader(benchmark::State& s) { throughTheReader(s, "jpg", cameraJpeg()); }
void BM_Png4000x3000_ThroughTheReader(benchmark::State& s) { throughTheReader(s, "png", largePng()); }
// Wall-clock time is needed here: the decoding runs in a child process, whose processor time is
// not counted in this one's.
BENCHMARK(BM_Jpeg6000x4000_ThroughTheReader)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Png4000x3000_ThroughTheReader)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_Jpeg6000x4000_QtFullDecode(benchmark::State& s) { qtFullDecode(s, "JPEG", cameraJpeg()); }
void BM_Png4000x3000_OpenedAndFitted(benchmark::State& s) { openedAndFitted(s, "png", largePng()); }
void BM_Png4000x3000_QtFullDecode(benchmark::State& s) { qtFullDecode(s, "PNG", largePng()); }
BENCHMARK(BM_Jpeg6000x4000_OpenedAndFitted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jpeg6000x4000_QtFullDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png4000x3000_OpenedAndFitted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png4000x3000_QtFullDecode)->Unit(benchmark::kMillisecond);
void BM_Rle8_Ours(benchmark::State& s) { ours(s, drawing()); }
void BM_Rle8_Qt(benchmark::State& s) { qt(s, drawing()); }
void BM_Rle8_QtAsRgb32(benchmark::State& s) { qtAsRgb32(s, drawing()); }

BENCHMARK(BM_Bmp24_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bmp24_Qt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rle8_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rle8_Qt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rle8_QtAsRgb32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tiff4000x3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wmf10000Records)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
