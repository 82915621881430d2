/*
 * Runs decodeIco over one fuzz input, where throwing EInvalidGraphic counts as a normal refusal.
 */
#include "DecodeAndDrop.h"
#include "IcoDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return decodeAndDrop(data, size, [](std::span<const std::uint8_t> bytes) { decodeIco(bytes); });
}
