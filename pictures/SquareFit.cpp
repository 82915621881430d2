/*
 * Scales a picture into a box centred in a white view, taking the source one row at a time. The
 * constructor works out, along each axis, which target pixels a source pixel touches and by how
 * much. addRow() puts a row over white, scales it across and adds it to the target rows it
 * touches; finish() rounds the sums into the view. Rows must come in order from the top, and
 * finish() is called once, after the last, because it moves the view out.
 */
#include "SquareFit.h"

#include "Color.h"

#include <algorithm>
#include <cmath>

FitBox fitBox(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight) {
    const PictureSize fitted = withLongerSide(pictureWidth, pictureHeight, FittedSide);
    const int width = int(fitted.width), height = int(fitted.height);
    // The square covers pixels W/2 - 100 .. W/2 + 99 across and down.
    const int squareLeft = viewWidth / 2 - FittedSide / 2, squareTop = viewHeight / 2 - FittedSide / 2;
    // Halving rounds down, so an odd spare pixel goes to the right or the bottom: a width of 113
    // leaves 43 pixels on the left and 44 on the right.
    return {squareLeft + (FittedSide - width) / 2, squareTop + (FittedSide - height) / 2, width, height};
}

// Source pixel s spans target positions s*T/S .. (s+1)*T/S; counted in
// 1/S-ths of a target pixel these are whole numbers, so the overlaps are
// exact and each target pixel's shares add up to one.
SquareFitter::Shares SquareFitter::sharesAlong(int sourceLength, int targetLength) {
    Shares shares;
    const long long S = sourceLength, T = targetLength;
    for (long long s = 0; s < S; ++s) {
        shares.first.push_back(shares.all.size());
        const long long start = s * T, end = (s + 1) * T;
        // With S = 3 and T = 2, pixel 0 gives 2/3 to target 0, pixel 1 gives 1/3 to both targets,
        // and pixel 2 gives 2/3 to target 1.
        for (long long t = start / S; t < T && t * S < end; ++t) {
            const long long overlap = std::min(end, (t + 1) * S) - std::max(start, t * S);
            if (overlap > 0) shares.all.push_back({int(t), double(overlap) / double(S)});
        }
    }
    // One entry beyond the last pixel, so that first[s + 1] ends its shares too.
    shares.first.push_back(shares.all.size());
    return shares;
}

// box_ must stay declared before the shares and buffers: members are initialised in declaration
// order, and these are sized from it.
SquareFitter::SquareFitter(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight)
    : pictureWidth_(pictureWidth),
      pictureHeight_(pictureHeight),
      box_(fitBox(pictureWidth, pictureHeight, viewWidth, viewHeight)),
      columnShares_(sharesAlong(pictureWidth, box_.width)),
      rowShares_(sharesAlong(pictureHeight, box_.height)),
      scaledRow_(std::size_t(box_.width) * 3),
      sums_(std::size_t(box_.width) * std::size_t(box_.height) * 3),
      view_(viewWidth, viewHeight, clWhite) {}

void SquareFitter::addRow(const std::uint8_t* rgba) {
    if (nextSourceRow_ >= pictureHeight_) return;
    std::fill(scaledRow_.begin(), scaledRow_.end(), 0.0);
    const Share* share = columnShares_.all.data();
    for (int x = 0; x < pictureWidth_; ++x, rgba += 4) {
        // Over white first: averaging colors over white is averaging what the picture looks like.
        double value[3] = {double(rgba[0]), double(rgba[1]), double(rgba[2])};
        if (rgba[3] != 255) {
            const double a = rgba[3];
            // Black at alpha 128 becomes 255 * 127 / 255 = 127.
            for (int c = 0; c < 3; ++c) value[c] = (value[c] * a + 255.0 * (255.0 - a)) / 255.0;
        }
        // share runs on from pixel to pixel without a reset, as the shares lie in source order.
        for (const Share* end = columnShares_.all.data() + columnShares_.first[std::size_t(x) + 1]; share != end; ++share) {
            double* target = &scaledRow_[std::size_t(share->target) * 3];
            for (int c = 0; c < 3; ++c) target[c] += value[c] * share->amount;
        }
    }
    const std::size_t row = std::size_t(nextSourceRow_);
    // When enlarging, one source row adds to several target rows; when shrinking, several source
    // rows add to one.
    for (std::size_t k = rowShares_.first[row]; k < rowShares_.first[row + 1]; ++k) {
        const Share& s = rowShares_.all[k];
        double* target = &sums_[std::size_t(s.target) * std::size_t(box_.width) * 3];
        for (std::size_t j = 0; j < scaledRow_.size(); ++j) target[j] += scaledRow_[j] * s.amount;
    }
    ++nextSourceRow_;
}

PixelBuffer SquareFitter::finish() {
    // The shares are rounded doubles, so a sum may miss a whole number slightly; rounding to
    // nearest, not truncating, keeps white at 255.
    auto channel = [](double v) { return std::uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    for (int y = 0; y < box_.height; ++y) {
        const double* sum = &sums_[std::size_t(y) * std::size_t(box_.width) * 3];
        for (int x = 0; x < box_.width; ++x, sum += 3)
            view_.fillSpan(box_.top + y, box_.left + x, box_.left + x + 1, rgb(channel(sum[0]), channel(sum[1]), channel(sum[2])));
    }
    return std::move(view_);
}

PixelBuffer fitToSquare(const DecodedImage& picture, int viewWidth, int viewHeight) {
    SquareFitter fitter(picture.width, picture.height, viewWidth, viewHeight);
    std::vector<std::uint8_t> row(std::size_t(picture.width) * 4);
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t first = std::size_t(y) * std::size_t(picture.width);
        for (int x = 0; x < picture.width; ++x) {
            const TColor c = picture.pixels[first + std::size_t(x)];
            std::uint8_t* p = &row[std::size_t(x) * 4];
            p[0] = std::uint8_t(c & 0xFF);
            p[1] = std::uint8_t((c >> 8) & 0xFF);
            p[2] = std::uint8_t((c >> 16) & 0xFF);
            // A picture without an alpha channel counts as opaque.
            p[3] = picture.alpha.empty() ? 255 : picture.alpha[first + std::size_t(x)];
        }
        fitter.addRow(row.data());
    }
    return fitter.finish();
}
