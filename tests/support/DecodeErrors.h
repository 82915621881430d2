#pragma once

#include "PictureError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The message a picture load fails with, or "(decoded)" when it does not.
template <typename Load>
std::string errorOf(Load load) {
    try {
        load();
    } catch (const EInvalidGraphic& e) {
        return e.what();
    }
    return "(decoded)";
}

// Whether a file cut short may still give a picture: an icon whose last
// image is cut off still has its first, and RLE data that ends early leaves
// the rest of the bitmap in its first colour.
enum class CutFiles { MustFail, MayDecode };

// Decodes every prefix of a valid file, `step` bytes apart, each in a buffer
// of its own length so that the sanitizers see any read past its end. Each
// must fail with a message that names `format` ("BMP: ..."), or decode where
// `cut` allows it.
template <typename Decode>
void expectEveryPrefixFailsCleanly(const std::vector<std::uint8_t>& file, const std::string& format, Decode decode,
                                   CutFiles cut = CutFiles::MustFail, std::size_t step = 1) {
    for (std::size_t n = 0; n < file.size(); n += step) {
        const std::vector<std::uint8_t> prefix(file.begin(), file.begin() + std::ptrdiff_t(n));
        const std::string message = errorOf([&] { decode(prefix); });
        if (message == "(decoded)" && cut == CutFiles::MayDecode) continue;
        EXPECT_EQ(message.rfind(format + ": ", 0), 0u) << n << " bytes: " << message;
    }
}
