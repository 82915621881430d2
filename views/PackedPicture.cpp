#include "PackedPicture.h"

#include <memory>
#include <stdexcept>

namespace {

// The runs are words: a word with its top bit set says that the next word,
// a colour, stands for (word & CountMask) pixels; any other word says that
// that many pixels follow as they are. Runs shorter than MinRun go into the
// pixels kept as they are, where they cost no more.
constexpr std::uint32_t RunFlag = 0x80000000u;
constexpr std::uint32_t CountMask = 0x7FFFFFFFu;
constexpr std::size_t MinRun = 3;

std::vector<std::uint32_t> packed(const PixelVector& pixels) {
    const std::size_t n = pixels.size();
    const TColor* p = pixels.data();
    std::vector<std::uint32_t> runs;
    runs.reserve(n + 2);  // a picture without runs, the most it ever needs but for a header a run
    std::size_t kept = 0;  // the first pixel not yet written
    auto keepAsTheyAre = [&](std::size_t end) {
        if (end == kept) return;
        runs.push_back(std::uint32_t(end - kept));
        runs.insert(runs.end(), p + kept, p + end);
    };
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i + 1;
        while (j < n && p[j] == p[i]) ++j;
        if (j - i >= MinRun) {
            keepAsTheyAre(i);
            runs.push_back(RunFlag | std::uint32_t(j - i));
            runs.push_back(p[i]);
            kept = j;
        }
        i = j;
    }
    keepAsTheyAre(n);
    runs.shrink_to_fit();
    return runs;
}

PixelVector unpacked(const std::vector<std::uint32_t>& runs, std::size_t count) {
    PixelVector pixels(count);
    std::size_t out = 0;
    for (std::size_t in = 0; in < runs.size();) {
        const std::size_t length = runs[in] & CountMask;
        const bool run = runs[in++] & RunFlag;
        const std::size_t words = run ? 1 : length;
        if (length > count - out || words > runs.size() - in) throw std::runtime_error("a picture kept for undo is damaged");
        if (run)
            std::fill_n(pixels.begin() + std::ptrdiff_t(out), length, runs[in]);
        else
            std::copy_n(runs.begin() + std::ptrdiff_t(in), length, pixels.begin() + std::ptrdiff_t(out));
        in += words;
        out += length;
    }
    if (out != count) throw std::runtime_error("a picture kept for undo is damaged");
    return pixels;
}

}  // namespace

PackedPicture::PackedPicture(const ViewModel& view) {
    if (const TBitmap* bitmap = view.bitmap()) {
        kind_ = Kind::Bitmap;
        width_ = bitmap->width();
        height_ = bitmap->height();
        runs_ = packed(bitmap->pixels().pixels());
    } else if (const DecodedImage* picture = view.otherPicture()) {
        kind_ = Kind::OtherPicture;
        width_ = picture->width;
        height_ = picture->height;
        runs_ = packed(picture->pixels);
        alpha_ = picture->alpha;
    }
}

void PackedPicture::showIn(ViewModel& view) const {
    if (kind_ == Kind::Nothing) {
        view.clear();
        return;
    }
    PixelVector pixels = unpacked(runs_, std::size_t(width_) * std::size_t(height_));
    if (kind_ == Kind::Bitmap) {
        view.setBitmap(std::make_unique<TBitmap>(PixelBuffer(width_, height_, std::move(pixels))));
        return;
    }
    DecodedImage picture;
    picture.width = width_;
    picture.height = height_;
    picture.pixels = std::move(pixels);
    picture.alpha = alpha_;
    view.setNonBitmapPicture(std::move(picture));
}
