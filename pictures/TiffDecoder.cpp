#include "TiffDecoder.h"

#include "PictureError.h"

#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The file's bytes as libtiff reads them, and what libtiff had to say.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    toff_t position = 0;
    std::string error, warning;
};

tmsize_t readProc(thandle_t h, void* buffer, tmsize_t size) {
    auto* f = static_cast<MemoryFile*>(h);
    if (size < 0 || f->position >= f->bytes.size()) return 0;
    std::size_t n = std::min<std::size_t>(std::size_t(size), f->bytes.size() - std::size_t(f->position));
    std::memcpy(buffer, f->bytes.data() + f->position, n);
    f->position += n;
    return tmsize_t(n);
}
tmsize_t writeProc(thandle_t, void*, tmsize_t) { return 0; }
toff_t seekProc(thandle_t h, toff_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(h);
    toff_t base = whence == SEEK_CUR ? f->position : whence == SEEK_END ? f->bytes.size() : 0;
    f->position = base + offset;
    return f->position;
}
int closeProc(thandle_t) { return 0; }
toff_t sizeProc(thandle_t h) { return static_cast<MemoryFile*>(h)->bytes.size(); }
// The bytes are in memory already; libtiff reads some layouts (a last tile
// shorter than a whole one) only from a mapped file.
int mapProc(thandle_t h, void** base, toff_t* size) {
    auto* f = static_cast<MemoryFile*>(h);
    *base = const_cast<std::uint8_t*>(f->bytes.data());
    *size = f->bytes.size();
    return 1;
}
void unmapProc(thandle_t, void*, toff_t) {}

std::string format(const char* module, const char* fmt, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, fmt, args);
    return module && *module ? std::string(module) + ": " + text : std::string(text);
}
int onError(TIFF*, void* user, const char* module, const char* fmt, va_list args) {
    auto* f = static_cast<MemoryFile*>(user);
    if (f->error.empty()) f->error = format(module, fmt, args);
    return 1;  // handled: libtiff prints nothing
}
int onWarning(TIFF*, void* user, const char* module, const char* fmt, va_list args) {
    auto* f = static_cast<MemoryFile*>(user);
    if (f->warning.empty()) f->warning = format(module, fmt, args);
    return 1;
}

// Reading a file from memory, libtiff fails a tile whose data lies beyond the
// end of the file without a word: name the first such strip or tile.
std::string firstMissingBlock(TIFF* tiff, std::size_t fileSize) {
    const bool tiled = TIFFIsTiled(tiff);
    const std::uint32_t count = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::uint64_t offset = TIFFGetStrileOffset(tiff, k), size = TIFFGetStrileByteCount(tiff, k);
        if (offset > fileSize || size > fileSize - offset)
            return (tiled ? "tile " : "strip ") + std::to_string(k) + " lies beyond the end of the file";
    }
    return {};
}

}  // namespace

DecodedImage decodeTiff(std::span<const std::uint8_t> file) {
    MemoryFile source;
    source.bytes = file;
    auto fail = [&](const std::string& what) -> DecodedImage {
        std::string detail = !source.error.empty() ? source.error : source.warning;
        throw EInvalidGraphic("TIFF: " + what + (detail.empty() ? "" : " (" + detail + ")"));
    };
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), onError, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), onWarning, &source);
    // libtiff's own allocations stay within what the largest picture needs.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t(MaxPicturePixels * 8));
    std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(
        TIFFClientOpenExt("picture", "r", &source, readProc, writeProc, seekProc, closeProc, sizeProc, mapProc, unmapProc,
                          options.get()),
        TIFFClose);
    if (!tiff) return fail("cannot read the file");
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    if (width == 0 || height == 0) return fail("image has no pixels");
    checkPictureSize("TIFF", width, height);
    char message[1024] = "";
    if (!TIFFRGBAImageOK(tiff.get(), message)) return fail(message);
    // libtiff's RGBA raster holds A, B, G, R from the top byte down: below the
    // alpha byte that is exactly how a colour is kept, so the picture is
    // decoded in place.
    PixelVector raster(std::size_t(width) * height, clBlack);
    // A strip or tile that is cut short or does not decode is an error, not
    // a warning: libtiff would go on and fill those rows with whatever the
    // raster held, so the first error ends the load.
    source.error.clear();
    source.warning.clear();
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 1) ||
        !source.error.empty()) {
        if (source.error.empty()) source.error = firstMissingBlock(tiff.get(), file.size());
        return fail("cannot decode the image");
    }
    DecodedImage image;
    image.width = int(width);
    image.height = int(height);
    // Only a picture with an alpha sample has transparent parts.
    std::uint16_t extraSamples = 0;
    std::uint16_t* extraKinds = nullptr;
    if (TIFFGetField(tiff.get(), TIFFTAG_EXTRASAMPLES, &extraSamples, &extraKinds) && extraSamples > 0) {
        image.alpha.resize(raster.size());
        for (std::size_t k = 0; k < raster.size(); ++k) image.alpha[k] = std::uint8_t(TIFFGetA(raster[k]));
    }
    for (TColor& c : raster) c &= 0xFFFFFF;
    image.pixels = std::move(raster);
    return image;
}
