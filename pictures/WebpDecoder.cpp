#include "WebpDecoder.h"

#include "PictureError.h"

#include <webp/decode.h>

#include <vector>

DecodedImage decodeWebp(std::span<const std::uint8_t> bytes) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) throw EInvalidGraphic("WebP: not a WebP picture");
    if (features.has_animation) throw EInvalidGraphic("WebP: animated pictures are not supported");
    checkPictureSize("WebP", features.width, features.height);
    const std::size_t count = std::size_t(features.width) * std::size_t(features.height);
    std::vector<std::uint8_t> rgba(count * 4);
    if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), rgba.data(), rgba.size(), features.width * 4))
        throw EInvalidGraphic("WebP: cannot decode the picture (damaged or cut short)");
    return decodedImageOfRgba(features.width, features.height, rgba.data(), features.has_alpha);
}
