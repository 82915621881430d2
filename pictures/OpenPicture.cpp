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

#include <algorithm>

namespace {

// Each decoder is told the side the picture is fitted to: the vector
// formats draw at it, JPEG decodes no larger than it needs, and the others
// decode in full.
using FitDecoder = DecodedImage (*)(std::span<const std::uint8_t>, int fittedSide);
struct Decoding {
    const char* extension;
    FitDecoder decode;
};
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

std::string lowerAscii(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}

FitDecoder decoderFor(const std::string& extension) {
    const std::string key = lowerAscii(extension);
    for (const Decoding& d : Decoders)
        if (key == d.extension) return d.decode;
    throw EInvalidGraphic("Unknown picture file extension (." + extension + ")");
}

}  // namespace

const std::vector<OpenPictureFormat>& openPictureFormats() {
    static const std::vector<OpenPictureFormat> formats{
        {"PNG", {"png"}},       {"JPEG", {"jpg", "jpeg", "jpe"}}, {"GIF", {"gif"}},         {"WebP", {"webp"}},
        {"SVG", {"svg"}},       {"BMP", {"bmp", "dib"}},          {"TIFF", {"tif", "tiff"}}, {"Icon", {"ico"}},
        {"Windows metafile", {"wmf"}}, {"Enhanced metafile", {"emf"}},
    };
    return formats;
}

PixelBuffer openPictureBytes(const std::string& extension, std::span<const std::uint8_t> bytes, int viewWidth, int viewHeight) {
    const DecodedImage picture = decoderFor(extension)(bytes, FittedSide);
    return fitToSquare(picture, viewWidth, viewHeight);
}

PixelBuffer openPicture(const std::string& path, int viewWidth, int viewHeight) {
    const std::string extension = fileExtension(path);
    const FitDecoder decode = decoderFor(extension);
    const PictureFile file(path);
    try {
        const DecodedImage picture = decode(file.bytes(), FittedSide);
        file.checkUnchanged();
        return fitToSquare(picture, viewWidth, viewHeight);
    } catch (const EInvalidGraphic&) {
        file.checkUnchanged();  // a file cut short while it was read explains any error
        throw;
    }
}
