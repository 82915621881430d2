#include "DecodeAndDrop.h"
#include "OpenPicture.h"

// Decoded and fitted to a 400-pixel view, as Open Picture makes the reference view's bitmap.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return decodeAndDrop(data, size, [](std::span<const std::uint8_t> bytes) { openPictureBytes("jpeg", bytes, 400, 400); });
}
