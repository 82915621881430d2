#include "PngDecoder.h"

#include "PictureError.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Deflate makes at most 1,032 bytes of 258 + 4 bits' worth of code: a
// picture's rows cannot come from fewer compressed bytes than their size
// over that. The IDAT chunks' sizes are added up as the file gives them, so
// that a file cut short, however large the picture it claims, is refused
// before the picture's memory is had.
constexpr std::uint64_t DeflateMostRatio = 1032;

std::uint32_t bigEndian(const std::uint8_t* p) { return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3]; }

std::uint64_t compressedImageBytes(std::span<const std::uint8_t> bytes) {
    std::uint64_t total = 0;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint64_t length = bigEndian(&bytes[at]);
        if (std::memcmp(&bytes[at + 4], "IDAT", 4) == 0) total += std::min<std::uint64_t>(length, bytes.size() - at - 12);
        at += 12 + std::size_t(std::min<std::uint64_t>(length, bytes.size()));
    }
    return total;
}

}  // namespace

bool isPng(std::span<const std::uint8_t> bytes) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

RgbaImage decodePngRgba(std::span<const std::uint8_t> bytes, const char* format) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    // libpng's reading state goes however this ends, a picture too large included.
    struct FreeAtEnd {
        png_image& png;
        ~FreeAtEnd() { png_image_free(&png); }
    } freeAtEnd{png};
    auto fail = [&](const std::string& what) {
        throw EInvalidGraphic(std::string(format) + ": " + what + (png.message[0] ? std::string(": ") + png.message : ""));
    };
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) fail("cannot read the PNG image");
    checkPictureSize(format, png.width, png.height);
    // One bit a pixel and a filter byte a row is the least any PNG's rows hold.
    const std::uint64_t leastRows = std::uint64_t(png.height) * (1 + (std::uint64_t(png.width) + 7) / 8);
    if (compressedImageBytes(bytes) * DeflateMostRatio < leastRows) fail("image data cut short");
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image{int(png.width), int(png.height), {}};
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) fail("cannot read the PNG image");
    return image;
}

DecodedImage decodePng(std::span<const std::uint8_t> bytes, const char* format) {
    const RgbaImage decoded = decodePngRgba(bytes, format);
    return decodedImageOfRgba(decoded.width, decoded.height, decoded.rgba.data(), true);
}

std::vector<std::uint8_t> encodePng(const DecodedImage& picture) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(picture.width);
    png.height = png_uint_32(picture.height);
    const bool alpha = !picture.alpha.empty();
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const std::size_t channels = alpha ? 4 : 3;
    std::vector<std::uint8_t> samples(picture.pixels.size() * channels);
    for (std::size_t k = 0; k < picture.pixels.size(); ++k) {
        const TColor c = picture.pixels[k];
        std::uint8_t* p = &samples[k * channels];
        p[0] = std::uint8_t(c & 0xFF);
        p[1] = std::uint8_t((c >> 8) & 0xFF);
        p[2] = std::uint8_t((c >> 16) & 0xFF);
        if (alpha) p[3] = picture.alpha[k];
    }
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png, size, 0, samples.data(), 0, nullptr))
        throw EInvalidGraphic(std::string("PNG: cannot write the picture: ") + png.message);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, samples.data(), 0, nullptr))
        throw EInvalidGraphic(std::string("PNG: cannot write the picture: ") + png.message);
    bytes.resize(size);
    png_image_free(&png);
    return bytes;
}
