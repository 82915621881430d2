#include "PictureLoader.h"

#include "IcoDecoder.h"
#include "MetafilePlayer.h"
#include "PictureError.h"
#include "TiffDecoder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

[[noreturn]] void cannotOpen(const std::string& path, const std::string& why) {
    throw EInvalidGraphic("Cannot open file \"" + path + "\": " + why);
}

// Only a regular file holds a picture. Opening a named pipe would wait for a
// writer and reading a device may never end, so both are refused before
// anything is opened.
void checkRegularFile(const std::string& path, const struct stat& status) {
    if (S_ISREG(status.st_mode)) return;
    const char* kind = S_ISDIR(status.st_mode)    ? "a folder"
                       : S_ISFIFO(status.st_mode) ? "a named pipe"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                       : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device"
                                                                            : "not a regular file";
    cannotOpen(path, std::string("it is ") + kind + ", not a file");
}

// The whole file, read through a descriptor that is closed on every path.
std::vector<std::uint8_t> readWholeFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) cannotOpen(path, std::strerror(errno));
    checkRegularFile(path, status);
    // Not blocking, in case the path was swapped for a pipe since it was looked at.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) cannotOpen(path, std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    if (fstat(fd, &status) != 0) cannotOpen(path, std::strerror(errno));
    checkRegularFile(path, status);
    if (std::uintmax_t(status.st_size) > MaxFileSize) throw EInvalidGraphic("File \"" + path + "\" is too large");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw EInvalidGraphic("Cannot read file \"" + path + "\": " + std::strerror(errno));
        if (n == 0) break;  // the file shrank while it was read
        done += std::size_t(n);
    }
    bytes.resize(done);
    return bytes;
}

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
    const std::vector<std::uint8_t> bytes = readWholeFile(path);
    return {format.kind, format.decode(bytes)};
}
