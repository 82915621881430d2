#include "PictureLoader.h"

#include "BmpDecoder.h"
#include "IcoDecoder.h"
#include "PictureFile.h"
#include "EmfDecoder.h"
#include "WmfDecoder.h"
#include "PictureError.h"
#include "TiffDecoder.h"

#include <algorithm>

namespace {

// Every decoder reads the file's bytes; the bitmap decoder, whose files are
// as large as their pictures, also says how far it has read.
using Decoder = DecodedImage (*)(std::span<const std::uint8_t>, const ReadPast&);

template <DecodedImage (*decode)(std::span<const std::uint8_t>)>
DecodedImage ignoringProgress(std::span<const std::uint8_t> bytes, const ReadPast&) {
    return decode(bytes);
}

// Every picture kind the program reads, by extension: the one table that
// "Load Image" dispatches on.
struct PictureFormat {
    const char* extension;
    PictureKind kind;
    Decoder decode;
};
const PictureFormat Formats[] = {
    {"bmp", PictureKind::Bitmap, decodeBmp},
    {"ico", PictureKind::Icon, ignoringProgress<decodeIco>},
    {"wmf", PictureKind::Metafile, [](std::span<const std::uint8_t> bytes, const ReadPast&) { return decodeWmf(bytes); }},
    {"emf", PictureKind::EnhancedMetafile, [](std::span<const std::uint8_t> bytes, const ReadPast&) { return decodeEmf(bytes); }},
    {"tif", PictureKind::Tiff, ignoringProgress<decodeTiff>},
    {"tiff", PictureKind::Tiff, ignoringProgress<decodeTiff>},
};

}  // namespace

std::string extensionKey(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}

std::string fileExtension(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < name) return "";
    return path.substr(dot + 1);
}

namespace {

const PictureFormat& formatFor(const std::string& extension) {
    std::string key = extensionKey(extension);
    for (const PictureFormat& format : Formats)
        if (key == format.extension) return format;
    throw EInvalidGraphic("Unknown picture file extension (." + extension + ")");
}

}  // namespace

LoadedPicture decodePicture(const std::string& extension, std::span<const std::uint8_t> bytes) {
    const PictureFormat& format = formatFor(extension);
    return {format.kind, format.decode(bytes, {})};
}

LoadedPicture LoadFromFile(const std::string& path) {
    std::string extension = fileExtension(path);
    // The extension is checked before the file is opened, as a file of an
    // unknown kind is refused whatever it holds.
    const PictureFormat& format = formatFor(extension);
    const PictureFile file(path);
    // The pages a decoder has read are given back as it goes, so that a
    // large bitmap file and its picture are not both held at once.
    const ReadPast readPast = [&file](std::size_t offset) { file.release(offset); };
    try {
        LoadedPicture picture{format.kind, format.decode(file.bytes(), readPast)};
        file.checkUnchanged();
        return picture;
    } catch (const EInvalidGraphic&) {
        file.checkUnchanged();  // a file cut short while it was read explains any error
        throw;
    }
}
