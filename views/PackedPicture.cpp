#include "PackedPicture.h"

#include <zlib.h>

#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

// zlib's fastest level: packing follows every step that changes a picture,
// and the pictures the history holds are mostly runs of one colour.
constexpr int PackingLevel = 1;

std::vector<std::uint8_t> deflated(const void* data, std::size_t size) {
    if (size > std::numeric_limits<uLong>::max()) throw std::length_error("picture too large to keep for undo");
    uLongf packedSize = compressBound(uLong(size));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, static_cast<const Bytef*>(data), uLong(size), PackingLevel) != Z_OK)
        throw std::bad_alloc();
    packed.resize(packedSize);
    packed.shrink_to_fit();
    return packed;
}

void inflateInto(const std::vector<std::uint8_t>& packed, void* data, std::size_t size) {
    uLongf unpackedSize = uLong(size);
    if (uncompress(static_cast<Bytef*>(data), &unpackedSize, packed.data(), uLong(packed.size())) != Z_OK || unpackedSize != size)
        throw std::runtime_error("a picture kept for undo could not be unpacked");
}

std::size_t pixelCount(int width, int height) { return std::size_t(width) * std::size_t(height); }

}  // namespace

PackedPicture::PackedPicture(const ViewModel& view) {
    if (const TBitmap* bitmap = view.bitmap()) {
        kind_ = Kind::Bitmap;
        width_ = bitmap->width();
        height_ = bitmap->height();
        const PixelVector& pixels = bitmap->pixels().pixels();
        pixels_ = deflated(pixels.data(), pixels.size() * sizeof(TColor));
    } else if (const DecodedImage* picture = view.otherPicture()) {
        kind_ = Kind::OtherPicture;
        width_ = picture->width;
        height_ = picture->height;
        pixels_ = deflated(picture->pixels.data(), picture->pixels.size() * sizeof(TColor));
        if (!picture->alpha.empty()) alpha_ = deflated(picture->alpha.data(), picture->alpha.size());
    }
}

void PackedPicture::showIn(ViewModel& view) const {
    if (kind_ == Kind::Nothing) {
        view.clear();
        return;
    }
    PixelVector pixels(pixelCount(width_, height_));
    inflateInto(pixels_, pixels.data(), pixels.size() * sizeof(TColor));
    if (kind_ == Kind::Bitmap) {
        view.setBitmap(std::make_unique<TBitmap>(PixelBuffer(width_, height_, std::move(pixels))));
        return;
    }
    DecodedImage picture;
    picture.width = width_;
    picture.height = height_;
    picture.pixels = std::move(pixels);
    if (!alpha_.empty()) {
        picture.alpha.resize(pixelCount(width_, height_));
        inflateInto(alpha_, picture.alpha.data(), picture.alpha.size());
    }
    view.setNonBitmapPicture(std::move(picture));
}
