/*
 * Feeds the fuzzer's bytes to decodeBmp; only EInvalidGraphic is swallowed, other exceptions
 * escape.
 */
#include "BmpDecoder.h"
#include "DecodeAndDrop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return decodeAndDrop(data, size, [](std::span<const std::uint8_t> bytes) { decodeBmp(bytes); });
}
