#include "ElementFile.h"

#include <cstddef>
#include <cstdint>
#include <span>

// An element file may be refused, never crash the reader, hang it or exhaust its memory.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        readElementFile(std::span<const std::uint8_t>(data, size));
    } catch (const EInvalidElementFile&) {
    }
    return 0;
}
