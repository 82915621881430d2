/*
 * Turns a picture file, or its bytes, into a bitmap fitted to a view, with the decoder picked from
 * the extension alone. A path is first checked for a known extension, then opened as a PictureFile
 * whose bytes are decoded and fitted; callers that already hold the bytes join at that second
 * step, or skip the fitting. The decoder table and the format list are searched separately, so an
 * extension has to be in both.
 */
#include "OpenPicture.h"

#include "BmpDecoder.h"
#include "EmfDecoder.h"
#include "GifDecoder.h"
#include "IcoDecoder.h"
#include "JpegDecoder.h"
#include "PictureError.h"
#include "PictureFile.h"
#include "PictureLoader.h"
#include "PngDecoder.h"
#include "SquareFit.h"
#include "SvgDecoder.h"
#include "TiffDecoder.h"
#include "WebpDecoder.h"
#include "WmfDecoder.h"


namespace {

// Each decoder is told the side the picture is fitted to: the vector
// formats draw at it, JPEG decodes no larger than it needs, and the others
// decode in full.
using FitDecoder = DecodedImage (*)(std::span<const std::uint8_t>, int fittedSide);
struct Decoding {
    const char* extension;
    FitDecoder decode;
};
// A lambda here must capture nothing, or it would not convert to the plain function pointer.
// Through that pointer decodeJpeg's default argument plays no part: the fitted side arrives as
// longerSideAtLeast.
const Decoding Decoders[] = {
    {"png", [](std::span<const std::uint8_t> b, int) { return decodePng(b, "PNG"); }},
    {"jpg", decodeJpeg},
    {"jpeg", decodeJpeg},
    {"jpe", decodeJpeg},
    {"gif", [](std::span<const std::uint8_t> b, int) { return decodeGif(b); }},
    {"webp", [](std::span<const std::uint8_t> b, int) { return decodeWebp(b); }},
    {"svg", decodeSvg},
    {"bmp", [](std::span<const std::uint8_t> b, int) { return decodeBmp(b); }},
    {"dib", [](std::span<const std::uint8_t> b, int) { return decodeBmp(b); }},
    {"tif", [](std::span<const std::uint8_t> b, int) { return decodeTiff(b); }},
    {"tiff", [](std::span<const std::uint8_t> b, int) { return decodeTiff(b); }},
    {"ico", [](std::span<const std::uint8_t> b, int) { return decodeIco(b); }},
    {"wmf", decodeWmf},
    {"emf", decodeEmf},
};

FitDecoder decoderFor(const std::string& extension) {
    const std::string key = extensionKey(extension);
    for (const Decoding& d : Decoders)
        if (key == d.extension) return d.decode;
    throw EInvalidGraphic("Unknown picture file extension (." + extension + ")");
}

}  // namespace

// Built on the first call and kept until the program ends, so references into it, such as those
// openPictureFormatOf returns, stay valid.
const std::vector<OpenPictureFormat>& openPictureFormats() {
    static const std::vector<OpenPictureFormat> formats{
        {"PNG", {"png"}},       {"JPEG", {"jpg", "jpeg", "jpe"}}, {"GIF", {"gif"}},         {"WebP", {"webp"}},
        {"SVG", {"svg"}, true}, {"BMP", {"bmp", "dib"}},          {"TIFF", {"tif", "tiff"}}, {"Icon", {"ico"}},
        {"Windows metafile", {"wmf"}, true}, {"Enhanced metafile", {"emf"}, true},
    };
    return formats;
}

const OpenPictureFormat& openPictureFormatOf(const std::string& extension) {
    const std::string key = extensionKey(extension);
    for (const OpenPictureFormat& format : openPictureFormats())
        for (const char* known : format.extensions)
            if (key == known) return format;
    throw EInvalidGraphic("Unknown picture file extension (." + extension + ")");
}

namespace {

// PNG rows go to the fitter as libpng gives them: a 12-megapixel photo is
// not converted to another form first.
PixelBuffer decodeAndFit(const std::string& extension, std::span<const std::uint8_t> bytes, int viewWidth, int viewHeight) {
    const FitDecoder decode = decoderFor(extension);
    if (extensionKey(extension) == "png") {
        const RgbaImage png = decodePngRgba(bytes, "PNG");
        SquareFitter fitter(png.width, png.height, viewWidth, viewHeight);
        // Rows are packed at four bytes a pixel: in a picture 100 wide, row 2 starts at byte 800.
        for (int y = 0; y < png.height; ++y) fitter.addRow(&png.rgba[std::size_t(y) * std::size_t(png.width) * 4]);
        return fitter.finish();
    }
    // With a side of 200, a 4000 × 3000 JPEG arrives here already reduced to 500 × 375.
    return fitToSquare(decode(bytes, FittedSide), viewWidth, viewHeight);
}

}  // namespace

PixelBuffer openPictureBytes(const std::string& extension, std::span<const std::uint8_t> bytes, int viewWidth, int viewHeight) {
    return decodeAndFit(extension, bytes, viewWidth, viewHeight);
}

// A JPEG can come back smaller than it is stored, because the fitted side is passed here too.
DecodedImage decodePictureBytes(const std::string& extension, std::span<const std::uint8_t> bytes) {
    return decoderFor(extension)(bytes, FittedSide);
}

PixelBuffer openPicture(const std::string& path, int viewWidth, int viewHeight) {
    const std::string extension = fileExtension(path);
    decoderFor(extension);  // an unknown extension is refused before the file is opened
    const PictureFile file(path);
    try {
        PixelBuffer fitted = decodeAndFit(extension, file.bytes(), viewWidth, viewHeight);
        // Lost pages of a mapped file read as zeros, so a decoder may succeed on false data; the
        // result is returned only after this check.
        file.checkUnchanged();
        return fitted;
    } catch (const EInvalidGraphic&) {
        // If this throws, its error replaces the decoder's; otherwise the decoder's own goes on.
        file.checkUnchanged();  // a file cut short while it was read explains any error
        throw;
    }
}
