/*
 * Reads the picture's features from the WebP header and checks them before allocating, then has
 * libwebp decode into one RGBA buffer that becomes the DecodedImage; failures detected here throw
 * EInvalidGraphic.
 */
#include "WebpDecoder.h"

#include "PictureError.h"
#include "PixelStorage.h"

#include <webp/decode.h>

#include <cstring>
#include <vector>

DecodedImage decodeWebp(std::span<const std::uint8_t> bytes) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) throw EInvalidGraphic("WebP: not a WebP picture");
    if (features.has_animation) throw EInvalidGraphic("WebP: animated pictures are not supported");
    checkPictureSize("WebP", features.width, features.height);
    // The RIFF header gives the file's size: a file cut short is refused
    // before the picture's memory is had.
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0) {
        // Little-endian, widened to 64 bits so that neither the shifts nor the + 8 below can
        // overflow.
        const std::uint64_t riffSize = std::uint64_t(bytes[4]) | std::uint64_t(bytes[5]) << 8 | std::uint64_t(bytes[6]) << 16 | std::uint64_t(bytes[7]) << 24;
        // The stored size leaves out the 8 bytes of tag and size field: 100 needs 108 bytes here.
        // Extra bytes at the end are accepted.
        if (bytes.size() < riffSize + 8) throw EInvalidGraphic("WebP: the file is cut short");
    }
    const std::size_t count = std::size_t(features.width) * std::size_t(features.height);
    // Unwritten: libwebp writes every sample.
    std::vector<std::uint8_t, PixelAllocator<std::uint8_t>> rgba(count * 4);
    // The stride is width * 4, so rows lie packed without padding and fill the buffer exactly.
    if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), rgba.data(), rgba.size(), features.width * 4))
        throw EInvalidGraphic("WebP: cannot decode the picture (damaged or cut short)");
    return decodedImageOfRgba(features.width, features.height, rgba.data(), features.has_alpha);
}
