#include "PictureLoader.h"

#include "IcoDecoder.h"
#include "MetafilePlayer.h"
#include "PictureError.h"
#include "TiffDecoder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

using Decoder = DecodedImage (*)(std::span<const std::uint8_t>);

// Every picture kind the program reads, by extension: the one table that
// "Load Image" dispatches on.
struct PictureFormat {
    const char* extension;
    PictureKind kind;
    Decoder decode;
};
const PictureFormat Formats[] = {
    {"bmp", PictureKind::Bitmap, decodeBmp},
    {"ico", PictureKind::Icon, decodeIco},
    {"wmf", PictureKind::Metafile, decodeWmf},
    {"emf", PictureKind::EnhancedMetafile, decodeEmf},
    {"tif", PictureKind::Tiff, decodeTiff},
    {"tiff", PictureKind::Tiff, decodeTiff},
};

std::string lowerAscii(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}

// The largest file read: more than any picture within the size limits needs
// (64 megapixels at 16 bits a channel with alpha is 512 MB).
constexpr std::uintmax_t MaxFileSize = 1ULL << 30;

}  // namespace

std::string fileExtension(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < name) return "";
    return path.substr(dot + 1);
}

namespace {

const PictureFormat& formatFor(const std::string& extension) {
    std::string key = lowerAscii(extension);
    for (const PictureFormat& format : Formats)
        if (key == format.extension) return format;
    throw EInvalidGraphic("Unknown picture file extension (." + extension + ")");
}

}  // namespace

LoadedPicture decodePicture(const std::string& extension, std::span<const std::uint8_t> bytes) {
    const PictureFormat& format = formatFor(extension);
    return {format.kind, format.decode(bytes)};
}

LoadedPicture LoadFromFile(const std::string& path) {
    std::string extension = fileExtension(path);
    // The extension is checked before the file is opened, as a file of an
    // unknown kind is refused whatever it holds.
    const PictureFormat& format = formatFor(extension);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EInvalidGraphic("Cannot open file \"" + path + "\": " + std::strerror(errno));
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0 || std::uintmax_t(size) > MaxFileSize) throw EInvalidGraphic("File \"" + path + "\" is too large");
    in.seekg(0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
        throw EInvalidGraphic("Cannot read file \"" + path + "\"");
    return {format.kind, format.decode(bytes)};
}
