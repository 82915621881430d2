#include "BmpDecoder.h"

#include "ByteReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>

namespace {

constexpr std::size_t BITMAPFILEHEADER_size = 14;
constexpr std::uint32_t BITMAPCOREHEADER_size = 12;  // OS/2 1.x
constexpr std::uint32_t BITMAPINFOHEADER_size = 40;  // Windows 3
constexpr std::uint32_t BITMAPV2INFOHEADER_size = 52;
constexpr std::uint32_t BITMAPV3INFOHEADER_size = 56;
constexpr std::uint32_t MaxInfoHeaderSize = 4096;

enum Compression : std::uint32_t {
    BI_RGB = 0,
    BI_RLE8 = 1,
    BI_RLE4 = 2,
    BI_BITFIELDS = 3,  // Huffman 1D in an OS/2 2.x header
    BI_JPEG = 4,       // RLE24 in an OS/2 2.x header
    BI_PNG = 5,
    BI_ALPHABITFIELDS = 6,
};

struct DibHeader {
    std::uint32_t size = 0;
    long long width = 0;
    long long height = 0;  // negative: rows from the top
    int bitCount = 0;
    std::uint32_t compression = BI_RGB;
    std::uint32_t sizeImage = 0;  // the pixel data's size in bytes; may be 0 when uncompressed
    std::uint32_t colorsUsed = 0;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
    bool hasMasks = false;
    bool os2 = false;
    std::size_t paletteEntrySize = 4;
};

// A colour channel given by a bit mask of any width; its values are scaled to
// 0..255 so that a 5-bit 31 becomes 255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;
    explicit Channel(std::uint32_t m) : mask(m), shift(m ? std::countr_zero(m) : 0), max(m ? m >> shift : 0) {}
    std::uint8_t operator()(std::uint32_t pixel) const {
        if (max == 0) return 0;
        std::uint64_t v = (pixel & mask) >> shift;
        return std::uint8_t((v * 255 + max / 2) / max);
    }
};

// The header's fields by its size: OS/2 1.x (12 bytes), OS/2 2.x (16 to 64
// bytes, any length: missing fields are zero), and the Windows headers from
// version 3 (40 bytes) to version 5 (124 bytes).
DibHeader readHeader(ByteReader& in) {
    DibHeader h;
    std::size_t start = in.position();
    h.size = in.u32();
    if (h.size == BITMAPCOREHEADER_size) {
        h.width = in.u16();
        h.height = in.u16();
        in.u16();  // planes
        h.bitCount = in.u16();
        h.os2 = true;
        h.paletteEntrySize = 3;
        return h;
    }
    bool windows = h.size == BITMAPINFOHEADER_size || h.size == BITMAPV2INFOHEADER_size ||
                   h.size == BITMAPV3INFOHEADER_size || h.size > 64;
    if (h.size < 16 || h.size > MaxInfoHeaderSize) in.fail("unknown header size " + std::to_string(h.size));
    ByteReader header(in.take(h.size - 4), in.format());
    auto field = [&](std::size_t offset) -> std::uint32_t {  // offset from the header start
        if (offset + 4 > h.size) return 0;
        header.seek(offset - 4);
        return header.u32();
    };
    h.width = static_cast<std::int32_t>(field(4));
    h.height = static_cast<std::int32_t>(field(8));
    header.seek(8);
    header.u16();  // planes
    h.bitCount = header.u16();
    h.compression = field(16);
    h.sizeImage = field(20);
    h.colorsUsed = field(32);
    h.os2 = !windows;
    if (windows && h.size >= BITMAPV2INFOHEADER_size) {
        h.masks = {field(40), field(44), field(48), h.size >= BITMAPV3INFOHEADER_size ? field(52) : 0};
        h.hasMasks = h.compression == BI_BITFIELDS || h.compression == BI_ALPHABITFIELDS;
    }
    in.seek(start + h.size);
    return h;
}

void checkCompression(const ByteReader& in, const DibHeader& h) {
    if (h.os2 && h.compression == 3) in.fail("Huffman-compressed images are not supported");
    if (h.os2 && h.compression == 4) in.fail("RLE24-compressed images are not supported");
    if (h.compression == BI_JPEG) in.fail("embedded JPEG images are not supported");
    if (h.compression == BI_PNG) in.fail("embedded PNG images are not supported");
    if (h.bitCount == 64) in.fail("64-bit images are not supported");
    switch (h.bitCount) {
        case 1: case 2: case 4: case 8: case 16: case 24: case 32: break;
        default: in.fail("unsupported bit depth " + std::to_string(h.bitCount));
    }
    switch (h.compression) {
        case BI_RGB: return;
        case BI_RLE8: if (h.bitCount != 8) in.fail("RLE8 needs 8 bits a pixel"); return;
        case BI_RLE4: if (h.bitCount != 4) in.fail("RLE4 needs 4 bits a pixel"); return;
        case BI_BITFIELDS:
        case BI_ALPHABITFIELDS:
            if (h.bitCount != 16 && h.bitCount != 32) in.fail("bit-field masks need 16 or 32 bits a pixel");
            return;
        default: in.fail("unknown compression " + std::to_string(h.compression));
    }
}

// Decodes RLE8 or RLE4 data straight into the picture, whose rows are from
// the top while the data's run from the bottom (or from the top, for a
// top-down header). Pixels the data never reaches keep the first palette
// colour; data that ends early, or runs past the image, simply stops.
template <typename ColorOf>
void decodeRle(std::span<const std::uint8_t> data, DecodedImage& image, bool topDown, bool fourBits, ColorOf colorOf) {
    const long long width = image.width, height = image.height;
    long long x = 0, y = 0;
    auto row = [&]() -> TColor* {
        return image.pixels.data() + std::size_t(topDown ? y : height - 1 - y) * std::size_t(width);
    };
    std::size_t p = 0;
    auto left = [&] { return data.size() - p; };
    while (left() >= 2 && y < height) {
        std::uint8_t count = data[p], value = data[p + 1];
        p += 2;
        if (count > 0) {  // a run of one index, or of two alternating nibbles
            long long end = std::min(x + count, width);
            if (x < end) {
                TColor* out = row();
                if (fourBits) {
                    TColor pair[2] = {colorOf(value >> 4), colorOf(value & 15)};
                    for (long long k = x; k < end; ++k) out[k] = pair[(k - x) % 2];
                } else {
                    std::fill(out + x, out + end, colorOf(value));
                }
            }
            x += count;
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            break;
        } else if (value == 2) {  // delta
            if (left() < 2) break;
            x += data[p];
            y += data[p + 1];
            p += 2;
        } else {  // `value` literal pixels, padded to a 16-bit boundary
            std::size_t bytes = fourBits ? (value + 1u) / 2 : value;
            if (left() < bytes) break;
            TColor* out = row();
            for (int k = 0; k < value && x + k < width; ++k) {
                std::uint8_t index = fourBits ? std::uint8_t(k % 2 == 0 ? data[p + k / 2] >> 4 : data[p + k / 2] & 15) : data[p + k];
                out[x + k] = colorOf(index);
            }
            x += value;
            p += bytes;
            if (bytes % 2 == 1 && left() > 0) ++p;  // the pad byte, when the data has it
        }
    }
}

// The masks that follow a Windows 3 header, then the palette. The palette
// may be shorter than the depth allows (colorsUsed) or longer; indices past
// its end are black. Only 256 entries can ever be used. Leaves `in` where
// the pixels start when the file does not say.
std::vector<TColor> readMasksAndPalette(ByteReader& in, DibHeader& h, std::optional<std::size_t> pixelOffset) {
    if (h.size == BITMAPINFOHEADER_size && (h.compression == BI_BITFIELDS || h.compression == BI_ALPHABITFIELDS)) {
        h.masks = {in.u32(), in.u32(), in.u32(), h.compression == BI_ALPHABITFIELDS ? in.u32() : 0};
        h.hasMasks = true;
    }
    std::size_t declared = h.colorsUsed;
    if (declared == 0 && h.bitCount <= 8) declared = std::size_t(1) << h.bitCount;
    std::size_t available = in.remaining() / h.paletteEntrySize;
    if (pixelOffset && *pixelOffset > in.position())
        available = std::min(available, (*pixelOffset - in.position()) / h.paletteEntrySize);
    std::vector<TColor> palette(h.bitCount <= 8 ? std::min({declared, std::size_t(256), available}) : 0);
    for (TColor& c : palette) {
        std::uint8_t b = in.u8(), g = in.u8(), r = in.u8();
        if (h.paletteEntrySize == 4) in.u8();
        c = rgb(r, g, b);
    }
    in.skip(std::min(in.remaining(), (declared - std::min(declared, palette.size())) * h.paletteEntrySize));
    return palette;
}

// Uncompressed rows, `stride` bytes each from offset `start` of the file, as
// stored (from the bottom unless `topDown`), into the picture's rows from
// the top.
template <typename ColorOf>
void decodeRows(std::span<const std::uint8_t> file, std::size_t start, std::size_t stride, const DibHeader& h, bool topDown,
                ColorOf colorOf, DecodedImage& image, const ReadPast& readPast) {
    const int width = image.width;
    const long long height = image.height;
    std::array<std::uint32_t, 4> masks = h.masks;
    if (!h.hasMasks) {
        if (h.bitCount == 16) masks = {0x7C00, 0x03E0, 0x001F, 0};
        if (h.bitCount == 32) masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
    if (h.bitCount == 32) image.alpha.assign(image.pixels.size(), 0);
    // Pages are handed back a few megabytes at a time.
    const long long rowsAtOnce = std::max<long long>(1, (std::size_t(4) << 20) / std::max<std::size_t>(stride, 1));

    for (long long row = 0; row < height; ++row) {
        const std::uint8_t* src = file.data() + start + stride * std::size_t(row);
        const std::size_t target = std::size_t(topDown ? row : height - 1 - row) * std::size_t(width);
        TColor* out = image.pixels.data() + target;
        switch (h.bitCount) {
            case 1: case 2: case 4: case 8: {
                const int bits = h.bitCount, perByte = 8 / bits, mask = (1 << bits) - 1;
                for (int x = 0; x < width; ++x) {
                    int shift = 8 - bits * (x % perByte + 1);
                    out[x] = colorOf(std::size_t((src[x / perByte] >> shift) & mask));
                }
                break;
            }
            case 16:
                for (int x = 0; x < width; ++x) {
                    std::uint32_t v = std::uint32_t(src[2 * x] | (src[2 * x + 1] << 8));
                    out[x] = rgb(red(v), green(v), blue(v));
                }
                break;
            case 24:
                for (int x = 0; x < width; ++x) out[x] = rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            case 32: {
                std::uint8_t* outAlpha = image.alpha.data() + target;
                for (int x = 0; x < width; ++x) {
                    std::uint32_t v = std::uint32_t(src[4 * x]) | (std::uint32_t(src[4 * x + 1]) << 8) |
                                      (std::uint32_t(src[4 * x + 2]) << 16) | (std::uint32_t(src[4 * x + 3]) << 24);
                    out[x] = rgb(red(v), green(v), blue(v));
                    outAlpha[x] = alpha(v);
                }
                break;
            }
        }
        if (readPast && (row + 1) % rowsAtOnce == 0) readPast(start + stride * std::size_t(row + 1));
    }
}

// The DIB whose info header is at `infoOffset` of the bytes `in` reads; its
// pixels at `pixelOffset` of those bytes, or right after the palette.
DibPicture decodeDibIn(ByteReader& in, std::size_t infoOffset, std::optional<std::size_t> pixelOffset, int rows,
                       const ReadPast& readPast) {
    const std::span<const std::uint8_t> file = in.whole();
    in.seek(infoOffset);
    DibHeader h = readHeader(in);
    checkCompression(in, h);
    if (h.width <= 0 || h.height == 0) in.fail("image has no pixels");
    const bool topDown = h.height < 0;
    const long long height = rows > 0 ? rows : (topDown ? -h.height : h.height);
    checkPictureSize(in.format().c_str(), h.width, height);
    const int width = int(h.width);

    const std::vector<TColor> palette = readMasksAndPalette(in, h, pixelOffset);
    const std::size_t start = pixelOffset.value_or(in.position());
    if (start > file.size()) in.fail("pixel data offset beyond end of file");
    const std::span<const std::uint8_t> data = file.subspan(start);

    // Uncompressed pixels must all be in the file: checked before the picture
    // is allocated, so that a short file claiming a large size costs nothing.
    const bool rle = h.compression == BI_RLE8 || h.compression == BI_RLE4;
    const std::uint64_t stride = (std::uint64_t(width) * std::uint64_t(h.bitCount) + 31) / 32 * 4;
    if (!rle && stride * std::uint64_t(height) > data.size()) in.fail("pixel data truncated");

    DibPicture dib;
    dib.bottomUp = !topDown;
    DecodedImage& image = dib.image;
    image.width = width;
    image.height = int(height);
    auto colorOf = [&](std::size_t index) { return index < palette.size() ? palette[index] : clBlack; };
    const std::size_t pixelCount = std::size_t(width) * std::size_t(height);
    if (rle) {
        // What the data never reaches keeps the first palette colour.
        image.pixels.assign(pixelCount, colorOf(0));
        decodeRle(data, image, topDown, h.compression == BI_RLE4, colorOf);
        // Compressed data ends where the header's size says, if it says.
        if (h.sizeImage > 0) dib.pixelDataEnd = start + h.sizeImage;
        return dib;
    }
    image.pixels.resize(pixelCount);  // every pixel is written below
    dib.pixelDataEnd = start + std::size_t(stride * std::uint64_t(height));
    decodeRows(file, start, std::size_t(stride), h, topDown, colorOf, image, readPast);
    return dib;
}

}  // namespace

DecodedImage decodeBmp(std::span<const std::uint8_t> file, const ReadPast& readPast) {
    ByteReader in(file, "BMP");
    if (file.size() < BITMAPFILEHEADER_size) in.fail("file truncated");
    if (in.u8() != 'B' || in.u8() != 'M') in.fail("not a bitmap file (no \"BM\" signature)");
    in.u32();  // bfSize: often wrong, never needed
    in.u32();  // reserved
    std::uint32_t pixelOffset = in.u32();
    if (pixelOffset > file.size()) in.fail("pixel data offset beyond end of file");
    // Some writers leave the offset at zero; the pixels then follow the palette.
    std::optional<std::size_t> offset;
    if (pixelOffset != 0) offset = pixelOffset;
    DecodedImage image = std::move(decodeDibIn(in, BITMAPFILEHEADER_size, offset, 0, readPast).image);
    image.alpha.clear();  // a bitmap file is shown without transparency
    return image;
}

DibPicture decodeDib(std::span<const std::uint8_t> dib, const std::string& format, DibLayout layout) {
    ByteReader in(dib, format);
    return decodeDibIn(in, 0, layout.pixelOffset, layout.rows, {});
}

DibSummary summariseDib(std::span<const std::uint8_t> dib, const std::string& format) {
    ByteReader in(dib, format);
    DibHeader h = readHeader(in);
    return {h.width, h.height, h.bitCount};
}
