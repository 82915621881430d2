#include "IcoDecoder.h"

#include "BmpDecoder.h"
#include "ByteReader.h"
#include "PngDecoder.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr std::size_t ICONDIR_size = 6;
// Icons are made for screens: the directory itself cannot say more than 256
// pixels a side. Images claiming far more are refused before anything is
// made of them.
constexpr long long MaxIconSide = 4096;
constexpr std::size_t ICONDIRENTRY_size = 16;

struct IconImage {
    std::span<const std::uint8_t> bytes;
    long long width = 0, height = 0;
    int depth = 0;
};

// What an entry's image says of itself: the directory's own sizes are a
// byte each and often wrong, the image's header is what gets drawn.
IconImage describe(std::span<const std::uint8_t> bytes) {
    IconImage image{bytes};
    if (isPng(bytes)) {
        ByteReader in(bytes, "ICO");
        in.seek(16);  // the IHDR chunk's data
        auto big = [&] { std::uint32_t v = in.u32(); return ((v & 0xFF) << 24) | ((v & 0xFF00) << 8) | ((v >> 8) & 0xFF00) | (v >> 24); };
        image.width = big();
        image.height = big();
        int bitDepth = in.u8(), colorType = in.u8();
        static const int channels[7] = {1, 0, 3, 1, 2, 0, 4};
        image.depth = bitDepth * (colorType <= 6 ? channels[colorType] : 0);
        return image;
    }
    DibSummary dib = summariseDib(bytes, "ICO");
    image.width = dib.width;
    image.height = dib.height / 2;  // the colour rows, then the AND mask's
    image.depth = dib.bitCount;
    return image;
}

// The colour rows of a DIB icon image, then its AND mask: one bit a pixel,
// rows from the bottom, set where the icon is transparent.
DecodedImage decodeDibIcon(const IconImage& icon) {
    if (icon.height <= 0) throw EInvalidGraphic("ICO: image has no pixels");
    DibPicture dib = decodeDib(icon.bytes, "ICO", {.pixelOffset = std::nullopt, .rows = int(icon.height)});
    // The mask follows the pixel data, whose end a run-length compressed
    // image tells only by its header's size field.
    if (!dib.pixelDataEnd)
        throw EInvalidGraphic("ICO: compressed image without its data size, so its mask cannot be found");
    const std::size_t maskStart = *dib.pixelDataEnd;
    DecodedImage image = std::move(dib.image);
    bool hasAlpha = std::any_of(image.alpha.begin(), image.alpha.end(), [](std::uint8_t a) { return a != 0; });
    if (hasAlpha) return image;
    image.alpha.assign(image.pixels.size(), 255);
    const std::size_t stride = (std::size_t(image.width) + 31) / 32 * 4;
    if (maskStart > icon.bytes.size() || stride * std::size_t(image.height) > icon.bytes.size() - maskStart)
        return image;  // no mask: all opaque
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* mask = icon.bytes.data() + maskStart + stride * std::size_t(row);
        std::size_t y = std::size_t(image.height - 1 - row);
        for (int x = 0; x < image.width; ++x)
            if (mask[x / 8] & (0x80 >> (x % 8))) image.alpha[y * std::size_t(image.width) + std::size_t(x)] = 0;
    }
    return image;
}

}  // namespace

DecodedImage decodeIco(std::span<const std::uint8_t> file) {
    ByteReader in(file, "ICO");
    if (file.size() < ICONDIR_size) in.fail("file truncated");
    std::uint16_t reserved = in.u16(), type = in.u16(), count = in.u16();
    if (reserved != 0 || (type != 1 && type != 2)) in.fail("not an icon file");
    if (count == 0) in.fail("the file holds no image");
    std::optional<IconImage> best;
    std::string firstError;
    for (int k = 0; k < count; ++k) {
        in.seek(ICONDIR_size + std::size_t(k) * ICONDIRENTRY_size);
        in.skip(8);  // width, height, colour count, reserved, planes, bit count: the image says better
        std::uint32_t size = in.u32(), offset = in.u32();
        if (offset > file.size() || size > file.size() - offset) {
            if (firstError.empty()) firstError = "ICO: image data beyond end of file";
            continue;
        }
        try {
            IconImage image = describe(file.subspan(offset, size));
            // Sizes past the limits all count alike (and fail below): no overflow.
            auto key = [](const IconImage& i) {
                auto side = [](long long v) { return std::clamp(v, 0LL, MaxPictureSide + 1); };
                return std::pair(side(i.width) * side(i.height), i.depth);
            };
            if (!best || key(image) > key(*best)) best = image;
        } catch (const EInvalidGraphic& e) {
            if (firstError.empty()) firstError = e.what();
        }
    }
    if (!best) throw EInvalidGraphic(firstError);
    checkPictureSize("ICO", best->width, best->height);
    if (best->width > MaxIconSide || best->height > MaxIconSide)
        in.fail("image too large (" + std::to_string(best->width) + " x " + std::to_string(best->height) + " pixels)");
    if (isPng(best->bytes)) return decodePng(best->bytes, "ICO");
    return decodeDibIcon(*best);
}
