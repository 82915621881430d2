#include "DecodeAndDrop.h"
#include "PictureLoader.h"

#include <string>

// The first byte picks the extension, known or not, in any case; the rest is
// the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const extensions[] = {"bmp", "ico", "wmf", "emf", "tif", "tiff", "BMP", "TiF", "png", ""};
    if (size == 0) return 0;
    std::string extension = extensions[data[0] % (sizeof extensions / sizeof *extensions)];
    return decodeAndDrop(data + 1, size - 1, [&](std::span<const std::uint8_t> bytes) { decodePicture(extension, bytes); });
}
