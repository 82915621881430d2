// Decoding large bitmap files with our decoder and with Qt's reader, on the
// same bytes in the same run.

#include "BmpDecoder.h"
#include "support/BmpWriter.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int Width = 4000, Height = 3000;

std::vector<std::uint8_t> photo24() {
    Bytes pixels;
    pixels.data.reserve(std::size_t(Width) * Height * 3);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) pixels.u8(x * 7 + y).u8(x ^ y).u8(y * 3 - x);
    return bmpFile(Bytes().append(windowsHeader(40, Width, Height, 24)).append(pixels), 40);
}

// Runs of 1 to 40 pixels with a literal stretch in every row, as drawings hold.
std::vector<std::uint8_t> drawingRle8() {
    Bytes palette;
    for (int k = 0; k < 256; ++k) palette.u8(k).u8(255 - k).u8(k * 5).u8(0);
    Bytes rle;
    for (int y = 0; y < Height; ++y) {
        int x = 0;
        rle.u8(0).u8(6);  // six literal pixels
        for (int k = 0; k < 6; ++k) rle.u8(k * 40 + y);
        x += 6;
        for (int run = 1; x < Width; run = run % 40 + 1) {
            int n = std::min(run, Width - x);
            rle.u8(n).u8((x / 16 + y / 16) & 255);
            x += n;
        }
        rle.u8(0).u8(0);
    }
    rle.u8(0).u8(1);
    Bytes dib;
    dib.append(windowsHeader(40, Width, Height, 8, 1, 256)).append(palette);
    std::uint32_t offset = std::uint32_t(dib.size());
    dib.append(rle);
    return bmpFile(dib, offset);
}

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
        DecodedImage image = decodeBmp(file);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

void qt(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    for (auto _ : state) {
        QImage image;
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
        image = image.convertToFormat(QImage::Format_RGB32);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Bmp24_Ours(benchmark::State& s) { ours(s, photo()); }
void BM_Bmp24_Qt(benchmark::State& s) { qt(s, photo()); }
void BM_Rle8_Ours(benchmark::State& s) { ours(s, drawing()); }
void BM_Rle8_Qt(benchmark::State& s) { qt(s, drawing()); }
void BM_Rle8_QtAsRgb32(benchmark::State& s) { qtAsRgb32(s, drawing()); }

BENCHMARK(BM_Bmp24_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bmp24_Qt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rle8_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rle8_Qt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rle8_QtAsRgb32)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
